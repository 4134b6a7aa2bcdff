// The start of a game and of each hand, and the list of seats for a player who arrives at a
// running table.
#include <array>
#include <string>

#include "session/protocol_kinds.h"
#include "session/trick_flags.h"
#include "session/zorvik_player.h"
#include "shell/app_texts.h"
#include "shell/main_frame.h"
#include "shell/table/table_texts.h"

namespace shell {

using namespace session;

namespace {

// A new game or hand: the guard of the last hand is over and the music starts normal.
void ResetHand(TableRoad& road) {
    road.m_Trick.m_bCareLastCard = false;
    road.m_Trick.m_CareSeat = kNoSeat;
    road.m_Trick.m_bMyTurn = false;
    road.m_Trick.m_bActed = false;
    road.m_bNormalMusic = true;
    road.m_Buttons = {};
}

}  // namespace

void CMainFrame::OnStartGame(const ProtocolLine&) {
    m_Flags.m_fMatchTable.off();
    m_Flags.m_fAssignSeat.off();
    m_Flags.m_fBetweenGames.off();
    m_Flags.m_fContinued.off();
    ResetHand(m_Road);
    m_SeatToMoneyChange = {};
    m_SeatToExtraChange = {};
    if (m_Table.m_PlayerType == ZorvikPlayer::GAMER) m_Flags.m_fInGame.on();
}

void CMainFrame::OnNextGame(const ProtocolLine&) {
    m_Flags.m_fBetweenGames.off();
    ResetHand(m_Road);
}

void CMainFrame::OnListSeat(const ProtocolLine& line) {
    const bool restoring = line.Kind() == SC_LISTSEAT_RE;
    if (line.Int(1) == 0) {
        m_Flags.m_fAssignSeat.off();
        return;
    }
    int chief_seat = kNoSeat;
    int self_seat = kNoSeat;
    std::array<int, kSeatCount> states{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string uid = line.Text(2 + 2 * seat);
        m_Table.m_SeatToID[seat] = uid;
        states[seat] = line.Int(3 + 2 * seat);
        if (uid.empty()) continue;
        if (uid == m_Table.m_szChielfID) chief_seat = seat;
        if (uid == m_Table.m_szSelfID) self_seat = seat;
    }
    if (chief_seat == kNoSeat) {
        if (restoring) {
            m_Table.m_SelfSeat = 0;
            Box(kTextNoSelfSeat, kAppDisplayTitle, platform::BoxIcon::Error);
        }
        return;
    }
    if (restoring && self_seat != kNoSeat) m_Table.m_SelfSeat = self_seat;
    m_Table.m_SeatToPos = SeatToPosFor(restoring ? m_Table.m_SelfSeat : chief_seat);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (states[seat] == kListSeatPaused) m_Flags.m_fPaused.on();
    }
    if (!restoring && m_Table.m_PlayerType != ZorvikPlayer::GAMER) m_Table.m_SelfSeat = 0;
    m_Flags.m_fAssignSeat.on();
}

}  // namespace shell
