#include "shell/frame_tick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/headless_backend.h"
#include "platform/window.h"
#include "shell/frame_tick_gate.h"
#include "ui/my_screen.h"

namespace {

using platform::HeadlessBackend;

struct TickRig {
    TickRig() : loop(backend), window(backend) {
        window.Create("t");
        screen.Create(800, 600);
        tick.SetScreen(&screen);
        tick.SetWindow(&window);
        tick.run_anima = [this](std::uint32_t now) { anima.push_back(now); };
    }
    HeadlessBackend backend;
    platform::EventLoop loop;
    platform::Window window;
    MyScreen screen;
    shell::FrameTick tick;
    std::vector<std::uint32_t> anima;
};

TEST(FrameTickTest, TheIdleDriverTicksAbout25TimesASecond) {
    TickRig rig;
    // The application's idle hook: a tick when its gate lets one through, then 5 ms asleep.
    shell::FrameTickGate idle;
    rig.loop.SetIdleHook([&](long) {
        const std::uint32_t now = rig.backend.Now();
        if (idle.Due(now)) rig.tick.UpdateFrame(now);
        rig.backend.Sleep(5);
        if (now >= 10000) rig.loop.Quit(0);
        return true;
    });
    rig.loop.Run();
    const double per_second = rig.tick.TickCount() / 10.0;
    EXPECT_GE(per_second, 20.0);
    EXPECT_LE(per_second, 25.0);
    // Each tick ran the animation steps and presented one frame.
    EXPECT_EQ(static_cast<int>(rig.anima.size()), rig.tick.TickCount());
    EXPECT_EQ(rig.backend.frames_presented(), rig.tick.TickCount());
    for (std::size_t i = 1; i < rig.anima.size(); ++i)
        EXPECT_GT(rig.anima[i] - rig.anima[i - 1], 40u);
}

TEST(FrameTickTest, ThePaintDriverHasAGateOfItsOwn) {
    TickRig rig;
    // Paint requests every 10 ms: ticks more than 40 ms apart only.
    for (std::uint32_t now = 0; now <= 1000; now += 10) rig.tick.OnPaint(now);
    EXPECT_EQ(rig.anima.size(), 20u);
    for (std::size_t i = 1; i < rig.anima.size(); ++i)
        EXPECT_EQ(rig.anima[i] - rig.anima[i - 1], 50u);
}

TEST(FrameTickTest, TheTickPresentsTheRenderedBackBuffer) {
    TickRig rig;
    rig.screen.Pixels()[5 * 800 + 7] = 0x1234;
    rig.tick.Present();
    EXPECT_EQ(rig.backend.PixelAt(7, 5), 0x1234);
    // The render draws the background (black without one) over the buffer.
    rig.tick.UpdateFrame(100);
    EXPECT_EQ(rig.backend.PixelAt(7, 5), 0);

    // Nothing to present before the back buffer or the window exist.
    shell::FrameTick early;
    early.UpdateFrame(100);
    early.Present();
    EXPECT_EQ(early.TickCount(), 1);
}

}  // namespace

namespace {

TEST(FrameTickTest, AQuietTickPresentsNothingUntilTheScreenMayHaveChangedOrTheRefreshIsDue) {
    TickRig rig;
    bool changed = false;
    rig.tick.needs_render = [&] { return changed; };
    std::uint32_t now = 0;
    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) rig.tick.UpdateFrame(now += 40);
    };
    ticks(shell::FrameTick::kRefreshTicks - 1);
    EXPECT_EQ(rig.backend.frames_presented(), 0);
    // The animation steps still run every tick.
    EXPECT_EQ(static_cast<int>(rig.anima.size()), shell::FrameTick::kRefreshTicks - 1);
    ticks(1);  // the refresh
    EXPECT_EQ(rig.backend.frames_presented(), 1);
    changed = true;
    ticks(3);
    EXPECT_EQ(rig.backend.frames_presented(), 4);
    changed = false;
    ticks(shell::FrameTick::kRefreshTicks - 1);
    EXPECT_EQ(rig.backend.frames_presented(), 4);
}

}  // namespace
