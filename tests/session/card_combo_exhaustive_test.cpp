// Every set of two, three and five cards of the deck, classified, with the number of each
// kind checked against counts worked out by hand from the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "session/card_combo.h"

using namespace session;

namespace {

// Each step multiplies before it divides, and after step i the result is the count of ways to
// choose i out of n - k + i, so the division leaves no remainder. Choose(4, 2) goes 1 * 3 / 1 = 3,
// then 3 * 4 / 2 = 6. With k = 0 the loop does not run and the result is 1.
std::int64_t Choose(int n, int k) {
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
}

struct Deck {
    int card[kDeckSize];
};

// Fills the deck suit by suit with ranks from 1 up, so kSuitCount * kRankCount must equal
// kDeckSize: a larger product would write past the array, a smaller one would leave zero codes
// behind.
Deck MakeDeck() {
    Deck deck{};
    int i = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = 1; rank <= kRankCount; ++rank) deck.card[i++] = MakeCard(suit, rank);
    }
    return deck;
}

// Counts per type, indexed by type + 1 (COMBO_NONE is -1).
using TypeCounts = std::array<std::int64_t, COMBO_INVALID + 2>;

// The shift by one puts COMBO_NONE in slot 0 and COMBO_INVALID in the last slot. The index is not
// range checked, so a type outside that span must not be passed in. The reference lets callers
// increment the count in place.
std::int64_t& At(TypeCounts& counts, int type) {
    return counts[type + 1];
}

}  // namespace

TEST(CardComboExhaustive, AllFiveCardSets) {
    const Deck deck = MakeDeck();
    CardCombo combo;
    std::vector<int> cards(5);
    int* const slot = cards.data();  // filled in place: no allocation per set
    TypeCounts counts{};
    // Slots 1 to 10 are the places in the straight order; slot 0 would catch a set typed as a
    // straight that reports no place.
    std::array<std::int64_t, 11> by_straight_index{};
    std::int64_t sets = 0;
    std::int64_t bad_keys = 0;

    // Each index starts one past the one before it, so a set of five cards is visited once and not
    // once per ordering.
    for (int a = 0; a < kDeckSize; ++a) {
        for (int b = a + 1; b < kDeckSize; ++b) {
            for (int c = b + 1; c < kDeckSize; ++c) {
                for (int d = c + 1; d < kDeckSize; ++d) {
                    for (int e = d + 1; e < kDeckSize; ++e) {
                        // Out of code order, so that Classify has to sort.
                        slot[0] = deck.card[c];
                        slot[1] = deck.card[d];
                        slot[2] = deck.card[e];
                        slot[3] = deck.card[a];
                        slot[4] = deck.card[b];
                        // The same combo object is refilled for each set, so a type or key left
                        // over from the previous set would upset the totals below.
                        combo.SetCards(cards);
                        const int type = combo.GetType();
                        ++At(counts, type);
                        ++sets;
                        if (type == COMBO_STRAIGHT || type == COMBO_FLUSHSTRAIGHT) {
                            const int index = combo.StraightIndex();
                            ++by_straight_index[index];
                            const int key_rank = CardRank(combo.GetKeyCard());
                            int top = 0;
                            for (int code : combo.GetCards()) top = std::max(top, CardRank(code));
                            // Places 9 and 10 are 2-3-4-5-6 and A-2-3-4-5. Their key is the 2, not
                            // the 6 or the 5 at the end of the run; in the other places the key is
                            // the highest rank held.
                            const int want = index >= 9 ? kTopRank : top;
                            if (key_rank != want) ++bad_keys;
                        }
                    }
                }
            }
        }
    }

    // Ten straight rank sets: the eight runs 3-7 .. 10-A plus 3-4-5-A-2 and 3-4-5-6-2.
    const std::int64_t straight_rank_sets = (8 - 1 + 1) + 2;
    const std::int64_t straight_flushes = straight_rank_sets * 4;
    // Five ranks with four suits each give 1024 sets; the 4 sets of one suit are straight flushes,
    // so 10 * 1020 = 10200 remain.
    const std::int64_t straights = straight_rank_sets * (4 * 4 * 4 * 4 * 4 - 4);
    // 4 * 1287 = 5148 sets of one suit, less the 40 straight flushes, gives 5108.
    const std::int64_t flushes = 4 * Choose(13, 5) - straight_flushes;
    const std::int64_t full_houses = 13 * Choose(4, 3) * 12 * Choose(4, 2);
    const std::int64_t quads = 13 * Choose(4, 4) * (52 - 4);
    const std::int64_t all = Choose(52, 5);

    EXPECT_EQ(2598960, all);
    EXPECT_EQ(all, sets);
    EXPECT_EQ(straights, At(counts, COMBO_STRAIGHT));
    EXPECT_EQ(flushes, At(counts, COMBO_FLUSH));
    EXPECT_EQ(full_houses, At(counts, COMBO_FULLHOUSE));
    EXPECT_EQ(quads, At(counts, COMBO_QUAD));
    EXPECT_EQ(straight_flushes, At(counts, COMBO_FLUSHSTRAIGHT));
    // The kinds must not overlap for this subtraction to hold: 2598960 - 19716 leaves 2579244 sets
    // that form no combination.
    EXPECT_EQ(all - straights - flushes - full_houses - quads - straight_flushes,
              At(counts, COMBO_INVALID));
    EXPECT_EQ(0, At(counts, COMBO_NONE));
    EXPECT_EQ(0, At(counts, COMBO_SINGLE) + At(counts, COMBO_PAIR) + At(counts, COMBO_TRIO));

    EXPECT_EQ(0, by_straight_index[0]);
    for (int index = 1; index <= 10; ++index) {
        // Straight flushes were tallied here as well, so a place holds the full 1024 sets and not
        // 1020.
        EXPECT_EQ(4 * 4 * 4 * 4 * 4, by_straight_index[index]) << "straight index " << index;
    }
    EXPECT_EQ(0, bad_keys);
}

TEST(CardComboExhaustive, AllTwoAndThreeCardSets) {
    const Deck deck = MakeDeck();
    CardCombo combo;
    TypeCounts two{};
    TypeCounts three{};
    std::vector<int> pair(2);
    std::vector<int> trio(3);
    for (int a = 0; a < kDeckSize; ++a) {
        for (int b = a + 1; b < kDeckSize; ++b) {
            pair[0] = deck.card[b];
            pair[1] = deck.card[a];
            combo.SetCards(pair);
            ++At(two, combo.GetType());
            // Extends the current pair with later cards only, so three cards meet once as a trio.
            for (int c = b + 1; c < kDeckSize; ++c) {
                trio[0] = deck.card[c];
                trio[1] = deck.card[a];
                trio[2] = deck.card[b];
                combo.SetCards(trio);
                ++At(three, combo.GetType());
            }
        }
    }
    EXPECT_EQ(13 * Choose(4, 2), At(two, COMBO_PAIR));
    // 1326 sets of two less 78 pairs leaves 1248; the same sum for three cards is 22100 - 52 =
    // 22048.
    EXPECT_EQ(Choose(52, 2) - 13 * Choose(4, 2), At(two, COMBO_INVALID));
    EXPECT_EQ(13 * Choose(4, 3), At(three, COMBO_TRIO));
    EXPECT_EQ(Choose(52, 3) - 13 * Choose(4, 3), At(three, COMBO_INVALID));
}
