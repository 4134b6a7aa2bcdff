#pragma once
// What the client needs of the machine it runs on: a clock, the input of its one window,
// the window itself, message boxes. Two implementations: SdlBackend (a real window, SDL2)
// and HeadlessBackend (no display, a virtual clock, scripted input, captured frames and
// scripted box answers, for tests).
//
// Everything runs on the UI thread except Wake, which any thread may call.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/input_event.h"
#include "platform/message_box.h"

namespace platform {

enum class CursorKind { Arrow, Hand };

// A size in pixels.
struct Extent {
    int width = 0;
    int height = 0;
    bool operator==(const Extent&) const = default;
};

class SoundRecorder;

class Backend {
  public:
    virtual ~Backend() = default;

    // The start-up check in place of the original's DirectX probe: the window system and
    // the sound system can be started. Each may be called again; it then only reports.
    virtual bool StartVideo() = 0;
    virtual bool StartAudio() = 0;

    // Clock: milliseconds, wrapping at 32 bits. Sleep lets that much time pass.
    virtual std::uint32_t Now() = 0;
    virtual void Sleep(std::uint32_t ms) = 0;

    // Appends the input that has arrived since the last call, in arrival order.
    virtual void PollInput(std::vector<InputEvent>& out) = 0;
    // Blocks until input may be there, Wake is called, or timeout_ms have passed
    // (kWaitForever: no time limit).
    static constexpr std::uint32_t kWaitForever = 0xFFFFFFFFu;
    virtual void WaitForEvents(std::uint32_t timeout_ms) = 0;
    // Thread-safe: ends a WaitForEvents in progress (or the next one) early.
    virtual void Wake() = 0;

    // The game window: created hidden with a client area of width x height.
    virtual bool OpenWindow(std::string_view title_big5, int width, int height) = 0;
    virtual void CloseWindow() = 0;
    virtual bool HasWindow() const = 0;
    virtual void SetWindowTitle(std::string_view title_big5) = 0;
    virtual void ShowWindow(bool visible) = 0;
    // Restores the window when minimised and brings it to the front with the focus.
    virtual void RaiseWindow() = 0;
    virtual bool HasKeyboardFocus() const = 0;
    // Shows one frame: width x height 16-bit RGB555 pixels, `pitch` pixels per row.
    virtual void Present(const std::uint16_t* pixels, int width, int height, int pitch) = 0;
    virtual void SetCursor(CursorKind cursor) = 0;
    // The icon the window system shows for the window, from a 24-bit picture. False
    // without a window or with a picture that is no picture.
    virtual bool SetWindowIcon(const Bitmap& icon) = 0;

    // Placement. The desktop is the work area (the screen without the window system's
    // panels) of the window's display (the first display without a window); positions
    // are relative to its top-left corner. The outer size is the window with its frame
    // (title bar and borders); while the window system has not told the frame's size
    // (on X11: before the window was first shown) it is the client size.
    virtual Extent DesktopSize() const = 0;
    virtual Extent WindowOuterSize() const = 0;
    // Puts the outer top-left corner at (x, y), keeping the size.
    virtual void MoveWindow(int x, int y) = 0;

    // The start-up sound test: plays a wave file (a game path) once, from its file,
    // without waiting for it. False when the sound system cannot play it (no sound
    // output, a missing file or no wave in it). Playing again replaces the sound.
    virtual bool PlaySoundFile(std::string_view path) = 0;
    // Stops that sound and gives the sound output back, for the sound device.
    virtual void StopSoundFile() = 0;

    // A backend without a sound output records the sound device's plays here instead.
    virtual SoundRecorder* Recorder() { return nullptr; }

    // Shows a box and returns when the player has answered it.
    virtual BoxResult ShowMessageBox(const BoxRequest& request) = 0;
};

}  // namespace platform
