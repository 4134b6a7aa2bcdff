/*
 * Turns a score line into a HandScore, answers questions about it and books its money.
 * ReadHandScore sets the restored flag from the line's kind, and ShowsBonusType and
 * ScoreCountdownStart later branch on that flag. BookHandScore adds one hand's changes to the
 * running totals, whereas ReadCurrentMoney overwrites those totals.
 */
#include "session/hand_score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "session/protocol_kinds.h"
#include "session/zorvik_player.h"

namespace session {

namespace {

// A decimal such as "1.5": the leading number of the text; none reads 0.
double ReadFactor(const char* text) {
    while (*text == ' ') ++text;
    // from_chars accepts a minus sign but no leading plus, so the plus is skipped by hand.
    if (*text == '+') ++text;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text, text + std::strlen(text), value, std::chars_format::fixed);
    // The finite test is needed because from_chars also parses "inf" and "nan" without an error.
    // Trailing text is no error either: "1.5x" reads 1.5.
    if (error != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

}  // namespace

HandScore ReadHandScore(const ProtocolLine& line) {
    HandScore score;
    score.restored = line.Kind() == SC_MONEY_RE;
    constexpr int kItemFields[kScoreItems] = {MF_ITEM_A, MF_ITEM_B, MF_ITEM_C, MF_ITEM_D};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Each item is a block of four seats: item C of seat 2 is field 9 + 2 = 11.
        for (int k = 0; k < kScoreItems; ++k)
            score.items[seat][k] = line.Int(kItemFields[k] + seat);
        // The changes are interleaved by seat, so seat 2 has its money change in field 24 and its
        // extra change in field 25.
        score.money_change[seat] = line.Int(MF_CHANGES + 2 * seat);
        score.extra_change[seat] = line.Int(MF_CHANGES + 2 * seat + 1);
        score.seat_flags[seat] = line.Int(MF_SEAT_FLAGS + seat);
    }
    score.bonus_p = line.Int(MF_BONUS_P);
    score.bonus_q = line.Int(MF_BONUS_Q);
    score.factor = ReadFactor(line.Text(MF_FACTOR));
    score.bonus_type = line.Int(MF_BONUS_TYPE);
    score.bonus_value = line.Int(MF_BONUS_VALUE);
    if (score.restored) {
        // The same field means seconds here and a seat in the other kind; the clamp keeps the
        // countdown start between 0 and 29.
        score.elapsed = std::clamp(line.Int(MF_BONUS_SEAT), 0, kScoreCountdownRe);
    } else if (line.Has(MF_BONUS_SEAT) && IsSeat(line.Int(MF_BONUS_SEAT))) {
        score.bonus_seat = line.Int(MF_BONUS_SEAT);
    }
    return score;
}

int WinnerSeat(const HandScore& score) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (score.items[seat][0] == 0) return seat;
    }
    return kNoSeat;
}

bool ShowsBonusType(const HandScore& score, int player_type, int self_seat) {
    if (score.restored) return true;
    // Without the kNoSeat test, a self_seat of kNoSeat would match a hand that has no bonus seat.
    return player_type == ZorvikPlayer::GAMER && score.bonus_seat != kNoSeat &&
           score.bonus_seat == self_seat;
}

int ScoreCountdownStart(const HandScore& score) {
    // With 12 seconds elapsed a restored score starts at 29 - 12 = 17.
    return score.restored ? kScoreCountdownRe - score.elapsed : kScoreCountdown;
}

int SaturatingAdd(int a, int b) {
    // The sum is formed in long long because int overflow is undefined; 2147483647 + 1 then clamps
    // back to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void BookHandScore(const HandScore& score, const std::array<ZorvikDB*, kSeatCount>& records,
                   std::array<int, kSeatCount>& money_totals,
                   std::array<int, kSeatCount>& extra_totals) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int change = score.money_change[seat];
        if (ZorvikDB* record = records[seat]) {
            record->Record.money = SaturatingAdd(record->Record.money, change);
        }
        money_totals[seat] = SaturatingAdd(money_totals[seat], change);
        extra_totals[seat] = SaturatingAdd(extra_totals[seat], score.extra_change[seat]);
    }
}

void ReadCurrentMoney(const ProtocolLine& line, std::array<int, kSeatCount>& money_totals,
                      std::array<int, kSeatCount>& extra_totals) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Pairs start at field 1, so seat 3 reads fields 7 and 8.
        money_totals[seat] = line.Int(2 * seat + 1);
        extra_totals[seat] = line.Int(2 * seat + 2);
    }
}

}  // namespace session
