/*
 * Turns roster lines into plain values and applies them to the table's maps, role counts and
 * player records. The Read functions only parse and check a line; the Apply functions take their
 * results and change the shared TableIdentity and PlayerRecords. m_RoleCount is kept beside
 * m_IDToRole, so a join or leave that changes a role must adjust both. The remaining functions
 * query that state, choose a panel position or word a notice.
 */
#include "session/player_roster.h"

#include <algorithm>

namespace session {

namespace {

bool IsRole(int role) {
    return role >= 0 && role < kRoleCount;
}

// Map deduces to a const or non-const type, so one body serves both FindRecord overloads and
// returns a pointer of matching constness.
template <typename Map>
auto* FindIn(Map& map, std::string_view uid) {
    auto it = map.find(uid);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

ZorvikDB* FindRecord(PlayerRecords& records, std::string_view uid) {
    return FindIn(records.m_IDToZorvikDB, uid);
}

const ZorvikDB* FindRecord(const PlayerRecords& records, std::string_view uid) {
    return FindIn(records.m_IDToZorvikDB, uid);
}

MedalRecord* FindMedals(PlayerRecords& records, std::string_view uid) {
    return FindIn(records.m_IDToMedal, uid);
}

PlayerListRead ReadPlayerList(const ProtocolLine& line) {
    PlayerListRead list;
    // Three count fields come first, then two fields per pair. A Count() of 9 leaves 3 pairs, so
    // claimed counts of 2, 5 and 1 become 2, 1 and 0. The floor of 0 keeps the clamp's upper bound
    // from falling below its lower one on a short line.
    int pairs = std::max(0, (line.Count() - 3) / 2);
    for (int i = 0; i < 3; ++i) {
        const int n = std::clamp(line.Int(1 + i), 0, pairs);
        list.counts[i] = n;
        pairs -= n;
    }
    static constexpr int kRoles[3] = {ROLE_SEATED, ROLE_VIEWER, ROLE_COMPUTER};
    // Runs on through all three groups without a reset; the clamped counts keep it within the
    // fields of the line.
    int field = 4;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < list.counts[i]; ++k, field += 2) {
            list.entries.push_back({line.Text(field), line.Text(field + 1), kRoles[i]});
        }
    }
    return list;
}

std::optional<RosterEntry> ReadPlayerJoin(const ProtocolLine& line) {
    if (!line.Has(3)) return std::nullopt;
    const int role = line.Int(3);
    if (!IsRole(role)) return std::nullopt;
    return RosterEntry{line.Text(1), line.Text(2), role};
}

std::optional<PlayerLeaveRead> ReadPlayerLeave(const ProtocolLine& line) {
    if (!line.Has(1)) return std::nullopt;
    return PlayerLeaveRead{line.Text(1), line.Has(2)};
}

void AddRoleCount(std::array<int, kRoleCount>& counts, int role) {
    if (IsRole(role)) ++counts[role];
}

void RemoveRoleCount(std::array<int, kRoleCount>& counts, int role) {
    // IsRole must be tested first, because it guards the array index.
    if (IsRole(role) && counts[role] > 0) --counts[role];
}

void MakeRecord(TableIdentity& table, PlayerRecords& records, std::string_view uid) {
    const std::string key(uid);
    records.m_IDToZorvikDB[key] = ZorvikDB{};
    records.m_IDToMedal[key] = MedalRecord{};
    // Recomputed from m_RogueSet each time, so an ignore flag that differs from the set does not
    // outlive a new record.
    table.m_IDToIgnore[key] = table.m_RogueSet.count(uid) != 0;
    table.m_IDToGender[key] = 0;
    table.m_IDToTone[key] = 0;
}

void MarkComputer(PlayerRecords& records, std::string_view uid) {
    ZorvikDB* record = FindRecord(records, uid);
    if (record == nullptr) return;
    record->fBasic = true;
    record->fRecord = true;
    // Unlike the lookup above, operator[] creates the medal record if the uid has none.
    records.m_IDToMedal[std::string(uid)].fComputer = true;
}

void ApplyPlayerList(TableIdentity& table, PlayerRecords& records, const PlayerListRead& list) {
    // The list position doubles as the role number here, which relies on seated, viewer and
    // computer being roles 0, 1 and 2.
    for (int i = 0; i < 3; ++i) table.m_RoleCount[i] = list.counts[i];
    for (const RosterEntry& entry : list.entries) {
        table.m_IDToName[entry.uid] = entry.name;
        MakeRecord(table, records, entry.uid);
        table.m_IDToRole[entry.uid] = entry.role;
        // Has to follow MakeRecord, which would otherwise replace the marked record with a blank
        // one.
        if (entry.role == ROLE_COMPUTER) MarkComputer(records, entry.uid);
    }
}

bool ApplyPlayerJoin(TableIdentity& table, PlayerRecords& records, const RosterEntry& join) {
    if (join.uid == table.m_szSelfID) return false;
    table.m_IDToName[join.uid] = join.name;
    // The old role has to be read before it is overwritten below. A known viewer who joins as
    // seated moves counts of 3 seated and 2 viewers to 4 and 1; without this step the player would
    // count twice.
    if (auto it = table.m_IDToRole.find(join.uid); it != table.m_IDToRole.end()) {
        RemoveRoleCount(table.m_RoleCount, it->second);
    }
    table.m_IDToRole[join.uid] = join.role;
    AddRoleCount(table.m_RoleCount, join.role);
    MakeRecord(table, records, join.uid);
    if (join.role == ROLE_COMPUTER) MarkComputer(records, join.uid);
    return true;
}

std::optional<int> ApplyPlayerLeave(TableIdentity& table, PlayerRecords& records,
                                    const PlayerLeaveRead& leave) {
    if (table.m_IDToName.find(leave.uid) == table.m_IDToName.end()) return std::nullopt;
    int role = -1;  // a name without a role counts in no role
    if (auto it = table.m_IDToRole.find(leave.uid); it != table.m_IDToRole.end()) {
        role = it->second;
    }
    // A role of -1 fails IsRole, so this call then changes nothing.
    RemoveRoleCount(table.m_RoleCount, role);
    if (leave.botactive) {
        // On a takeover the name also stays, so the uid remains known and a later leave for it is
        // still handled.
        if (ZorvikDB* record = FindRecord(records, leave.uid)) record->BasicRecord.face = kNoFace;
        AddRoleCount(table.m_RoleCount, ROLE_COMPUTER);
        table.m_IDToRole[leave.uid] = ROLE_COMPUTER;
    } else {
        table.m_IDToName.erase(leave.uid);
        table.m_IDToRole.erase(leave.uid);
        records.m_IDToZorvikDB.erase(leave.uid);
    }
    return role;
}

int PanelPosFor(std::string_view uid, std::string_view view_uid,
                const std::array<std::string_view, kSeatCount>& panel_uids) {
    if (uid == view_uid) return POS_BOTTOM;
    // Two separate passes, so a panel already showing the uid wins over an earlier empty one: with
    // position 1 empty and the uid at 2, the result is 2.
    for (int pos = POS_RIGHT; pos < kSeatCount; ++pos) {
        if (panel_uids[pos] == uid) return pos;
    }
    for (int pos = POS_RIGHT; pos < kSeatCount; ++pos) {
        if (panel_uids[pos].empty()) return pos;
    }
    return kNoPos;
}

int RoleOf(const TableIdentity& table, std::string_view uid) {
    const auto role = table.m_IDToRole.find(uid);
    return role == table.m_IDToRole.end() ? kNoRole : role->second;
}

bool IAmChief(const TableIdentity& table) {
    // Without the empty test, two ids that are both still unset would compare equal and make me
    // chief.
    return !table.m_szSelfID.empty() && table.m_szSelfID == table.m_szChielfID;
}

int CountSeatedGamers(const TableIdentity& table, const PlayerRecords& records) {
    int count = 0;
    for (const auto& [uid, name] : table.m_IDToName) {
        if (uid.empty()) continue;
        const ZorvikDB* record = FindRecord(records, uid);
        // A player whose record is missing or lacks either mark is not counted yet, even when the
        // role is already seated.
        if (record == nullptr || !record->fBasic || !record->fRecord) continue;
        const auto role = table.m_IDToRole.find(uid);
        if (role != table.m_IDToRole.end() && role->second == ROLE_SEATED) ++count;
    }
    return count;
}

std::string JoinNotice(std::string_view name, int role, bool match_table) {
    if (match_table || role == ROLE_GM) return {};
    std::string text(name);
    text += role == ROLE_VIEWER ? " 加入觀局。" : " 加入。";
    return text;
}

std::string RejoinNotice(std::string_view name, int role, bool match_table) {
    if (match_table || role == ROLE_GM) return {};
    // A returning viewer gets the same text as one who joins for the first time.
    if (role == ROLE_VIEWER) return JoinNotice(name, role, match_table);
    return std::string(name) + " 重新加入。";
}

std::string LeaveNotice(std::string_view name, bool match_table) {
    if (match_table) return {};
    return std::string(name) + " 離開。";
}

}  // namespace session
