/*
 * Checks which selections from a hand may be played, either as a lead or on top of the table's
 * last play, and which reason comes back with the answer. Cards are written as text; the helpers
 * turn them into a sorted hand, a set of selection flags and a table play, which go together into
 * CheckDrop. The flags are positions in the hand, so the hand must be sorted before the flags are
 * made and must not be reordered afterwards. The remaining tests cover the selection and
 * highest-card functions directly, and that the table play is left unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "card_notation.h"
#include "session/drop_check.h"

using namespace session;
using card_notation::Card;
using card_notation::Cards;

namespace {

// A hand as the panel holds it: sorted by rank, then suit.
std::vector<int> Hand(const std::string& cards) {
    std::vector<int> hand = Cards(cards);
    // Sorting by plain card code would group the cards by suit instead, and the flags would then
    // point at other positions than in a hand ordered by rank.
    std::sort(hand.begin(), hand.end(), CardRankOrder());
    return hand;
}

// The selection flags of the named cards of the hand.
std::array<std::uint8_t, 13> Select(const std::vector<int>& hand, const std::string& cards) {
    // One flag per position in the hand, not per card code. In kHand, "7.2 7.3" sets flags 5 and
    // 6. An empty text selects nothing and leaves all the flags at 0.
    std::array<std::uint8_t, 13> flags{};
    for (int card : Cards(cards)) {
        const auto at = std::find(hand.begin(), hand.end(), card);
        if (at == hand.end()) {
            // A card that is not in the hand is a mistake in the test row. It is reported and
            // skipped, because the end position of a full hand of 13 would write just past the
            // flags.
            ADD_FAILURE() << "selected card not in the hand";
            continue;
        }
        flags[at - hand.begin()] = 1;
    }
    return flags;
}

// An empty text gives a combo that was never filled, with type COMBO_NONE; this is how a row says
// that the player leads.
CardCombo Play(const std::string& cards) {
    CardCombo combo;
    if (!cards.empty()) combo.SetCards(Cards(cards));
    return combo;
}

// Already in hand order. It holds code 1 (3.0), pairs of 3s and 7s, the run 3-4-5-6-7 and 2.1 as
// the highest card, and the rows below depend on these.
constexpr const char* kHand = "3.0 3.1 4.2 5.0 6.1 7.2 7.3 9.0 10.1 J.0 Q.2 K.3 2.1";

// The two results are independent, so a row states both. A play that merely fails to beat the
// table has ok false with DROP_OK, while DROP_GUARD_PAYALL comes with ok true.
struct DropCase {
    const char* name;
    const char* hand;
    const char* selected;
    const char* last;  // "" when leading
    bool lowest;       // must hold card code 1
    bool guard;        // guarding the next player's last card
    bool no_payall;    // RULE_NO_PAYALL
    bool ok;
    DropReason reason;
};

}  // namespace

// Where several rules apply, the rows also fix which one answers. A missing code 1 is reported
// before a missing combination, as the empty first lead shows. With no_payall set, a low single is
// refused for the guard even if it would lose to the table anyway; without it, a losing single
// gets DROP_OK, since nobody pays for a card that cannot be played.
TEST(CheckDrop, Reasons) {
    const DropCase cases[] = {
        // Leading.
        {"lead nothing", kHand, "", "", false, false, false, false, DROP_NO_COMBO},
        {"lead nothing, first lead", kHand, "", "", true, false, false, false, DROP_NEED_LOWEST},
        {"lead a single", kHand, "9.0", "", false, false, false, true, DROP_OK},
        {"lead a pair", kHand, "7.2 7.3", "", false, false, false, true, DROP_OK},
        {"lead no combination", kHand, "7.2 9.0", "", false, false, false, false, DROP_NO_COMBO},
        {"lead four cards", kHand, "3.0 3.1 7.2 7.3", "", false, false, false, false,
         DROP_NO_COMBO},
        {"lead a straight", kHand, "3.0 4.2 5.0 6.1 7.2", "", false, false, false, true, DROP_OK},
        // The first lead of a hand must hold the 3 of suit 0 (code 1).
        {"first lead with code 1", kHand, "3.0", "", true, false, false, true, DROP_OK},
        {"first lead, pair with code 1", kHand, "3.0 3.1", "", true, false, false, true, DROP_OK},
        {"first lead, pair without code 1", kHand, "7.2 7.3", "", true, false, false, false,
         DROP_NEED_LOWEST},
        {"first lead, code 1 in no combination", kHand, "3.0 9.0", "", true, false, false, false,
         DROP_NO_COMBO},
        // Following singles, pairs and five-card hands.
        {"higher single", kHand, "9.0", "8.3", false, false, false, true, DROP_OK},
        {"same rank, higher suit", kHand, "7.3", "7.1", false, false, false, true, DROP_OK},
        {"lower single", kHand, "6.1", "8.3", false, false, false, false, DROP_OK},
        {"higher pair on a pair", kHand, "7.2 7.3", "5.1 5.3", false, false, false, true, DROP_OK},
        {"lower pair on a pair", kHand, "3.0 3.1", "5.1 5.3", false, false, false, false, DROP_OK},
        {"trio on a pair", "4.0 4.1 4.2 9.0", "4.0 4.1 4.2", "5.1 5.3", false, false, false, false,
         DROP_OK},
        {"straight on a pair", kHand, "3.0 4.2 5.0 6.1 7.2", "5.1 5.3", false, false, false, false,
         DROP_OK},
        {"single on a pair", kHand, "2.1", "5.1 5.3", false, false, false, false, DROP_OK},
        {"no combination on a single", kHand, "7.2 9.0", "5.1", false, false, false, false,
         DROP_OK},
        {"nothing selected on a single", kHand, "", "5.1", false, false, false, false, DROP_OK},
        {"flush on a straight", "3.1 5.1 8.1 10.1 K.1", "3.1 5.1 8.1 10.1 K.1",
         "4.0 5.1 6.2 7.3 8.0", false, false, false, true, DROP_OK},
        {"straight on a flush", kHand, "3.0 4.2 5.0 6.1 7.2", "3.1 5.1 8.1 10.1 K.1", false, false,
         false, false, DROP_OK},
        {"four of a kind on a full house", "9.0 9.1 9.2 9.3 3.0", "9.0 9.1 9.2 9.3 3.0",
         "K.0 K.1 K.2 4.0 4.1", false, false, false, true, DROP_OK},
        {"higher straight", "8.0 9.1 10.2 J.3 Q.0", "8.0 9.1 10.2 J.3 Q.0", "3.0 4.1 5.2 6.3 7.0",
         false, false, false, true, DROP_OK},
        {"lower straight", kHand, "3.0 4.2 5.0 6.1 7.2", "4.0 5.1 6.2 7.3 8.0", false, false, false,
         false, DROP_OK},
        // A table play that is no combination (from a bad line) is beaten by nothing; the
        // player can still pass.
        {"straight on four cards", kHand, "3.0 4.2 5.0 6.1 7.2", "8.0 8.1 8.2 8.3", false, false,
         false, false, DROP_OK},
        {"single on four cards", kHand, "2.1", "8.0 8.1 8.2 8.3", false, false, false, false,
         DROP_OK},
        {"following with code 1 required", kHand, "9.0", "8.3", true, false, false, false,
         DROP_NEED_LOWEST},
        // Guarding the next player's last card, RULE_NO_PAYALL on: only the highest single.
        {"guard, no pay-all, low single on a single", kHand, "9.0", "8.3", false, true, true, false,
         DROP_GUARD_REFUSED},
        {"guard, no pay-all, highest single", kHand, "2.1", "8.3", false, true, true, true,
         DROP_OK},
        {"guard, no pay-all, low single on a pair", kHand, "9.0", "5.1 5.3", false, true, true,
         false, DROP_GUARD_REFUSED},
        {"guard, no pay-all, low single lower than the table", kHand, "4.2", "8.3", false, true,
         true, false, DROP_GUARD_REFUSED},
        {"guard, no pay-all, lead a low single", kHand, "9.0", "", false, true, true, false,
         DROP_GUARD_REFUSED},
        {"guard, no pay-all, lead the highest", kHand, "2.1", "", false, true, true, true, DROP_OK},
        // RULE_NO_PAYALL off: a low single goes, but the player pays for all.
        {"guard, pay-all, higher low single", kHand, "9.0", "8.3", false, true, false, true,
         DROP_GUARD_PAYALL},
        {"guard, pay-all, highest single", kHand, "2.1", "8.3", false, true, false, true, DROP_OK},
        {"guard, pay-all, single lower than the table", kHand, "4.2", "8.3", false, true, false,
         false, DROP_OK},
        {"guard, pay-all, lead a low single", kHand, "9.0", "", false, true, false, true,
         DROP_GUARD_PAYALL},
        // Guarding never touches pairs, trios or five-card plays.
        {"guard, pair", kHand, "7.2 7.3", "5.1 5.3", false, true, true, true, DROP_OK},
        {"guard, lead a pair", kHand, "3.0 3.1", "", false, true, true, true, DROP_OK},
        {"guard, straight", kHand, "3.0 4.2 5.0 6.1 7.2", "", false, true, true, true, DROP_OK},
    };
    for (const DropCase& c : cases) {
        // Adds the row's name to a failure message, since all the rows fail at the same two lines.
        SCOPED_TRACE(c.name);
        const std::vector<int> hand = Hand(c.hand);
        // Built from the sorted hand that is also passed to CheckDrop, so that both read the same
        // positions.
        const auto selected = Select(hand, c.selected);
        const CardCombo last = Play(c.last);
        const DropCheck check = CheckDrop(hand, selected, last, c.lowest, c.guard, c.no_payall);
        EXPECT_EQ(c.ok, check.ok);
        EXPECT_EQ(c.reason, check.reason);
    }
}

// Later turns are judged against the same table play, so checking a drop must not alter its cards
// or its type.
TEST(CheckDrop, LeavesTheTablePlayAsItWas) {
    const std::vector<int> hand = Hand(kHand);
    CardCombo last;
    last.SetCards(Cards("8.0 8.3"));
    // A copy, because a reference would follow any change and the comparison below would then
    // always hold.
    const std::vector<int> before = last.GetCards();
    CheckDrop(hand, Select(hand, "9.0"), last, false, false, false);
    EXPECT_EQ(before, last.GetCards());
    EXPECT_EQ(COMBO_PAIR, last.GetType());
}

TEST(CheckDrop, SelectionFlagsPastTheHandAreIgnored) {
    // A ten-card hand with stale flags at positions 10..12 (cards played earlier).
    const std::vector<int> hand = Hand("3.0 4.0 5.0 6.0 7.0 8.0 9.0 10.0 J.0 Q.0");
    std::array<std::uint8_t, 13> selected{};
    // Position 9 is the last of the ten cards, Q.0. Position 11 is still inside the flags but past
    // the hand, so following it would read beyond the cards.
    selected[9] = 1;
    selected[11] = 1;
    EXPECT_EQ(std::vector<int>{Card("Q.0")}, SelectedCards(hand, selected));
    // With the stale flag dropped, this is a lead of one single and is accepted.
    const DropCheck check = CheckDrop(hand, selected, CardCombo(), false, false, false);
    EXPECT_TRUE(check.ok);
}

TEST(CheckDrop, SelectedCardsComeInHandOrder) {
    const std::vector<int> hand = Hand(kHand);
    // The flags keep no order of choosing: 2.1, 3.1 and 9.0 set positions 12, 1 and 7, and the
    // cards come back by rising position.
    EXPECT_EQ(Cards("3.1 9.0 2.1"), SelectedCards(hand, Select(hand, "2.1 3.1 9.0")));
    EXPECT_TRUE(SelectedCards(hand, {}).empty());
}

TEST(GetBiggestCard, HighestByRankThenSuit) {
    // An empty list has no highest card and gives -1, which is no card code.
    EXPECT_EQ(-1, GetBiggestCard({}));
    EXPECT_EQ(Card("2.1"), GetBiggestCard(Hand(kHand)));
    // Order of the list does not matter; rank outranks suit.
    EXPECT_EQ(Card("A.0"), GetBiggestCard(Cards("A.0 K.3 3.3")));
    // With equal ranks the suit decides. The answer stands in the middle, so returning the first
    // or the last card would fail.
    EXPECT_EQ(Card("A.2"), GetBiggestCard(Cards("A.0 A.2 A.1")));
}
