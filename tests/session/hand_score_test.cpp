/*
 * Checks how a score line is read into a HandScore and what is derived from it: the winner, the
 * countdown, who sees the bonus type, and the running totals. Lines starting with 188 carry a
 * fresh score and lines starting with 231 a restored one; both share one field layout up to the
 * last field, which is a seat in the first and elapsed seconds in the second. Booking adds a score
 * to totals and player records, while a 219 line replaces the totals.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "read_line.h"
#include "session/hand_score.h"
#include "session/protocol_line.h"
#include "session/zorvik_player.h"

using namespace session;

namespace {

// Items a (cards left, 0 the winner), b, c, d of seats 0..3; bonus counts; the factor;
// money and extra pairs; pay-all marks; bonus type and value; field 34.
constexpr char kMoney[] =
    "188 0 5 7 13 0 2 3 4 0 0 0 0 0 0 0 0 2 3 1.5 "
    "25 1 -5 0 -7 0 -13 -1 0 1 0 0 1 50 ";

}  // namespace

TEST(HandScore, MoneyFieldsInOrder) {
    const HandScore s = ReadHandScore(Read(std::string(kMoney) + "2"));
    EXPECT_FALSE(s.restored);
    EXPECT_EQ(s.items[0], (std::array<int, 4>{0, 0, 0, 0}));
    // The line lists one item for all four seats before the next item, but the result is indexed
    // by seat first: seat 1 takes 5 from the first group and 2 from the second.
    EXPECT_EQ(s.items[1], (std::array<int, 4>{5, 2, 0, 0}));
    EXPECT_EQ(s.items[3], (std::array<int, 4>{13, 4, 0, 0}));
    EXPECT_EQ(s.bonus_p, 2);
    EXPECT_EQ(s.bonus_q, 3);
    EXPECT_DOUBLE_EQ(s.factor, 1.5);
    EXPECT_EQ(s.money_change, (std::array<int, 4>{25, -5, -7, -13}));
    EXPECT_EQ(s.extra_change, (std::array<int, 4>{1, 0, 0, -1}));
    EXPECT_EQ(s.seat_flags, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(s.bonus_type, 1);
    EXPECT_EQ(s.bonus_value, 50);
    EXPECT_EQ(s.bonus_seat, 2);
    EXPECT_EQ(WinnerSeat(s), 0);
    EXPECT_EQ(ScoreCountdownStart(s), 30);
}

// Missing number fields read as 0, but a missing bonus seat must not, because 0 is a real seat.
TEST(HandScore, AbsentFieldsAndTheBonusSeat) {
    const HandScore empty = ReadHandScore(Read("188"));
    EXPECT_EQ(empty.bonus_seat, kNoSeat);
    EXPECT_EQ(empty.money_change, (std::array<int, 4>{}));
    EXPECT_DOUBLE_EQ(empty.factor, 0.0);
    EXPECT_EQ(WinnerSeat(empty), 0);  // absent items read 0

    struct Case {
        const char* seat_field;
        int bonus_seat;
    };
    // Seats outside 0 to 3 mean no seat. A field that is present but not a number reads as 0 and
    // so names seat 0, unlike an absent field.
    const Case cases[] = {{"-1", kNoSeat}, {"4", kNoSeat}, {"3", 3}, {"x", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ReadHandScore(Read(std::string(kMoney) + c.seat_field)).bonus_seat, c.bonus_seat)
            << c.seat_field;
    }
    const HandScore no_winner = ReadHandScore(Read("188 1 2 3 4"));
    EXPECT_EQ(WinnerSeat(no_winner), kNoSeat);
}

TEST(HandScore, RestoredScoreCutsDecimalsAndClampsTheElapsedSeconds) {
    const std::string re =
        "231 0 5 7 13 0 2 3 4 2.5 0 3.9 0 0 0 0 -1.5 2 3 1.5 "
        "25 1 -5 0 -7 0 -13 -1 0 1 0 0 1 50 ";
    struct Case {
        const char* elapsed;
        int countdown;
    };
    // The countdown is 29 less the elapsed seconds, kept within 0 to 29: 10 gives 19, 40 stops at
    // 0 and -5 counts as 0 elapsed.
    const Case cases[] = {{"10", 19}, {"40", 0}, {"29", 0}, {"-5", 29}, {"0", 29}};
    for (const Case& c : cases) {
        const HandScore s = ReadHandScore(Read(re + c.elapsed));
        EXPECT_TRUE(s.restored);
        // The last field holds seconds here, so even a value such as 0 must not be taken for a
        // seat.
        EXPECT_EQ(s.bonus_seat, kNoSeat);
        EXPECT_EQ(ScoreCountdownStart(s), c.countdown) << c.elapsed;
    }
    const HandScore s = ReadHandScore(Read(re + "3"));
    EXPECT_EQ(s.items[0][2], 2);
    EXPECT_EQ(s.items[2][2], 3);
    // Decimals are cut toward zero, so -1.5 becomes -1 and not -2.
    EXPECT_EQ(s.items[3][3], -1);
    EXPECT_DOUBLE_EQ(s.factor, 1.5);
}

TEST(HandScore, FactorReadsOnlyFiniteDecimals) {
    struct Case {
        const char* text;
        double factor;
    };
    // Reading stops at the first character that is not part of a plain decimal, so "1e5" gives 1.
    // Text without a leading number gives 0, as do "inf" and "nan".
    const Case cases[] = {{"2", 2.0},   {"1.25x", 1.25}, {"abc", 0.0}, {"inf", 0.0},
                          {"nan", 0.0}, {"-1.5", -1.5},  {"1e5", 1.0}};
    for (const Case& c : cases) {
        const std::string line = "188 1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 " + std::string(c.text);
        EXPECT_DOUBLE_EQ(ReadHandScore(Read(line)).factor, c.factor) << c.text;
    }
}

TEST(HandScore, BonusTypeOnlyOnTheOwnSeat) {
    HandScore s = ReadHandScore(Read(std::string(kMoney) + "2"));
    EXPECT_TRUE(ShowsBonusType(s, ZorvikPlayer::GAMER, 2));
    EXPECT_FALSE(ShowsBonusType(s, ZorvikPlayer::GAMER, 1));
    EXPECT_FALSE(ShowsBonusType(s, ZorvikPlayer::VIEWER, 2));
    s = ReadHandScore(Read(std::string(kMoney) + "-1"));
    // No bonus seat and no own seat must not count as a match.
    EXPECT_FALSE(ShowsBonusType(s, ZorvikPlayer::GAMER, -1));
    s.restored = true;
    // A restored score shows the type even to a viewer without a seat.
    EXPECT_TRUE(ShowsBonusType(s, ZorvikPlayer::VIEWER, -1));
}

TEST(HandScore, BookingAddsUpSaturatesAndSkipsSeatsWithoutRecords) {
    const HandScore s = ReadHandScore(Read(std::string(kMoney) + "2"));
    ZorvikDB r0, r3;
    r0.Record.money = 100;
    r3.Record.money = INT_MIN + 5;
    std::array<int, 4> money{}, extra{};
    BookHandScore(s, {&r0, nullptr, nullptr, &r3}, money, extra);
    // Booked twice to show that amounts add up: seat 0 goes 100, 125, 150. Seat 3 would fall below
    // INT_MIN on the first booking and stays there. Seats 1 and 2 have no record, yet their totals
    // still move.
    BookHandScore(s, {&r0, nullptr, nullptr, &r3}, money, extra);
    EXPECT_EQ(r0.Record.money, 150);
    EXPECT_EQ(r3.Record.money, INT_MIN);
    EXPECT_EQ(money, (std::array<int, 4>{50, -10, -14, -26}));
    EXPECT_EQ(extra, (std::array<int, 4>{2, 0, 0, -2}));

    std::array<int, 4> big{INT_MAX, 0, 0, 0};
    BookHandScore(s, {nullptr, nullptr, nullptr, nullptr}, big, extra);
    EXPECT_EQ(big[0], INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaturatingAdd(-3, 5), 2);
}

TEST(HandScore, CurrentMoneyReplacesTheTotals) {
    // Starting from 9 shows that old totals are overwritten: seat 3 is missing from the line and
    // ends at 0.
    std::array<int, 4> money{9, 9, 9, 9}, extra{9, 9, 9, 9};
    ReadCurrentMoney(Read("219 100 1 -50 2 -30 3"), money, extra);
    EXPECT_EQ(money, (std::array<int, 4>{100, -50, -30, 0}));
    EXPECT_EQ(extra, (std::array<int, 4>{1, 2, 3, 0}));
}
