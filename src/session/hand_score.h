#pragma once
// A hand's scores as SC_MONEY (188) and SC_MONEY_RE (231) state them, the field order of
// those 34 numbers, the game totals of SC_CURRENTMONEY (219), and the booking of a hand's
// money into the records and the totals.
#include <array>

#include "session/protocol_line.h"
#include "session/seats.h"
#include "session/zorvik_db.h"

namespace session {

// SC_MONEY(_RE) fields, counted from 1 after the kind; per-seat groups hold seats 0..3.
enum MoneyField : int {
    MF_ITEM_A = 1,   // 1..4: first score item; 0 marks the seat that won the hand
    MF_ITEM_B = 5,   // 5..8
    MF_ITEM_C = 9,   // 9..12 (SC_MONEY_RE: a decimal, cut to its integer part)
    MF_ITEM_D = 13,  // 13..16 (as 9..12)
    MF_BONUS_P = 17,
    MF_BONUS_Q = 18,
    MF_FACTOR = 19,      // the hand's multiplier, a decimal (1.5)
    MF_CHANGES = 20,     // 20..27: pairs (money change, extra change)
    MF_SEAT_FLAGS = 28,  // 28..31: pay-all marks, 1 on
    MF_BONUS_TYPE = 32,
    MF_BONUS_VALUE = 33,
    MF_BONUS_SEAT = 34,  // SC_MONEY: the bonus's seat; SC_MONEY_RE: seconds elapsed
};
inline constexpr int kMoneyFieldCount = 34;
inline constexpr int kScoreItems = 4;

// The score dialogs' countdown: 30 s after SC_MONEY; after SC_MONEY_RE 29 less the seconds
// already elapsed.
inline constexpr int kScoreCountdown = 30;
inline constexpr int kScoreCountdownRe = 29;

struct HandScore {
    bool restored = false;  // read from SC_MONEY_RE
    // items[seat] = {a, b, c, d}
    std::array<std::array<int, kScoreItems>, kSeatCount> items{};
    int bonus_p = 0;
    int bonus_q = 0;
    double factor = 0.0;
    std::array<int, kSeatCount> money_change{};
    std::array<int, kSeatCount> extra_change{};
    std::array<int, kSeatCount> seat_flags{};
    int bonus_type = 0;
    int bonus_value = 0;
    int bonus_seat = kNoSeat;  // SC_MONEY: 0..3, else kNoSeat
    int elapsed = 0;           // SC_MONEY_RE: 0..29
};

// Reads SC_MONEY or SC_MONEY_RE (by the line's kind). Fields the line lacks read 0, the
// bonus seat kNoSeat; a bonus seat outside 0..3 is kNoSeat; elapsed is clamped to 0..29; a
// factor that is no finite number reads 0.
HandScore ReadHandScore(const ProtocolLine& line);

// The hand's winner: the first seat whose first item is 0, or kNoSeat.
int WinnerSeat(const HandScore& score);

// Whether the hand score dialog shows the bonus type: after SC_MONEY_RE always; after
// SC_MONEY only to a seated player whose seat the bonus belongs to.
bool ShowsBonusType(const HandScore& score, int player_type, int self_seat);

// Seconds the score dialogs' countdown starts at.
int ScoreCountdownStart(const HandScore& score);

// a + b, held at the ends of the int range.
int SaturatingAdd(int a, int b);

// Books a hand: each seat's money change into its record's money (a seat without a record,
// nullptr, books only the totals) and into money_totals; its extra change into
// extra_totals. Every sum saturates.
void BookHandScore(const HandScore& score, const std::array<ZorvikDB*, kSeatCount>& records,
                   std::array<int, kSeatCount>& money_totals,
                   std::array<int, kSeatCount>& extra_totals);

// SC_CURRENTMONEY: four pairs (money total, extra total) for seats 0..3 replace the totals;
// a missing field reads 0.
void ReadCurrentMoney(const ProtocolLine& line, std::array<int, kSeatCount>& money_totals,
                      std::array<int, kSeatCount>& extra_totals);

}  // namespace session
