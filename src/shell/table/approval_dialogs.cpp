// The approval dialogs of a private table: the chief's accept dialog with its applicants
// and the card of the one selected, and an applicant's wait dialog with its waiting
// animation.
#include <algorithm>
#include <optional>
#include <string>

#include "session/accept_card_texts.h"
#include "session/player_roster.h"
#include "shell/anima_queue.h"
#include "shell/frame_texts.h"
#include "shell/frame_timers.h"
#include "shell/main_frame.h"
#include "shell/table/approval_texts.h"

namespace shell {

namespace {

constexpr std::uint16_t kAcceptAvatarStepMs = 40;

}  // namespace

void CMainFrame::LoadAcceptDlg(const char* script) {
    if (script == nullptr) return;
    // The dialog it replaces leaves the dialog stack before it is freed.
    ReleaseAcceptDlg();
    m_pAcceptDlg.Reset(new AcceptDlg(m_pScreen.Get()));
    // A failed Create leaves the object held but outside the dialog stack, which is why users of
    // m_pAcceptDlg test IsCreated() as well as IsNull().
    if (!m_pAcceptDlg->Create(script, AcceptCharFaces())) {
        Box("load accept fail!!", kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    m_pAcceptDlg->SetAvatarLibrary(AvatarLibrary());
    AddDlg(m_pAcceptDlg.Get(), AcceptDlg::kDialogId);
    m_pAcceptDlg->Hide();
}

void CMainFrame::ReleaseAcceptDlg() {
    // Taken off the queue before the null test, so the step is gone whether or not a dialog is
    // held.
    RemoveAnimaObj(&CMainFrame::AnimaAcceptAvatar);
    if (m_pAcceptDlg.IsNull()) return;
    m_pAcceptDlg->Hide();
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
    // Queued only once Create succeeded; ShowWaitAnswer takes it off when the chief's answer
    // arrives.
    AddAnimaObj(&CMainFrame::AnimaWait, Wait::kStepMs, 3);
}

void CMainFrame::ReleaseWaitDlg() {
    RemoveAnimaObj(&CMainFrame::AnimaWait);
    if (m_pWaitDlg.IsNull()) return;
    m_pWaitDlg->Hide();
    DelDlg(m_pWaitDlg.Get());
    m_pWaitDlg.Reset(nullptr);
}

// The script matters only when no dialog is held yet; a held one is reused and its applicants are
// added to. Only seated players other than this client and the chief are listed.
void CMainFrame::ShowApplicants(const char* script) {
    if (m_pAcceptDlg.IsNull()) LoadAcceptDlg(script);
    if (m_pAcceptDlg.IsNull() || !m_pAcceptDlg->IsCreated()) return;
    const bool matched = m_Flags.m_fMatchTable.be_on();
    for (const auto& [uid, name] : m_Table.m_IDToName) {
        if (uid.empty() || uid == m_Table.m_szSelfID || uid == m_Table.m_szChielfID) continue;
        if (session::RoleOf(m_Table, uid) != session::ROLE_SEATED) continue;
        if (matched) {
            m_pAcceptDlg->AddApplicantDefault(uid);
        } else {
            m_pAcceptDlg->AddApplicant(uid, name);
        }
        const auto& last = m_Table.m_LastGamers;
        // Players found in m_LastGamers are approved here without a click by the chief.
        if (std::find(last.begin(), last.end(), uid) != last.end()) m_pAcceptDlg->Approve(uid);
    }
    RefreshApplicantCard();
    ShowOverTable(m_pAcceptDlg.Get());
}

// True means that m_pWaitDlg is held, created and shown, so ShowWaitAnswer may use it without a
// test of its own.
bool CMainFrame::OpenWaitDlg() {
    if (m_pWaitDlg.IsNull()) LoadWaitDlg(kWaitScript);
    if (m_pWaitDlg.IsNull() || !m_pWaitDlg->IsCreated()) return false;
    ShowOverTable(m_pWaitDlg.Get());
    return true;
}

void CMainFrame::NoticeApprovedWaiting() {
    Notice(kWaitApproved, kApprovalNoticeColour);
    Notice(kTextWaitOthers, kApprovalNoticeColour);
}

void CMainFrame::RemoveApplicant(const std::string& uid) {
    if (m_pAcceptDlg.IsNull() || !m_pAcceptDlg->IsCreated()) return;
    // A uid that is not listed must stop here: an empty result from the removal below is taken as
    // an empty list and would clear the card.
    if (m_pAcceptDlg->Applicants().IndexOf(uid) < 0) return;
    if (const std::optional<std::string> next = m_pAcceptDlg->RemoveApplicant(uid)) {
        FillAcceptInfo(*next);
    } else {
        // Nobody left to show: the card forgets the leaver.
        m_pAcceptDlg->ResetInfo(session::ResetAcceptCard());
    }
}

// The step ends itself once the dialog is gone or its avatar stands still; FillAcceptInfo queues
// it again for an avatar that moves.
int CMainFrame::AnimaAcceptAvatar(std::uint32_t now, int) {
    if (m_pAcceptDlg.IsNull() || !m_pAcceptDlg->IsAvatarAnimating()) return kAnimaDone;
    m_pAcceptDlg->UpdateAvatar(now);
    return kAnimaGoOn;
}

void CMainFrame::RefreshApplicantCard() {
    if (m_pAcceptDlg.IsNull() || !m_pAcceptDlg->IsCreated()) return;
    if (const std::optional<std::string> selected = m_pAcceptDlg->GetSelectedName())
        FillAcceptInfo(*selected);
}

int CMainFrame::AnimaWait(std::uint32_t now, int) {
    if (m_pWaitDlg.IsNull()) return Wait::kFinished;
    // Anything Animate returns other than kFinished is passed on as kStepped, so the animation
    // goes on.
    return m_pWaitDlg->Animate(now) == Wait::kFinished ? Wait::kFinished : Wait::kStepped;
}

// Fills the card in place for one applicant, after a click in the list, a removal or a refresh.
// With no record for the uid it returns before touching the card, which keeps what it showed.
void CMainFrame::FillAcceptInfo(const std::string& uid) {
    if (uid.empty() || m_pAcceptDlg.IsNull() || !m_pAcceptDlg->IsCreated()) return;
    const session::ZorvikDB* record = session::FindRecord(m_Records, uid);
    if (record == nullptr) return;
    AcceptDlg& dlg = *m_pAcceptDlg;
    // A matched table tells the chief nothing about the players.
    if (m_Flags.m_fMatchTable.be_on()) {
        dlg.ResetInfo(session::ResetAcceptCard());
        return;
    }
    const session::ZorvikDB::Basic& basic = record->BasicRecord;
    // A picture found for the player wins; the face and clothe pair is the fallback.
    if (MyPic* own = FindUserFace(basic.kvxnum)) {
        dlg.SetFacePic(own);
    } else {
        dlg.SetFace(basic.face, basic.clothe);
    }
    // The avatar of the player's avatar list; a player without one shows no earlier one.
    dlg.SetAvatar(FindAvatarList(basic.kvxnum));
    // Asked only after SetAvatar, since the answer depends on the avatar just set. A still or
    // missing one takes the step off the queue.
    if (dlg.IsAvatarAnimating()) {
        AddAnimaObj(&CMainFrame::AnimaAcceptAvatar, kAcceptAvatarStepMs, kAnimaCommandLoader);
    } else {
        RemoveAnimaObj(&CMainFrame::AnimaAcceptAvatar);
    }
    const auto name = m_Table.m_IDToName.find(uid);
    // A uid without a name gives an empty view. Otherwise the view points into the map's own
    // string, so that entry must not change during the call.
    dlg.SetInfoTexts(session::FillAcceptCard(
        name != m_Table.m_IDToName.end() ? std::string_view(name->second) : std::string_view(),
        *record));
    dlg.ShowSelectedStatus();
}

// The accept dialog's card takes its faces from the frame's portal resources.

AcceptDlg::CharFaceSource CMainFrame::AcceptCharFaces() {
    const KvxResExports* kvxres = m_pPortal ? m_pPortal->KvxRes() : nullptr;
    // Without the portal, its resources or this export the source is empty, and the dialog is
    // created with no function to call.
    if (kvxres == nullptr || kvxres->resLoadCharBmp == nullptr) return {};
    // The lambda copies only the pointer, so the export table must outlive every dialog that holds
    // this source.
    return [kvxres](int face, int clothe) {
        return platform::BitmapPtr(kvxres->resLoadCharBmp(face, clothe, 0));
    };
}

}  // namespace shell
