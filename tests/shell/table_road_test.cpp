// The table's main road in the frame: server lines handed to SessionEvent one by one, the
// own moves through the actions, and every line the frame sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_test_support.h"
#include "session/drop_check.h"
#include "shell/frame_timers.h"

namespace {

// My thirteen cards, in the deal's order (not sorted).
constexpr char kDeal[] = "174 0 54 1 13 2 3 18 19 20 35 36 37 52 53";
// The same by rank, then suit.
const std::vector<int> kSortedHand = {1, 2, 18, 3, 19, 35, 20, 36, 52, 37, 53, 54, 13};

class TableRoadTest : public FrameFixture {
  protected:
    // The frame exists; the start-up chain is not run (no session, no panels).
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_TRUE(Start(kJoin));
        ASSERT_NE(frame(), nullptr);
    }

    // Joined, seated at seat 0 against three others, dealt kDeal.
    void DealToMe(const std::string& rules = "142 0 0 0 0 0 0 0 0 0") {
        Line("155 0 0");
        Line("141 0 100 1 15 0 1 8 10 13 Table room 0");
        Line(rules);
        Line("146");
        Line("172 me 5 cpu_e 6 cpu_n 7 cpu_w 8");
        Line(kDeal);
    }

    const shell::TableRoad& road() { return frame()->road(); }
    const session::TrickState& trick() { return frame()->road().m_Trick; }
    bool PlayEnabled() { return road().m_Buttons.play_enabled; }
    bool PassEnabled() { return road().m_Buttons.pass_enabled; }
    bool AutoPassArmed() { return app->loop().HasTimer(shell::TIMER_ATOPASS); }
};

TEST_F(TableRoadTest, GatedKindsWaitForThePlayerTypeThatOpensTheGate) {
    Line("174 0 1 2 3");
    EXPECT_TRUE(road().m_OwnHand.empty());
    EXPECT_TRUE(sent.empty());
    Line("155 0 0");
    EXPECT_TRUE(frame()->flags().m_fJoined.be_on());
    EXPECT_EQ(sent, std::vector<std::string>{"134 0"});
    Line("174 0 3 1 2");
    EXPECT_EQ(road().m_OwnHand, (std::vector<int>{1, 2, 3}));
}

TEST_F(TableRoadTest, TheDealShowsTheHandSortedAndReportsItsEnd) {
    DealToMe();
    EXPECT_EQ(road().m_OwnHand, kSortedHand);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], "121 0");
    EXPECT_TRUE(trick().m_bCheckClub3);
}

TEST_F(TableRoadTest, TheFirstLeadMustHoldTheLowestCardAndIsSentAscendingThenEchoed) {
    DealToMe();
    Line("175 0 0 3");
    EXPECT_TRUE(trick().m_bMyTurn);
    EXPECT_FALSE(PassEnabled());  // a leader cannot pass
    EXPECT_FALSE(PlayEnabled());  // nothing selected
    EXPECT_FALSE(AutoPassArmed());

    frame()->SelectHandCards({2});
    EXPECT_FALSE(PlayEnabled());
    frame()->SelectHandCards({18, 2});
    EXPECT_FALSE(PlayEnabled());
    frame()->SelectHandCards({1, 3, 19, 35});  // no combination
    EXPECT_FALSE(PlayEnabled());
    frame()->ActionDrop();
    EXPECT_EQ(sent.size(), 2u);  // refused: nothing sent

    frame()->SelectHandCards({35, 1, 19, 3, 2});  // not a combination of five either
    EXPECT_FALSE(PlayEnabled());
    frame()->SelectHandCards({19, 1, 35, 3});
    frame()->SelectHandCards({3, 1});  // not a pair
    EXPECT_FALSE(PlayEnabled());
    frame()->SelectHandCards({1});
    EXPECT_TRUE(PlayEnabled());
    frame()->ActionDrop();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], "125 0 1 1");
    EXPECT_FALSE(trick().m_bMyTurn);
    EXPECT_FALSE(PlayEnabled());
    // The hand changes on the server's report, not on the play.
    EXPECT_EQ(road().m_OwnHand.size(), 13u);
    frame()->ActionDrop();
    EXPECT_EQ(sent.size(), 3u);

    Line("179 0 1 1 12 -1");
    EXPECT_EQ(road().m_OwnHand.size(), 12u);
    EXPECT_EQ(road().m_OwnHand.front(), 2);
    EXPECT_EQ(trick().m_LastDrop.GetCards(), std::vector<int>{1});
    EXPECT_EQ(trick().m_LastDrop.GetOwner(), 0);
    EXPECT_FALSE(trick().m_bCheckClub3);
}

TEST_F(TableRoadTest, AFollowMatchesTheKindOnTheTableAndALeadGoesOutInAscendingCodes) {
    DealToMe();
    Line("175 0 0 3");
    frame()->SelectHandCards({1});
    frame()->ActionDrop();
    Line("179 0 1 1 12 -1");
    Line("175 1 2 0");
    Line("179 1 1 4 12 -1");
    Line("178 2 1");
    Line("178 3 2");
    Line("175 1 6 3");
    Line("179 1 1 17 11 -1");
    Line("178 2 1");
    Line("178 3 2");
    Line("175 0 2 3");
    frame()->SelectHandCards({18, 2});
    EXPECT_FALSE(PlayEnabled());  // a pair against a single
    frame()->SelectHandCards({18});
    EXPECT_TRUE(PlayEnabled());
    frame()->ActionDrop();
    EXPECT_EQ(sent.back(), "125 0 1 18");
    Line("179 0 1 18 11 -1");
    Line("178 1 1");
    Line("178 2 2");
    Line("178 3 3");
    Line("175 0 6 3");  // my new lead
    EXPECT_FALSE(PassEnabled());
    EXPECT_TRUE(trick().m_LastDrop.GetCards().empty());
    frame()->SelectHandCards({52, 36});
    ASSERT_TRUE(PlayEnabled());
    frame()->ActionDrop();
    EXPECT_EQ(sent.back(), "125 0 2 36 52");
}

TEST_F(TableRoadTest, OtherSeatsPlayAndPassAndALowerPlayIsRefused) {
    DealToMe();
    Line("175 1 0 0");  // seat 1 holds the lowest card
    EXPECT_FALSE(trick().m_bMyTurn);
    Line("179 1 1 1 12 -1");
    Line("175 2 2 1");
    Line("179 2 1 20 12 -1");  // a 6
    Line("178 3 1");
    EXPECT_EQ(trick().m_LastDrop.GetCards(), std::vector<int>{20});
    EXPECT_EQ(trick().m_LastDrop.GetOwner(), 2);

    Line("175 0 2 3");
    EXPECT_TRUE(PassEnabled());
    EXPECT_FALSE(AutoPassArmed());   // something beats it
    frame()->SelectHandCards({19});  // a 5 of a higher suit is still a 5
    EXPECT_FALSE(PlayEnabled());
    frame()->SelectHandCards({36});  // a 6 of a higher suit beats the 6 of suit 1
    EXPECT_TRUE(PlayEnabled());
    frame()->SelectHandCards({2});
    EXPECT_FALSE(PlayEnabled());
    frame()->ActionDrop();
    EXPECT_EQ(sent.size(), 2u);
    frame()->ActionPass(0);
    EXPECT_EQ(sent.back(), "124 0 0");
    Line("178 0 1");
    EXPECT_FALSE(trick().m_bActed);
    EXPECT_EQ(road().m_OwnHand.size(), 13u);
}

TEST_F(TableRoadTest, NothingBeatsTheTableSoTheAutomaticPassFollows) {
    DealToMe();
    Line("175 1 0 0");
    Line("179 1 1 1 12 -1");
    Line("175 2 2 1");
    Line("179 2 1 61 12 -1");  // the highest 2
    Line("178 3 1");
    Line("175 0 2 3");
    EXPECT_TRUE(PassEnabled());
    EXPECT_EQ(road().m_EnableFlag, 0);
    ASSERT_TRUE(AutoPassArmed());
    frame()->OnTimer(shell::TIMER_ATOPASS);
    EXPECT_EQ(sent.back(), "124 0 1");
    EXPECT_FALSE(AutoPassArmed());
    EXPECT_FALSE(trick().m_bMyTurn);
    // A late second tick does nothing.
    frame()->OnTimer(shell::TIMER_ATOPASS);
    EXPECT_EQ(sent.size(), 3u);
}

struct GuardCase {
    const char* rules;
    bool low_single_playable;
    bool pass_enabled;
};

class GuardRuleTest : public TableRoadTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardRuleTest, TheNextPlayersLastCardIsGuardedByTheHouseRule) {
    DealToMe(GetParam().rules);
    // Seat 1 (after me) is down to its last card; I am named to guard it.
    Line("175 1 0 0");
    Line("179 1 1 1 1 0");
    EXPECT_TRUE(trick().m_bCareLastCard);
    EXPECT_EQ(trick().m_CareSeat, 1);
    Line("178 2 1");
    Line("178 3 2");
    Line("175 0 2 3");
    frame()->SelectHandCards({2});
    EXPECT_EQ(PlayEnabled(), GetParam().low_single_playable);
    EXPECT_EQ(PassEnabled(), GetParam().pass_enabled);
    frame()->SelectHandCards({13});  // my highest single
    EXPECT_TRUE(PlayEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothSettings, GuardRuleTest,
                         ::testing::Values(GuardCase{"142 0 0 0 0 0 0 0 0 0", true, true},
                                           GuardCase{"142 0 1 0 0 0 0 0 0 0", false, false}));

TEST_F(TableRoadTest, BadSeatsAndCardsFromTheWireChangeNothing) {
    DealToMe();
    Line("175 7 0 0");
    EXPECT_FALSE(trick().m_bMyTurn);
    Line("179 9 1 1 12 -1");
    Line("179 0 1 99 12 -1");
    Line("178 -1 1");
    EXPECT_EQ(road().m_OwnHand, kSortedHand);
    EXPECT_TRUE(trick().m_LastDrop.GetCards().empty());
}

}  // namespace
