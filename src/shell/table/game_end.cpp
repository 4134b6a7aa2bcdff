// The end of a game and the player's continue: the table is cleared and the next game is
// asked for.
#include "session/protocol_format.h"
#include "session/zorvik_player.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

void CMainFrame::OnEndGame(const ProtocolLine&) {
    if (m_Table.m_PlayerType == ZorvikPlayer::GAMER) m_Flags.m_fInGame.off();
    if (!m_Sound.bgm_normal.IsNull()) m_Sound.bgm_normal->Stop();
    if (!m_Sound.bgm_last5.IsNull()) m_Sound.bgm_last5->Stop();
    StopAutoPass();
    SetTurnButtons({});
    m_Flags.m_fAutoPlay.off();
    m_Flags.m_fPaused.off();
    PilesEmpty();
    HandShow(false);
}

void CMainFrame::ContinueGame() {
    m_SeatToMoneyChange = {};
    m_SeatToExtraChange = {};
    PilesEmpty();
    HandShow(false);
    m_Flags.m_fAutoPlay.off();
    m_Flags.m_fPaused.off();
    if (FormatPhraseContinue(m_MsgBuffer, m_Table.m_szSelfID.c_str(), m_Table.m_nGender, m_nTone))
        SendTableLine();
    m_Flags.m_fContinued.on();
    if (FormatReadyRestart(m_MsgBuffer)) SendTableLine();
}

}  // namespace shell
