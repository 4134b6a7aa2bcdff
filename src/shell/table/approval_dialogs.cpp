// The approval dialogs of a private table: the chief's accept dialog with its applicants
// and an applicant's wait dialog with its waiting animation.
#include <algorithm>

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

void CMainFrame::ShowApplicants(const char* script) {
    if (m_pAcceptDlg.IsNull()) LoadAcceptDlg(script);
    if (m_pAcceptDlg.IsNull() || !m_pAcceptDlg->IsCreated()) return;
    const bool matched = m_Flags.m_fMatchTable.be_on();
    for (const auto& [uid, name] : m_Table.m_IDToName) {
        if (uid.empty() || uid == m_Table.m_szSelfID || uid == m_Table.m_szChielfID) continue;
        const auto role = m_Table.m_IDToRole.find(uid);
        if (role == m_Table.m_IDToRole.end() || role->second != session::ROLE_SEATED) continue;
        if (matched) {
            m_pAcceptDlg->AddApplicantDefault(uid);
        } else {
            m_pAcceptDlg->AddApplicant(uid, name);
        }
        const auto& last = m_Table.m_LastGamers;
        if (std::find(last.begin(), last.end(), uid) != last.end()) m_pAcceptDlg->Approve(uid);
    }
    ShowOverTable(m_pAcceptDlg.Get());
}

int CMainFrame::AnimaWait(std::uint32_t now, int) {
    if (m_pWaitDlg.IsNull() || !m_pWaitDlg->IsCreated()) return 2;
    m_pWaitDlg->Animate(now);
    return 2;
}

}  // namespace shell
