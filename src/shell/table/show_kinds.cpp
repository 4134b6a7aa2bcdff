// Cards the server shows on the table: a seat's cards face up, a seat's hand (faces or a
// count), and the number of 2s each seat holds.
#include <algorithm>

#include "session/card_code.h"
#include "session/house_rules.h"
#include "session/trick_lines.h"
#include "session/zorvik_player.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

namespace {

std::vector<int> SortedByRank(std::vector<int> cards) {
    std::sort(cards.begin(), cards.end(), CardRankOrder());
    return cards;
}

}  // namespace

// A line that does not parse changes nothing. For the bottom seat only a viewer takes the cards;
// for a player or any other type the own-hand list stays as it was.
void CMainFrame::OnShowCard(const ProtocolLine& line) {
    const std::optional<ShowCardLine> show = ReadShowCardLine(line);
    if (!show) return;
    const int pos = PosOfSeat(m_Table, show->seat);
    const std::vector<int> cards = SortedByRank(show->cards);
    if (pos == POS_BOTTOM) {
        if (m_Table.m_PlayerType == ZorvikPlayer::VIEWER) {
            m_Road.m_OwnHand = cards;
            // HandTake gives a viewer's panel placeholders under a card back, so the faces stay in
            // m_OwnHand and are not drawn there.
            HandTake(cards);
        }
        return;
    }
    OtherHandFaces(pos, cards);
}

void CMainFrame::OnHandCard(const ProtocolLine& line) {
    const std::optional<HandCardLine> hand = ReadHandCardLine(line);
    if (!hand) return;
    const int pos = PosOfSeat(m_Table, hand->seat);
    if (pos == POS_BOTTOM) {
        // A hidden hand still needs its length, so it becomes that many copies of kLowestCard: a
        // count of 5 gives five equal entries.
        m_Road.m_OwnHand =
            hand->shown ? SortedByRank(hand->cards) : std::vector<int>(hand->count, kLowestCard);
        m_HandSelected = {};
        HandTake(m_Road.m_OwnHand);
        HandShow(true);
        return;
    }
    // A viewer gets backs even when the line carries the faces.
    if (!hand->shown || m_Table.m_PlayerType == ZorvikPlayer::VIEWER) {
        OtherHandBacks(pos, hand->count);
    } else {
        OtherHandFaces(pos, SortedByRank(hand->cards));
    }
}

void CMainFrame::OnTrelCount(const ProtocolLine& line) {
    const std::optional<TrelCountLine> counts = ReadTrelCountLine(line);
    if (!counts || m_Road.m_HouseRules[RULE_SHOW_TREL] != 1) return;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int pos = PosOfSeat(m_Table, seat);
        // The counts are indexed by seat but the panels by screen position, so each seat is
        // converted first. The bottom position has no other-hand panel.
        if (pos != POS_BOTTOM) OtherHandMarks(pos, counts->counts[seat]);
    }
}

}  // namespace shell
