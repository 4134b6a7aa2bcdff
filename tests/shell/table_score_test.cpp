// The hand's score and the game's result at the table: server lines handed to SessionEvent,
// the frame's timers ticked on the virtual clock, the dialogs' buttons pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame_test_support.h"
#include "shell/frame_timers.h"

namespace {

// Seat 0 (me) won the hand; the others pay ten each; the bonus is seat 0's.
constexpr char kMoney[] =
    "188 0 3 5 7 0 1 0 0 0 0 0 0 0 0 0 0 0 0 1.5 30 2 -10 0 -10 0 -10 0 0 0 0 0 1 4 0";

// Puts me at seat 0 of a running public game against three computer players, so that a test can
// start with the score or result line.
class TableScoreTest : public FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_TRUE(Start(kJoin));
        ASSERT_NE(frame(), nullptr);
        // The session's start is not run here: my uid as it would give it.
        frame()->m_Table.m_szSelfID = "me";
        // The player type comes first because other kinds of line are dropped until it has opened
        // the gate. The roster (150) gives each uid its name and 172 gives each uid its seat; the
        // score dialogs need both.
        Line("155 0 0");
        Line("141 0 100 1 15 0 1 8 10 13 Table room 0");
        Line("142 0 0 0 0 0 0 0 0 0");
        Line("146");
        Line("150 1 0 3 me Me cpu_e East cpu_n North cpu_w West");
        Line("172 me 5 cpu_e 6 cpu_n 7 cpu_w 8");
        // The set-up lines make the frame send its own queries and reports; they are dropped so
        // that the tests see only what the score causes.
        sent.clear();
    }

    // "128" is the line that reports the end of the score display. The whole line must match, and
    // it is due once for each hand.
    long ScoreOvers() const { return std::count(sent.begin(), sent.end(), "128"); }
};

TEST_F(TableScoreTest, TheHandsScoreFillsBothDialogsAndShowsThemThreeSecondsLater) {
    Line(kMoney);
    const NewScoreDlg* big = frame()->new_score_dlg();
    const SmallScoreDlg* small = frame()->small_score_dlg();
    ASSERT_NE(big, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(BoxTexts().empty());
    // Both dialogs are filled as soon as the line arrives but stay hidden until TIMER_ENDHAND has
    // run.
    EXPECT_TRUE(big->IsHidden());
    EXPECT_TRUE(small->IsHidden());
    // The score line carries no names: they come from the roster by way of the seats, "East" for
    // cpu_e at seat 1.
    const std::string names[4] = {"Me", "East", "North", "West"};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(big->NameLabel(seat).GetText(), names[seat]) << seat;
        EXPECT_EQ(small->NameLabel(seat).GetText(), names[seat]) << seat;
    }
    EXPECT_EQ(frame()->money_totals()[0], 30);
    EXPECT_EQ(frame()->money_totals()[1], -10);
    EXPECT_TRUE(app->loop().HasTimer(shell::TIMER_ENDHAND));

    Run(3000, {shell::TIMER_ENDHAND});
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_ENDHAND));
    // The big one by the default setting.
    EXPECT_FALSE(frame()->new_score_dlg()->IsHidden());
    // Only one of the two filled dialogs is shown; the other stays loaded and hidden.
    EXPECT_TRUE(frame()->small_score_dlg()->IsHidden());
    // Over the table: drawn after every pile and hand.
    MyScreen* screen = frame()->screen();
    EXPECT_EQ(screen->IndexOfLayer(frame()->new_score_dlg()->Group()), screen->LayerCount() - 1);
    EXPECT_EQ(ScoreOvers(), 0);

    // Brackets the end of the display: nothing is sent after 29 seconds, and one line has gone out
    // by 30.5.
    Run(29000, {shell::TIMER_SCOREDLG});
    EXPECT_EQ(ScoreOvers(), 0);
    Run(1500, {shell::TIMER_SCOREDLG});
    EXPECT_EQ(ScoreOvers(), 1);
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_SCOREDLG));
    // The button after the countdown sends nothing more.
    frame()->OnLButtonUp(NewScoreDlg::kCloseId);
    // The countdown has already reported this hand, so a late press must not report it again.
    EXPECT_EQ(ScoreOvers(), 1);
}

TEST_F(TableScoreTest, TheButtonEndsTheDisplayWithOneScoreOverAndTheTimerSendsNoSecond) {
    Line(kMoney);
    Run(3000, {shell::TIMER_ENDHAND});
    // Closing by hand does the countdown's work early: one report, the big dialog hidden, the
    // small one released and the timer stopped.
    frame()->OnLButtonUp(NewScoreDlg::kCloseId);
    EXPECT_EQ(ScoreOvers(), 1);
    EXPECT_TRUE(frame()->new_score_dlg()->IsHidden());
    EXPECT_EQ(frame()->small_score_dlg(), nullptr);
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_SCOREDLG));
    // Neither the other dialog's button, whose dialog is gone by now, nor 40 more seconds may add
    // a second report.
    frame()->OnLButtonUp(SmallScoreDlg::kCloseId);
    Run(40000, {shell::TIMER_SCOREDLG});
    EXPECT_EQ(ScoreOvers(), 1);
    // The next hand's score waits for its own; its dialogs replace the old ones.
    Line(kMoney);
    EXPECT_EQ(frame()->router().IndexOfDlg(frame()->small_score_dlg()) >= 0, true);
    // The totals run on from hand to hand: 30 + 30 = 60.
    EXPECT_EQ(frame()->money_totals()[0], 60);
    Run(3000, {shell::TIMER_ENDHAND});
    frame()->OnLButtonUp(NewScoreDlg::kCloseId);
    // The once-only guard is per hand: the new score line has armed it again.
    EXPECT_EQ(ScoreOvers(), 2);
}

TEST_F(TableScoreTest, ARestoredScoreCountsDownFromTheSecondsLeft) {
    std::string line = kMoney;
    // Turns the normal score line into its restoring form by changing the kind, 188 to 231; the
    // other fields keep their places.
    line.replace(0, 3, "231");
    line.replace(line.size() - 1, 1, "10");  // ten seconds of the display are gone
    Line(line);
    ASSERT_NE(frame()->new_score_dlg(), nullptr);
    // With 10 seconds gone 19 are left. The dialog is shown at once, without the three seconds'
    // wait of a fresh score.
    EXPECT_EQ(frame()->new_score_dlg()->GetCountDown(), 19);
    EXPECT_FALSE(frame()->new_score_dlg()->IsHidden());
    EXPECT_TRUE(app->loop().HasTimer(shell::TIMER_SCOREDLG));
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_ENDHAND));
    Run(20000, {shell::TIMER_SCOREDLG});
    EXPECT_EQ(ScoreOvers(), 1);
}

TEST_F(TableScoreTest, ARestoredScoreWhoseDisplayIsOverSendsItsScoreOverAtTheFirstTick) {
    std::string line = kMoney;
    line.replace(0, 3, "231");
    line.replace(line.size() - 1, 1, "40");
    Line(line);
    // 40 seconds gone is more than the display lasts; the countdown stops at 0 instead of going
    // negative.
    EXPECT_EQ(frame()->new_score_dlg()->GetCountDown(), 0);
    Run(500, {shell::TIMER_SCOREDLG});
    EXPECT_EQ(ScoreOvers(), 1);
}

TEST_F(TableScoreTest, AScoreDialogThatCannotBeLoadedIsReportedAndTheDisplayStillEnds) {
    // The dialog's script is read when the score line arrives, so it has to be removed before that
    // line.
    std::filesystem::remove(game + "/resource/new_score.scp");
    Line(kMoney);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"load new scoredlg fail!!"});
    ASSERT_NE(frame()->small_score_dlg(), nullptr);
    EXPECT_EQ(frame()->small_score_dlg()->NameLabel(1).GetText(), "East");
    // The report must not depend on the big dialog: the server still gets its one line when only
    // the small one could be loaded.
    Run(3000, {shell::TIMER_ENDHAND});
    Run(31000, {shell::TIMER_SCOREDLG});
    EXPECT_EQ(ScoreOvers(), 1);
}

TEST_F(TableScoreTest, TheResultShowsWithContinueForASeatedGamerAndContinueSendsItsLines) {
    Line(kMoney);
    // The result comes while TIMER_ENDHAND is still pending. It must release both score dialogs
    // and stop that timer, or the score would come up over the result.
    Line("189 1 30 -10 -10 -10 1 2 2 2");
    EXPECT_EQ(frame()->new_score_dlg(), nullptr);
    EXPECT_EQ(frame()->small_score_dlg(), nullptr);
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_ENDHAND));
    const ResultDlg* result = frame()->result_dlg();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_FALSE(result->IsHidden());
    EXPECT_TRUE(result->ContinueButton().IsEnabled());
    EXPECT_EQ(result->NameLabel(0).GetText(), "Me");
    EXPECT_TRUE(app->loop().HasTimer(shell::TIMER_RESULTDLG));
    EXPECT_TRUE(frame()->flags().m_fBetweenGames.be_on());
    // Leaves only the lines that the continue button causes.
    sent.clear();
    frame()->OnLButtonUp(ResultDlg::kContinueId);
    EXPECT_EQ(frame()->result_dlg(), nullptr);
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_RESULTDLG));
    ASSERT_EQ(sent.size(), 2u) << (sent.empty() ? "" : sent[0]);
    // Only the beginning is checked, the kind and my uid; rfind from position 0 gives 0 just when
    // the line starts with that text.
    EXPECT_EQ(sent[0].rfind("206 me ", 0), 0u) << sent[0];
    EXPECT_EQ(sent[1], "129");
    // Continuing starts a new game, so the 30 from the last hand is cleared.
    EXPECT_EQ(frame()->money_totals()[0], 0);
}

TEST_F(TableScoreTest, AResultLeftAloneClosesAGamersWindow) {
    // No score line comes first: the result has to work without any score dialogs to release.
    Line("189 1 30 -10 -10 -10 1 2 2 2");
    Run(11000, {shell::TIMER_RESULTDLG});
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_RESULTDLG));
    // Without a press the timer runs out within 11 seconds, and the frame is no longer in a game.
    EXPECT_FALSE(frame()->flags().m_fInGame.be_on());
}

}  // namespace
