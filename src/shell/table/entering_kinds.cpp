// Entering the table: what I am at this table, which opens the joined gate, and the chief.
#include "session/protocol_format.h"
#include "session/zorvik_player.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

void CMainFrame::OnPlayerType(const ProtocolLine& line) {
    const int type = line.Int(1);
    m_Table.m_PlayerType = type;
    if (line.Int(2) == 1) {
        m_Flags.m_fMatchTable.on();
    } else {
        m_Flags.m_fMatchTable.off();
    }
    m_Flags.m_fJoined.on();
    // My voice tone is the settings' own.
    m_Table.m_nTone = m_nTone;
    if (FormatTone(m_MsgBuffer, m_Table.m_nTone)) SendTableLine();
    switch (type) {
        case ZorvikPlayer::VIEWER:
        case ZorvikPlayer::GM:
            m_Flags.m_fInputLocked.on();
            m_Flags.m_fMatchTable.off();
            break;
        case ZorvikPlayer::kBackToGamer:
            m_Table.m_PlayerType = ZorvikPlayer::GAMER;
            m_Flags.m_fInGame.on();
            m_Flags.m_fBetweenGames.off();
            m_Flags.m_fContinued.off();
            m_Flags.m_fInputLocked.off();
            break;
        default:
            break;
    }
}

void CMainFrame::OnChief(const ProtocolLine& line) {
    if (!line.Has(1)) return;
    m_Table.m_szChielfID = line.Text(1);
}

}  // namespace shell
