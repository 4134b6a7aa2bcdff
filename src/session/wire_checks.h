#pragma once
// Checks of values read from a server line before they index anything: seats, card codes,
// counts of lists that follow and the size of a hand.
#include <vector>

#include "session/protocol_line.h"
#include "session/seats.h"

namespace session {

// No hand, pile or shown set holds more cards than a seat is dealt.
inline constexpr int kMaxHandCards = 13;

// A card count clamped to 0..13.
constexpr int ClampCardCount(int n) {
    return n < 0 ? 0 : (n > kMaxHandCards ? kMaxHandCards : n);
}

// The seat in `field`: 0..3, or kNoSeat (-1) when the line lacks the field or its value
// is outside 0..3.
int ReadSeat(const ProtocolLine& line, int field);

// The count in `count_field` of a list that follows it from count_field + 1, clamped to
// 0..the number of fields the line holds after it. 0 when the line lacks the field.
int ReadListCount(const ProtocolLine& line, int count_field);

// The cards of fields first .. first + count - 1 in line order: codes that are no card of
// the deck, and fields the line lacks, are dropped; at most 13 cards are kept.
std::vector<int> ReadHand(const ProtocolLine& line, int first, int count);

}  // namespace session
