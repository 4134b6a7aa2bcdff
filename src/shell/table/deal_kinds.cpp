// The start of a game and of each hand, the seats, and the deal. The seat-draw and deal
// animations are not built yet: the deal shows the hand at once and reports its end.
#include <algorithm>

#include "session/card_code.h"
#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "session/trick_flags.h"
#include "session/trick_lines.h"
#include "session/wire_checks.h"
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

void CMainFrame::ShowSeatAt(int view_seat) {
    ShowSeatAtBottom(m_Table, view_seat);
}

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

void CMainFrame::OnCutOneCard(const ProtocolLine&) {
    // Where dealing starts matters to the deal animation only.
}

void CMainFrame::OnAssignSeat(const ProtocolLine& line) {
    int self_seat = kNoSeat;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        m_Table.m_SeatToID[seat] = line.Text(2 * seat + 1);
        if (!m_Table.m_SeatToID[seat].empty() && m_Table.m_SeatToID[seat] == m_Table.m_szSelfID)
            self_seat = seat;
    }
    if (m_Table.m_PlayerType != ZorvikPlayer::GAMER)
        self_seat = SeatOfUid(m_Table, m_Table.m_szChielfID);
    // A seat lookup that found nobody keeps the view as it was.
    ShowSeatAt(self_seat);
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

void CMainFrame::OnDealCardKind(const ProtocolLine& line) {
    const std::optional<DealCardLine> deal = ReadDealCardLine(line);
    if (!deal) return;
    m_Road.m_OwnHand = deal->cards;
    DealCard(deal->mode);
}

void CMainFrame::DealCard(int) {
    SetTurnButtons({});
    HandShow(false);
    HandTake({});
    std::vector<int> cards;
    switch (m_Table.m_PlayerType) {
        case ZorvikPlayer::VIEWER:
            cards.assign(kMaxHandCards, kLowestCard);
            m_Road.m_OwnHand = cards;
            break;
        case ZorvikPlayer::GAMER:
            cards = m_Road.m_OwnHand;
            break;
        default:
            m_Road.m_OwnHand.clear();
            break;
    }
    if (m_Table.m_PlayerType != ZorvikPlayer::GM) {
        std::sort(cards.begin(), cards.end());
        std::stable_sort(cards.begin(), cards.end(), CardRankOrder());
        m_Road.m_OwnHand = cards;
        m_HandSelected = {};
        HandTake(cards);
        HandShow(false);
        for (int pos = POS_RIGHT; pos <= POS_LEFT; ++pos) OtherHandBacks(pos, kMaxHandCards);
    }
    PilesEmpty();
    ApplyDealCard(m_Road.m_Trick);
    m_Flags.m_fAssignSeat.on();
    // The deal animation ends here until it is built.
    SendDealCardOver();
}

void CMainFrame::SendDealCardOver() {
    HandShow(true);
    if (FormatDealCardOver(m_MsgBuffer, m_Table.m_SelfSeat)) SendTableLine();
    m_Flags.m_fAssignSeat.on();
}

}  // namespace shell
