/*
 * Bounds the values of a server line before callers use them as seats, list lengths or hands.
 */
#include "session/wire_checks.h"

#include "session/seats.h"

namespace session {

int ReadSeat(const ProtocolLine& line, int field) {
    if (!line.Has(field)) return kNoSeat;
    const int seat = line.Int(field);
    return IsSeat(seat) ? seat : kNoSeat;
}

int ReadListCount(const ProtocolLine& line, int count_field) {
    if (!line.Has(count_field)) return 0;
    // With Count() 6 and count_field 2, four fields can follow: a stated 9 becomes 4, and -1
    // becomes 0.
    const int present = line.Count() - count_field;
    const int n = line.Int(count_field);
    if (n < 0) return 0;
    return n > present ? present : n;
}

std::vector<int> ReadHand(const ProtocolLine& line, int first, int count) {
    std::vector<int> cards = line.Cards(first, count);
    if (cards.size() > static_cast<std::size_t>(kMaxHandCards)) cards.resize(kMaxHandCards);
    return cards;
}

}  // namespace session
