/*
 * Checks who is at the table. The player list, join and leave lines are first read into plain
 * values, and the Apply functions then carry these into two shared stores, a TableIdentity and a
 * PlayerRecords. The first holds names, roles and the count per role, the second records and
 * medals, looked up by uid. A role change must update the role and the counts together, or the
 * counts drift. Further tests cover panel placement, notice texts and the chief check.
 */
#include <gtest/gtest.h>

#include <string>

#include "read_line.h"
#include "session/player_roster.h"
#include "session/protocol_line.h"

using namespace session;

namespace {

struct Roster : ::testing::Test {
    TableIdentity table;
    PlayerRecords records;

    void SetUp() override { table.m_szSelfID = "me"; }

    void Join(const std::string& line) {
        const auto join = ReadPlayerJoin(Read(line));
        // In a helper, a failed ASSERT leaves only Join itself: the empty optional below is not
        // read, but the calling test goes on.
        ASSERT_TRUE(join.has_value()) << line;
        ApplyPlayerJoin(table, records, *join);
    }
    std::array<int, kRoleCount> Counts() const { return table.m_RoleCount; }
};

}  // namespace

TEST_F(Roster, PlayerListGivesRolesInOrderAndMarksComputers) {
    // The three counts hand out the roles in order, so the first pair is seated, the second is a
    // viewer and the third a computer.
    ApplyPlayerList(table, records, ReadPlayerList(Read("150 1 1 1 a A v V c C")));
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{1, 1, 1, 0}));
    EXPECT_EQ(table.m_IDToRole.at("a"), ROLE_SEATED);
    EXPECT_EQ(table.m_IDToRole.at("v"), ROLE_VIEWER);
    EXPECT_EQ(table.m_IDToRole.at("c"), ROLE_COMPUTER);
    EXPECT_EQ(table.m_IDToName.at("c"), "C");
    EXPECT_FALSE(FindRecord(records, "a")->fBasic);
    // The list itself sets both marks for a computer, while a seated player starts without them.
    EXPECT_TRUE(FindRecord(records, "c")->fBasic);
    EXPECT_TRUE(FindRecord(records, "c")->fRecord);
    EXPECT_TRUE(FindMedals(records, "c")->fComputer);
}

TEST(RosterRead, PlayerListCountsAreClampedToThePairsPresent) {
    struct Case {
        const char* line;
        std::array<int, 3> counts;
        std::size_t entries;
    };
    // Each count takes from the pairs that the counts before it left over. With 1 5 5 and three
    // pairs, one is seated, the viewers' 5 is cut to 2 and nothing is left for computers. A -1
    // counts as 0, so both pairs of that line become viewers.
    const Case cases[] = {
        {"150 1 1 1 a A v V c C", {1, 1, 1}, 3},
        {"150 4 0 0 a A b B", {2, 0, 0}, 2},
        {"150 1 5 5 a A v V c C", {1, 2, 0}, 3},
        {"150 -1 2 0 a A b B", {0, 2, 0}, 2},
        {"150 1 1 1 a A v", {1, 0, 0}, 1},  // a name-less uid is no pair
        {"150 3", {0, 0, 0}, 0},
        {"150", {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const PlayerListRead list = ReadPlayerList(Read(c.line));
        EXPECT_EQ(list.counts, c.counts) << c.line;
        EXPECT_EQ(list.entries.size(), c.entries) << c.line;
    }
    const PlayerListRead list = ReadPlayerList(Read("150 1 1 0 a A v V"));
    EXPECT_EQ(list.entries[1].uid, "v");
    EXPECT_EQ(list.entries[1].name, "V");
    EXPECT_EQ(list.entries[1].role, ROLE_VIEWER);
}

TEST(RosterRead, JoinNeedsThreeFieldsAndARole) {
    EXPECT_TRUE(ReadPlayerJoin(Read("151 u N 0")).has_value());
    // Role 3 is the highest accepted. 4 and -1 give no value at all, so a join line cannot carry a
    // role outside the counts.
    EXPECT_EQ(ReadPlayerJoin(Read("151 u N 3"))->role, ROLE_GM);
    EXPECT_FALSE(ReadPlayerJoin(Read("151 u N 4")).has_value());
    EXPECT_FALSE(ReadPlayerJoin(Read("151 u N -1")).has_value());
    EXPECT_FALSE(ReadPlayerJoin(Read("151 u N")).has_value());
    EXPECT_FALSE(ReadPlayerLeave(Read("152")).has_value());
    // The flag may be missing and then reads as false; the uid may not.
    EXPECT_FALSE(ReadPlayerLeave(Read("152 u"))->botactive);
    EXPECT_TRUE(ReadPlayerLeave(Read("152 u 1"))->botactive);
}

TEST_F(Roster, AKnownUidsJoinLeavesItsOldRoleFirst) {
    Join("151 u N 1");
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{0, 1, 0, 0}));
    // The old role is taken off and the new one added: viewers go from 1 to 0, seated from 0 to 1.
    // The repeated join below takes one off and adds it again, so seated stays at 1.
    Join("151 u N 0");  // the viewer sits down
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{1, 0, 0, 0}));
    Join("151 u N 0");  // the same join again
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{1, 0, 0, 0}));
    Join("151 g G 3");
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{1, 0, 0, 1}));
    // A join for my own uid is not applied: the call returns false and stores no name.
    EXPECT_FALSE(ApplyPlayerJoin(table, records, {"me", "Me", ROLE_SEATED}));
    EXPECT_EQ(table.m_IDToName.count("me"), 0u);
}

TEST_F(Roster, JoinMakesANewRecordAndReadsTheRogueList) {
    table.m_RogueSet.insert("bad");
    Join("151 u N 0");
    FindRecord(records, "u")->Record.money = 5;
    table.m_IDToGender["u"] = 1;
    Join("151 u N 0");
    EXPECT_EQ(FindRecord(records, "u")->Record.money, 0);
    EXPECT_EQ(table.m_IDToGender.at("u"), 0);
    EXPECT_FALSE(table.m_IDToIgnore.at("u"));
    Join("151 bad B 0");
    EXPECT_TRUE(table.m_IDToIgnore.at("bad"));
}

TEST_F(Roster, LeaveWithAndWithoutATakeover) {
    Join("151 a A 0");
    Join("151 b B 0");
    FindRecord(records, "a")->BasicRecord.face = 7;
    FindRecord(records, "a")->Record.money = 90;

    // With a takeover the uid stays under a new role: seated falls from 2 to 1 and computers rise
    // to 1. The return value is the role held before the call. The face is reset, but the money of
    // 90 is kept.
    EXPECT_EQ(ApplyPlayerLeave(table, records, {"a", true}), ROLE_SEATED);
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{1, 0, 1, 0}));
    EXPECT_EQ(table.m_IDToRole.at("a"), ROLE_COMPUTER);
    ASSERT_NE(FindRecord(records, "a"), nullptr);
    EXPECT_EQ(FindRecord(records, "a")->BasicRecord.face, kNoFace);
    EXPECT_EQ(FindRecord(records, "a")->Record.money, 90);

    EXPECT_EQ(ApplyPlayerLeave(table, records, {"b", false}), ROLE_SEATED);
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{0, 0, 1, 0}));
    EXPECT_EQ(FindRecord(records, "b"), nullptr);
    EXPECT_EQ(table.m_IDToName.count("b"), 0u);
    EXPECT_EQ(table.m_IDToRole.count("b"), 0u);

    // b is already gone, so a second leave returns no role and must not take another one off the
    // counts.
    EXPECT_FALSE(ApplyPlayerLeave(table, records, {"b", false}).has_value());
    EXPECT_FALSE(ApplyPlayerLeave(table, records, {"nobody", true}).has_value());
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{0, 0, 1, 0}));
    EXPECT_EQ(table.m_IDToName.count("nobody"), 0u);
}

TEST_F(Roster, CountsNeverGoBelowZero) {
    table.m_IDToName["x"] = "X";
    // The role is set here without its count, so the leave would take 0 down to -1 if there were
    // no floor.
    table.m_IDToRole["x"] = ROLE_VIEWER;
    ApplyPlayerLeave(table, records, {"x", false});
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{0, 0, 0, 0}));
    AddRoleCount(table.m_RoleCount, 7);
    RemoveRoleCount(table.m_RoleCount, -1);
    EXPECT_EQ(Counts(), (std::array<int, kRoleCount>{0, 0, 0, 0}));
}

TEST_F(Roster, LookupsNeverMakeRecords) {
    EXPECT_EQ(FindRecord(records, "u"), nullptr);
    EXPECT_EQ(FindMedals(records, "u"), nullptr);
    // Marking an unknown uid makes no entry and leaves nothing behind, so a record must exist
    // before the mark can take hold.
    MarkComputer(records, "u");
    EXPECT_TRUE(records.m_IDToZorvikDB.empty());
    EXPECT_TRUE(records.m_IDToMedal.empty());
}

TEST_F(Roster, CountSeatedGamersNeedsBothMarksAndRoleZero) {
    ApplyPlayerList(table, records, ReadPlayerList(Read("150 3 1 1 a A b B me M v V c C")));
    EXPECT_EQ(CountSeatedGamers(table, records), 0);  // the computer is role 2
    // v gets both marks as well but is a viewer, and me has only one so far, so a and b make 2.
    for (const char* uid : {"a", "b", "v"}) {
        FindRecord(records, uid)->fBasic = true;
        FindRecord(records, uid)->fRecord = true;
    }
    FindRecord(records, "me")->fBasic = true;
    EXPECT_EQ(CountSeatedGamers(table, records), 2);
    FindRecord(records, "me")->fRecord = true;
    EXPECT_EQ(CountSeatedGamers(table, records), 3);
    // The takeover gives a the computer role, so it drops out of the 3 although its record stays.
    ApplyPlayerLeave(table, records, {"a", true});
    EXPECT_EQ(CountSeatedGamers(table, records), 2);
}

TEST(RosterPanels, PlacementBeforeTheSeats) {
    using Panels = std::array<std::string_view, kSeatCount>;
    struct Case {
        const char* name;
        const char* uid;
        Panels panels;
        int pos;
    };
    // The panels run from the bottom: index 0 bottom, 1 right, 2 top, 3 left. The view uid goes to
    // the bottom even when panel 1 shows it. For others, a panel already showing the uid comes
    // before a free one, and the search for a free one skips index 0, so two empty panels at 0 and
    // 1 give the right one.
    const Case cases[] = {
        {"the view uid goes to the bottom", "me", {"", "me", "", ""}, POS_BOTTOM},
        {"a panel already showing it", "b", {"me", "a", "", "b"}, POS_LEFT},
        {"else the first free one", "c", {"me", "a", "", "b"}, POS_TOP},
        {"free panels after a shown one", "c", {"", "", "a", ""}, POS_RIGHT},
        {"none free", "d", {"me", "a", "b", "c"}, kNoPos},
        {"the bottom panel is never free for others", "d", {"", "a", "b", "c"}, kNoPos},
    };
    for (const Case& c : cases) EXPECT_EQ(PanelPosFor(c.uid, "me", c.panels), c.pos) << c.name;
}

TEST(RosterNotices, Texts) {
    // An empty text stands for no notice. It is the answer for a game master, and for a join or
    // leave with true as the last argument.
    EXPECT_EQ(JoinNotice("阿明", ROLE_SEATED, false), "阿明 加入。");
    EXPECT_EQ(JoinNotice("阿明", ROLE_VIEWER, false), "阿明 加入觀局。");
    EXPECT_EQ(JoinNotice("阿明", ROLE_COMPUTER, false), "阿明 加入。");
    EXPECT_EQ(JoinNotice("阿明", ROLE_GM, false), "");
    EXPECT_EQ(JoinNotice("阿明", ROLE_SEATED, true), "");
    EXPECT_EQ(RejoinNotice("阿明", ROLE_SEATED, false), "阿明 重新加入。");
    EXPECT_EQ(RejoinNotice("阿明", ROLE_VIEWER, false), "阿明 加入觀局。");
    EXPECT_EQ(RejoinNotice("阿明", ROLE_GM, false), "");
    EXPECT_EQ(LeaveNotice("阿明", false), "阿明 離開。");
    EXPECT_EQ(LeaveNotice("阿明", true), "");
}

TEST(RosterChief, AnUnknownUidIsNobodysChief) {
    TableIdentity table;
    // Two empty uids compare equal, so a bare comparison would make me chief before either uid is
    // known.
    EXPECT_FALSE(IAmChief(table));  // both empty before the session and SC_CHIEF
    table.m_szChielfID = "boss";
    EXPECT_FALSE(IAmChief(table));
    table.m_szSelfID = "boss";
    EXPECT_TRUE(IAmChief(table));
    table.m_szSelfID = "Boss";  // byte-wise
    EXPECT_FALSE(IAmChief(table));
}
