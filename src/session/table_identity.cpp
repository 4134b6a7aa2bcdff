/*
 * Keeps the link between uid, seat and screen position: ShowSeatAtBottom sets it, and the lookups
 * go from uid to seat to position.
 */
#include "session/table_identity.h"

namespace session {

std::array<int, kSeatCount> SeatToPosFor(int view_seat) {
    std::array<int, kSeatCount> pos{0, 1, 2, 3};
    if (!IsSeat(view_seat)) return pos;
    // For view_seat 2 the loop sets pos[2] = 0, pos[3] = 1, pos[0] = 2 and pos[1] = 3, giving {2,
    // 3, 0, 1}.
    for (int p = 0; p < kSeatCount; ++p) pos[(view_seat + p) % kSeatCount] = p;
    return pos;
}

bool ShowSeatAtBottom(TableIdentity& table, int seat) {
    if (!IsSeat(seat)) return false;
    table.m_SelfSeat = seat;
    table.m_SeatToPos = SeatToPosFor(seat);
    return true;
}

int SeatOfUid(const TableIdentity& table, std::string_view uid) {
    if (uid.empty()) return kNoSeat;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (table.m_SeatToID[seat] == uid) return seat;
    }
    return kNoSeat;
}

// The reference points into the table, so it follows later changes of that uid and must not
// outlive the table.
const std::string& ViewUid(const TableIdentity& table) {
    return table.m_PlayerType == ZorvikPlayer::GAMER ? table.m_szSelfID : table.m_szChielfID;
}

int PosOfSeat(const TableIdentity& table, int seat) {
    return IsSeat(seat) ? table.m_SeatToPos[seat] : kNoPos;
}

int PosOfUid(const TableIdentity& table, std::string_view uid) {
    const auto role = table.m_IDToRole.find(uid);
    // A uid without a known role keeps its own lookup.
    if (role != table.m_IDToRole.end() && role->second != ROLE_SEATED) uid = table.m_szChielfID;
    return PosOfSeat(table, SeatOfUid(table, uid));
}

bool IsDigitString(const char* text) {
    if (text == nullptr) return false;
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9') return false;
    }
    return true;
}

}  // namespace session
