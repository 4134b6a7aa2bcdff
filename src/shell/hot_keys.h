#pragma once
// The hot keys of the table, polled once per frame tick from the input kit's key states:
// at most one key acts per poll, keys are looked at no more often than every 80 ms, and a
// key that acted holds the next look off for another 200 ms (so a held key repeats about
// every 280 ms). A key acts when it was pressed or is held, never on its release, and only
// while the game window has the keyboard focus and no box is up.
//
// What a key does at the table belongs to the panels; the frame fills those slots.
#include <cstdint>
#include <functional>

#include "platform/key_input.h"

namespace shell {

// The chat panel's text box: typing there is not a hot key.
inline constexpr int kChatEditId = 600;

enum class HotKeyAction {
    None,
    Enter,
    Space,
    Left,
    Right,
    Digit,   // argument: the digit
    Letter,  // argument: the letter, lower case
    Phrase,  // argument: 0..7 for F1..F8
    OpenScreenshotFolder,
    TakeScreenshot,
};

// One key of the table, in the order the keys are tested.
struct HotKeyEntry {
    int code;
    HotKeyAction action;
    int arg;
};

// The keys, in test order.
const HotKeyEntry* HotKeyTable(int* count);

// The emotion sent by Ctrl with a digit or letter; -1 for a key without one.
int HotKeyEmotion(int code);

// What the keys do; an empty slot does nothing.
struct HotKeyActions {
    std::function<void()> enter;  // play the selection, or move the focus to the chat box
    std::function<void()> space;  // next hint
    std::function<void()> left;
    std::function<void()> right;
    std::function<void(int digit)> combination;  // digits 1..8 without Ctrl: button 409 - digit
    std::function<void(int emotion)> emotion;    // Ctrl with a digit or with e, q, r, w
    std::function<void()> pass;                  // "p"
    std::function<void()> clear_selection;       // "r"
    std::function<void(int group, int index)> phrase;
    std::function<void()> open_screenshot_folder;
    std::function<void()> take_screenshot;
};

class HotKeys {
  public:
    static constexpr std::uint32_t kLookPeriod = 80;
    static constexpr std::uint32_t kActedHold = 200;

    HotKeys() = default;
    HotKeys(const HotKeys&) = delete;
    HotKeys& operator=(const HotKeys&) = delete;

    // The input start-up step: the key states to poll from now on, and the guard time.
    void Start(platform::KeyInput* keys, std::uint32_t now) {
        m_pKeys = keys;
        m_GuardTime = now;
    }
    void Stop() { m_pKeys = nullptr; }

    // Updates the key states and runs at most one key. Nothing before Start.
    void ProcessKeyboard(std::uint32_t now);

    HotKeyActions actions;
    // The game window has the keyboard focus (empty: it has).
    std::function<bool()> window_focused;
    // A message box is up (empty: none is).
    std::function<bool()> box_up;
    // The player's input is locked (viewer, game master, auto-play, pause).
    std::function<bool()> input_locked;
    // The id of the focus control, 0 without one.
    std::function<int()> focus_id;

    std::uint32_t GuardTime() const { return m_GuardTime; }

  private:
    // The Enter, Space, digit and letter keys: not while the input is locked or the chat
    // box has the focus.
    bool TableKeysAllowed() const;
    void Act(const HotKeyEntry& key, bool shift, bool ctrl);

    platform::KeyInput* m_pKeys = nullptr;
    std::uint32_t m_GuardTime = 0;
};

// The Space key's walk over the combination kinds: 0 single (button 408), 1 pair (407),
// ..., 7 straight flush (401).
struct SpaceCycle {
    static constexpr int kKinds = 8;
    static int ButtonId(int kind) { return 408 - kind; }
    static int NextKind(int kind) { return (kind + 1) % kKinds; }

    // The first kind from the index on, wrapping, whose button can be used; every kind is
    // looked at once at most. -1 when there is none.
    int Find(const std::function<bool(int kind)>& usable) const;
    // After Space ran the hint of `kind`: on its last candidate the next Space starts at the
    // next kind, otherwise where it started.
    void AfterSpace(int kind, bool on_last) {
        if (on_last) index = NextKind(kind);
    }
    // After a combination button ran the hint of `kind`.
    void AfterButton(int kind, bool on_last) { index = on_last ? NextKind(kind) : kind; }

    int index = 0;
};

}  // namespace shell
