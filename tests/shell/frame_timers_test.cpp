/*
 * Runs the frame's timers through an event loop on virtual time and checks what they call, at
 * which millisecond, and whether they repeat or stop themselves. A test puts callbacks into
 * `timers.actions`, starts timers by id and lets time pass; the loop hands a due timer to the rig,
 * which forwards it with the current time. Callbacks append to a shared log, often with a
 * timestamp, so one comparison checks events, order and timing together. TurnCountdown holds no
 * timer and is told the time at each call, so it is also tested alone.
 */
#include "shell/frame_timers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/headless_backend.h"
#include "shell/turn_countdown.h"

namespace {

using Log = std::vector<std::string>;
using namespace shell;

// The loop's timers delivered to the frame's timers, as the frame's OnTimer forwards them.
struct TimerRig : platform::LoopHandler {
    // `timers` is built on `loop` and `loop` on `backend`. Members are initialised in the order
    // they are declared, so the order of the fields below must stay.
    TimerRig() : loop(backend), timers(loop) { loop.SetHandler(this); }
    void OnPosted(const platform::PostedMessage&) override {}
    void OnInput(const platform::InputEvent&) override {}
    void OnPaint() override {}
    void OnTimer(std::uint32_t id) override { timers.OnTimer(id, backend.Now()); }

    // Lets `ms` of virtual time pass, dispatching every timer that falls due.
    void RunFor(std::uint32_t ms) {
        const std::uint32_t end = backend.Now() + ms;
        while (backend.Now() < end) {
            // Everything due at this millisecond is dispatched before the clock moves, and it
            // moves by only 1 ms, so a stamp in the log is the exact due time.
            while (loop.DispatchOne()) {
            }
            backend.Advance(1);
        }
        // The loop above ends when the clock reaches `end`, before that millisecond is served.
        // This last drain fires timers due exactly then, such as the keep-alive at 120000 after
        // runs of 9000, 1000 and 110000 ms.
        while (loop.DispatchOne()) {
        }
    }
    // The clock is read when the callback runs, not when it is made. The callback keeps `this`, so
    // the rig must outlive it and stay at its address.
    std::function<void()> Put(std::string s) {
        return [this, s] { log.push_back(s + " " + std::to_string(backend.Now())); };
    }

    platform::HeadlessBackend backend;
    platform::EventLoop loop;
    FrameTimers timers;
    Log log;
};

TEST(FrameTimersTest, TheTable) {
    int count = 0;
    const FrameTimerEntry* table = FrameTimerTable(&count);
    // Together with the eleven lookups below, this count leaves no room for an entry that the
    // cases do not list.
    EXPECT_EQ(count, 11);
    struct Case {
        std::uint32_t id;
        std::uint32_t period;
    };
    for (const Case& c : std::vector<Case>{{111, 250},
                                           {113, 10000},
                                           {114, 60000},
                                           {115, 5000},
                                           {117, 3000},
                                           {118, 500},
                                           {119, 500},
                                           {120, 5000},
                                           {121, 3500},
                                           {122, 250},
                                           {123, 1000}}) {
        ASSERT_NE(FindFrameTimer(c.id), nullptr) << c.id;
        EXPECT_EQ(FindFrameTimer(c.id)->period, c.period) << c.id;
    }
    EXPECT_EQ(FindFrameTimer(112), nullptr);
    EXPECT_EQ(table[0].id, 111u);
    TimerRig rig;
    // An id without a table entry is refused with false, both when it is started and when it is
    // delivered.
    EXPECT_FALSE(rig.timers.Start(116));
    EXPECT_FALSE(rig.timers.OnTimer(101, 0));  // the session's own wait timer
}

TEST(FrameTimersTest, TheCountdownSoundsOncePerSecondOnTheLastFiveOfTheOwnMove) {
    TimerRig rig;
    TurnCountdown countdown;
    bool my_turn = true;
    auto& a = rig.timers.actions;
    a.tick_countdown = [&](std::uint32_t now) { return countdown.Tick(now); };
    a.countdown_running = [&] { return countdown.IsRunning(); };
    a.countdown_remaining = [&] { return countdown.Remaining(); };
    a.my_turn = [&] { return my_turn; };
    a.play_countdown_sound = [&] { rig.log.push_back(std::to_string(countdown.Remaining())); };
    rig.timers.Start(TIMER_COUNTDOWN);
    // From 8 the steps to 7 and 6 are silent, 5 down to 1 are logged, and reaching 0 makes no
    // sound.
    countdown.Start(8, rig.backend.Now());
    rig.RunFor(10000);
    EXPECT_EQ(rig.log, (Log{"5", "4", "3", "2", "1"}));
    EXPECT_FALSE(countdown.IsRunning());
    EXPECT_EQ(countdown.Remaining(), 0);
    // Another player's move: silent.
    rig.log.clear();
    my_turn = false;
    // The timer is not started again: it keeps running after a countdown ends, so setting the
    // countdown is enough.
    countdown.Start(3, rig.backend.Now());
    // All three seconds lie within the last five, so only `my_turn` keeps the log empty.
    rig.RunFor(4000);
    EXPECT_TRUE(rig.log.empty());
    EXPECT_TRUE(rig.timers.IsRunning(TIMER_COUNTDOWN));
}

TEST(FrameTimersTest, TheAutomaticPassIsOneShot) {
    TimerRig rig;
    rig.timers.actions.auto_pass = rig.Put("pass");
    // The argument is not the whole delay: the pass comes at 6000, which is 2500 plus 3500, a
    // period found in the table above.
    rig.timers.StartAutoPass(2500);
    rig.RunFor(20000);
    EXPECT_EQ(rig.log, Log{"pass 6000"});
    EXPECT_FALSE(rig.timers.IsRunning(TIMER_ATOPASS));
}

TEST(FrameTimersTest, TheResultCountdownEndsTheGameOfASeatedGamerWithoutAsking) {
    for (bool seated : {true, false}) {
        SCOPED_TRACE(seated ? "seated gamer" : "viewer");
        TimerRig rig;
        int ticks = 0;
        auto& a = rig.timers.actions;
        // The third tick reports the end; at 500 ms a tick that is 1500 in the log.
        a.result_countdown_tick = [&] { return ++ticks == 3; };
        a.seated_gamer = [&] { return seated; };
        a.clear_in_game = rig.Put("in game off");
        a.post_close = rig.Put("close");
        rig.timers.Start(TIMER_RESULTDLG);
        rig.RunFor(5000);
        // The in-game state is cleared before the close is posted. For a viewer the countdown ends
        // the same way but calls neither.
        EXPECT_EQ(rig.log, (seated ? Log{"in game off 1500", "close 1500"} : Log{}));
        EXPECT_FALSE(rig.timers.IsRunning(TIMER_RESULTDLG));
        // The 5000 ms run has room for ten ticks, so a count of 3 shows that the timer stopped
        // itself.
        EXPECT_EQ(ticks, 3);
    }
}

TEST(FrameTimersTest, TheExchangeRunsOutThenSendsTheCardsASecondLater) {
    struct Case {
        const char* name;
        bool dialog_there;
        Log expected;
    };
    for (const Case& c : std::vector<Case>{{"the three cards are sent",
                                            true,
                                            {"auto 750", "phase over 1750", "send 1750: 3 4 5"}},
                                           {"without the exchange dialog nothing is sent",
                                            false,
                                            {"auto 750", "phase over 1750"}}}) {
        SCOPED_TRACE(c.name);
        TimerRig rig;
        int ticks = 0;
        bool phase = true;
        auto& a = rig.timers.actions;
        a.in_exchange_phase = [&] { return phase; };
        a.exchange_countdown_tick = [&] { return ++ticks == 3; };
        a.exchange_auto_select = rig.Put("auto");
        // The callback must flip `phase` itself, because the timers learn about the phase only by
        // asking `in_exchange_phase`.
        a.end_exchange_phase = [&] {
            phase = false;
            rig.Put("phase over")();
        };
        a.exchange_cards = [&]() -> std::optional<std::array<int, 3>> {
            if (!c.dialog_there) return std::nullopt;
            return std::array<int, 3>{3, 4, 5};
        };
        a.send_start_exchange = [&](const std::array<int, 3>& cards) {
            rig.log.push_back("send " + std::to_string(rig.backend.Now()) + ": " +
                              std::to_string(cards[0]) + " " + std::to_string(cards[1]) + " " +
                              std::to_string(cards[2]));
        };
        rig.timers.Start(TIMER_EXCHANGE);
        // The countdown ticks at 250, 500 and 750. The third tick selects the cards and starts the
        // second timer, which runs out 1000 ms later, at 1750, ends the phase and then sends.
        rig.RunFor(5000);
        EXPECT_EQ(rig.log, c.expected);
        EXPECT_FALSE(rig.timers.IsRunning(TIMER_EXCHANGE));
        EXPECT_FALSE(rig.timers.IsRunning(TIMER_SENDSTARTEXCHANGE));
    }
    // Outside the exchange phase the countdown stops at its first tick; and the new cards
    // arriving kill the send.
    TimerRig rig;
    rig.timers.actions.in_exchange_phase = [] { return false; };
    // This would report the end at the very first tick, so an empty log proves that the phase is
    // checked before the selection is made.
    rig.timers.actions.exchange_countdown_tick = [] { return true; };
    rig.timers.actions.exchange_auto_select = rig.Put("auto");
    rig.timers.Start(TIMER_EXCHANGE);
    rig.timers.Start(TIMER_SENDSTARTEXCHANGE);
    rig.timers.actions.send_start_exchange = [&](const std::array<int, 3>&) {
        rig.log.push_back("send");
    };
    // Stopped before its first period has passed, so the send callback is never reached.
    rig.timers.Stop(TIMER_SENDSTARTEXCHANGE);
    rig.RunFor(3000);
    EXPECT_TRUE(rig.log.empty());
    EXPECT_FALSE(rig.timers.IsRunning(TIMER_EXCHANGE));
}

TEST(FrameTimersTest, SelfStoppingAndRepeatingTimers) {
    TimerRig rig;
    auto& a = rig.timers.actions;
    a.clear_click_lock = rig.Put("unlock");
    a.send_keepalive = rig.Put("keepalive");
    a.end_hand_display = rig.Put("end hand");
    a.release_wait_dialog = rig.Put("wait gone");
    bool lobby = true;
    a.lobby_present = [&] { return lobby; };
    a.clear_in_game = rig.Put("in game off");
    a.post_close = rig.Put("close");
    for (std::uint32_t id : {113u, 114u, 115u, 117u, 120u}) rig.timers.Start(id);
    // At 5000 the lobby is still present, so the watchdog passes silently and goes on. The lobby
    // vanishes at 9000 and that is noticed at the next tick, 10000.
    rig.RunFor(9000);
    lobby = false;
    rig.RunFor(1000);
    // The end of the hand appears once although its 3000 ms period would come round again at 6000
    // and 9000: that timer stops itself, as the wait dialog's does.
    EXPECT_EQ(rig.log, (Log{"end hand 3000", "wait gone 5000", "unlock 10000", "in game off 10000",
                            "close 10000"}));
    // The close stops the watchdog; the keep-alive goes on every minute, nothing else.
    rig.timers.Stop(TIMER_LOBBYWATCH);
    rig.log.clear();
    rig.RunFor(110000);
    EXPECT_EQ(rig.log, (Log{"keepalive 60000", "keepalive 120000"}));
    rig.timers.StopAll();
    // Ids that were never started are asked about too, and must also read as not running.
    for (std::uint32_t id : {111u, 113u, 114u, 115u, 117u, 118u, 119u, 120u, 121u, 122u, 123u})
        EXPECT_FALSE(rig.timers.IsRunning(id));
}

TEST(TurnCountdownTest, ChangesOncePerSecondAndStopsAtZero) {
    TurnCountdown c;
    EXPECT_FALSE(c.Tick(0));
    c.Start(15, 1000);
    std::vector<int> shown;
    // Polling every 250 ms makes 69 calls, of which just 15 may return true: one per changed
    // second, and none after zero.
    for (std::uint32_t now = 1000; now <= 18000; now += 250)
        if (c.Tick(now)) shown.push_back(c.Remaining());
    std::vector<int> expected;
    for (int s = 14; s >= 0; --s) expected.push_back(s);
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(c.IsRunning());
    // Across the wrap of the millisecond counter.
    c.Start(2, 0xFFFFFF00u);
    // From 0xFFFFFF00 to 0x2F0 is 0x100 + 0x2F0 = 0x3F0, or 1008 ms, so one second has gone. A
    // plain comparison of the two times would see the clock run backwards.
    EXPECT_TRUE(c.Tick(0x000002F0u));
    EXPECT_EQ(c.Remaining(), 1);
}

}  // namespace
