// The shared table operations whose panels, dialogs or controls are not built yet. Each does
// the least that keeps the table going: the panels' uids are kept here, slides and fades end
// at once, and nothing is drawn or played. Each moves to its own file when its part is built.
#include "shell/main_frame.h"

namespace shell {

// The player panels.

std::string CMainFrame::PanelUid(int pos) const {
    return pos >= 0 && pos < 4 ? m_PanelUids[pos] : std::string();
}

void CMainFrame::FillInfoDlg(const std::string& uid, int pos) {
    if (pos < 0 || pos >= 4) return;
    if (m_Records.m_IDToZorvikDB.count(uid) == 0) return;
    m_PanelUids[pos] = uid;
}

void CMainFrame::RefreshMoney() {}

void CMainFrame::BringPanelIntoView(int) {}

void CMainFrame::SendPanelAway(int pos) {
    if (pos >= 0 && pos < 4) m_PanelUids[pos].clear();
}

int CMainFrame::SelfFadeOut(std::uint32_t, int) {
    return 1;
}
int CMainFrame::SelfFadeIn(std::uint32_t, int) {
    return 1;
}
int CMainFrame::RightSlideOut(std::uint32_t, int) {
    return 1;
}
int CMainFrame::TopSlideOut(std::uint32_t, int) {
    return 1;
}
int CMainFrame::LeftSlideOut(std::uint32_t, int) {
    return 1;
}
int CMainFrame::RightSlideIn(std::uint32_t, int) {
    return 1;
}
int CMainFrame::TopSlideIn(std::uint32_t, int) {
    return 1;
}
int CMainFrame::LeftSlideIn(std::uint32_t, int) {
    return 1;
}

// The seat draw's panel work.

void CMainFrame::StartOtherPanelsSlide(bool) {}

bool CMainFrame::OtherPanelsSlid(std::uint32_t) {
    return true;
}

void CMainFrame::FillOtherPanelsFromSeats() {
    for (int i = 1; i <= 3; ++i) {
        const int seat = (m_Table.m_SelfSeat + i) % 4;
        FillInfoDlg(m_Table.m_SeatToID[seat], m_Table.m_SeatToPos[seat]);
    }
}

// The table actions' nameplates and money tips.

void CMainFrame::DrawNameplate(int) {}

void CMainFrame::RefreshPanelRecords() {}

// The portal's faces and avatar lists.

void CMainFrame::RequestUserFace(int) {}

void CMainFrame::RequestAvatarList(int) {}

// The accept dialog's applicant card.

void CMainFrame::FillAcceptInfo(const std::string&) {}

}  // namespace shell
