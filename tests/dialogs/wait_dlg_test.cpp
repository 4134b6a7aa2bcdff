// The wait dialog from the pack: its 80 ms waiting step on the virtual clock, the chief's
// answer, and a creation that failed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dialog_test_pack.h"
#include "dialogs/wait_dlg.h"
#include "platform/headless_backend.h"

namespace {

class WaitDlgTest : public dlgtest::PackScreen {
  protected:
    // The base set-up comes first, since the dialog is created on its screen. A fatal failure here
    // keeps the test body from running on a dialog that did not load.
    void SetUp() override {
        PackScreen::SetUp();
        ASSERT_TRUE(dlg.Create("resource//waitdlg.scp")) << dlg.Failure().Text();
    }
    Wait dlg{&screen};
};

TEST_F(WaitDlgTest, CreatedHiddenWithAnEightFrameAnimation) {
    EXPECT_EQ(dlg.GetID(), Wait::kDialogId);
    EXPECT_TRUE(dlg.IsHidden());
    EXPECT_EQ(dlg.Animation().FrameCount(), 8);
    EXPECT_TRUE(dlg.LeaveButton().IsEnabled());
}

TEST_F(WaitDlgTest, TheAnimationNeverStepsFasterThanOnceIn80Ms) {
    // The frame's animation queue calls the step at least every tick; the dialog keeps
    // its own pace.
    struct Call {
        std::uint32_t now;
        int answer;
        int frame;
    };
    // t0 lies 16 below the wrap, so t0 + 80 is the counter value 64. Elapsed time has to be an
    // unsigned difference; comparing the raw times would fail here.
    const std::uint32_t t0 = 0xFFFFFFF0u;  // across the counter's wrap
    // The late call at t0 + 1000 advances one frame, although 840 ms have passed since the last
    // step, and the call 1 ms later does not catch up.
    const std::vector<Call> calls = {
        {t0 + 0, Wait::kNotDue, 0},     {t0 + 79, Wait::kNotDue, 0},
        {t0 + 80, Wait::kStepped, 1},   {t0 + 100, Wait::kNotDue, 1},
        {t0 + 159, Wait::kNotDue, 1},   {t0 + 160, Wait::kStepped, 2},
        {t0 + 1000, Wait::kStepped, 3}, {t0 + 1001, Wait::kNotDue, 3},
    };
    EXPECT_EQ(dlg.InitAnimate(t0), Wait::kStepped);
    for (const Call& c : calls) {
        SCOPED_TRACE(c.now - t0);
        EXPECT_EQ(dlg.Animate(c.now), c.answer);
        EXPECT_EQ(dlg.Animation().GetFrame(), c.frame);
    }
    // Eight steps come round to the first frame.
    std::uint32_t now = t0 + 1000;
    // Three steps are done by now; five more make eight, which on eight frames is frame 0 again.
    for (int i = 0; i < 5; ++i) dlg.Animate(now += 80);
    EXPECT_EQ(dlg.Animation().GetFrame(), 0);
}

TEST_F(WaitDlgTest, TheStepRunsOnTheVirtualClockOfTheHeadlessBackend) {
    platform::HeadlessBackend backend;
    dlg.InitAnimate(backend.Now());
    int steps = 0;
    for (int ms = 0; ms < 800; ms += 10) {
        backend.Advance(10);
        if (dlg.Animate(backend.Now()) == Wait::kStepped) ++steps;
    }
    // 800 ms polled every 10 ms at a pace of 80 ms: 800 / 80 = 10 steps.
    EXPECT_EQ(steps, 10);
}

TEST_F(WaitDlgTest, AnApprovalStopsTheWaitAndDisablesLeaving) {
    dlg.InitAnimate(0);
    EXPECT_EQ(dlg.Animate(80), Wait::kStepped);
    dlg.ShowAnswer(kWaitApproved, kWaitApprovedColor);
    EXPECT_TRUE(dlg.Answered());
    // At 420 ms after the last step another would be due, but the answer takes precedence.
    EXPECT_EQ(dlg.Animate(500), Wait::kFinished);
    EXPECT_EQ(dlg.Animation().GetFrame(), 1) << "the animation stays where it stopped";
    EXPECT_FALSE(dlg.LeaveButton().IsEnabled());
    ASSERT_EQ(dlg.Lines().LineCount(), 1);
    EXPECT_EQ(dlg.Lines().Line(0).text, kWaitApproved);
}

// A plain TEST, because the fixture's SetUp requires a successful Create. The calls after the last
// expectation need only return.
TEST(WaitDlgFailure, AMissingScriptLeavesASafeUncreatedDialog) {
    MyScreen screen;
    ASSERT_TRUE(screen.Create(800, 600));
    Wait dlg(&screen);
    EXPECT_FALSE(dlg.Create("resource//no_such_waitdlg.scp"));
    EXPECT_FALSE(dlg.Failure().what.empty());
    dlg.InitAnimate(0);
    EXPECT_EQ(dlg.Animate(80), Wait::kFinished);
    dlg.ShowAnswer(kWaitRejected, kWaitRejectedColor);
    dlg.Hide();
    screen.Render();
}

}  // namespace
