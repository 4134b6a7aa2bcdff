#pragma once
// The fields of the server lines of a hand in play, read and checked (wire_checks.h): a
// line whose seat is not 0..3 is refused (no value), bad card codes are dropped, counts
// are clamped to the fields present and card lists to 13 cards. Each reader refuses a
// line of another kind.
#include <array>
#include <optional>
#include <vector>

#include "session/protocol_line.h"

namespace session {

// SC_DEALCARD: mode (0 seat draw first, else deal only), then my cards.
struct DealCardLine {
    int mode = 0;
    std::vector<int> cards;  // in line order; may be empty (a viewer's deal)
};
// Refused when the line has no mode field.
std::optional<DealCardLine> ReadDealCardLine(const ProtocolLine& line);

// SC_NEXTSEAT (seat, type, previous seat) and SC_NEXTSEAT_RE (the same, then n and the n
// cards of the play lying on the table).
struct NextSeatLine {
    int seat = 0;                  // to play, 0..3
    int type = 0;                  // NextSeatType; any value (unknown ones change no trick flag)
    int prev_seat = 0;             // 0..3, or kNoSeat when missing or bad: no position to mark
    std::vector<int> table_cards;  // SC_NEXTSEAT_RE only
};
std::optional<NextSeatLine> ReadNextSeatLine(const ProtocolLine& line);

// SC_PASS: seat, pass count.
struct PassLine {
    int seat = 0;
    int pass_count = 0;
};
std::optional<PassLine> ReadPassLine(const ProtocolLine& line);

// SC_DROPCARD: seat, n, the n cards, the cards left in that seat's hand, the guard seat.
struct DropCardLine {
    int seat = 0;
    std::vector<int> cards;  // in the order received, 1..13 valid codes
    int cards_left = -1;     // 0..13, or -1 when the line lacks it
    int guard_seat = -1;     // 0..3, or kNoSeat when missing or bad
};
// Refused also when no valid card is left to play.
std::optional<DropCardLine> ReadDropCardLine(const ProtocolLine& line);

// SC_SHOWCARD: seat, n, the n cards.
struct ShowCardLine {
    int seat = 0;
    std::vector<int> cards;
};
std::optional<ShowCardLine> ReadShowCardLine(const ProtocolLine& line);

// SC_HANDCARD and SC_HANDCARD_RE: seat, n, shown (1 faces), then the n cards when shown.
struct HandCardLine {
    int seat = 0;
    bool shown = false;
    int count = 0;           // 0..13: the cards read when shown, else the n backs
    std::vector<int> cards;  // shown only
};
std::optional<HandCardLine> ReadHandCardLine(const ProtocolLine& line);

// SC_TRELCOUNT and SC_TRELCOUNT_RE: the number of 2s each seat holds, 0..4 (missing
// fields read as 0).
struct TrelCountLine {
    std::array<int, 4> counts{};
};
std::optional<TrelCountLine> ReadTrelCountLine(const ProtocolLine& line);

}  // namespace session
