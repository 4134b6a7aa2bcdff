/*
 * Runs one tick in a fixed order: keys, animation steps, then drawing, so the picture shows what
 * both have just changed.
 */
#include "shell/frame_tick.h"

#include "platform/window.h"
#include "shell/hot_keys.h"
#include "ui/my_screen.h"

namespace shell {

void FrameTick::UpdateFrame(std::uint32_t now) {
    ++m_nTicks;
    if (m_pHotKeys) m_pHotKeys->ProcessKeyboard(now);
    if (run_anima) run_anima(now);
    // Only ticks without changes raise the quiet counter: 49 in a row return here, and the 50th
    // renders and starts the count again.
    if (needs_render && !needs_render() && ++m_nQuietTicks < kRefreshTicks) return;
    m_nQuietTicks = 0;
    RenderAndPresent();
}

void FrameTick::OnPaint(std::uint32_t now) {
    if (m_PaintGate.Due(now)) UpdateFrame(now);
}

void FrameTick::Present() {
    if (!m_pScreen || !m_pWindow || !m_pScreen->Pixels()) return;
    m_pWindow->Present(m_pScreen->Pixels(), m_pScreen->Width(), m_pScreen->Height(),
                       m_pScreen->Pitch() / 2);
}

void FrameTick::RenderAndPresent() {
    if (!m_pScreen) return;
    m_pScreen->Render();
    Present();
}

}  // namespace shell
