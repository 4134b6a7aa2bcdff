// The chief's answer to a player who asked to sit down at a private table (SC_ACCEPT,
// SC_REJECT), and the server's word that every player continued (SC_ALLCONTINUE).
#include "session/player_roster.h"
#include "session/protocol_format.h"
#include "shell/frame_timers.h"
#include "shell/main_frame.h"
#include "shell/table/approval_texts.h"

namespace shell {

using namespace session;

void CMainFrame::OnAccept(const ProtocolLine& line) {
    if (line.Int(1) == 0) return;
    // The first approval is the one that counts; a repeated one changes nothing.
    if (m_Flags.m_fAlreadyAccept.be_on()) return;
    ShowWaitAnswer(kWaitApproved, kWaitApprovedColor);
    m_Flags.m_fAlreadyAccept.on();
}

void CMainFrame::OnReject(const ProtocolLine&) {
    if (m_Flags.m_fLeaving.be_on()) return;
    ShowWaitAnswer(kWaitRejected, kWaitRejectedColor);
}

void CMainFrame::OnAllContinue(const ProtocolLine&) {
    if (IAmChief(m_Table)) StartWhenFourSeated();
}

void CMainFrame::ShowWaitAnswer(const char* text, std::uint32_t colour) {
    // The answer always has a place: a missing wait dialog is opened for it.
    if (OpenWaitDlg()) {
        // Nothing is waited for any more: the animation stops and leaving is for later.
        RemoveAnimaObj(&CMainFrame::AnimaWait);
        m_pWaitDlg->ShowAnswer(text, colour);
    }
    Notice(text, kApprovalNoticeColour);
    m_Timers.Start(TIMER_WAITDLG, kWaitAnswerMs);
}

void CMainFrame::StartWhenFourSeated() {
    if (CountSeatedGamers(m_Table, m_Records) == kSeatCount && FormatGameStart(m_MsgBuffer))
        SendTableLine();
}

}  // namespace shell
