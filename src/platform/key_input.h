#pragma once
// The key states as the game kit's input class kept them: polled once per frame tick.
// Each Update turns the key changes seen since the last one into one state per key code.
#include <array>
#include <cstdint>

#include "platform/event_loop.h"
#include "platform/key_codes.h"

namespace platform {

enum KeyState : int {
    kKeyUp = 0,
    kKeyReleased = 1,  // released since the last update
    kKeyPressed = 2,   // pressed since the last update
    kKeyHeld = 3,
};

class KeyInput : public InputObserver {
  public:
    KeyInput() = default;
    ~KeyInput() override { Destroy(); }
    KeyInput(const KeyInput&) = delete;
    KeyInput& operator=(const KeyInput&) = delete;

    // Starts taking the window's key changes from `loop`, which must outlive this object
    // or its Destroy. The keyboard is always there, so this does not fail.
    bool Create(EventLoop& loop);
    void Destroy();

    // Recomputes every key's state from the key changes seen since the last update.
    // A key that went down and up again between two updates still counts as pressed once
    // (and as released at the next update), so a short tap is not lost.
    void Update();
    int GetKeyState(int code) const;
    // Every state back to up; a key still held then reads as pressed at the next update
    // (which is how a held hot key repeats).
    void ClearAll();

    // Key changes from the window (InputObserver).
    void Observe(const InputEvent& event, std::uint32_t now) override;
    void KeyChanged(int code, bool down);
    // The window lost the focus: no key is down any more.
    void ReleaseAll();

  private:
    EventLoop* loop_ = nullptr;
    std::array<std::uint8_t, keys::kCount> down_{};    // the key is down now
    std::array<std::uint8_t, keys::kCount> tapped_{};  // went down since the last update
    std::array<std::uint8_t, keys::kCount> state_{};
};

}  // namespace platform
