#include "platform/tool_tip.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/font_fixed_rasterizer.h"
#include "platform/headless_backend.h"
#include "platform/window.h"

namespace {

using namespace platform;

InputEvent Move(int x, int y) {
    return InputEvent::Mouse(InputKind::MouseMove, x, y);
}

class ToolTipTest : public ::testing::Test {
  protected:
    ToolTipTest() { tips.AddTool(408, TipRect{100, 100, 150, 130}, "熱鍵 1"); }
    ToolTipCtrl tips;
};

TEST_F(ToolTipTest, ShownAfterTheDelayWhileThePointerRestsOverTheTool) {
    tips.Observe(Move(110, 110), 1000);
    EXPECT_FALSE(tips.Current(1000 + ToolTipCtrl::kDefaultDelay - 1));
    const auto shown = tips.Current(1000 + ToolTipCtrl::kDefaultDelay);
    ASSERT_TRUE(shown);
    EXPECT_EQ("熱鍵 1", shown->text);
    EXPECT_EQ(110, shown->pointer_x);
    // Moving inside the tool neither restarts the delay nor hides it.
    tips.Observe(Move(120, 115), 1300);
    EXPECT_TRUE(tips.Current(1300));
    // It pops down after ten delays.
    EXPECT_FALSE(tips.Current(1000 + 11 * ToolTipCtrl::kDefaultDelay));
}

TEST_F(ToolTipTest, LeavingOrClickingHidesIt) {
    tips.Observe(Move(110, 110), 0);
    tips.Observe(Move(10, 10), 100);
    EXPECT_FALSE(tips.Current(400));
    tips.Observe(Move(110, 110), 500);
    tips.Observe(InputEvent::Mouse(InputKind::LButtonDown, 110, 110), 600);
    EXPECT_FALSE(tips.Current(800));
    // Back over the tool after leaving it: the delay starts again.
    tips.Observe(Move(10, 10), 900);
    tips.Observe(Move(110, 110), 1000);
    EXPECT_FALSE(tips.Current(1100));
    EXPECT_TRUE(tips.Current(1250));
}

TEST_F(ToolTipTest, ADeactivatedControlShowsNothing) {
    tips.Activate(false);
    tips.Observe(Move(110, 110), 0);
    EXPECT_FALSE(tips.Current(300));
    tips.Activate(true);
    EXPECT_TRUE(tips.Current(300));
}

TEST_F(ToolTipTest, AddingAToolTwiceChangesItAndDeletingRemovesIt) {
    tips.AddTool(408, TipRect{100, 100, 150, 130}, "熱鍵 P");
    EXPECT_EQ(1, tips.ToolCount());
    EXPECT_EQ("熱鍵 P", *tips.TipText(408));
    EXPECT_TRUE(tips.UpdateTipText(408, "x"));
    EXPECT_FALSE(tips.UpdateTipText(409, "x"));
    tips.Observe(Move(110, 110), 0);
    EXPECT_TRUE(tips.DelTool(408));
    EXPECT_FALSE(tips.DelTool(408));
    EXPECT_FALSE(tips.Current(300));
}

TEST(WindowToolTips, TheTipIsDrawnOverThePresentedFrameNotIntoTheBackBuffer) {
    FixedTextRasterizer fixed(6, 12, 12);
    ScopedRasterizer use(&fixed);
    HeadlessBackend backend;
    Window window(backend);
    ASSERT_TRUE(window.Create("title"));
    EventLoop loop(backend);
    ToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(loop, window));
    tips.AddTool(1, TipRect{0, 0, 800, 600}, "ab");

    constexpr std::uint16_t kGreen = 31 << 5;
    std::vector<std::uint16_t> back(800 * 600, kGreen);
    backend.QueueInput(Move(100, 100));  // relayed by the loop
    while (loop.DispatchOne()) {
    }
    window.Present(back.data(), 800, 600, 800);
    EXPECT_EQ(kGreen, backend.PixelAt(100, 125));  // not yet: the delay

    backend.Advance(ToolTipCtrl::kDefaultDelay);
    window.Present(back.data(), 800, 600, 800);
    // The box sits below the pointer: border, pale inside, the text's ink.
    EXPECT_EQ(0, backend.PixelAt(100, 120));
    EXPECT_NE(kGreen, backend.PixelAt(101, 121));
    EXPECT_EQ(0, backend.PixelAt(104, 124));  // first glyph (fixed box of ink)
    EXPECT_EQ(kGreen, backend.PixelAt(100, 119));
    for (std::uint16_t p : back) ASSERT_EQ(kGreen, p);

    // Near the bottom edge it goes above the pointer, inside the frame.
    tips.Observe(Move(790, 595), backend.Now() - ToolTipCtrl::kDefaultDelay);
    window.Present(back.data(), 800, 600, 800);
    EXPECT_EQ(0, backend.PixelAt(799, 594));

    // A destroyed control draws nothing more.
    tips.Destroy();
    window.Present(back.data(), 800, 600, 800);
    EXPECT_EQ(kGreen, backend.PixelAt(799, 594));
}

}  // namespace
