/*
 * Reads the seat list and turns the table's view to match it. MapListSeatView looks seats up by
 * uid, so the list's uids must already be stored in the table when it runs.
 */
#include "session/list_seat.h"

namespace session {

namespace {

constexpr int kCountField = 1;
constexpr int kFirstPair = 2;

}  // namespace

ListSeatRead ReadListSeat(const ProtocolLine& line) {
    ListSeatRead read;
    read.listed = line.Int(kCountField) != 0;
    if (!read.listed) return read;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Pairs start at field 2: seat 3 has its uid in field 8 and its state in field 9.
        read.uids[seat] = line.Text(kFirstPair + 2 * seat);
        read.states[seat] = line.Int(kFirstPair + 2 * seat + 1);
    }
    return read;
}

int ListSeatViewSeat(const TableIdentity& table, bool restoring) {
    return SeatOfUid(table, restoring ? ViewUid(table) : table.m_szChielfID);
}

bool MapListSeatView(TableIdentity& table, bool restoring) {
    const int view_seat = ListSeatViewSeat(table, restoring);
    if (!IsSeat(view_seat)) {
        if (restoring) table.m_SelfSeat = 0;
        return false;
    }
    if (restoring || table.m_PlayerType != ZorvikPlayer::GAMER) {
        ShowSeatAtBottom(table, view_seat);
    } else {
        // Only the drawing positions change here, leaving m_SelfSeat as it was.
        table.m_SeatToPos = SeatToPosFor(view_seat);
    }
    return true;
}

}  // namespace session
