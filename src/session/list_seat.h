#pragma once
// The list of seats for a player who arrives at a running table (SC_LISTSEAT 173) or comes
// back to it (SC_LISTSEAT_RE 222): n, then four pairs of uid and state.
#include <array>
#include <string>

#include "session/protocol_line.h"
#include "session/table_identity.h"

namespace session {

struct ListSeatRead {
    bool listed = false;                       // n is not 0: the four pairs follow
    std::array<std::string, kSeatCount> uids;  // "" for a pair the line lacks
    std::array<int, kSeatCount> states{};      // 0 for a pair the line lacks
};
ListSeatRead ReadListSeat(const ProtocolLine& line);

// The seat drawn at the bottom once the list's uids are in m_SeatToID: SC_LISTSEAT the
// chief's seat; SC_LISTSEAT_RE the seat of ViewUid (mine for a seated player, the chief's
// otherwise). kNoSeat when no seat holds that uid.
int ListSeatViewSeat(const TableIdentity& table, bool restoring);

// Maps the seats around the view seat: m_SeatToPos from it, and m_SelfSeat becomes it for
// SC_LISTSEAT_RE and for a viewer's or game master's SC_LISTSEAT (a seated player's own seat
// stays). Without a view seat nothing is mapped: false, and SC_LISTSEAT_RE puts m_SelfSeat
// to 0.
bool MapListSeatView(TableIdentity& table, bool restoring);

}  // namespace session
