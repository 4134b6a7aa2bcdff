// The main road of a hand against the scripted game server, through the real stand-in
// session library: the join, the deal, my first lead, other seats' plays and passes, a
// refused lower play, my pass, and the automatic pass when nothing beats the table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <thread>

#include "frame_test_support.h"
#include "real_session.h"
#include "scripted_game_server.h"
#include "shell/frame_timers.h"

namespace {

const std::vector<int> kSortedHand = {1, 2, 18, 3, 19, 35, 20, 36, 52, 37, 53, 54, 13};

class FrameRoadTest : public RealSessionTest<> {
  protected:
    const session::TrickState& trick() { return frame()->road().m_Trick; }
    bool MyTurnAgainst(const std::vector<int>& table) {
        return trick().m_bMyTurn && trick().m_LastDrop.GetCards() == table;
    }
};

TEST_F(FrameRoadTest, AHandIsPlayedAgainstTheServerFromTheDealToTheAutomaticPass) {
    JoinTable()
        .Send("172 cpu_w 5 alice 6 cpu_e 7 cpu_n 8")  // I sit at seat 1
        .Send("170 12")
        .Send("174 0 54 1 13 2 3 18 19 20 35 36 37 52 53")
        .Await("121 1")
        .Send("175 1 0 0")
        .Await("125 1 1 1")
        .Send("179 1 1 1 12 -1")
        .Send("175 2 2 1")
        .Send("179 2 1 20 12 -1")
        .Send("178 3 1")
        .Send("178 0 2")
        .Send("175 1 2 0")
        .Await("124 1 0")
        .Send("178 1 3")
        .Send("175 2 6 1")
        .Send("179 2 1 61 11 -1")
        .Send("178 3 1")
        .Send("178 0 2")
        .Send("175 1 2 0")
        .Await("124 1 1");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));

    // Joined, seated and dealt: the hand sorted, the deal's end reported from my seat.
    ASSERT_TRUE(PumpUntil([&] { return ServerHas("121 1"); }));
    EXPECT_TRUE(ServerHas("134 0"));
    EXPECT_EQ(frame()->table().m_SelfSeat, 1);
    EXPECT_EQ(frame()->table().m_SeatToPos, (std::array<int, 4>{3, 0, 1, 2}));
    EXPECT_EQ(frame()->HandCards(), kSortedHand);
    ASSERT_NE(frame()->self_cards(), nullptr);
    EXPECT_EQ(frame()->self_cards()->m_Cards, kSortedHand);

    // My first lead: only a play holding code 1 passes the check; no pass.
    ASSERT_TRUE(PumpUntil([&] { return trick().m_bMyTurn; }));
    EXPECT_FALSE(frame()->road().m_Buttons.pass_enabled);
    // The bar shows it: each button with its own picture (play 40 high, pass 34).
    TurnButtonBar* bar = frame()->turn_bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Drop().FrameHeight(), 40);
    EXPECT_EQ(bar->Pass().FrameHeight(), 34);
    EXPECT_FALSE(TurnButtonBar::Usable(bar->Pass()));
    EXPECT_FALSE(TurnButtonBar::Usable(bar->Drop()));
    frame()->SelectHandCards({2});
    EXPECT_FALSE(frame()->road().m_Buttons.play_enabled);
    frame()->SelectHandCards({1});
    EXPECT_TRUE(frame()->road().m_Buttons.play_enabled);
    EXPECT_TRUE(TurnButtonBar::Usable(bar->Drop()));
    EXPECT_TRUE(TurnButtonBar::Usable(bar->Refresh()));
    frame()->OnLButtonUp(413);  // clear the selection
    EXPECT_TRUE(frame()->SelectedHandCards().empty());
    EXPECT_FALSE(TurnButtonBar::Usable(bar->Drop()));
    EXPECT_FALSE(TurnButtonBar::Usable(bar->Refresh()));
    frame()->OnLButtonDB(200);  // a double click on the 3 of the lowest suit plays it
    EXPECT_EQ(frame()->HandCards().size(), 13u);  // not before the server's report
    ASSERT_TRUE(PumpUntil([&] { return ServerHas("125 1 1 1"); }));

    // Seat 2 plays a 6, the others pass; the piles and hands follow.
    ASSERT_TRUE(PumpUntil([&] { return MyTurnAgainst({20}); }));
    EXPECT_EQ(frame()->HandCards().size(), 12u);
    ASSERT_NE(frame()->drop_cards(1), nullptr);
    EXPECT_EQ(frame()->drop_cards(1)->Cards(), std::vector<int>{20});  // seat 2 on the right
    ASSERT_NE(frame()->other_cards(1), nullptr);
    EXPECT_EQ(frame()->other_cards(1)->GetCount(), 12);
    EXPECT_TRUE(frame()->road().m_Buttons.pass_enabled);
    frame()->SelectHandCards({19});  // a 5 is lower
    EXPECT_FALSE(frame()->road().m_Buttons.play_enabled);
    frame()->OnLButtonUp(410);
    frame()->OnRButtonRelease();  // the right button passes
    ASSERT_TRUE(PumpUntil([&] { return ServerHas("124 1 0"); }));
    EXPECT_FALSE(ServerHas("125 1 1 19"));

    // Nothing beats the highest 2: the pass goes out by itself 3.5 s into the turn.
    ASSERT_TRUE(PumpUntil([&] { return MyTurnAgainst({61}); }));
    EXPECT_TRUE(frame()->timers().IsRunning(shell::TIMER_ATOPASS));
    EXPECT_FALSE(ServerHas("124 1 1"));
    backend.Advance(3500);
    ASSERT_TRUE(PumpUntil([&] { return ServerHas("124 1 1"); }));
    EXPECT_TRUE(server.WaitForScriptEnd());
    EXPECT_TRUE(backend.boxes().empty());
}

}  // namespace
