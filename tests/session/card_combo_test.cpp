#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "card_notation.h"
#include "session/card_combo.h"

using namespace session;
using card_notation::Card;
using card_notation::Cards;

namespace {

CardCombo Combo(const std::string& cards) {
    CardCombo combo;
    combo.SetCards(Cards(cards));
    return combo;
}

}  // namespace

struct ClassifyCase {
    const char* cards;
    int type;
    const char* key;  // nullptr: not checked
    int straight_index;
};

TEST(CardComboClassify, EdgeCases) {
    const ClassifyCase cases[] = {
        // Straights and the places of the straight order.
        {"A.0 2.1 3.2 4.3 5.0", COMBO_STRAIGHT, "2.1", 10},
        {"2.0 3.1 4.2 5.3 6.0", COMBO_STRAIGHT, "2.0", 9},
        {"10.0 J.1 Q.2 K.3 A.0", COMBO_STRAIGHT, "A.0", 8},
        {"9.3 10.0 J.1 Q.2 K.0", COMBO_STRAIGHT, "K.0", 7},
        {"3.0 4.1 5.2 6.3 7.0", COMBO_STRAIGHT, "7.0", 1},
        {"3.2 4.2 5.2 6.2 7.2", COMBO_FLUSHSTRAIGHT, "7.2", 1},
        {"A.3 2.3 3.3 4.3 5.3", COMBO_FLUSHSTRAIGHT, "2.3", 10},
        {"6.1 2.1 3.1 4.1 5.1", COMBO_FLUSHSTRAIGHT, "2.1", 9},
        // Runs whose lowest card is above the 10, and wraps, are no straights.
        {"J.0 Q.1 K.2 A.3 2.0", COMBO_INVALID, nullptr, 0},
        {"J.1 Q.1 K.1 A.1 2.1", COMBO_FLUSH, "2.1", 0},
        {"K.0 A.1 2.2 3.3 4.0", COMBO_INVALID, nullptr, 0},
        {"Q.0 K.1 A.2 2.3 3.0", COMBO_INVALID, nullptr, 0},
        {"K.2 A.2 2.2 3.2 4.2", COMBO_FLUSH, "2.2", 0},
        // Fours of a kind, full houses and what only looks like them.
        {"3.0 3.1 3.2 3.3 K.0", COMBO_QUAD, "3.0", 0},
        {"3.0 K.0 K.1 K.2 K.3", COMBO_QUAD, "K.0", 0},
        {"3.0 3.1 3.2 3.3", COMBO_INVALID, nullptr, 0},
        {"3.0 3.1 4.0 4.1 5.0", COMBO_INVALID, nullptr, 0},
        {"3.0 3.1 3.2 4.0 5.0", COMBO_INVALID, nullptr, 0},
        {"3.0 3.1 3.2 5.0 5.1", COMBO_FULLHOUSE, "3.0", 0},
        {"3.0 3.1 5.0 5.1 5.2", COMBO_FULLHOUSE, "5.0", 0},
        {"3.0 4.1 4.2 9.0 9.3", COMBO_INVALID, nullptr, 0},
        {"3.0 5.1 7.0 9.0 J.0", COMBO_INVALID, nullptr, 0},
        {"3.3 5.3 7.3 9.3 A.3", COMBO_FLUSH, "A.3", 0},
        // Small sets.
        {"9.2", COMBO_SINGLE, "9.2", 0},
        {"7.0 7.3", COMBO_PAIR, "7.3", 0},
        {"7.3 7.0", COMBO_PAIR, "7.3", 0},
        {"7.0 8.0", COMBO_INVALID, nullptr, 0},
        {"Q.1 Q.3 Q.0", COMBO_TRIO, "Q.3", 0},
        {"Q.1 Q.3 K.0", COMBO_INVALID, nullptr, 0},
        // Six cards: no combination, though the straight mask finds 4-5-6-7-8 in them.
        {"3.0 4.0 5.0 6.0 7.0 8.0", COMBO_INVALID, nullptr, 2},
    };
    for (const ClassifyCase& c : cases) {
        SCOPED_TRACE(c.cards);
        CardCombo combo = Combo(c.cards);
        EXPECT_EQ(c.type, combo.GetType());
        if (c.key != nullptr) {
            EXPECT_EQ(Card(c.key), combo.GetKeyCard());
        }
        EXPECT_EQ(c.straight_index, combo.StraightIndex());
        // Classify sorts the cards by code.
        EXPECT_TRUE(std::is_sorted(combo.GetCards().begin(), combo.GetCards().end()));
    }
}

TEST(CardComboClassify, SetCardsAndClear) {
    CardCombo combo;
    EXPECT_EQ(COMBO_NONE, combo.GetType());
    EXPECT_EQ(-1, combo.GetOwner());
    EXPECT_EQ(-1, combo.GetKeyCard());
    EXPECT_TRUE(combo.GetCards().empty());

    combo.SetOwner(2);
    ASSERT_TRUE(combo.SetCards(Cards("8.1 8.2")));
    EXPECT_FALSE(combo.SetCards({}));  // refused, nothing changes
    EXPECT_EQ(COMBO_PAIR, combo.GetType());
    EXPECT_EQ(Card("8.2"), combo.GetKeyCard());
    EXPECT_EQ(Cards("8.1 8.2"), combo.GetCards());

    EXPECT_TRUE(combo.Clear());
    EXPECT_TRUE(combo.GetCards().empty());
    EXPECT_EQ(COMBO_NONE, combo.GetType());
    EXPECT_EQ(-1, combo.GetKeyCard());
    EXPECT_EQ(2, combo.GetOwner());  // the owner survives a clear
    EXPECT_EQ(-1, combo.ComputeKeyCard());
}

// A reused set must never keep the kind or key of its previous cards: a four-card set
// after a pair must not "beat" a pair.
TEST(CardComboClassify, ReusedSetKeepsNoStaleTypeOrKey) {
    CardCombo pair = Combo("5.0 5.1");
    CardCombo reused = Combo("9.0 9.3");
    ASSERT_EQ(COMBO_PAIR, reused.GetType());

    ASSERT_TRUE(reused.SetCards(Cards("A.0 A.1 A.2 A.3")));
    EXPECT_EQ(COMBO_INVALID, reused.GetType());
    EXPECT_EQ(kComboNotComparable, reused.Compare(pair));
    EXPECT_EQ(kComboNotComparable, pair.Compare(reused));

    CardCombo straight = Combo("3.0 4.1 5.2 6.3 7.0");
    ASSERT_TRUE(straight.SetCards(Cards("3.0 5.1 7.2 9.3 J.0")));
    EXPECT_EQ(COMBO_INVALID, straight.GetType());

    // Classify itself resets the key; Compare computes it again.
    CardCombo single = Combo("K.2");
    ASSERT_EQ(Card("K.2"), single.GetKeyCard());
    EXPECT_EQ(COMBO_SINGLE, single.Classify());
    EXPECT_EQ(-1, single.GetKeyCard());
    CardCombo lower = Combo("K.1");
    EXPECT_EQ(kComboBeats, single.Compare(lower));
    EXPECT_EQ(Card("K.2"), single.GetKeyCard());
}

TEST(CardComboClassify, RepeatedOrForeignCodesAreNoCombination) {
    const std::vector<int> cases[] = {
        {5, 5},             // a pair of one card
        {1, 1, 1},          // a trio of one card
        {1, 2, 3, 4, 4},    // one suit, would read as a flush
        {1, 1, 1, 1, 2},    // would read as four of a kind
        {1, 17, 33, 3, 3},  // would read as a full house
        {0},                // rank 0
        {14},               // rank 14
        {64 + 1},           // suit 4
        {-1},               //
        {0, 1, 2, 3, 4},    // ranks 0..4 in a row
        {INT_MIN, INT_MAX, -1, 0, 15},
    };
    for (const std::vector<int>& cards : cases) {
        CardCombo combo;
        ASSERT_TRUE(combo.SetCards(cards));
        EXPECT_EQ(COMBO_INVALID, combo.GetType()) << ::testing::PrintToString(cards);
        EXPECT_EQ(0, combo.StraightIndex()) << ::testing::PrintToString(cards);
    }
}

TEST(CardComboClassify, StraightIndexIsDefinedForAnyInt) {
    CardCombo combo;
    // Bits only for ranks 1..13: rank 0 and 14/15 never shift outside the mask.
    ASSERT_TRUE(combo.SetCards({0, 2, 3, 4, 5, 15, 14, INT_MIN, INT_MAX}));
    EXPECT_EQ(0, combo.StraightIndex());
    ASSERT_TRUE(combo.SetCards({1, 2, 3, 4, 5, 15}));
    EXPECT_EQ(1, combo.StraightIndex());
}

struct CompareCase {
    const char* mine;
    const char* theirs;
    int result;
};

TEST(CardComboCompare, Table) {
    const CompareCase cases[] = {
        // Straight order and key suits.
        {"A.0 2.1 3.2 4.3 5.0", "10.0 J.1 Q.2 K.3 A.3", 1},
        {"10.0 J.1 Q.2 K.3 A.3", "A.0 2.1 3.2 4.3 5.0", -1},
        {"2.0 3.1 4.2 5.3 6.0", "10.3 J.3 Q.2 K.3 A.3", 1},
        {"A.0 2.0 3.2 4.3 5.0", "2.3 3.1 4.2 5.3 6.3", 1},
        {"A.0 2.3 3.2 4.3 5.0", "A.3 2.1 3.3 4.3 5.3", 1},  // the suit of the 2 decides
        {"A.3 2.1 3.3 4.3 5.3", "A.0 2.3 3.2 4.3 5.0", -1},
        {"3.3 4.3 5.3 6.3 7.2", "3.0 4.0 5.0 6.1 7.1", 1},   // the top card's suit
        {"3.0 4.1 5.2 6.3 8.0", "3.0 4.1 5.2 6.3 7.0", -7},  // no straight
        {"4.0 5.1 6.2 7.3 8.0", "3.3 4.3 5.3 6.2 7.3", 1},
        // Straight flushes.
        {"A.0 2.0 3.0 4.0 5.0", "10.3 J.3 Q.3 K.3 A.3", 1},
        {"3.2 4.2 5.2 6.2 7.2", "3.1 4.1 5.1 6.1 7.1", 1},
        // Flushes: ranks from the top card down; the suit only when all ranks are equal.
        {"3.0 5.0 7.0 9.0 A.0", "4.3 6.3 8.3 10.3 K.3", 1},
        {"4.3 6.3 8.3 10.3 K.3", "3.0 5.0 7.0 9.0 A.0", -1},
        {"3.0 5.0 7.0 10.0 A.0", "4.3 5.3 7.3 9.3 A.3", 1},  // second card decides
        {"3.0 5.0 7.0 9.0 A.0", "4.3 5.3 7.3 9.3 A.3", -1},  // the lowest card decides
        {"3.2 5.2 7.2 9.2 J.2", "3.1 5.1 7.1 9.1 J.1", 1},
        {"3.1 5.1 7.1 9.1 J.1", "3.2 5.2 7.2 9.2 J.2", -1},
        {"3.1 5.1 7.1 9.1 J.1", "3.1 5.1 7.1 9.1 J.1", -7},  // the very same cards
        {"J.0 Q.0 K.0 A.0 2.0", "3.3 4.3 5.3 6.3 8.3", 1},
        // Full houses on the trio, fours of a kind on the four.
        {"K.0 K.1 K.2 3.0 3.1", "Q.0 Q.1 Q.2 A.0 A.1", 1},
        {"Q.0 Q.1 Q.2 A.0 A.1", "K.0 K.1 K.2 3.0 3.1", -1},
        {"3.0 3.1 3.2 3.3 2.0", "4.0 4.1 4.2 4.3 3.1", -1},
        {"4.0 4.1 4.2 4.3 3.1", "3.0 3.1 3.2 3.3 2.0", 1},
        // Higher five-card kinds.
        {"3.0 4.1 5.2 6.3 7.0", "3.1 5.1 7.1 9.1 J.1", -1},  // straight vs flush
        {"3.1 5.1 7.1 9.1 J.1", "A.0 2.1 3.2 4.3 5.0", 1},   // flush vs straight
        {"3.0 3.1 3.2 5.0 5.1", "3.3 5.3 7.3 9.3 J.3", 1},   // full house vs flush
        {"3.0 3.1 3.2 3.3 5.0", "A.0 A.1 A.2 2.0 2.1", 1},   // quad vs full house
        {"3.2 4.2 5.2 6.2 7.2", "2.0 2.1 2.2 2.3 A.0", 1},   // straight flush vs quad
        {"2.0 2.1 2.2 2.3 A.0", "3.2 4.2 5.2 6.2 7.2", -1},
        // Singles, pairs, trios: rank, then suit of the key.
        {"2.0", "A.3", 1},
        {"A.3", "2.0", -1},
        {"3.3", "3.2", 1},
        {"3.2", "3.3", -1},
        {"7.0 7.3", "7.1 7.2", 1},
        {"7.1 7.2", "7.0 7.3", -1},
        {"8.0 8.1", "7.2 7.3", 1},
        {"K.0 K.1 K.2", "Q.1 Q.2 Q.3", 1},
        {"Q.1 Q.2 Q.3", "K.0 K.1 K.2", -1},
        // Not comparable.
        {"9.0", "3.0 3.1", -7},
        {"3.0 3.1", "9.0", -7},
        {"Q.1 Q.2 Q.3", "3.0 3.1 3.2 5.0 5.1", -7},
        {"3.0 3.1 3.2 5.0 5.1", "Q.1 Q.2 Q.3", -7},
        {"3.0 3.1 3.2 3.3", "3.0", -7},
        {"9.0", "3.0 3.1 3.2 3.3", -7},
        {"3.0 5.1 7.2 9.3 J.0", "3.0 4.1 5.2 6.3 7.0", -7},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(std::string(c.mine) + " against " + c.theirs);
        CardCombo mine = Combo(c.mine);
        CardCombo theirs = Combo(c.theirs);
        EXPECT_EQ(c.result, mine.Compare(theirs));
    }
}

TEST(CardComboCompare, ClassifiesClearedAndEmptySetsAsNotComparable) {
    CardCombo empty;
    CardCombo single = Combo("5.0");
    EXPECT_EQ(kComboNotComparable, empty.Compare(single));
    EXPECT_EQ(kComboNotComparable, single.Compare(empty));
    single.Clear();
    CardCombo other = Combo("6.0");
    EXPECT_EQ(kComboNotComparable, single.Compare(other));
}

namespace {

// A random play of the given kind, built from its definition (classification may still
// find a higher kind, e.g. a flush that is a straight flush; callers keep that).
std::vector<int> RandomPlay(std::mt19937& rng, int kind) {
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<int> ranks;
    auto distinct_ranks = [&](int count) {
        std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        std::shuffle(all.begin(), all.end(), rng);
        return std::vector<int>(all.begin(), all.begin() + count);
    };
    auto distinct_suits = [&](int count) {
        std::vector<int> all = {0, 1, 2, 3};
        std::shuffle(all.begin(), all.end(), rng);
        return std::vector<int>(all.begin(), all.begin() + count);
    };
    std::vector<int> cards;
    switch (kind) {
        case COMBO_SINGLE:
        case COMBO_PAIR:
        case COMBO_TRIO: {
            const int count = kind == COMBO_SINGLE ? 1 : kind == COMBO_PAIR ? 2 : 3;
            const int rank = 1 + pick(13);
            for (int suit : distinct_suits(count)) cards.push_back(MakeCard(suit, rank));
            break;
        }
        case COMBO_STRAIGHT: {
            const int mask = kStraightOrder[pick(10)].mask;
            for (int rank = 1; rank <= 13; ++rank) {
                if (mask & (1 << (rank - 1))) cards.push_back(MakeCard(pick(4), rank));
            }
            break;
        }
        case COMBO_FLUSH: {
            const int suit = pick(4);
            for (int rank : distinct_ranks(5)) cards.push_back(MakeCard(suit, rank));
            break;
        }
        case COMBO_FULLHOUSE: {
            const std::vector<int> r = distinct_ranks(2);
            for (int suit : distinct_suits(3)) cards.push_back(MakeCard(suit, r[0]));
            for (int suit : distinct_suits(2)) cards.push_back(MakeCard(suit, r[1]));
            break;
        }
        case COMBO_QUAD: {
            const std::vector<int> r = distinct_ranks(2);
            for (int suit = 0; suit < 4; ++suit) cards.push_back(MakeCard(suit, r[0]));
            cards.push_back(MakeCard(pick(4), r[1]));
            break;
        }
    }
    return cards;
}

bool ShareACard(const std::vector<int>& a, const std::vector<int>& b) {
    for (int x : a) {
        if (std::find(b.begin(), b.end(), x) != b.end()) return true;
    }
    return false;
}

}  // namespace

// Two plays of one deck never share a card; between such plays the comparison is a
// strict order: exactly one of the two beats the other, or neither is comparable.
TEST(CardComboCompare, DisjointPlaysAreOrderedOneWay) {
    std::mt19937 rng(20261218);
    const int kinds[] = {COMBO_SINGLE, COMBO_PAIR,      COMBO_TRIO, COMBO_STRAIGHT,
                         COMBO_FLUSH,  COMBO_FULLHOUSE, COMBO_QUAD};
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::vector<int> a = RandomPlay(rng, kinds[rng() % 7]);
        const std::vector<int> b = RandomPlay(rng, kinds[rng() % 7]);
        if (ShareACard(a, b)) continue;
        CardCombo x;
        CardCombo y;
        x.SetCards(a);
        y.SetCards(b);
        ASSERT_NE(COMBO_INVALID, x.GetType()) << ::testing::PrintToString(a);
        const int forward = x.Compare(y);
        const int backward = y.Compare(x);
        const bool five_card = x.GetType() >= COMBO_STRAIGHT && y.GetType() >= COMBO_STRAIGHT;
        if (x.GetType() == y.GetType() || five_card) {
            ASSERT_TRUE(forward == -backward && (forward == 1 || forward == -1))
                << ::testing::PrintToString(x.GetCards()) << " "
                << ::testing::PrintToString(y.GetCards()) << " " << forward << " " << backward;
            ++compared;
        } else {
            ASSERT_EQ(kComboNotComparable, forward);
            ASSERT_EQ(kComboNotComparable, backward);
        }
    }
    EXPECT_GT(compared, 5000);
}
