// The seats, the cut card and the deal: the server's lines of a hand's start, and the deal
// that queues its animation (table/deal_animation.cpp), whose end is reported here.
#include <algorithm>

#include "session/card_code.h"
#include "session/house_rules.h"
#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "session/trick_flags.h"
#include "session/trick_lines.h"
#include "session/wire_checks.h"
#include "session/zorvik_player.h"
#include "shell/anima_queue.h"
#include "shell/app_texts.h"
#include "shell/main_frame.h"
#include "shell/table/table_texts.h"

namespace shell {

using namespace session;

namespace {

// The period of the seat-draw and deal steps.
constexpr std::uint16_t kDealStepMs = 30;

}  // namespace

void CMainFrame::ShowSeatAt(int view_seat) {
    ShowSeatAtBottom(m_Table, view_seat);
}

void CMainFrame::OnCutOneCard(const ProtocolLine& line) {
    m_Deal.m_CutOneCard = line.Int(1);
    // The face value picks the seat (A 1 .. K 13); a bad code has none and counts as 0.
    const int seat = CARD_REAL_NUM(m_Deal.m_CutOneCard) % kSeatCount;
    m_Deal.m_StartDealPos = static_cast<std::int16_t>(m_Table.m_SeatToPos[seat]);
}

void CMainFrame::OnAssignSeat(const ProtocolLine& line) {
    int self_seat = kNoSeat;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string uid = line.Text(2 * seat + 1);
        const int card = line.Int(2 * seat + 2);
        m_Table.m_SeatToID[seat] = uid;
        m_Deal.m_IDToCutCard[uid] = card;
        m_Deal.m_SeatToCutCard[seat] = card;
        if (!uid.empty() && uid == m_Table.m_szSelfID) self_seat = seat;
    }
    if (m_Table.m_PlayerType != ZorvikPlayer::GAMER)
        self_seat = SeatOfUid(m_Table, m_Table.m_szChielfID);
    // A seat lookup that found nobody keeps the view as it was.
    ShowSeatAt(self_seat);
    for (int seat = 0; seat < kSeatCount; ++seat)
        m_Deal.m_CutCardsByPos[m_Table.m_SeatToPos[seat]] = m_Deal.m_SeatToCutCard[seat];
    // The drawn cards are turned up in front of the panels as they stand before the seats
    // move.
    if (!PanelUid(POS_BOTTOM).empty()) {
        for (int pos = 0; pos < 4; ++pos) {
            const auto drawn = m_Deal.m_IDToCutCard.find(PanelUid(pos));
            m_Deal.m_CutCardsByPanel[pos] = drawn != m_Deal.m_IDToCutCard.end() ? drawn->second : 0;
        }
    } else {
        m_Deal.m_CutCardsByPanel = m_Deal.m_SeatToCutCard;
    }
    m_Deal.m_nAssignSeatStage = 0;
}

void CMainFrame::OnCutDouble(const ProtocolLine&) {
    if (m_Road.m_HouseRules[RULE_CUT_DOUBLE] == 1 && !m_Flags.m_fLeaving.be_on())
        m_Flags.m_fCutDouble.on();
}

void CMainFrame::OnDealCardKind(const ProtocolLine& line) {
    const std::optional<DealCardLine> deal = ReadDealCardLine(line);
    if (!deal) return;
    m_Road.m_OwnHand = deal->cards;
    DealCard(deal->mode);
}

void CMainFrame::DealCard(int mode) {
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
        // The deal animation shows them at its end.
        OtherHandsShown(false);
    }
    PilesEmpty();
    ApplyDealCard(m_Road.m_Trick);
    AddAnimaObj(mode == 0 ? &CMainFrame::AnimaAssignSeat : &CMainFrame::AnimaDealCard, kDealStepMs,
                COMMAND_ONCE);
    m_Flags.m_fAssignSeat.on();
}

void CMainFrame::OtherHandsShown(bool shown) {
    for (int pos = POS_RIGHT; pos <= POS_LEFT; ++pos) {
        if (m_pOtherCards[pos].IsNull()) continue;
        if (shown) {
            m_pOtherCards[pos]->ShowBacks();
        } else {
            m_pOtherCards[pos]->Hide();
        }
    }
}

void CMainFrame::SendDealCardOver() {
    UpdateRefreshButton();
    HandShow(true);
    if (m_Table.m_PlayerType != ZorvikPlayer::GM) OtherHandsShown(true);
    if (FormatDealCardOver(m_MsgBuffer, m_Table.m_SelfSeat)) SendTableLine();
    m_Flags.m_fAssignSeat.on();
}

}  // namespace shell
