/*
 * Checks how user data is read from protocol lines into a ZorvikDB and how the history of the last
 * ten results is kept. RecordLineUid names the user of a line whose status says that data follows;
 * ReadUserBasic and ReadUserRecord each fill their own part, and fields missing from a short line
 * keep their values. CurrWIN, CurrLOSE and CurrDRAW are recounted from the text of results, both
 * after a record is read and after UpdateLast10. The last tests cover small lookups on faces,
 * percentages and guild ranks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "read_line.h"
#include "session/protocol_line.h"
#include "session/zorvik_db.h"

using namespace session;

// The two messages use opposite statuses: 157 carries data with 1, and 158 with 0. A 158 line
// without a status must not be read as 0, or it would pass for one with a record.
TEST(ZorvikDB, RecordLineUidNeedsTheStatusThatCarriesData) {
    EXPECT_EQ(RecordLineUid(Read("157 u1 1 0 nick"), kUserBasicFollows), "u1");
    EXPECT_EQ(RecordLineUid(Read("157 u1 0 0 nick"), kUserBasicFollows), "");
    EXPECT_EQ(RecordLineUid(Read("158 u1 0"), kUserRecordFollows), "u1");
    EXPECT_EQ(RecordLineUid(Read("158 u1 1 0 100"), kUserRecordFollows), "");
    EXPECT_EQ(RecordLineUid(Read("158 u1"), kUserRecordFollows), "");
}

TEST(ZorvikDB, UserBasicFillsPresentFieldsAndMendsFaceAndClothing) {
    struct Case {
        const char* name;
        std::string line;
        int face, clothe, kvxnum;
        const char* nickname;
        const char* uid;
    };
    // After the uid, status and one more field come nickname, face, clothing, uid and kvxnum.
    // Faces outside 1 to 18 become kNoFace, and negative clothing is derived from the face, 5 x
    // 100 = 500. The stored uid comes from the later field, not the one behind 157, which is why
    // the short lines leave it empty.
    const Case cases[] = {
        {"whole line", "157 u1 1 0 小明 6 25 user1 1234 2", 6, 25, 1234, "小明", "user1"},
        {"face 0 is none", "157 u1 1 0 n 0 25 user1 7 0", kNoFace, 25, 7, "n", "user1"},
        {"face 19 is none", "157 u1 1 0 n 19 3 user1 7 0", kNoFace, 3, 7, "n", "user1"},
        {"negative clothing takes face x 100", "157 u1 1 0 n 5 -3 user1 7 0", 5, 500, 7, "n",
         "user1"},
        {"short line keeps what it lacks", "157 u1 1 0 n 5", 5, 0, 0, "n", ""},
        {"uid and status only", "157 u1 1", kNoFace, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        ZorvikDB db;
        ReadUserBasic(Read(c.line), db);
        EXPECT_EQ(db.BasicRecord.face, c.face) << c.name;
        EXPECT_EQ(db.BasicRecord.clothe, c.clothe) << c.name;
        EXPECT_EQ(db.BasicRecord.kvxnum, c.kvxnum) << c.name;
        EXPECT_EQ(db.BasicRecord.nickname, c.nickname) << c.name;
        EXPECT_EQ(db.BasicRecord.uid, c.uid) << c.name;
        EXPECT_TRUE(db.fBasic) << c.name;
        EXPECT_FALSE(db.fRecord) << c.name;
    }
    EXPECT_EQ(ReadUserTone(Read("157 u1 1 0 n 5 3 u 7 2")), 2);
    // The tone is the field after kvxnum; when it is missing the result is empty, so the caller
    // can tell that from a tone of 0.
    EXPECT_FALSE(ReadUserTone(Read("157 u1 1 0 n 5 3 u 7")).has_value());
}

TEST(ZorvikDB, UserRecordStoresFieldsInOrderAndCountsTheLastTen) {
    ZorvikDB db;
    ReadUserRecord(Read("158 u1 0 0 5000 40 20 12 8 1234 1 2 3 4 5 高手 6 7 8 9 10 11 12"), db);
    const ZorvikDB::Game& g = db.Record;
    EXPECT_EQ(g.money, 5000);
    EXPECT_EQ(g.games, 40);
    EXPECT_EQ(g.win, 20);
    EXPECT_EQ(g.lose, 12);
    EXPECT_EQ(g.disconnect, 8);
    EXPECT_EQ(g.winlose_10, "1234");
    EXPECT_EQ(g.counters_a, (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(g.title, "高手");
    EXPECT_EQ(g.counters_b, (std::array<int, 7>{6, 7, 8, 9, 10, 11, 12}));
    // "1234": one win, a loss, a draw and a game left early (a loss).
    EXPECT_EQ(db.CurrWIN, 1);
    EXPECT_EQ(db.CurrLOSE, 2);
    EXPECT_EQ(db.CurrDRAW, 1);
    EXPECT_TRUE(db.fRecord);

    ZorvikDB longer;
    // Twelve results arrive and the first ten are kept, so the two losses at the end are cut off
    // and CurrLOSE is 0.
    ReadUserRecord(Read("158 u1 0 0 1 1 1 1 1 111111111122"), longer);
    EXPECT_EQ(longer.Record.winlose_10, "1111111111");
    EXPECT_EQ(longer.CurrWIN, 10);
    EXPECT_EQ(longer.CurrLOSE, 0);
    EXPECT_TRUE(longer.Record.title.empty());

    ZorvikDB kept;
    kept.Record.title = "old";
    // The line ends after the money, so the title from before must survive; a reader that reset
    // the record first would lose it.
    ReadUserRecord(Read("158 u1 0 0 77"), kept);
    EXPECT_EQ(kept.Record.money, 77);
    EXPECT_EQ(kept.Record.title, "old");
}

TEST(ZorvikDB, UpdateLast10ShiftsCountsAndPads) {
    struct Case {
        const char* name;
        std::string before;
        int result;
        std::string after;
        int win, lose, disconnect;  // counters after, from 10 each
        int cw, cl, cd;
    };
    // A draw drops the oldest result and adds 3 at the end: "1111122223" becomes "1111222233",
    // with 4 wins, 4 losses and 2 draws. Shorter text is first filled with zeros in front, which
    // count as nothing, so "12" and a win end as "0000000121". Leaving early raises the disconnect
    // total and not the lose total, yet counts as a loss among the ten. A code of 7 pushes the
    // oldest out and adds nothing.
    const Case cases[] = {
        {"draw shifts in", "1111122223", RESULT_DRAW, "1111222233", 10, 10, 10, 4, 4, 2},
        {"recount only", "1111122223", RESULT_RECOUNT, "1111122223", 10, 10, 10, 5, 4, 1},
        {"win", "2222222222", RESULT_WIN, "2222222221", 11, 10, 10, 1, 9, 0},
        {"loss", "1111111111", RESULT_LOSS, "1111111112", 10, 11, 10, 9, 1, 0},
        {"left early counts as a loss", "1111111111", RESULT_LEFT_EARLY, "1111111114", 10, 10, 11,
         9, 1, 0},
        {"other code leaves the tenth place empty", "1111111111", 7, "111111111", 10, 10, 10, 9, 0,
         0},
        {"short text padded in front first", "12", RESULT_WIN, "0000000121", 11, 10, 10, 2, 1, 0},
        {"empty text padded", "", RESULT_DRAW, "0000000003", 10, 10, 10, 0, 0, 1},
        {"recount pads too", "3", RESULT_RECOUNT, "0000000003", 10, 10, 10, 0, 0, 1},
        {"nine after an empty place", "111111111", RESULT_LOSS, "1111111112", 10, 11, 10, 9, 1, 0},
    };
    for (const Case& c : cases) {
        ZorvikDB db;
        db.Record.winlose_10 = c.before;
        // All totals start at 10, so the checks show which one moved and that the other two did
        // not.
        db.Record.win = db.Record.lose = db.Record.disconnect = 10;
        UpdateLast10(db, c.result);
        EXPECT_EQ(db.Record.winlose_10, c.after) << c.name;
        EXPECT_EQ(db.Record.win, c.win) << c.name;
        EXPECT_EQ(db.Record.lose, c.lose) << c.name;
        EXPECT_EQ(db.Record.disconnect, c.disconnect) << c.name;
        EXPECT_EQ(db.CurrWIN, c.cw) << c.name;
        EXPECT_EQ(db.CurrLOSE, c.cl) << c.name;
        EXPECT_EQ(db.CurrDRAW, c.cd) << c.name;
    }
    ZorvikDB full;
    full.Record.winlose_10 = "1111111111";
    // The total stops at INT_MAX, as one more would be signed overflow.
    full.Record.win = INT_MAX;
    UpdateLast10(full, RESULT_WIN);
    EXPECT_EQ(full.Record.win, INT_MAX);
}

TEST(ZorvikDB, GenderOfFace) {
    for (int face : {6, 7, 8, 9, 10, 13, 14, 17, 18}) EXPECT_EQ(GenderOfFace(face), 1) << face;
    // Faces outside 1 to 18 give 0 as well, so callers can pass kNoFace or a raw number without a
    // range check.
    for (int face : {1, 2, 3, 4, 5, 11, 12, 15, 16, 0, -1, 19, INT_MIN, INT_MAX}) {
        EXPECT_EQ(GenderOfFace(face), 0) << face;
    }
}

TEST(ZorvikDB, LeftEarlyPercent) {
    EXPECT_EQ(LeftEarlyPercent(0, 5), 0);
    // Games come first and early exits second: 4 x 100 / 21 = 19, rounded down. Zero or negative
    // input gives 0 and avoids the division, more exits than games are held to 100, and the
    // INT_MAX case needs a product wider than 32 bits.
    EXPECT_EQ(LeftEarlyPercent(21, 4), 19);
    EXPECT_EQ(LeftEarlyPercent(5, 7), 100);
    EXPECT_EQ(LeftEarlyPercent(INT_MAX, INT_MAX), 100);
    EXPECT_EQ(LeftEarlyPercent(-3, 2), 0);
    EXPECT_EQ(LeftEarlyPercent(10, -2), 0);
}

TEST(ZorvikDB, RankIconOfTheGuild) {
    const std::array<int, 4> ranks{5, 7, 5, 9};
    EXPECT_EQ(RankIconOf(9, ranks), 3);          // fallen hero
    EXPECT_EQ(RankIconOf(5, ranks), 0);          // champion and third: the first in order
    EXPECT_EQ(RankIconOf(8, ranks), -1);         // ranks nowhere
    // A guild number of 0 must be turned away before the search, since it would match the first
    // empty place and give icon 0.
    EXPECT_EQ(RankIconOf(0, {0, 0, 0, 0}), -1);  // no guild, though the ranking is empty
}
