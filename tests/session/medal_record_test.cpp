/*
 * Checks the medal list of one player: reading it from a line, and adding the mark 9999 that a
 * player's record can earn. Record and medals can arrive in either order, so both functions work
 * on the same MedalRecord and must keep what the other put there. The ids are sorted behind the
 * mark, and count follows the ids held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "read_line.h"
#include "session/medal_record.h"
#include "session/protocol_line.h"

using namespace session;

namespace {

ZorvikDB RecordOf(int games, int left_early) {
    ZorvikDB db;
    db.Record.games = games;
    db.Record.disconnect = left_early;
    return db;
}

}  // namespace

TEST(MedalRecord, Mark9999FollowsGamesAndTheLeftEarlyShare) {
    struct Case {
        int games, left_early;
        bool earns;
    };
    // Both limits must be passed, more than 20 games and a share above 15. 4 of 20 is a share of
    // 20 %, yet it fails on the games.
    const Case cases[] = {
        {21, 4, true},     // 400 / 21 = 19
        {20, 4, false},    // not above 20 games
        {100, 16, true},   // 16 %
        {100, 15, false},  // exactly 15 % is not above
        {0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EarnsMark9999(RecordOf(c.games, c.left_early)), c.earns)
            << c.games << "/" << c.left_early;
    }
}

TEST(MedalRecord, Mark9999GoesInFrontOnceAndStaysWhenMedalsFollow) {
    MedalRecord medals;
    ReadUserMedal(Read("160 u1 0 2 30 10"), medals);
    EXPECT_EQ(medals.ids, (std::vector<int>{10, 30}));

    const ZorvikDB earns = RecordOf(21, 4);
    // The return value tells whether the mark was added now, so it is false for a repeat as well
    // as for a record that does not earn it.
    EXPECT_TRUE(ApplyMark9999(earns, medals));
    EXPECT_EQ(medals.ids, (std::vector<int>{9999, 10, 30}));
    EXPECT_EQ(medals.count, 3);

    // The record again (SC_USERRECORD_RE after SC_USERRECORD): still once.
    EXPECT_FALSE(ApplyMark9999(earns, medals));
    EXPECT_EQ(medals.ids, (std::vector<int>{9999, 10, 30}));

    // Medals after the record: sorted behind the mark; a 9999 of the list is not doubled.
    ReadUserMedal(Read("160 u1 0 4 50 9999 5 20"), medals);
    EXPECT_EQ(medals.ids, (std::vector<int>{9999, 5, 20, 50}));
    EXPECT_EQ(medals.count, 4);
    EXPECT_TRUE(medals.fReceived);

    MedalRecord none;
    EXPECT_FALSE(ApplyMark9999(RecordOf(20, 4), none));
    EXPECT_TRUE(none.ids.empty());
    EXPECT_EQ(none.count, 0);
}

TEST(MedalRecord, CountIsClampedToTheIdsPresent) {
    struct Case {
        const char* line;
        std::vector<int> ids;
    };
    // A count of 5 is cut to the two ids present, -2 gives none, and 1 takes the 7 and leaves the
    // 8.
    const Case cases[] = {
        {"160 u1 0 5 3 1", {1, 3}}, {"160 u1 0 -2 3 1", {}}, {"160 u1 0", {}},
        {"160 u1 0 1 7 8", {7}},    {"160 u1 0 0", {}},
    };
    for (const Case& c : cases) {
        MedalRecord medals;
        // An old ordinary id must vanish, as a read replaces the list; the mark 9999 in the test
        // above is what survives one.
        medals.ids = {99};
        ReadUserMedal(Read(c.line), medals);
        EXPECT_EQ(medals.ids, c.ids) << c.line;
        EXPECT_EQ(medals.count, static_cast<int>(c.ids.size())) << c.line;
    }
}
