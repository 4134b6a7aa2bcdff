// The seats, the cut card and the deal. The seat-draw and deal animations are not built
// yet: the deal shows the hand at once and reports its end.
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

void CMainFrame::ShowSeatAt(int view_seat) {
    ShowSeatAtBottom(m_Table, view_seat);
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
