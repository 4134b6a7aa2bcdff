// The dialogs' countdown on the virtual clock, on its label and without one, and the small
// score dialog's rows.
#include "dialogs/dialog_count_down.h"

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "dialogs/new_score_dlg.h"
#include "dialogs/small_score_dlg.h"

namespace {

// Tests the countdown inside the score dialogs, a bare counter, and the rows of the small score
// dialog. The caller passes the time to every start and update, so a test moves the virtual clock
// and then calls the update itself. An update returns true only when the shown second has changed.
// The failure tests load cut or removed scripts and check that the count and the setters still
// work with whatever controls were made.
class CountDown : public dlgtest::PackDialogs {};

TEST_F(CountDown, ReportsEachChangeOfTheShownSecondAndStopsAtZero) {
    NewScoreDlg dlg(&screen_);
    ASSERT_TRUE(dlg.Create(NewScoreDlg::kScript));
    dlg.StartCountDown(30, clock_.Now());
    EXPECT_EQ(dlg.CountDownLabel().GetText(), "30");
    // After 1200 ms one whole second has passed, so 30 becomes 29.
    clock_.Sleep(1200);
    EXPECT_TRUE(dlg.UpdateCountDown(clock_.Now()));
    EXPECT_EQ(dlg.GetCountDown(), 29);
    EXPECT_EQ(dlg.CountDownLabel().GetText(), "29");
    // 1600 ms in total is still one whole second, so there is no change to report.
    clock_.Sleep(400);
    EXPECT_FALSE(dlg.UpdateCountDown(clock_.Now()));
    clock_.Sleep(28400);  // 30 s after the start
    EXPECT_TRUE(dlg.UpdateCountDown(clock_.Now()));
    EXPECT_EQ(dlg.GetCountDown(), 0);
    EXPECT_EQ(dlg.CountDownLabel().GetText(), "0");
    // At zero the count stays put, and later updates report nothing.
    clock_.Sleep(5000);
    EXPECT_FALSE(dlg.UpdateCountDown(clock_.Now()));
    EXPECT_EQ(dlg.GetCountDown(), 0);
}

TEST_F(CountDown, StartIsCutTo16BitsAndSurvivesTheTickWrap) {
    SmallScoreDlg dlg(&screen_);
    ASSERT_TRUE(dlg.Create(SmallScoreDlg::kScript)) << dlg.LoadFailure().Text();
    // 65566 cut to 16 bits is 65566 - 65536 = 30.
    dlg.StartCountDown(65536 + 30, clock_.Now());
    EXPECT_EQ(dlg.GetCountDown(), 30);
    EXPECT_EQ(dlg.CountDownLabel().GetText(), "30");
    // Started just before the 32-bit tick wraps: 2 s later is 2 s later.
    DialogCountDown bare;
    // The start lies 1024 ms before the wrap, so 2000 ms later the tick reads 976. Unsigned
    // subtraction still gives 2000, two seconds, and 10 becomes 8.
    bare.Start(10, 0xFFFFFC00u);
    EXPECT_TRUE(bare.Update(0xFFFFFC00u + 2000u));
    EXPECT_EQ(bare.Get(), 8);
}

TEST_F(CountDown, RestoredScoreStartsFrom29LessTheElapsedSeconds) {
    // The result is 29 less the elapsed seconds, held between 0 and 29: 40 would give -11 and
    // becomes 0, -5 would give 34 and becomes 29.
    const struct { int elapsed, start; } cases[] = {{0, 29}, {10, 19}, {29, 0}, {40, 0}, {-5, 29}};
    for (const auto& c : cases) EXPECT_EQ(ScoreSecondsAfter(c.elapsed), c.start) << c.elapsed;
    // "231" with 10 s gone shows 19; with 40 s gone the first update ends the phase.
    NewScoreDlg dlg(&screen_);
    ASSERT_TRUE(dlg.Create(NewScoreDlg::kScript));
    dlg.StartCountDown(ScoreSecondsAfter(10), clock_.Now());
    EXPECT_EQ(dlg.CountDownLabel().GetText(), "19");
    dlg.StartCountDown(ScoreSecondsAfter(40), clock_.Now());
    EXPECT_EQ(dlg.GetCountDown(), 0);
    // A count started at 0 has no change to report, so the end is seen from GetCountDown and not
    // from the return value.
    EXPECT_FALSE(dlg.UpdateCountDown(clock_.Now() + 500));
    EXPECT_EQ(dlg.GetCountDown(), 0);
}

TEST_F(CountDown, RunsWithoutTheLabelOfAFailedDialog) {
    // The script ends before the countdown's key: Create fails, the count still runs.
    UseChangedPack("new_score.scp", PackScriptCut("new_score.scp", "COUNT_DOWN").c_str());
    NewScoreDlg dlg(&screen_);
    EXPECT_FALSE(dlg.Create(NewScoreDlg::kScript));
    // The failure names the key that loading could not find, which is where the script was cut.
    EXPECT_EQ(dlg.LoadFailure().key, "COUNT_DOWN");
    dlg.StartCountDown(30, clock_.Now());
    EXPECT_EQ(dlg.GetCountDown(), 30);
    // One update after the full 30 seconds goes straight from 30 to 0.
    clock_.Sleep(30000);
    EXPECT_TRUE(dlg.UpdateCountDown(clock_.Now()));
    EXPECT_EQ(dlg.GetCountDown(), 0);
    EXPECT_EQ(dlg.CountDownLabel().GetText(), "");  // never made, never drawn on
}

class SmallScore : public dlgtest::PackDialogs {};

TEST_F(SmallScore, RowsNamesMoneyCrownsAndMarker) {
    SmallScoreDlg dlg(&screen_);
    ASSERT_TRUE(dlg.Create(SmallScoreDlg::kScript)) << dlg.LoadFailure().Text();
    EXPECT_TRUE(dlg.IsHidden());
    EXPECT_EQ(dlg.GetID(), SmallScoreDlg::DialogId);
    EXPECT_EQ(dlg.Group()->FindChild(SmallScoreDlg::kCloseId), &dlg.CloseButton());
    // The row distance is measured from the loaded labels, so the test holds for whatever spacing
    // the pack's script gives.
    const int step = dlg.NameLabel(1).Layout().top - dlg.NameLabel(0).Layout().top;
    EXPECT_GT(step, 0);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(dlg.SumLabel(s).Layout().top - dlg.SumLabel(0).Layout().top, s * step);
        EXPECT_EQ(dlg.Crown(s).Layout().top - dlg.Crown(0).Layout().top, s * step);
    }
    const std::string names[] = {"阿明", "小華", "老王", "美美"};
    dlg.SetNames(names);
    dlg.SetNames(std::span<const std::string>(names, 3));  // not all four: unchanged
    dlg.SetSeatMark(1);
    // A crown goes with money above zero, so seat 0 gets one and the two seats at 0 do not.
    dlg.SetScores({40, -40, 0, 0});
    const char* money[] = {"40", "-40", "0", "0"};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(dlg.NameLabel(s).GetText(), names[s]);
        EXPECT_EQ(dlg.SumLabel(s).GetText(), money[s]);
        EXPECT_EQ(dlg.Crown(s).IsVisible(), s == 0) << s;
        EXPECT_EQ(dlg.SeatMark(s).IsVisible(), s == 1) << s;
    }
    dlg.SetSeatMark(-1);  // a viewer's
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(dlg.SeatMark(s).IsVisible()) << s;
}

TEST_F(SmallScore, ShortScriptFailsAndTheSettersSkipWhatIsMissing) {
    // Cut before the crown picture: the rows exist, the crowns do not.
    std::string text = PackScriptCut("sscore.scp", "resource\\ns_crown.bmp");
    UseChangedPack("sscore.scp", text.c_str());
    SmallScoreDlg dlg(&screen_);
    EXPECT_FALSE(dlg.Create(SmallScoreDlg::kScript));
    EXPECT_EQ(dlg.LoadFailure().key, "crown picture");
    EXPECT_TRUE(dlg.IsHidden());
    dlg.SetScores({40, -40, 0, 0});
    // The sum labels were made before the cut, so the money is shown even though its crown is
    // missing.
    EXPECT_EQ(dlg.SumLabel(0).GetText(), "40");
    EXPECT_FALSE(dlg.Crown(0).IsVisible() && dlg.Crown(0).Parent());
    dlg.StartCountDown(30, clock_.Now());
    EXPECT_EQ(dlg.CountDownLabel().GetText(), "30");

    // No script at all: nothing made, nothing breaks.
    UseChangedPack("sscore.scp", nullptr);
    // The pack copy has just been rebuilt without the script, so this dialog has no controls at
    // all and the setters below have nothing to fill.
    SmallScoreDlg none(&screen_);
    EXPECT_FALSE(none.Create(SmallScoreDlg::kScript));
    const std::string names[] = {"a", "b", "c", "d"};
    none.SetNames(names);
    none.SetSeatMark(2);
    none.SetScores({1, 2, 3, 4});
    EXPECT_EQ(none.NameLabel(0).GetText(), "");
    EXPECT_FALSE(none.Group()->IsVisible());
}

}  // namespace
