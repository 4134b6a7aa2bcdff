// The frame's tick and the copy of the back buffer to the window.
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

void CMainFrame::WireTick() {
    m_Tick.SetWindow(&m_Window);
    m_Tick.SetHotKeys(&m_HotKeys);
    m_Tick.run_anima = [this](std::uint32_t now) { RunAnimaObjs(now); };
    // The screen changes only in the handlers of messages, input and timers, in the
    // animation steps and while a hot key is held.
    m_Tick.needs_render = [this] {
        const bool changed = m_bScreenChanged || m_bKeyHeld || m_Anima.RecordCount() > 0;
        m_bScreenChanged = false;
        return changed;
    };
}

void CMainFrame::UpdateFrame(std::uint32_t now) {
    if (m_Life.destroyed) return;
    m_Tick.SetScreen(m_pScreen.Get());
    m_Tick.UpdateFrame(now);
}

void CMainFrame::RenderAndPresent() {
    m_Tick.SetScreen(m_pScreen.Get());
    m_Tick.RenderAndPresent();
}

void CMainFrame::Present() {
    m_Tick.SetScreen(m_pScreen.Get());
    m_Tick.Present();
}

void CMainFrame::OnPaint() {
    if (m_Life.destroyed) return;
    m_bScreenChanged = true;
    m_Tick.SetScreen(m_pScreen.Get());
    m_Tick.OnPaint(m_App.loop().Now());
}

}  // namespace shell
