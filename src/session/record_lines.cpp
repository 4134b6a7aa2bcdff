/*
 * Writes user, medal and hand score data as server lines. Each function creates a FieldLine with
 * the kind and its field count, places values by field number, and joins them with blanks through
 * str(). Because placement goes by number, the order of the Set calls does not shape the line.
 */
#include "session/record_lines.h"

#include <cstdio>

#include "session/medal_record.h"
#include "session/protocol_kinds.h"

namespace session {

namespace {

// A line of `count` fields placed by their numbers; a field never set goes out as "0".
class FieldLine {
  public:
    // Every field starts as "0" because the client's parser skips runs of blanks: an empty field
    // would vanish and shift those after it.
    FieldLine(int kind, int count) : m_Kind(kind), m_Fields(static_cast<std::size_t>(count), "0") {}

    // Fields count from 1 and the vector from 0. at() throws std::out_of_range for a number
    // outside the line.
    void Set(int field, long long value) { m_Fields.at(field - 1) = std::to_string(value); }
    void SetText(int field, std::string_view text) {
        bool sound = !text.empty();
        // The unsigned type matters: bytes from 0x80 up, as in Big5 text, would be negative in a
        // signed char and fail the test.
        for (unsigned char c : text) sound = sound && c > 0x20;
        m_Fields.at(field - 1) = sound ? std::string(text) : std::string("?");
    }
    // Skips the SetText check, so the caller must pass non-empty text without blanks.
    void SetRaw(int field, std::string text) { m_Fields.at(field - 1) = std::move(text); }

    std::string str() const {
        std::string line = std::to_string(m_Kind);
        for (const std::string& field : m_Fields) line += ' ' + field;
        return line;
    }

  private:
    int m_Kind;
    std::vector<std::string> m_Fields;
};

}  // namespace

std::string UserBasicLine(std::string_view uid, const ZorvikDB::Basic& basic, int tone) {
    // The last field's number doubles as the field count.
    FieldLine line(SC_USERBASIC, UB_TONE);
    line.SetText(UB_UID, uid);
    line.Set(UB_STATUS, kUserBasicFollows);
    line.Set(UB_UNUSED, 0);
    line.SetText(UB_NICKNAME, basic.nickname);
    line.Set(UB_FACE, basic.face);
    line.Set(UB_CLOTHE, basic.clothe);
    line.SetText(UB_USERID, basic.uid);
    line.Set(UB_KVXNUM, basic.kvxnum);
    line.Set(UB_TONE, tone);
    return line.str();
}

std::string UserRecordLine(int kind, std::string_view uid, const ZorvikDB::Game& game) {
    FieldLine line(kind, kUserRecordFieldCount);
    line.SetText(UR_UID, uid);
    line.Set(UR_STATUS, kUserRecordFollows);
    line.Set(UR_UNUSED, 0);
    line.Set(UR_MONEY, game.money);
    line.Set(UR_GAMES, game.games);
    line.Set(UR_WIN, game.win);
    line.Set(UR_LOSE, game.lose);
    line.Set(UR_DISCONNECT, game.disconnect);
    // SetText would turn an empty text into "?", so the "0" is put in beforehand.
    line.SetText(UR_WINLOSE_10, game.winlose_10.empty() ? std::string_view("0")
                                                        : std::string_view(game.winlose_10));
    for (int i = 0; i < kCountersA; ++i) line.Set(UR_COUNTERS_A + i, game.counters_a[i]);
    line.SetText(UR_TITLE, game.title);
    for (int i = 0; i < kCountersB; ++i) line.Set(UR_COUNTERS_B + i, game.counters_b[i]);
    return line.str();
}

std::string UserMedalLine(std::string_view uid, const std::vector<int>& ids) {
    const int n = static_cast<int>(ids.size());
    // UM_IDS is the first id's field, so UM_IDS - 1 fields precede the ids. Two ids give UM_IDS +
    // 1 fields, and the second id fills the last.
    FieldLine line(SC_USERMEDAL, UM_IDS - 1 + n);
    line.SetText(UM_UID, uid);
    line.Set(UM_STATUS, kUserMedalFollows);
    line.Set(UM_COUNT, n);
    for (int i = 0; i < n; ++i) line.Set(UM_IDS + i, ids[static_cast<std::size_t>(i)]);
    return line.str();
}

std::string HandScoreLine(const HandScore& score) {
    FieldLine line(score.restored ? SC_MONEY_RE : SC_MONEY, kMoneyFieldCount);
    constexpr int kItemFields[kScoreItems] = {MF_ITEM_A, MF_ITEM_B, MF_ITEM_C, MF_ITEM_D};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (int k = 0; k < kScoreItems; ++k) line.Set(kItemFields[k] + seat, score.items[seat][k]);
        // The two changes alternate by seat: seat 2 uses MF_CHANGES + 4 and + 5.
        line.Set(MF_CHANGES + 2 * seat, score.money_change[seat]);
        line.Set(MF_CHANGES + 2 * seat + 1, score.extra_change[seat]);
        line.Set(MF_SEAT_FLAGS + seat, score.seat_flags[seat]);
    }
    line.Set(MF_BONUS_P, score.bonus_p);
    line.Set(MF_BONUS_Q, score.bonus_q);
    char factor[32];
    std::snprintf(factor, sizeof factor, "%g", score.factor);
    line.SetRaw(MF_FACTOR, factor);
    line.Set(MF_BONUS_TYPE, score.bonus_type);
    line.Set(MF_BONUS_VALUE, score.bonus_value);
    line.Set(MF_BONUS_SEAT, score.restored ? score.elapsed : score.bonus_seat);
    return line.str();
}

}  // namespace session
