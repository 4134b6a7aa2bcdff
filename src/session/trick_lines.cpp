/*
 * Turns parsed server lines into typed structs for the deal, turns, plays, passes and shown cards.
 * Each reader checks the line's kind before it reads a field and returns nullopt for a foreign
 * one; those for a single seat also refuse a line whose seat reads as kNoSeat. List counts are
 * held to the fields present before ReadHand takes the cards.
 */
#include "session/trick_lines.h"

#include "session/card_code.h"
#include "session/protocol_kinds.h"
#include "session/seats.h"
#include "session/wire_checks.h"

namespace session {

namespace {

// A count that a line states on its own, with no list behind it.
int ReadCount(const ProtocolLine& line, int field) {
    return ClampCardCount(line.Int(field));
}

}  // namespace

std::optional<DealCardLine> ReadDealCardLine(const ProtocolLine& line) {
    if (line.Kind() != SC_DEALCARD || !line.Has(1)) return std::nullopt;
    DealCardLine deal;
    deal.mode = line.Int(1);
    // Has(1) above ensures Count() - 1 is not negative. A line of 14 fields gives the mode and up
    // to 13 cards.
    deal.cards = ReadHand(line, 2, line.Count() - 1);
    return deal;
}

std::optional<NextSeatLine> ReadNextSeatLine(const ProtocolLine& line) {
    if (line.Kind() != SC_NEXTSEAT && line.Kind() != SC_NEXTSEAT_RE) return std::nullopt;
    const int seat = ReadSeat(line, 1);
    if (seat == kNoSeat || !line.Has(2)) return std::nullopt;
    NextSeatLine next;
    next.seat = seat;
    next.type = line.Int(2);
    // Unlike the seat on turn, the previous seat may be kNoSeat without the line being refused.
    next.prev_seat = ReadSeat(line, 3);
    if (line.Kind() == SC_NEXTSEAT_RE) next.table_cards = ReadHand(line, 5, ReadListCount(line, 4));
    return next;
}

std::optional<PassLine> ReadPassLine(const ProtocolLine& line) {
    if (line.Kind() != SC_PASS) return std::nullopt;
    const int seat = ReadSeat(line, 1);
    if (seat == kNoSeat) return std::nullopt;
    return PassLine{seat, line.Int(2)};
}

std::optional<DropCardLine> ReadDropCardLine(const ProtocolLine& line) {
    if (line.Kind() != SC_DROPCARD) return std::nullopt;
    const int seat = ReadSeat(line, 1);
    if (seat == kNoSeat) return std::nullopt;
    DropCardLine drop;
    drop.seat = seat;
    const int n = ReadListCount(line, 2);
    drop.cards = ReadHand(line, 3, n);
    // A play without a readable card is dropped here, so that trick.m_LastDrop is not given an
    // empty set.
    if (drop.cards.empty()) return std::nullopt;
    // The trailing fields stand after the n fields the line holds, valid codes or not.
    const int left_field = 3 + n;
    // With n = 5 the cards fill fields 3 to 7, cards_left is field 8 and the guard seat field 9.
    // Without field 8, cards_left keeps its default.
    if (line.Has(left_field)) drop.cards_left = ClampCardCount(line.Int(left_field));
    drop.guard_seat = ReadSeat(line, left_field + 1);
    return drop;
}

std::optional<ShowCardLine> ReadShowCardLine(const ProtocolLine& line) {
    if (line.Kind() != SC_SHOWCARD) return std::nullopt;
    const int seat = ReadSeat(line, 1);
    if (seat == kNoSeat) return std::nullopt;
    return ShowCardLine{seat, ReadHand(line, 3, ReadListCount(line, 2))};
}

std::optional<HandCardLine> ReadHandCardLine(const ProtocolLine& line) {
    if (line.Kind() != SC_HANDCARD && line.Kind() != SC_HANDCARD_RE) return std::nullopt;
    const int seat = ReadSeat(line, 1);
    if (seat == kNoSeat) return std::nullopt;
    HandCardLine hand;
    hand.seat = seat;
    hand.shown = line.Int(3) == 1;
    if (hand.shown) {
        // The cards start after the shown field, so the count is of the fields after it.
        const int present = line.Count() - 3;
        const int n = ReadCount(line, 2);
        hand.cards = ReadHand(line, 4, n < present ? n : present);
        // The count follows the cards actually read, so it can be lower than field 2 states; a
        // hidden hand has only the stated number.
        hand.count = static_cast<int>(hand.cards.size());
    } else {
        hand.count = ReadCount(line, 2);
    }
    return hand;
}

std::optional<TrelCountLine> ReadTrelCountLine(const ProtocolLine& line) {
    if (line.Kind() != SC_TRELCOUNT && line.Kind() != SC_TRELCOUNT_RE) return std::nullopt;
    TrelCountLine trel;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int n = line.Int(seat + 1);
        // Seat 0 stands in field 1. The value is held to 0..kSuitCount: -1 becomes 0, and anything
        // above kSuitCount becomes kSuitCount.
        trel.counts[seat] = n < 0 ? 0 : (n > kSuitCount ? kSuitCount : n);
    }
    return trel;
}

}  // namespace session
