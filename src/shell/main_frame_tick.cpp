// The frame's tick and the copy of the back buffer to the window; the seam where the input
// router takes the window's input.
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

void CMainFrame::UpdateFrame(std::uint32_t) {
    if (m_Life.destroyed) return;
    // The hot keys and the due animation steps run here once their components exist.
    RenderAndPresent();
}

void CMainFrame::RenderAndPresent() {
    if (m_pScreen.IsNull()) return;
    m_pScreen->Render();
    Present();
}

void CMainFrame::Present() {
    if (m_pScreen.IsNull() || !m_Window.IsCreated() || !m_pScreen->Pixels()) return;
    m_Window.Present(m_pScreen->Pixels(), m_pScreen->Width(), m_pScreen->Height(),
                     m_pScreen->Width());
}

void CMainFrame::OnPaint() {
    if (m_Life.destroyed) return;
    if (m_PaintTick.Due(m_App.loop().Now()))
        UpdateFrame(m_App.loop().Now());
    else
        Present();
}

void CMainFrame::OnInput(const platform::InputEvent& event) {
    if (m_Life.destroyed) return;
    // The window's close box is the system menu's close.
    if (event.kind == platform::InputKind::CloseRequested) {
        PostClose();
        return;
    }
    // Mouse, keys and focus go to the input router when it exists.
}

}  // namespace shell
