/*
 * Fills a player's record from the basic and game record lines and keeps its last-ten results
 * current. RecordLineUid picks the record, then a reader overwrites just the fields present. The
 * text winlose_10 is the source of the three Curr counters, which are recounted after each change
 * to it made here.
 */
#include "session/zorvik_db.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace session {

namespace {

// The face table: which character faces 1..18 speak with a female voice.
constexpr bool kFemaleFace[kLastFace + 1] = {
    false,                                     // 0: no face
    false, false, false, false, false,         // 1..5
    true,  true,  true,  true,  true,          // 6..10
    false, false, true,  true,  false, false,  // 11..16
    true,  true,                               // 17, 18
};

void ReadInt(const ProtocolLine& line, int field, int& into) {
    if (line.Has(field)) into = line.Int(field);
}

void ReadText(const ProtocolLine& line, int field, std::string& into) {
    if (line.Has(field)) into = line.Text(field);
}

// Counts from zero, so repeated calls do not add up. "0000012341" gives 2 wins, 2 losses (the 2
// and the 4) and 1 draw.
void CountLast10(ZorvikDB& record) {
    record.CurrWIN = record.CurrLOSE = record.CurrDRAW = 0;
    const std::string& last = record.Record.winlose_10;
    for (std::size_t i = 0; i < last.size() && i < kLast10Length; ++i) {
        switch (last[i]) {
            case '1':
                ++record.CurrWIN;
                break;
            case '2':
            case '4':
                ++record.CurrLOSE;
                break;
            case '3':
                ++record.CurrDRAW;
                break;
            default:
                break;
        }
    }
}

// Stays at the largest int, since signed overflow is undefined.
int Incremented(int n) {
    return n == std::numeric_limits<int>::max() ? n : n + 1;
}

}  // namespace

// The view borrows the line's own text; copy it if it must outlive the line.
std::string_view RecordLineUid(const ProtocolLine& line, int follows) {
    if (!line.Has(2) || line.Int(2) != follows) return {};
    return line.Text(1);
}

void ReadUserBasic(const ProtocolLine& line, ZorvikDB& record) {
    ZorvikDB::Basic& basic = record.BasicRecord;
    ReadText(line, UB_NICKNAME, basic.nickname);
    ReadInt(line, UB_FACE, basic.face);
    ReadInt(line, UB_CLOTHE, basic.clothe);
    ReadText(line, UB_USERID, basic.uid);
    ReadInt(line, UB_KVXNUM, basic.kvxnum);
    // The face is settled first because the clothing fallback is built from it: face 7 with
    // clothing -3 gives 700. Clothing -20 has remainder 0 and is kept.
    if (basic.face < kFirstFace || basic.face > kLastFace) basic.face = kNoFace;
    if (basic.clothe % 10 < 0) basic.clothe = basic.face * 100;
    record.fBasic = true;
}

std::optional<int> ReadUserTone(const ProtocolLine& line) {
    if (!line.Has(UB_TONE)) return std::nullopt;
    return line.Int(UB_TONE);
}

void ReadUserRecord(const ProtocolLine& line, ZorvikDB& record) {
    ZorvikDB::Game& game = record.Record;
    ReadInt(line, UR_MONEY, game.money);
    ReadInt(line, UR_GAMES, game.games);
    ReadInt(line, UR_WIN, game.win);
    ReadInt(line, UR_LOSE, game.lose);
    ReadInt(line, UR_DISCONNECT, game.disconnect);
    if (line.Has(UR_WINLOSE_10)) {
        const char* last = line.Text(UR_WINLOSE_10);
        game.winlose_10.assign(last, std::min(std::strlen(last), kLast10Length));
    }
    for (int i = 0; i < kCountersA; ++i) ReadInt(line, UR_COUNTERS_A + i, game.counters_a[i]);
    ReadText(line, UR_TITLE, game.title);
    for (int i = 0; i < kCountersB; ++i) ReadInt(line, UR_COUNTERS_B + i, game.counters_b[i]);
    CountLast10(record);
    record.fRecord = true;
}

void UpdateLast10(ZorvikDB& record, int result) {
    std::string& last = record.Record.winlose_10;
    // Padding in front keeps the real results at the newest end: "12" becomes "0000000012".
    if (last.size() < kLast10Length) last.insert(0, kLast10Length - last.size(), '0');
    if (result != RESULT_RECOUNT) {
        // Drops the oldest digit, then holds the text to nine so that one more makes ten:
        // "0000000012" and a win give "0000000121".
        last.erase(0, 1);
        last.resize(kLast10Length - 1);
        // Another code appends nothing; the next call pads the nine digits in front again.
        if (result >= RESULT_WIN && result <= RESULT_LEFT_EARLY) {
            last.push_back(static_cast<char>('0' + result));
        }
        ZorvikDB::Game& game = record.Record;
        switch (result) {
            case RESULT_WIN:
                game.win = Incremented(game.win);
                break;
            case RESULT_LOSS:
                game.lose = Incremented(game.lose);
                break;
            // Raises the left-early total and not game.lose; the loss shows in CurrLOSE, where
            // CountLast10 counts '4'.
            case RESULT_LEFT_EARLY:
                game.disconnect = Incremented(game.disconnect);
                break;
            default:
                break;
        }
    }
    CountLast10(record);
}

int GenderOfFace(int face) {
    // The range tests come first because they guard the table index.
    return face >= kFirstFace && face <= kLastFace && kFemaleFace[face] ? 1 : 0;
}

int RankIconOf(int guild, const std::array<int, 4>& guild_rank) {
    if (guild == 0) return -1;
    for (int i = 0; i < 4; ++i) {
        if (guild_rank[i] == guild) return i;
    }
    return -1;
}

int LeftEarlyPercent(int games, int left_early) {
    if (games <= 0 || left_early <= 0) return 0;
    // Widened before multiplying, as an int would overflow above 21474836 games. The division
    // rounds down: 7 of 30 gives 23.
    const long long percent = static_cast<long long>(left_early) * 100 / games;
    return static_cast<int>(std::min(percent, 100LL));
}

}  // namespace session
