#pragma once
// The record of one known player (m_IDToZorvikDB, keyed by uid), the field order of the
// two record kinds that fill it (SC_USERBASIC 157, SC_USERRECORD 158 and its _RE form
// 229) and the rules on its last-ten results.
//
// The field numbers below are the one statement of those lines' order: the server that
// sends them and the client that reads them both follow it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "session/protocol_line.h"

namespace session {

// SC_USERBASIC fields, counted from 1 after the kind.
enum UserBasicField : int {
    UB_UID = 1,
    UB_STATUS = 2,  // kUserBasicFollows: the basic record follows
    UB_UNUSED = 3,
    UB_NICKNAME = 4,
    UB_FACE = 5,  // 1..18
    UB_CLOTHE = 6,
    UB_USERID = 7,
    UB_KVXNUM = 8,
    UB_TONE = 9,  // 0..3
};
inline constexpr int kUserBasicFollows = 1;

// SC_USERRECORD(_RE) fields, counted from 1 after the kind.
enum UserRecordField : int {
    UR_UID = 1,
    UR_STATUS = 2,  // kUserRecordFollows: the game record follows
    UR_UNUSED = 3,
    UR_MONEY = 4,
    UR_GAMES = 5,
    UR_WIN = 6,
    UR_LOSE = 7,
    UR_DISCONNECT = 8,  // games left early
    UR_WINLOSE_10 = 9,
    UR_COUNTERS_A = 10,  // 10..14
    UR_TITLE = 15,
    UR_COUNTERS_B = 16,  // 16..22
};
inline constexpr int kUserRecordFollows = 0;
inline constexpr int kCountersA = 5;
inline constexpr int kCountersB = 7;
inline constexpr int kUserRecordFieldCount = UR_COUNTERS_B + kCountersB - 1;

// Faces of the character pictures.
inline constexpr int kFirstFace = 1;
inline constexpr int kLastFace = 18;
inline constexpr int kNoFace = -1;

// Last-ten results: one digit per game, oldest first.
inline constexpr std::size_t kLast10Length = 10;
enum GameResultCode : int {
    RESULT_WIN = 1,
    RESULT_LOSS = 2,
    RESULT_DRAW = 3,
    RESULT_LEFT_EARLY = 4,  // a disconnection, counted as a loss
    RESULT_RECOUNT = -1,    // UpdateLast10: recount only
};

struct ZorvikDB {
    struct Basic {
        std::string uid;  // the player's user id text as SC_USERBASIC sends it
        std::string nickname;
        int kvxnum = 0;  // portal member number: key of the face picture and avatar list
        int face = kNoFace;
        int clothe = 0;
        int guild = 0;  // no line carries it: stays 0
    } BasicRecord;
    struct Game {
        int money = 0;
        int games = 0;       // games played
        int win = 0;         // games won
        int lose = 0;        // games lost
        int disconnect = 0;  // games left early
        std::string winlose_10;
        std::array<int, kCountersA> counters_a{};  // fields 10..14
        std::string title;
        std::array<int, kCountersB> counters_b{};  // fields 16..22
    } Record;
    // Guild numbers of the champion, runner-up, third and fallen-hero guilds; no line
    // carries them: they stay 0.
    std::array<int, 4> GuildRank{};
    int CurrWIN = 0;
    int CurrLOSE = 0;
    int CurrDRAW = 0;
    bool fBasic = false;   // the basic record has arrived (a computer player: from the start)
    bool fRecord = false;  // the game record has arrived (a computer player: from the start)
};

// The uid of a record line (SC_USERBASIC, SC_USERRECORD(_RE), SC_USERMEDAL) whose status
// (field 2) is `follows`; "" when the status differs or the line lacks either field. The
// caller looks the uid up and changes nothing when it has no record.
std::string_view RecordLineUid(const ProtocolLine& line, int follows);

// Stores the present fields 4..8 of SC_USERBASIC into the record, puts a face outside
// 1..18 to -1 and a clothing value with a negative remainder by 10 to face x 100, and sets
// the basic mark. Fields the line lacks keep their values.
void ReadUserBasic(const ProtocolLine& line, ZorvikDB& record);

// The tone of SC_USERBASIC (field 9), when the line has it.
std::optional<int> ReadUserTone(const ProtocolLine& line);

// Stores the present fields 4..22 of SC_USERRECORD(_RE) into the record (winlose_10 keeps
// at most ten characters), counts CurrWIN, CurrLOSE and CurrDRAW again and sets the record
// mark. Fields the line lacks keep their values.
void ReadUserRecord(const ProtocolLine& line, ZorvikDB& record);

// Shifts the result code into the last ten (a text shorter than ten is first padded in
// front with '0', which counts nothing), adds it to the win, loss or left-early counter,
// then counts CurrWIN, CurrLOSE and CurrDRAW again. RESULT_RECOUNT only pads and counts;
// another code outside 1..4 leaves the tenth place empty and changes no counter.
void UpdateLast10(ZorvikDB& record, int result);

// 1 (female voice) for the faces the face table marks, 0 for every other value.
int GenderOfFace(int face);

// The rank icon of a player's guild: 0 champion, 1 runner-up, 2 third, 3 fallen hero (the
// first that matches, in this order), -1 for guild 0 and a guild that ranks nowhere.
int RankIconOf(int guild, const std::array<int, 4>& guild_rank);

// Games left early as a whole percentage of games played: 0 without games, at most 100.
int LeftEarlyPercent(int games, int left_early);

}  // namespace session
