#pragma once
// The medals of one known player (m_IDToMedal, keyed by uid), the field order of
// SC_USERMEDAL (160) that fills it, and the mark 9999 that the client adds itself to a
// player who leaves too many games early.
#include <vector>

#include "session/protocol_line.h"
#include "session/zorvik_db.h"

namespace session {

// SC_USERMEDAL fields, counted from 1 after the kind.
enum UserMedalField : int {
    UM_UID = 1,
    UM_STATUS = 2,  // kUserMedalFollows: the list follows
    UM_COUNT = 3,   // n, then n medal ids
    UM_IDS = 4,
};
inline constexpr int kUserMedalFollows = 0;

// The client's own mark for a player who leaves games early.
inline constexpr int kMedal9999 = 9999;
// The mark goes to a player with more than this many games ...
inline constexpr int kMark9999MinGames = 20;
// ... who left more than this percentage of them early.
inline constexpr int kMark9999MinPercent = 15;

struct MedalRecord {
    // The medal ids: the mark 9999 first when the player has it, then the received ids in
    // ascending order. count is always ids.size().
    std::vector<int> ids;
    int count = 0;
    bool fReceived = false;  // the list has arrived
    bool fComputer = false;  // a computer player's record
    bool fMark9999 = false;  // 9999 stands in front
};

// True when the record's games earn the mark 9999.
bool EarnsMark9999(const ZorvikDB& record);

// Puts 9999 in front of the medals once, when the record earns it. Returns whether the
// mark was added now.
bool ApplyMark9999(const ZorvikDB& record, MedalRecord& medals);

// Stores the list of SC_USERMEDAL (the caller has checked the status with RecordLineUid
// and found the uid's record): the count clamped to the ids the line holds, the ids sorted
// ascending, the received mark on. A 9999 already in front stays there, once.
void ReadUserMedal(const ProtocolLine& line, MedalRecord& medals);

}  // namespace session
