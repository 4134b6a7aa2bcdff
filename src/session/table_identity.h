#pragma once
// Who sits where at the table: my identity, the chief, the roster's names and roles, and
// the seat of every player with the screen position it is drawn at. The frame owns one.
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "session/seats.h"
#include "session/zorvik_player.h"

namespace session {

// Maps keyed by uid; looked up with any text (string_view, const char*) without a copy.
template <typename T>
using UidMap = std::map<std::string, T, std::less<>>;
using UidSet = std::set<std::string, std::less<>>;

struct TableIdentity {
    std::string m_szSelfID;    // my uid, from the lobby
    std::string m_szChielfID;  // the table's chief
    int m_PlayerType = ZorvikPlayer::GAMER;
    // My seat; for a viewer or game master the seat whose view is shown.
    int m_SelfSeat = 0;
    std::array<std::string, kSeatCount> m_SeatToID;       // uid per seat, "" when empty
    std::array<int, kSeatCount> m_SeatToPos{0, 1, 2, 3};  // screen position per seat
    UidMap<std::string> m_IDToName;
    UidMap<int> m_IDToRole;  // PlayerRole
    std::array<int, kRoleCount> m_RoleCount{};
    UidMap<int> m_IDToGender;
    UidMap<int> m_IDToTone;
    int m_nGender = 0;  // my voice gender, 0 male, 1 female
    int m_nTone = 0;    // my voice tone 0..3
    UidMap<bool> m_IDToIgnore;
    UidSet m_RogueSet;
    UidSet m_BuddySet;
    std::vector<std::string> m_LastGamers;  // seated players of the last finished game
};

// The positions of the four seats when `view_seat` is drawn at the bottom and the others
// counter-clockwise: pos[(view_seat + p) % 4] = p. A view seat outside 0..3 gives
// {0, 1, 2, 3}; callers refuse such a seat before asking (ShowSeatAtBottom does).
std::array<int, kSeatCount> SeatToPosFor(int view_seat);

// Draws `seat` at the bottom: m_SelfSeat := seat and m_SeatToPos by SeatToPosFor. A seat
// outside 0..3 (a lookup that found nobody) is refused: false, nothing changed.
bool ShowSeatAtBottom(TableIdentity& table, int seat);

// The seat whose m_SeatToID entry equals the uid (byte-wise), or kNoSeat. An empty uid has
// no seat (empty seats hold "").
int SeatOfUid(const TableIdentity& table, std::string_view uid);

// The uid drawn at the bottom: mine for a seated player, the chief's otherwise.
const std::string& ViewUid(const TableIdentity& table);

// The screen position of a seat, or kNoPos for a seat outside 0..3.
int PosOfSeat(const TableIdentity& table, int seat);

// The position of the player panel that shows the uid, or kNoPos when none does. A uid
// whose role is known and not ROLE_SEATED is looked up as the chief's uid instead.
int PosOfUid(const TableIdentity& table, std::string_view uid);

// True when every character is a decimal digit; "" counts as digits, nullptr does not.
bool IsDigitString(const char* text);

}  // namespace session
