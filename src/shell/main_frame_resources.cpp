// The portal's resource libraries, from the RESOURCE step to the frame's end: the players'
// own faces (UM_LOADUSERFACE) and the avatar-list cache (UM_GETPOSAVATARLIST), handed to
// the player panels that show the portal number.
#include "platform/program_folder.h"
#include "session/player_roster.h"
#include "shell/frame_messages.h"
#include "shell/frame_texts.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

bool CMainFrame::LoadResourceLibraries() {
    // Both libraries must be there before anything of the table is loaded.
    if (!m_pPortal) {
        platform::EventLoop& loop = m_App.loop();
        m_pPortal = std::make_unique<PortalResources>(
            [&loop](std::uint32_t id, std::uintptr_t wparam, std::intptr_t lparam) {
                loop.Post(id, wparam, lparam);
            },
            platform::ProgramFolder());
    }
    if (!m_pPortal->LoadKvxRes()) {
        Box(kTextKvxResourceFailed, kCaptionLoader, platform::BoxIcon::Error);
        return false;
    }
    if (!m_pPortal->LoadDarOvi()) {
        Box(kTextAvaResourceFailed, kCaptionLoader, platform::BoxIcon::Error);
        return false;
    }
    return true;
}

void CMainFrame::ReleasePortalResources() {
    // The panels borrow the faces and call the libraries: they go first.
    for (int pos = 0; pos < 4; ++pos) {
        InfoDialog* panel = InfoPanel(pos);
        if (panel) DelDlg(panel);
    }
    m_pSelfInfo.Reset(nullptr);
    for (auto& panel : m_pOtherInfo) panel.Reset(nullptr);
    if (m_pPortal) m_pPortal->CloseLibraries();
    Trace("resource libraries");
    if (m_pPortal) m_pPortal->ClearFaces();
    Trace("faces");
    if (m_pPortal) m_pPortal->ClearAvatarLists();
    Trace("avatar lists");
    m_pPortal.reset();
}

MyPic* CMainFrame::FindUserFace(int kvxnum) const {
    return m_pPortal ? m_pPortal->FindUserFace(kvxnum) : nullptr;
}

const char* CMainFrame::FindAvatarList(int kvxnum) const {
    return m_pPortal ? m_pPortal->FindAvatarList(kvxnum) : nullptr;
}

const DarOviExports* CMainFrame::AvatarLibrary() const {
    return m_pPortal ? m_pPortal->DarOvi() : nullptr;
}

void CMainFrame::RequestUserFace(int kvxnum) {
    if (!m_pPortal) return;
    m_pPortal->RequestUserFace(kvxnum,
                               [this](int number, MyPic* face) { ApplyUserFace(number, face); });
}

void CMainFrame::RequestAvatarList(int kvxnum) {
    if (!m_pPortal) return;
    // A newer list may exist: an answered one is asked again.
    m_pPortal->DropAvatarList(kvxnum);
    GetPosAvatarList(1, kvxnum);
}

void CMainFrame::GetPosAvatarList(int flag, int kvxnum) {
    if (!m_pPortal) return;
    m_pPortal->GetPosAvatarList(
        flag, kvxnum, [this](int number, const char* avatar) { ApplyAvatarList(number, avatar); });
}

void CMainFrame::OnLoadUserFaceMessage(const platform::PostedMessage& message) {
    if (!m_pPortal) return;
    m_pPortal->OnLoadUserFace(message.wparam, message.lparam,
                              [this](int number, MyPic* face) { ApplyUserFace(number, face); });
}

void CMainFrame::OnAvatarListMessage(const platform::PostedMessage& message) {
    if (!m_pPortal) return;
    m_pPortal->OnAvatarList(message.wparam, message.lparam, [this](int number, const char* avatar) {
        ApplyAvatarList(number, avatar);
    });
}

bool CMainFrame::PanelShowsMember(int pos, int kvxnum) const {
    // On a matched table only the own panel shows anything of a player.
    if (pos != 0 && m_Flags.m_fMatchTable.be_on()) return false;
    const std::string uid = PanelUid(pos);
    if (uid.empty()) return false;
    const session::ZorvikDB* record = session::FindRecord(m_Records, uid);
    if (record == nullptr || !record->fBasic || record->BasicRecord.kvxnum != kvxnum) return false;
    return session::RoleOf(m_Table, uid) != session::ROLE_COMPUTER;
}

void CMainFrame::ApplyUserFace(int kvxnum, MyPic* face) {
    for (int pos = 0; pos < 4; ++pos) {
        InfoDialog* panel = InfoPanel(pos);
        if (panel && PanelShowsMember(pos, kvxnum)) panel->SetFace(face);
    }
}

void CMainFrame::ApplyAvatarList(int kvxnum, const char* avatar) {
    if (avatar == nullptr) return;
    for (int pos = 0; pos < 4; ++pos) {
        InfoDialog* panel = InfoPanel(pos);
        if (!panel || !PanelShowsMember(pos, kvxnum)) continue;
        panel->SetAvatar(avatar);
        FollowPanelAnimations(pos);
    }
}

}  // namespace shell
