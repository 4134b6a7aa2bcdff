// A game's scores and result against the scripted game server, through the real stand-in
// session library: two hands scored (one display ended by its button, one by its
// countdown), a score restored mid-display, then the result and the player's continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frame_test_support.h"
#include "real_session.h"
#include "scripted_game_server.h"
#include "shell/frame_timers.h"

namespace {

class FrameScoresServerTest : public RealSessionTest<> {
  protected:
    void SetUp() override {
        RealSessionTest::SetUp();
        more_options = [this](shell::FrameOptions& f) {
            f.action_effect = [this](int effect, int pos, int, int) {
                effects.push_back({effect, pos});
            };
        };
    }
    // Lets `ms` of virtual time pass in half seconds, handling what falls due.
    void Pass(std::uint32_t ms) {
        for (std::uint32_t t = 0; t < ms; t += 500) {
            backend.Advance(500);
            while (app->loop().DispatchOne()) {
            }
        }
    }

    std::vector<std::pair<int, int>> effects;
};

TEST_F(FrameScoresServerTest, TwoHandsARestoredScoreAndTheResultThenContinue) {
    JoinTable()
        .Send("172 cpu_w 5 alice 6 cpu_e 7 cpu_n 8")  // I sit at seat 1
        // I won the first hand; the bonus is mine.
        .Send("188 5 0 3 6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1.5 -20 0 60 3 -20 0 -20 0 0 0 0 1 1 9 1")
        .Await("128")
        .Send("188 0 5 3 6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 60 0 -20 0 -20 0 -20 0 0 0 0 0 0 0 -1")
        .Await("128")
        .Send("231 0 5 3 6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1.5 60 0 -20 0 -20 0 -20 0 0 0 0 0 0 0 10")
        .Send("189 0 40 40 -40 -40 1 1 2 2 40 40 -40 -40")
        .Await("129");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));

    // The first hand: booked at once, the effect at my own position, shown 3 s later.
    ASSERT_TRUE(PumpUntil([&] { return frame()->new_score_dlg() != nullptr; }));
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{-20, 60, -20, -20}));
    EXPECT_EQ(frame()->player_records().m_IDToZorvikDB.at("alice").Record.money, 60);
    EXPECT_EQ(effects, (std::vector<std::pair<int, int>>{{10, 0}}));
    EXPECT_TRUE(frame()->new_score_dlg()->BonusBack().IsVisible());
    EXPECT_TRUE(frame()->new_score_dlg()->IsHidden());
    Pass(3000);
    EXPECT_FALSE(frame()->new_score_dlg()->IsHidden());
    frame()->OnLButtonUp(NewScoreDlg::kCloseId);
    ASSERT_TRUE(PumpUntil([&] { return ServerCount("128") == 1; }));

    // The second hand (seat 0 won, drawn on my left): its display ends by the countdown.
    ASSERT_TRUE(PumpUntil([&] { return effects.size() == 2; }));
    EXPECT_EQ(effects.back(), (std::pair<int, int>{10, 3}));
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{40, 40, -40, -40}));
    Pass(3000 + 29500);
    EXPECT_EQ(ServerCount("128"), 1);
    Pass(1000);
    ASSERT_TRUE(PumpUntil([&] { return ServerCount("128") == 2; }));

    // Restored with ten seconds gone: shown at once from 19; then the result ends it.
    ASSERT_TRUE(PumpUntil([&] { return frame()->result_dlg() != nullptr; }));
    EXPECT_EQ(frame()->new_score_dlg(), nullptr);
    EXPECT_EQ(frame()->player_records().m_IDToZorvikDB.at("alice").Record.games, 1);
    EXPECT_EQ(frame()->player_records().m_IDToZorvikDB.at("alice").CurrWIN, 1);
    EXPECT_TRUE(frame()->result_dlg()->ContinueButton().IsEnabled());
    EXPECT_EQ(frame()->result_dlg()->MoneyLabel(1).GetText(), "40");
    frame()->OnLButtonUp(ResultDlg::kContinueId);
    EXPECT_TRUE(server.WaitForScriptEnd());
    EXPECT_EQ(ServerCount("128"), 2);
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{}));
    EXPECT_TRUE(backend.boxes().empty());
}

}  // namespace
