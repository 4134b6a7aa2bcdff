#pragma once
// The game window: a fixed client area (800 x 600 for the table), a Big5 title, shown,
// hidden and raised, presenting 16-bit RGB555 frames. The tips of the tool-tip controls
// attached to it are drawn over each presented frame, on a copy, so the caller's buffer
// (the game's back buffer) is never written.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/tool_tip.h"

namespace platform {

class Window {
  public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit Window(Backend& backend) : backend_(backend) {}
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Created hidden. False when the window system refuses.
    bool Create(std::string_view title_big5, int width = kWidth, int height = kHeight);
    void Destroy();
    bool IsCreated() const { return created_; }

    void SetTitle(std::string_view title_big5) { backend_.SetWindowTitle(title_big5); }
    void Show() { backend_.ShowWindow(true); }
    void Hide() { backend_.ShowWindow(false); }
    // Restores a minimised window and brings it to the front.
    void Raise() { backend_.RaiseWindow(); }
    bool HasKeyboardFocus() const { return backend_.HasKeyboardFocus(); }
    void SetCursor(CursorKind cursor) { backend_.SetCursor(cursor); }
    // From a 24-bit picture; false without a window or with no picture.
    bool SetIcon(const Bitmap& icon) { return backend_.SetWindowIcon(icon); }

    // Placement on the desktop's work area (backend.h): its size, the window's size with
    // its frame, and moving the frame's top-left corner there.
    Extent DesktopSize() const { return backend_.DesktopSize(); }
    Extent OuterSize() const { return backend_.WindowOuterSize(); }
    void Move(int x, int y) { backend_.MoveWindow(x, y); }

    // Where the sound device's plays go instead of a sound output, or null.
    SoundRecorder* Recorder() { return backend_.Recorder(); }

    // Tool-tip controls whose tips are drawn over the frames; not owned.
    void AttachToolTips(ToolTipCtrl* tips);
    void DetachToolTips(ToolTipCtrl* tips);

    // Presents width x height pixels (`pitch` pixels per row) with the tips shown now.
    void Present(const std::uint16_t* pixels, int width, int height, int pitch);

  private:
    Backend& backend_;
    bool created_ = false;
    std::vector<ToolTipCtrl*> tips_;
    std::vector<std::uint16_t> composed_;
};

}  // namespace platform
