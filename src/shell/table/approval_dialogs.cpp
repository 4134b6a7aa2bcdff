// The approval dialogs of a private table: the chief's accept dialog with its applicants
// and an applicant's wait dialog with its waiting animation.
#include "shell/anima_queue.h"
#include "shell/frame_texts.h"
#include "shell/frame_timers.h"
#include "shell/main_frame.h"

namespace shell {

void CMainFrame::LoadAcceptDlg(const char* script) {
    if (script == nullptr) return;
    // The dialog it replaces leaves the dialog stack before it is freed.
    ReleaseAcceptDlg();
    m_pAcceptDlg.Reset(new AcceptDlg(m_pScreen.Get()));
    if (!m_pAcceptDlg->Create(script)) {
        Box("load accept fail!!", kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    AddDlg(m_pAcceptDlg.Get(), AcceptDlg::kDialogId);
    m_pAcceptDlg->Hide();
}

void CMainFrame::ReleaseAcceptDlg() {
    if (m_pAcceptDlg.IsNull()) return;
    DelDlg(m_pAcceptDlg.Get());
    m_pAcceptDlg.Reset(nullptr);
}

void CMainFrame::LoadWaitDlg(const char* script) {
    if (script == nullptr) return;
    ReleaseWaitDlg();
    m_pWaitDlg.Reset(new Wait(m_pScreen.Get()));
    if (!m_pWaitDlg->Create(script)) {
        Box("load waitdlg fail !!", kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    AddDlg(m_pWaitDlg.Get(), Wait::kDialogId);
    m_pWaitDlg->Hide();
    AddAnimaObj(&CMainFrame::AnimaWait, Wait::kStepMs, 3);
}

void CMainFrame::ReleaseWaitDlg() {
    RemoveAnimaObj(&CMainFrame::AnimaWait);
    if (m_pWaitDlg.IsNull()) return;
    DelDlg(m_pWaitDlg.Get());
    m_pWaitDlg.Reset(nullptr);
}

int CMainFrame::AnimaWait(std::uint32_t now, int) {
    if (m_pWaitDlg.IsNull() || !m_pWaitDlg->IsCreated()) return 2;
    m_pWaitDlg->Animate(now);
    return 2;
}

}  // namespace shell
