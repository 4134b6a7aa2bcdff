#pragma once
// The real backend: one SDL2 window, its input, the system clock and SDL's message boxes.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/backend.h"

struct SDL_Window;
struct SDL_Cursor;

namespace platform {

class SdlBackend : public Backend {
  public:
    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool StartVideo() override;
    bool StartAudio() override;
    std::uint32_t Now() override;
    void Sleep(std::uint32_t ms) override;
    void PollInput(std::vector<InputEvent>& out) override;
    void WaitForEvents(std::uint32_t timeout_ms) override;
    void Wake() override;
    bool OpenWindow(std::string_view title_big5, int width, int height) override;
    void CloseWindow() override;
    bool HasWindow() const override { return window_ != nullptr; }
    void SetWindowTitle(std::string_view title_big5) override;
    void ShowWindow(bool visible) override;
    void RaiseWindow() override;
    bool HasKeyboardFocus() const override;
    void Present(const std::uint16_t* pixels, int width, int height, int pitch) override;
    void SetCursor(CursorKind cursor) override;
    bool SetWindowIcon(const Bitmap& icon) override;
    Extent DesktopSize() const override;
    Extent WindowOuterSize() const override;
    void MoveWindow(int x, int y) override;
    bool PlaySoundFile(std::string_view path) override;
    void StopSoundFile() override;
    BoxResult ShowMessageBox(const BoxRequest& request) override;

    // The window of the window system (an X11 window id), 0 without one; for tests that
    // read the shown pixels back.
    unsigned long NativeWindowId() const;

  private:
    void Translate(const void* sdl_event, std::vector<InputEvent>& out);
    // The work area of the window's display, in screen coordinates.
    bool WorkArea(int& x, int& y, int& width, int& height) const;

    bool video_ = false;
    std::uint32_t wake_event_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool sound_file_ = false;  // a test sound of this backend's may still hold the output

    // Waking without the video system (no SDL event queue).
    std::mutex wake_mutex_;
    std::condition_variable wake_cv_;
    bool woken_ = false;
};

}  // namespace platform
