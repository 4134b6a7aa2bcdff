/*
 * Checks the order in which the event loop hands out posted messages, input, paints, timers and
 * idle calls, and how its timers keep time. A headless backend supplies the input, the message
 * boxes and a virtual clock, which moves when a test advances it or when the loop waits for a
 * timer, so due times can be checked to the tick. Tests queue work on the loop or the backend,
 * dispatch it with DispatchOne, Drain, RunOnce or Run, and then mostly compare the strings the
 * Recorder has logged.
 */
#include "platform/event_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless_backend.h"

namespace {

using platform::EventLoop;
using platform::HeadlessBackend;
using platform::InputEvent;
using platform::InputKind;

// Writes down every message the loop hands over.
class Recorder : public platform::LoopHandler {
  public:
    std::vector<std::string> log;
    std::function<void(const platform::PostedMessage&)> on_posted;

    // The entry is logged before the hook runs, so a hook that posts more or opens a box finds its
    // own message already in the log.
    void OnPosted(const platform::PostedMessage& m) override {
        log.push_back("post " + std::to_string(m.id));
        if (on_posted) on_posted(m);
    }
    // The kind is logged as its enum number; the expected strings rely on MouseMove being 0 and
    // LButtonDown being 1.
    void OnInput(const InputEvent& e) override {
        log.push_back("input " + std::to_string(static_cast<int>(e.kind)));
    }
    void OnPaint() override { log.push_back("paint"); }
    void OnTimer(std::uint32_t id) override { log.push_back("timer " + std::to_string(id)); }
};

class EventLoopTest : public ::testing::Test {
  protected:
    EventLoopTest() : loop(backend) { loop.SetHandler(&recorder); }

    // Dispatches until nothing is waiting.
    void Drain() {
        // Ends when DispatchOne reports that nothing is left. The virtual clock stands still
        // meanwhile, so a timer that has fired is not due again within one Drain.
        while (loop.DispatchOne()) {
        }
    }

    // backend is declared before loop because the loop is constructed from it.
    HeadlessBackend backend;
    EventLoop loop;
    Recorder recorder;
};

TEST_F(EventLoopTest, PostedBeforeInputBeforePaintBeforeTimersAndIdleLast) {
    // The work is queued in the reverse of the expected order, with the timer already due, so the
    // result cannot come from plain order of arrival.
    loop.SetTimer(9, 10);
    backend.Advance(10);
    loop.RequestPaint();
    backend.QueueInput(InputEvent::Mouse(InputKind::MouseMove, 1, 2));
    loop.Post(1);
    loop.Post(2);
    int idle_calls = 0;
    loop.SetIdleHook([&](long) {
        recorder.log.push_back("idle");
        ++idle_calls;
        return false;
    });
    for (int i = 0; i < 6; ++i) loop.RunOnce(false);
    const std::vector<std::string> expected = {"post 1", "post 2",  "input 0",
                                               "paint",  "timer 9", "idle"};
    EXPECT_EQ(expected, recorder.log);
    EXPECT_EQ(1, idle_calls);
}

TEST_F(EventLoopTest, AMessagePostedByAHandlerComesBeforeWaitingInput) {
    backend.QueueInput(InputEvent::Mouse(InputKind::LButtonDown, 5, 5));
    // Message 1 posts 2 and 2 posts 3, all while the button press queued at the start is still
    // waiting.
    recorder.on_posted = [&](const platform::PostedMessage& m) {
        if (m.id < 3) loop.Post(m.id + 1);
    };
    loop.Post(1);
    Drain();
    const std::vector<std::string> expected = {"post 1", "post 2", "post 3", "input 1"};
    EXPECT_EQ(expected, recorder.log);
}

TEST_F(EventLoopTest, IdleRunsOnlyOnAnEmptyQueueAndAgainAfterEachMessage) {
    std::vector<long> counts;
    // The count starts at 0 for each idle stretch, and returning true asks for another idle call.
    // The six calls below give message 1, idle 0, 1 and 2, then two that find nothing to do.
    loop.SetIdleHook([&](long count) {
        counts.push_back(count);
        return count < 2;  // three idle calls, then wait for work
    });
    loop.Post(1);
    for (int i = 0; i < 6; ++i) loop.RunOnce(false);
    EXPECT_EQ((std::vector<long>{0, 1, 2}), counts);
    EXPECT_EQ("post 1", recorder.log.front());
    loop.Post(2);
    loop.RunOnce(false);
    loop.RunOnce(false);
    EXPECT_EQ((std::vector<long>{0, 1, 2, 0}), counts);
}

TEST_F(EventLoopTest, PaintRequestsMergeIntoOnePaint) {
    loop.RequestPaint();
    loop.RequestPaint();
    // An exposure is not handed over as input; it joins the paint already requested, so the log
    // holds a single entry.
    backend.QueueInput(InputEvent::Simple(InputKind::Exposed));
    Drain();
    EXPECT_EQ((std::vector<std::string>{"paint"}), recorder.log);
}

TEST_F(EventLoopTest, SettingARunningTimerRestartsItWithTheNewPeriod) {
    loop.SetTimer(7, 100);
    backend.Advance(60);
    loop.SetTimer(7, 200);
    backend.Advance(100);  // 160: the first period would have ended at 100
    Drain();
    EXPECT_TRUE(recorder.log.empty());
    backend.Advance(100);  // 260 = 60 + 200
    Drain();
    EXPECT_EQ((std::vector<std::string>{"timer 7"}), recorder.log);
}

TEST_F(EventLoopTest, AKilledTimerNeverFires) {
    loop.SetTimer(4, 50);
    EXPECT_TRUE(loop.KillTimer(4));
    EXPECT_FALSE(loop.KillTimer(4));
    backend.Advance(500);
    Drain();
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_FALSE(loop.HasTimer(4));
}

TEST_F(EventLoopTest, AStalledTimerFiresOnceThenOnePeriodLater) {
    loop.SetTimer(3, 50);
    backend.Advance(1000);  // twenty periods behind
    Drain();
    EXPECT_EQ((std::vector<std::string>{"timer 3"}), recorder.log);
    // The next period counts from the late firing at 1000, so nothing comes at 1049 and the timer
    // fires at 1050; the missed periods are dropped.
    backend.Advance(49);
    Drain();
    EXPECT_EQ(1u, recorder.log.size());
    backend.Advance(1);
    Drain();
    EXPECT_EQ(2u, recorder.log.size());
}

TEST_F(EventLoopTest, TimersKeepTheirPeriodWhileTheLoopWaits) {
    // Waiting with no idle hook moves the virtual clock to the next due timer.
    loop.SetTimer(1, 30);
    loop.SetTimer(2, 100);
    std::vector<std::uint32_t> times;
    recorder.on_posted = nullptr;
    while (recorder.log.size() < 8) {
        const size_t before = recorder.log.size();
        loop.RunOnce(true);
        if (recorder.log.size() > before) times.push_back(backend.Now());
    }
    // Timer 1 stays on multiples of 30: the firing of timer 2 at 100 does not shift the next one
    // from 120.
    EXPECT_EQ((std::vector<std::string>{"timer 1", "timer 1", "timer 1", "timer 2", "timer 1",
                                        "timer 1", "timer 1", "timer 2"}),
              recorder.log);
    EXPECT_EQ((std::vector<std::uint32_t>{30, 60, 90, 100, 120, 150, 180, 200}), times);
}

TEST_F(EventLoopTest, TheMostOverdueTimerGoesFirst) {
    loop.SetTimer(1, 100);
    loop.SetTimer(2, 40);
    backend.Advance(150);
    // At 150 timer 1 is 50 late and timer 2 is 110 late, so 2 goes first although it was set
    // second.
    loop.DispatchOne();
    EXPECT_EQ((std::vector<std::string>{"timer 2"}), recorder.log);
}

TEST_F(EventLoopTest, ATimerWithItsOwnProcedureDoesNotReachTheHandler) {
    std::vector<std::uint32_t> fired;
    loop.SetTimer(101, 1000, [&](std::uint32_t id) {
        fired.push_back(id);
        // The procedure kills its own timer while it is being called, so the 5000 further ticks
        // bring no second call.
        loop.KillTimer(id);
    });
    backend.Advance(1000);
    Drain();
    backend.Advance(5000);
    Drain();
    EXPECT_EQ((std::vector<std::uint32_t>{101}), fired);
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(EventLoopTest, PeriodsBelowTheMinimumAreRaisedToIt) {
    loop.SetTimer(5, 0);
    Drain();
    backend.Advance(EventLoop::kMinTimerPeriod - 1);
    Drain();
    EXPECT_TRUE(recorder.log.empty());
    backend.Advance(1);
    Drain();
    EXPECT_EQ(1u, recorder.log.size());
}

TEST_F(EventLoopTest, TimersWorkAcrossTheWrapOfTheClock) {
    HeadlessBackend late(0xFFFFFFF0u);
    EventLoop wrap_loop(late);
    Recorder r;
    wrap_loop.SetHandler(&r);
    wrap_loop.SetTimer(1, 40);  // due at 0x18, after the wrap
    // The clock goes from 0xFFFFFFF0 to 4 here, and the second step of 20 brings it to 0x18.
    late.Advance(20);
    while (wrap_loop.DispatchOne()) {
    }
    EXPECT_TRUE(r.log.empty());
    late.Advance(20);
    while (wrap_loop.DispatchOne()) {
    }
    EXPECT_EQ(1u, r.log.size());
}

TEST_F(EventLoopTest, PostsFromOtherThreadsArriveInOrderAndWakeTheLoop) {
    constexpr int kPerThread = 200;
    std::vector<int> seen_a, seen_b;
    // The handler runs inside RunOnce on the test's own thread, so the two vectors need no lock.
    // Order is checked within each posting thread only; how the two streams mix is left open.
    recorder.on_posted = [&](const platform::PostedMessage& m) {
        (m.id == 1 ? seen_a : seen_b).push_back(static_cast<int>(m.wparam));
    };
    // No idle hook and no timer: the loop blocks until another thread posts.
    std::thread a([&] {
        for (int i = 0; i < kPerThread; ++i) loop.Post(1, i);
    });
    std::thread b([&] {
        for (int i = 0; i < kPerThread; ++i) loop.Post(2, i);
    });
    while (seen_a.size() + seen_b.size() < 2 * kPerThread) loop.RunOnce(true);
    a.join();
    b.join();
    ASSERT_EQ(static_cast<size_t>(kPerThread), seen_a.size());
    ASSERT_EQ(static_cast<size_t>(kPerThread), seen_b.size());
    for (int i = 0; i < kPerThread; ++i) {
        EXPECT_EQ(i, seen_a[i]);
        EXPECT_EQ(i, seen_b[i]);
    }
}

TEST_F(EventLoopTest, QuitStopsBeforeAnythingFurtherIsDispatched) {
    // Quit is called from inside a handler: message 2 and the paint stay undispatched, and Run
    // returns the code given to Quit.
    recorder.on_posted = [&](const platform::PostedMessage& m) {
        if (m.id == 1) loop.Quit(3);
    };
    loop.Post(1);
    loop.Post(2);
    loop.RequestPaint();
    EXPECT_EQ(3, loop.Run());
    EXPECT_EQ((std::vector<std::string>{"post 1"}), recorder.log);
    EXPECT_FALSE(loop.RunOnce(false));
}

TEST_F(EventLoopTest, NothingIsDispatchedWhileABoxIsUpAndTimersDoNotBurstAfterIt) {
    loop.SetTimer(111, 250);
    platform::BoxResult answer = platform::BoxResult::Ok;
    recorder.on_posted = [&](const platform::PostedMessage& m) {
        if (m.id == 1)
            answer = backend.ShowMessageBox(
                {"text", "caption", platform::BoxButtons::YesNo, platform::BoxIcon::Question});
    };
    size_t log_while_up = 0;
    backend.QueueAnswer(platform::BoxResult::No);
    backend.on_box = [&](const platform::BoxRequest&) {
        // The player takes ten seconds; the session thread posts meanwhile.
        std::thread session([&] { loop.Post(1124); });
        // Joining here makes sure that 1124 is queued while the box is still up.
        session.join();
        backend.QueueInput(InputEvent::Mouse(InputKind::MouseMove, 3, 3));
        // 10000 ticks are forty periods of 250, yet timer 111 is expected only once afterwards.
        backend.Advance(10000);
        log_while_up = recorder.log.size();
    };
    loop.Post(1);
    loop.DispatchOne();
    EXPECT_EQ(1u, log_while_up);  // only the message that opened the box
    EXPECT_EQ(platform::BoxResult::No, answer);
    Drain();
    const std::vector<std::string> expected = {"post 1", "post 1124", "input 0", "timer 111"};
    EXPECT_EQ(expected, recorder.log);
}

TEST_F(EventLoopTest, InputObserversSeeInputBeforeTheHandler) {
    struct Observer : platform::InputObserver {
        Recorder* r;
        std::uint32_t at = 0;
        void Observe(const InputEvent&, std::uint32_t now) override {
            r->log.push_back("observed");
            at = now;
        }
    } observer;
    observer.r = &recorder;
    loop.AddInputObserver(&observer);
    backend.Advance(77);
    backend.QueueInput(InputEvent::Mouse(InputKind::MouseMove, 1, 1));
    loop.Post(1);
    Drain();
    // The posted message leaves no "observed" entry: observers are told of input only.
    EXPECT_EQ((std::vector<std::string>{"post 1", "observed", "input 0"}), recorder.log);
    EXPECT_EQ(77u, observer.at);
    // The observer is a local and the loop belongs to the fixture, which outlives it, so it has to
    // be taken off again. The fourth entry below is the handler's own, without an "observed"
    // before it.
    loop.RemoveInputObserver(&observer);
    backend.QueueInput(InputEvent::Mouse(InputKind::MouseMove, 1, 1));
    Drain();
    EXPECT_EQ(4u, recorder.log.size());
}

TEST_F(EventLoopTest, AnObserverRemovedByAnotherDuringTheSameEventIsNotCalled) {
    struct Counter : platform::InputObserver {
        int seen = 0;
        void Observe(const InputEvent&, std::uint32_t) override { ++seen; }
    };
    // The first observer releases the second (as a handler releasing a tool-tip control
    // would); the second must not be called for the event under way.
    auto second = std::make_unique<Counter>();
    struct Releaser : platform::InputObserver {
        EventLoop* loop = nullptr;
        std::unique_ptr<Counter>* victim = nullptr;
        void Observe(const InputEvent&, std::uint32_t) override {
            if (*victim) {
                // Removal comes before the reset, so the loop is not left holding a pointer to a
                // destroyed observer.
                loop->RemoveInputObserver(victim->get());
                victim->reset();
            }
        }
    } first;
    first.loop = &loop;
    first.victim = &second;
    // first has to be called ahead of second for the release to happen in time, so it is added
    // first.
    loop.AddInputObserver(&first);
    loop.AddInputObserver(second.get());
    backend.QueueInput(InputEvent::Mouse(InputKind::MouseMove, 1, 1));
    Drain();
    EXPECT_EQ(nullptr, second);
    EXPECT_EQ((std::vector<std::string>{"input 0"}), recorder.log);
    loop.RemoveInputObserver(&first);
}

}  // namespace
