// The start of a game and of each hand, the round panel's hand counter, and the list of seats
// for a player who arrives at a running table or comes back to it.
#include <array>
#include <string>

#include "session/function_buttons.h"
#include "session/list_seat.h"
#include "session/player_roster.h"
#include "session/protocol_kinds.h"
#include "session/round_panel_view.h"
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
    const bool seated = SeatedGamer();
    if (m_Flags.m_fMatchTable.be_on()) {
        // A matched table kept the other panels out of view until now.
        for (int pos = POS_RIGHT; pos < kSeatCount; ++pos) {
            const std::string uid = PanelUid(pos);
            if (uid.empty()) continue;
            FillInfoDlg(uid, pos);
            BringPanelIntoView(pos);
        }
    }
    m_Flags.m_fMatchTable.off();
    m_Flags.m_fAssignSeat.off();
    m_ToolTip.Activate(true);
    if (IsPrivateTable() && m_Table.m_PlayerType != ZorvikPlayer::VIEWER) {
        if (IAmChief(m_Table)) {
            ReleaseAcceptDlg();
        } else {
            ReleaseWaitDlg();
        }
    }
    m_SeatToMoneyChange = {};
    m_SeatToExtraChange = {};
    RefreshMoney();
    ReleaseScoreDialogs();
    ReleaseResultDlg();
    m_RoundPanel.SetTurn(1, TotalHands(m_ParaServer.Round));
    OnStartGameReset();
    for (const FunctionButtonState& button : GameStartButtons(m_ParaServer.Flags, seated))
        EnableFunctionButton(button.id, button.enabled);
    if (seated) m_Flags.m_fInGame.on();
}

void CMainFrame::OnNextGame(const ProtocolLine& line) {
    m_RoundPanel.SetTurn(NextGameHandNumber(line), TotalHands(m_ParaServer.Round));
    OnNextGameReset();
    ReleaseScoreDialogs();
    ReleaseResultDlg();
}

void CMainFrame::OnStartGameReset() {
    m_Flags.m_fAutoPlay.off();
    ResetHand(m_Road);
    // The chief's start phrase goes with the phrase panel, which is not built yet.
    m_RoundPanel.history.clear();
    SwitchMusic(true);
    m_Flags.m_fPaused.off();
    m_Flags.m_fBetweenGames.off();
    m_Flags.m_fContinued.off();
    if (SeatedGamer()) m_Flags.m_fInputLocked.off();
}

void CMainFrame::OnNextGameReset() {
    ResetHand(m_Road);
    SwitchMusic(true);
    m_Flags.m_fPaused.off();
    m_Flags.m_fBetweenGames.off();
}

void CMainFrame::OnTableInfo(const ProtocolLine& line) {
    const TableInfoRead info = ReadTableInfo(line);
    m_RoundPanel.SetTurn(info.hand_number, TotalHands(m_ParaServer.Round));
    m_RoundPanel.history.insert(m_RoundPanel.history.end(), info.history.begin(),
                                info.history.end());
}

void CMainFrame::OnListSeat(const ProtocolLine& line) {
    const bool restoring = line.Kind() == SC_LISTSEAT_RE;
    const ListSeatRead list = ReadListSeat(line);
    if (!list.listed) {
        m_Flags.m_fAssignSeat.off();
        return;
    }
    m_Table.m_SeatToID = list.uids;
    if (!MapListSeatView(m_Table, restoring)) {
        // SC_LISTSEAT is dropped here; the restoring form cannot find my seat.
        if (restoring) Box(kTextNoSelfSeat, kAppDisplayTitle, platform::BoxIcon::Error);
        return;
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string& uid = list.uids[seat];
        if (uid.empty()) continue;
        const int pos = m_Table.m_SeatToPos[seat];
        FillInfoDlg(uid, pos);
        if (RoleOf(m_Table, uid) == ROLE_COMPUTER) BringPanelIntoView(pos);
    }
    // The turn marker's seat pictures and the panels' seat pictures, and the auto-play and
    // pause marks, go with their panels, which are not built yet.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (list.states[seat] != kListSeatPaused) continue;
        m_Flags.m_fPaused.on();
        m_RoundPanel.StartCountdown(kPauseSeconds);
    }
    if (!restoring && !SeatedGamer()) RefreshMoney();
    m_Flags.m_fAssignSeat.on();
}

}  // namespace shell
