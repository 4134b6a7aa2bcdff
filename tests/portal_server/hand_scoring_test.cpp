// The arithmetic of a hand's score and the line that carries it, read back with the
// client's own reader.
#include "hand_scoring.h"

#include <gtest/gtest.h>

#include "session/protocol_kinds.h"
#include "session/record_lines.h"

namespace {

using zorvik_server::HandOutcome;
using zorvik_server::ScoreHand;

// Sends a score through its text form: HandScoreLine writes it, ProtocolLine parses it and
// ReadHandScore rebuilds it, so the tests compare what a reader of the line gets. The checks are
// EXPECT because ASSERT returns without a value and does not compile in a function with a result.
session::HandScore ReadBack(const session::HandScore& score) {
    const std::string text = session::HandScoreLine(score);
    session::ProtocolLine line;
    EXPECT_TRUE(line.Parse(text.data(), text.size()));
    EXPECT_EQ(line.Count(), session::kMoneyFieldCount) << text;
    return session::ReadHandScore(line);
}

// b, money and flags are listed by seat. A loser pays stake * cards * multiplier * factor: in the
// doubled case 9 cards reach the step of 8, so 10 * 9 * 2 * 2 = 360. The winner gets the sum, so
// each money row adds up to 0. b holds the multiplier, but 0 and not 1 for a hand below the first
// step.
TEST(HandScoring, LosersPayStakeTimesCardsTimesStepTimesFactor) {
    struct Case {
        const char* name;
        HandOutcome outcome;
        std::array<int, 4> b;
        std::array<int, 4> money;
        std::array<int, 4> flags;
        double factor;
    };
    // Steps 8, 10, 13; stake 10.
    const Case cases[] = {
        {"plain",
         {.winner = 2, .cards_left = {3, 7, 0, 1}},
         {0, 0, 0, 0},
         {-30, -70, 110, -10},
         {0, 0, 0, 0},
         1.0},
        {"steps",
         {.winner = 0, .cards_left = {0, 8, 10, 13}},
         {0, 2, 3, 4},
         {160 + 300 + 520, -160, -300, -520},
         {0, 0, 0, 0},
         1.0},
        {"doubled",
         {.winner = 1, .cards_left = {2, 0, 9, 5}, .doubled = true},
         {0, 0, 2, 0},
         {-40, 40 + 360 + 100, -360, -100},
         {0, 0, 0, 0},
         2.0},
        // Seat 0 guarded seat 1's last card and let it win: it pays for all, itself included.
        {"pay-all",
         {.winner = 1, .cards_left = {4, 0, 8, 2}, .pays_all = 0},
         {0, 0, 2, 0},
         {-(40 + 160 + 20), 220, 0, 0},
         {1, 0, 0, 0},
         1.0},
        {"pay-all doubled",
         {.winner = 1, .cards_left = {4, 0, 8, 2}, .doubled = true, .pays_all = 0},
         {0, 0, 2, 0},
         {-440, 440, 0, 0},
         {1, 0, 0, 0},
         2.0},
    };
    for (const Case& c : cases) {
        const session::HandScore score = ReadBack(ScoreHand(c.outcome, {8, 10, 13}, 10));
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(score.items[seat][0], c.outcome.cards_left[seat]) << c.name << seat;
            EXPECT_EQ(score.items[seat][1], c.b[seat]) << c.name << seat;
            EXPECT_EQ(score.items[seat][2], 0) << c.name;
            EXPECT_EQ(score.items[seat][3], 0) << c.name;
            EXPECT_EQ(score.money_change[seat], c.money[seat]) << c.name << seat;
            EXPECT_EQ(score.extra_change[seat], 0) << c.name;
            EXPECT_EQ(score.seat_flags[seat], c.flags[seat]) << c.name << seat;
        }
        // Exact comparison works for this double because 1.0 and 2.0 have exact binary forms.
        EXPECT_EQ(score.factor, c.factor) << c.name;
        EXPECT_EQ(score.bonus_p, 0);
        EXPECT_EQ(score.bonus_q, 0);
        EXPECT_EQ(score.bonus_type, 0);
        EXPECT_EQ(score.bonus_seat, session::kNoSeat) << c.name;
        EXPECT_EQ(session::WinnerSeat(score), c.outcome.winner) << c.name;
    }
}

// 13 and 12 cards reach the steps 7 and 9 but not 14, so both multiply by 3: 13 * 100 * 3 = 3900
// and 12 * 100 * 3 = 3600. Seat 1 pays 1 * 100.
TEST(HandScoring, AThirdStepOf14IsOffAndTheLineSaysSo) {
    const session::HandScore score =
        ScoreHand({.winner = 3, .cards_left = {13, 1, 12, 0}}, {7, 9, 14}, 100);
    EXPECT_EQ(score.items[0][1], 3);
    EXPECT_EQ(score.items[2][1], 3);
    EXPECT_EQ(score.items[1][1], 0);
    EXPECT_EQ(score.money_change[3], 3900 + 100 + 3600);
    // Pins the order of the fields: after the kind come the cards left of seats 0 to 3, then their
    // four multipliers.
    EXPECT_EQ(session::HandScoreLine(score),
              "188 13 1 12 0 3 0 3 0 0 0 0 0 0 0 0 0 0 0 1 -3900 0 -100 0 -3600 0 7600 0 "
              "0 0 0 0 0 0 -1");
}

TEST(HandScoring, TheCutDoublesOnlyARepeatedFaceValueUnderTheRule) {
    // Card codes: suit * 16 + rank; 0x01 and 0x21 share a face value, 0x02 does not.
    EXPECT_TRUE(zorvik_server::CutDoubles(true, 0x01, 0x21));
    EXPECT_FALSE(zorvik_server::CutDoubles(false, 0x01, 0x21));
    // Sharing a suit is not enough: both codes have suit 0, but their ranks are 1 and 2.
    EXPECT_FALSE(zorvik_server::CutDoubles(true, 0x01, 0x02));
    EXPECT_FALSE(zorvik_server::CutDoubles(true, -1, 0x01));  // a game's first hand
}

}  // namespace
