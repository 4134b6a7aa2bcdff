/*
 * Decides whether a set of cards may be played now, and gives a reason with the answer. CheckDrop
 * turns the selection flags into cards and hands them to CheckPlayedCards, so both entry points
 * apply the same rules. That function tests the required lowest card first, then classifies the
 * play, then splits into leading and following. No state is kept between calls.
 */
#include "session/drop_check.h"

#include <algorithm>

#include "session/card_code.h"

namespace session {

namespace {

bool HoldsLowest(const std::vector<int>& cards) {
    return std::find(cards.begin(), cards.end(), kLowestCard) != cards.end();
}

bool IsCombination(int type) {
    return type != COMBO_INVALID && type != COMBO_NONE;
}

bool IsFiveCardKind(int type) {
    return type >= COMBO_STRAIGHT && type <= COMBO_FLUSHSTRAIGHT;
}

// A single that is not the highest card of the hand, played while guarding.
bool IsLowGuardSingle(const CardCombo& selection, std::span<const int> hand, bool guard_last_card) {
    // Testing for COMBO_SINGLE before calling front() matters, because an empty selection has no
    // first card.
    return guard_last_card && selection.GetType() == COMBO_SINGLE &&
           selection.GetCards().front() != GetBiggestCard(hand);
}

}  // namespace

std::vector<int> SelectedCards(std::span<const int> hand, std::span<const std::uint8_t> selected) {
    std::vector<int> cards;
    // Stopping at the shorter list keeps both indexes in range: with five cards and flags 0,1,0,1
    // the second and fourth cards are taken and the fifth is left out.
    const std::size_t n = std::min(hand.size(), selected.size());
    for (std::size_t p = 0; p < n; ++p) {
        if (selected[p] != 0) cards.push_back(hand[p]);
    }
    return cards;
}

int GetBiggestCard(std::span<const int> hand) {
    // max_element on an empty range returns end(), which must not be dereferenced.
    if (hand.empty()) return -1;
    return *std::max_element(hand.begin(), hand.end(), CardRankOrder());
}

DropCheck CheckDrop(std::span<const int> hand, std::span<const std::uint8_t> selected,
                    const CardCombo& last_drop, bool must_hold_lowest, bool guard_last_card,
                    bool rule_no_payall) {
    return CheckPlayedCards(SelectedCards(hand, selected), hand, last_drop, must_hold_lowest,
                            guard_last_card, rule_no_payall);
}

DropCheck CheckPlayedCards(std::span<const int> play, std::span<const int> hand,
                           const CardCombo& last_drop, bool must_hold_lowest,
                           bool guard_last_card, bool rule_no_payall) {
    CardCombo selection;
    selection.SetCards(std::vector<int>(play.begin(), play.end()));  // empty stays empty
    // Comes before the combination test, so an empty or unplayable selection also reports
    // DROP_NEED_LOWEST while the lowest card is required.
    if (must_hold_lowest && !HoldsLowest(selection.GetCards())) return {false, DROP_NEED_LOWEST};
    const int type = selection.Classify();
    const bool low_guard_single = IsLowGuardSingle(selection, hand, guard_last_card);

    if (last_drop.GetCards().empty()) {  // leading
        if (!IsCombination(type)) return {false, DROP_NO_COMBO};
        if (low_guard_single) {
            return rule_no_payall ? DropCheck{false, DROP_GUARD_REFUSED}
                                  : DropCheck{true, DROP_GUARD_PAYALL};
        }
        return {true, DROP_OK};
    }

    // Following. The check works on its own copy, so that it never reorders the table's play.
    CardCombo last = last_drop;
    const int last_type = last.Classify();
    if (!IsCombination(type)) return {false, DROP_OK};
    // Before any comparison: it answers also for a single against a pair or five cards.
    if (low_guard_single && rule_no_payall) return {false, DROP_GUARD_REFUSED};
    if (type == last_type) {
        // Only a win for the table's play refuses the cards; the low-guard mark is set after this,
        // so a single that is too low never carries DROP_GUARD_PAYALL.
        if (last.Compare(selection) == kComboBeats) return {false, DROP_OK};
        if (low_guard_single) return {true, DROP_GUARD_PAYALL};
        return {true, DROP_OK};
    }
    // Across five-card kinds the enum value alone decides: a full house (6) goes over a straight
    // (4) whatever their key cards are.
    if (IsFiveCardKind(type) && IsFiveCardKind(last_type) && type > last_type) {
        return {true, DROP_OK};
    }
    // Reached by differing kinds, such as a pair on a single or a flush (5) on a full house (6).
    return {false, DROP_OK};
}

}  // namespace session
