// Where the table's handlers meet the session link, the timers, the sounds and the chat.
#include "session/turn_buttons.h"
#include "shell/frame_timers.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

void CMainFrame::SendTableLine() {
    if (m_MsgBuffer.Refused()) return;
    if (m_Options.line_sent) m_Options.line_sent(m_MsgBuffer.Text());
    SendToServer(m_MsgBuffer);
}

void CMainFrame::StartAutoPass() {
    m_Timers.StartAutoPass(m_Road.m_Trick.m_TimeOffset);
}

void CMainFrame::StopAutoPass() {
    m_Timers.Stop(TIMER_ATOPASS);
}

void CMainFrame::SetTurnButtons(const TurnButtonLook& look) {
    m_Road.m_Buttons = look;
    if (m_pTurnBar.IsNull()) return;
    m_pTurnBar->SetDrop(look.play_enabled);
    m_pTurnBar->SetPass(look.pass_enabled);
    UpdateRefreshButton();
}

void CMainFrame::PlayActionEffect(int effect, int pos, int gender, int tone) {
    // The effect pictures and voices come with their own part.
    if (m_Options.action_effect) m_Options.action_effect(effect, pos, gender, tone);
}

void CMainFrame::Notice(const char* text, std::uint32_t colour) {
    if (m_Flags.m_fLeaving.be_on()) return;
    std::string line = "[系統公告]: ";
    line += text;
    LogMessage(line, colour);
}

}  // namespace shell
