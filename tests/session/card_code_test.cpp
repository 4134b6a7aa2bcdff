/*
 * Checks the card code helpers by sweeping codes past both ends of the deck and comparing the
 * results with values worked out from suit * 16 + rank. A bad code has to give false, 0 or -1
 * depending on the helper, and INT_MIN and INT_MAX are tried apart from the sweeps. The last test
 * covers sorting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "card_notation.h"
#include "session/card_code.h"

using namespace session;
using card_notation::Card;

TEST(CardCode, ValidCodesAreTheFiftyTwoCardsOfTheDeck) {
    std::vector<int> valid;
    for (int code = -200; code <= 300; ++code) {
        if (IsValidCard(code)) valid.push_back(code);
    }
    std::vector<int> expected;
    // Gives 1 to 13, 17 to 29, 33 to 45 and 49 to 61 in rising order, matching the sweep, so codes
    // in the gaps between suits must be refused.
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) expected.push_back(suit * 16 + rank);
    }
    EXPECT_EQ(expected, valid);
    EXPECT_FALSE(IsValidCard(INT_MIN));
    EXPECT_FALSE(IsValidCard(INT_MAX));
}

TEST(CardCode, RealNumIsTheFaceValue) {
    struct Case {
        int code;
        int face;
    };
    const Case cases[] = {
        {1, 3},              // the 3 of suit 0
        {Card("10.0"), 10},  // rank 8
        {Card("K.2"), 13},   // rank 11
        {Card("A.1"), 1},    // rank 12
        {Card("2.3"), 2},    // rank 13
        {0, 0},
        {14, 0},
        {15, 0},
        {-1, 0},
        {INT_MIN, 0},
        {INT_MAX, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.face, CARD_REAL_NUM(c.code)) << "code " << c.code;
    // Ranks 1 to 11 run from 3 to king; ace and 2 break the rank + 2 rule and are covered above.
    for (int rank = 1; rank <= 11; ++rank) EXPECT_EQ(rank + 2, CARD_REAL_NUM(MakeCard(3, rank)));
}

TEST(CardCode, PictureCellCoversTheSheetOnceAndRejectsBadCodes) {
    std::vector<int> cells;
    for (int code = -100; code <= 200; ++code) {
        const int cell = CardPictureCell(code);
        if (IsValidCard(code)) {
            // Suit 2, rank 5 is code 37 and cell 30.
            EXPECT_EQ(CardSuit(code) * 13 + CardRank(code) - 1, cell);
            cells.push_back(cell);
        } else {
            EXPECT_EQ(-1, cell) << "code " << code;
        }
    }
    std::sort(cells.begin(), cells.end());
    ASSERT_EQ(52u, cells.size());
    // After sorting, a repeated or skipped cell would shift a value away from its index.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(i, cells[i]);
    EXPECT_EQ(-1, CardPictureCell(INT_MIN));
    EXPECT_EQ(-1, CardPictureCell(INT_MAX));
}

TEST(CardCode, RankOrderSortsByRankThenSuit) {
    std::vector<int> hand = card_notation::Cards("2.0 3.3 A.3 3.0 K.1 2.3 10.2 3.1");
    std::sort(hand.begin(), hand.end(), CardRankOrder());
    EXPECT_EQ(card_notation::Cards("3.0 3.1 3.3 10.2 K.1 A.3 2.0 2.3"), hand);

    const CardRankOrder before;
    EXPECT_TRUE(before(Card("A.3"), Card("2.0")));  // code 60 before code 13
    EXPECT_FALSE(before(Card("2.0"), Card("A.3")));
    // std::sort needs an order in which no card comes before itself.
    EXPECT_FALSE(before(Card("7.2"), Card("7.2")));  // strict
}
