// The frame's window timers: each tick goes to the timer table; the session's keep-alive and
// lobby watch are filled here, the table's timers as their panels and dialogs arrive.
#include "session/protocol_kinds.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

void CMainFrame::WireTimers() {
    FrameTimerActions& a = m_Timers.actions;
    a.send_keepalive = [this] {
        if (m_pROREdo) SendKeepAlive(*m_pROREdo, m_MsgBuffer);
    };
    a.lobby_present = [this] { return !LobbyGone([this] { return FindLobby(); }); };
    a.clear_in_game = [this] { m_Flags.m_fInGame.off(); };
    a.post_close = [this] { PostClose(); };
    a.end_hand_display = [this] { EndHandDisplay(); };
    a.score_countdown_tick = [this] { return ScoreCountdownTick(); };
    a.send_score_over = [this] { SendScoreOver(); };
    a.result_countdown_tick = [this] { return ResultCountdownTick(); };
    a.seated_gamer = [this] { return SeatedGamer(); };
    a.release_wait_dialog = [this] { ReleaseWaitDlg(); };
    a.auto_pass = [this] {
        StopAutoPass();
        ActionPass(session::PASS_TIMEOUT);
    };
}

void CMainFrame::OnTimer(std::uint32_t id) {
    if (m_Life.destroyed) return;
    m_bScreenChanged = true;
    m_Timers.OnTimer(id, m_App.loop().Now());
}

}  // namespace shell
