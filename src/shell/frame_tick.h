#pragma once
// The frame tick: poll the hot keys, run the due animation steps, render the back buffer
// and copy it to the game window. Two drivers call it, each with its own 40 ms gate: the
// application's idle hook (CZorvikApp) and the game window's paint handler (OnPaint here).
#include <cstdint>
#include <functional>

#include "shell/frame_tick_gate.h"

class MyScreen;

namespace platform {
class Window;
}

namespace shell {

class HotKeys;

class FrameTick {
  public:
    FrameTick() = default;
    FrameTick(const FrameTick&) = delete;
    FrameTick& operator=(const FrameTick&) = delete;

    // What the tick works on; each may be null while the frame is being built.
    void SetScreen(MyScreen* screen) { m_pScreen = screen; }
    void SetWindow(platform::Window* window) { m_pWindow = window; }
    void SetHotKeys(HotKeys* keys) { m_pHotKeys = keys; }
    // Runs the due animation steps (the frame's RunAnimaObjs).
    std::function<void(std::uint32_t now)> run_anima;
    // Whether the back buffer may have changed since the last tick (empty: always). A quiet
    // table then costs no rendering; a frame is still presented every kRefreshTicks ticks (2 s).
    std::function<bool()> needs_render;
    static constexpr int kRefreshTicks = 50;

    // The tick (UpdateFrame).
    void UpdateFrame(std::uint32_t now);
    // The paint handler's driver: a tick when its own gate lets one through.
    void OnPaint(std::uint32_t now);
    // Copies the back buffer to the window (CMainFrame::Present); nothing without either.
    void Present();
    // Renders and presents outside the tick (AddAnimaObj, the load sub-steps).
    void RenderAndPresent();

    int TickCount() const { return m_nTicks; }

  private:
    MyScreen* m_pScreen = nullptr;
    platform::Window* m_pWindow = nullptr;
    HotKeys* m_pHotKeys = nullptr;
    FrameTickGate m_PaintGate;
    int m_nTicks = 0;
    int m_nQuietTicks = 0;
};

}  // namespace shell
