#pragma once
// The roster kinds (SC_PLAYERLIST 150, SC_PLAYERJOIN 151 and its _RE form 226,
// SC_PLAYERLEAVE 152): their field reads with the wire checks, and what they change in the
// table's names, roles, role counts and player records. The panels, queries, dialogs and
// notices that follow are the frame's; these operations tell it what happened.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/medal_record.h"
#include "session/protocol_line.h"
#include "session/table_identity.h"
#include "session/zorvik_db.h"

namespace session {

// The player records the frame keeps beside its TableIdentity.
struct PlayerRecords {
    UidMap<ZorvikDB> m_IDToZorvikDB;
    UidMap<MedalRecord> m_IDToMedal;
};

// The record of a uid, or nullptr; lookups never make records.
ZorvikDB* FindRecord(PlayerRecords& records, std::string_view uid);
const ZorvikDB* FindRecord(const PlayerRecords& records, std::string_view uid);
MedalRecord* FindMedals(PlayerRecords& records, std::string_view uid);

struct RosterEntry {
    std::string uid;
    std::string name;
    int role = ROLE_SEATED;  // PlayerRole
};

// SC_PLAYERLIST: fields 1..3 the seated, viewer and computer counts, then the pairs.
struct PlayerListRead {
    // Seated, viewers, computer players: each clamped to 0 and to the pairs the line
    // holds, filled in that order.
    std::array<int, 3> counts{};
    std::vector<RosterEntry> entries;  // seated first, then viewers, then computers
};
PlayerListRead ReadPlayerList(const ProtocolLine& line);

// SC_PLAYERJOIN(_RE): uid, name, role. Nothing when the line lacks a field or the role
// is outside 0..3.
std::optional<RosterEntry> ReadPlayerJoin(const ProtocolLine& line);

// SC_PLAYERLEAVE: the uid; any further field means a computer player takes the seat over.
struct PlayerLeaveRead {
    std::string uid;
    bool botactive = false;
};
std::optional<PlayerLeaveRead> ReadPlayerLeave(const ProtocolLine& line);

// m_RoleCount: one more, or one fewer (never below 0), for a role 0..3; another role
// changes nothing.
void AddRoleCount(std::array<int, kRoleCount>& counts, int role);
void RemoveRoleCount(std::array<int, kRoleCount>& counts, int role);

// Makes the record of a uid that becomes known: a new ZorvikDB and MedalRecord replace any
// old ones; m_IDToIgnore is whether the uid is in m_RogueSet; gender and tone are 0.
void MakeRecord(TableIdentity& table, PlayerRecords& records, std::string_view uid);

// A computer player's record is complete at once: both record marks and the medal
// record's computer mark on. Nothing for a uid without a record.
void MarkComputer(PlayerRecords& records, std::string_view uid);

// SC_PLAYERLIST: the three counts into m_RoleCount (the game master count stays), then
// each entry's name, record and role; computer players are marked complete.
void ApplyPlayerList(TableIdentity& table, PlayerRecords& records, const PlayerListRead& list);

// SC_PLAYERJOIN(_RE) of another player: name, role and a new record; a uid that was known
// leaves its old role's count before the new role's count goes up; a computer player is
// marked complete. My own uid changes nothing: false.
bool ApplyPlayerJoin(TableIdentity& table, PlayerRecords& records, const RosterEntry& join);

// SC_PLAYERLEAVE: nothing for an unknown uid (nullopt). Otherwise the uid's role count goes
// down; with botactive the record stays, its face becomes -1 and the player becomes a
// computer player (role and count); without, the uid's name, role and record are erased.
// Returns the role the player had (-1 when the uid had a name but no role).
std::optional<int> ApplyPlayerLeave(TableIdentity& table, PlayerRecords& records,
                                    const PlayerLeaveRead& leave);

// The panel position for a player before the seats are assigned: 0 for the uid drawn at the
// bottom (ViewUid); else the first of positions 1..3 that already shows the uid; else the
// first of them that shows nobody (""); else kNoPos. panel_uids holds the uid each of the
// four panels shows.
int PanelPosFor(std::string_view uid, std::string_view view_uid,
                const std::array<std::string_view, kSeatCount>& panel_uids);

// The role of a known player (PlayerRole), or kNoRole for a uid without one.
inline constexpr int kNoRole = -1;
int RoleOf(const TableIdentity& table, std::string_view uid);

// True when my uid is known and is the chief's.
bool IAmChief(const TableIdentity& table);

// Known players with a non-empty uid, both record marks and role 0: the chief starts the
// game at four.
int CountSeatedGamers(const TableIdentity& table, const PlayerRecords& records);

// Notice texts (without the system line's prefix); "" where no notice is written: a game
// master's join, and every join and leave while the table is matched.
std::string JoinNotice(std::string_view name, int role, bool match_table);
std::string RejoinNotice(std::string_view name, int role, bool match_table);
std::string LeaveNotice(std::string_view name, bool match_table);

}  // namespace session
