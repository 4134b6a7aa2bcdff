/*
 * Drives a queue of an owner's periodic steps on made-up time: the queue reads a clock the test
 * sets when a step is added, and each run is told its own time. Adding a step calls it at once,
 * and later calls come from runs when its period has passed. The owner logs every call and gives
 * scripted answers, so the tests compare the order of calls and the number of records left. Its
 * hook also lets a step add, remove, clear or run from inside its own call, where a walk may still
 * be going through the records.
 */
#include "shell/anima_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using shell::AnimaQueue;
using shell::kAnimaDone;
using shell::kAnimaGoOn;

// An owner with four steps; each records its calls and answers what the test says, and may
// do something to the queue while it runs.
struct Owner {
    // The defaulted comparison lets a whole log be checked against a list of expected calls, with
    // time and command included.
    struct Call {
        char step;
        std::uint32_t now;
        int command;
        bool operator==(const Call&) const = default;
    };

    AnimaQueue<Owner>* queue = nullptr;
    std::vector<Call> calls;
    // The answers of each step, one per call (the last one repeats); go on when empty.
    std::vector<int> answers[4];
    // Runs inside the call of a step, before it answers.
    std::function<void(char step)> during;
    int refreshes = 0;

    // The call is logged before the hook runs, so calls the hook causes come after it in the log.
    // The answer is taken last, so a nested call of the same step uses up an earlier answer than
    // the outer one. With {go on, done}, the first call goes on and every later one is done.
    int Answer(char step, std::uint32_t now, int command) {
        calls.push_back({step, now, command});
        if (during) during(step);
        std::vector<int>& a = answers[step - 'a'];
        if (a.empty()) return kAnimaGoOn;
        const int result = a.front();
        if (a.size() > 1) a.erase(a.begin());
        return result;
    }
    int A(std::uint32_t now, int command) { return Answer('a', now, command); }
    int B(std::uint32_t now, int command) { return Answer('b', now, command); }
    int C(std::uint32_t now, int command) { return Answer('c', now, command); }
    int D(std::uint32_t now, int command) { return Answer('d', now, command); }
};

class AnimaQueueTest : public ::testing::Test {
  protected:
    // The lambdas read the members when they are called, so a test sets the clock just before
    // adding a step. The owner is declared before the queue and so exists when its address is
    // passed.
    AnimaQueueTest()
        : queue(
              &owner, [this] { return clock; }, [this] { ++owner.refreshes; }) {
        owner.queue = &queue;
    }
    // Reading empties the log, so each check sees only the calls since the last one. Tests also
    // call it just to drop the first call made by adding.
    std::vector<char> Steps() {
        std::vector<char> s;
        for (const Owner::Call& c : owner.calls) s.push_back(c.step);
        owner.calls.clear();
        return s;
    }

    std::uint32_t clock = 1000;
    Owner owner;
    AnimaQueue<Owner> queue;
};

using S = std::vector<char>;

TEST_F(AnimaQueueTest, AddCallsAtOnceWithTheClockAndRefreshesEvenWhenQueuedAlready) {
    queue.AddAnimaObj(&Owner::A, 40, 3);
    EXPECT_EQ(owner.calls, (std::vector<Owner::Call>{{'a', 1000, 3}}));
    EXPECT_EQ(owner.refreshes, 1);
    owner.calls.clear();

    // Queued already: not restarted, period and command kept.
    clock = 1010;
    queue.AddAnimaObj(&Owner::A, 500, 2);
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(owner.refreshes, 2);
    EXPECT_EQ(queue.Find(&Owner::A)->period, 40);
    EXPECT_EQ(queue.Find(&Owner::A)->command, 3);
    EXPECT_EQ(queue.RecordCount(), 1);

    // A null step is ignored and makes no record.
    queue.AddAnimaObj(nullptr, 40, 3);
    EXPECT_EQ(queue.RecordCount(), 1);
}

TEST_F(AnimaQueueTest, ARunCallsOnlyDueSteps) {
    queue.AddAnimaObj(&Owner::A, 40, 3);
    Steps();
    struct Case {
        std::uint32_t now;
        bool called;
    };
    // 0, 30 and 45 ms after the last call: only the last one runs; then 40 after that.
    for (const Case& c : std::vector<Case>{
             {1000, false}, {1030, false}, {1045, true}, {1084, false}, {1085, true}}) {
        // The next period counts from the actual call at 1045, not from 1040 when it fell due.
        // Counted from 1040, the run at 1084 would already be 44 ms on and would call the step.
        queue.RunAnimaObjs(c.now);
        EXPECT_EQ(Steps(), c.called ? S{'a'} : S{}) << c.now;
    }
    // Across the wrap of the millisecond counter.
    clock = 0xFFFFFFF0u;
    queue.ClearAnimaObjs();
    queue.AddAnimaObj(&Owner::B, 40, 3);
    Steps();
    // The difference is taken in unsigned 32-bit arithmetic: from 0xFFFFFFF0 to 0x10 is 32 ms, not
    // yet due, and to 0x18 is exactly 40.
    queue.RunAnimaObjs(0x10);
    EXPECT_EQ(Steps(), S{});
    queue.RunAnimaObjs(0x18);
    EXPECT_EQ(Steps(), S{'b'});
}

TEST_F(AnimaQueueTest, AStepDoneAtItsFirstCallIsFreedByTheNextRunWithoutACall) {
    owner.answers[0] = {kAnimaDone};
    queue.AddAnimaObj(&Owner::A, 40, 3);
    Steps();
    // Done only marks the record: the step no longer counts as queued, but its record stays until
    // the next run frees it.
    EXPECT_FALSE(queue.IsQueued(&Owner::A));
    EXPECT_EQ(queue.RecordCount(), 1);
    queue.RunAnimaObjs(5000);
    EXPECT_EQ(Steps(), S{});
    EXPECT_EQ(queue.RecordCount(), 0);
}

TEST_F(AnimaQueueTest, AFinishedStepNotYetFreedCountsAsAbsent) {
    owner.answers[0] = {kAnimaDone, kAnimaGoOn};
    queue.AddAnimaObj(&Owner::A, 40, 3);
    clock = 1020;
    queue.AddAnimaObj(&Owner::A, 80, 2);
    EXPECT_EQ(owner.calls, (std::vector<Owner::Call>{{'a', 1000, 3}, {'a', 1020, 2}}));
    // The second add made a new first call with its own period and command, and the finished
    // record does not remain as a second one.
    EXPECT_EQ(queue.RecordCount(), 1);
    EXPECT_EQ(queue.Find(&Owner::A)->period, 80);
}

TEST_F(AnimaQueueTest, RemoveAndClear) {
    queue.AddAnimaObj(&Owner::A, 40, 3);
    queue.AddAnimaObj(&Owner::B, 40, 3);
    Steps();
    queue.RemoveAnimaObj(&Owner::C);  // not queued: nothing changes
    EXPECT_EQ(queue.RecordCount(), 2);
    queue.RemoveAnimaObj(&Owner::A);
    EXPECT_EQ(queue.RecordCount(), 1);
    queue.RunAnimaObjs(2000);
    EXPECT_EQ(Steps(), S{'b'});
    queue.ClearAnimaObjs();
    EXPECT_EQ(queue.RecordCount(), 0);
    queue.RunAnimaObjs(3000);
    EXPECT_EQ(Steps(), S{});
}

// What a step does to the queue while a walk runs (once), and what that walk and the next
// one call. The queue holds a, b, c, each due at every walk.
struct WalkCase {
    const char* name;
    char actor;
    std::function<void(AnimaQueue<Owner>&)> act;
    // Counted from b's first call when it is added, so entry 0 is spent before the first walk
    // begins.
    std::vector<int> b_answers;
    // Includes first calls made by adding during the walk, which is how d comes between b and c.
    S first_walk;
    S second_walk;
    int records_after;
};

TEST_F(AnimaQueueTest, StepsChangingTheQueueDuringAWalk) {
    using Q = AnimaQueue<Owner>;
    const std::vector<WalkCase> cases = {
        {"b removes c: c is not called, and freed after the walk",
         'b',
         [](Q& q) { q.RemoveAnimaObj(&Owner::C); },
         {},
         S{'a', 'b'},
         S{'a', 'b'},
         2},
        {"b removes a, called already",
         'b',
         [](Q& q) { q.RemoveAnimaObj(&Owner::A); },
         {},
         S{'a', 'b', 'c'},
         S{'b', 'c'},
         2},
        {"b removes itself and answers done: nothing is written to a freed record",
         'b',
         [](Q& q) { q.RemoveAnimaObj(&Owner::B); },
         {kAnimaGoOn, kAnimaDone},
         S{'a', 'b', 'c'},
         S{'a', 'c'},
         2},
        {"b adds d: d makes its first call at once and waits for the next walk",
         'b',
         [](Q& q) { q.AddAnimaObj(&Owner::D, 0, 3); },
         {},
         S{'a', 'b', 'd', 'c'},
         S{'a', 'b', 'c', 'd'},
         4},
        {"b removes and re-adds itself: the old call's done is not written to the new record",
         'b',
         [](Q& q) {
             // The add calls b again inside b's own call. That inner call takes the second go on,
             // and the outer one then takes done, which belongs to the removed record. The new
             // record stays queued, now behind c.
             q.RemoveAnimaObj(&Owner::B);
             q.AddAnimaObj(&Owner::B, 0, 3);
         },
         {kAnimaGoOn, kAnimaGoOn, kAnimaDone, kAnimaGoOn},
         S{'a', 'b', 'b', 'c'},
         S{'a', 'c', 'b'},
         3},
        {"a clears the queue: nothing more is called, all freed",
         'a',
         [](Q& q) { q.ClearAnimaObjs(); },
         {},
         S{'a'},
         S{},
         0},
        {"b runs the queue again (a box inside a step): the walk is not re-entered",
         'b',
         [](Q& q) { q.RunAnimaObjs(9999); },
         {},
         S{'a', 'b', 'c'},
         S{'a', 'b', 'c'},
         3},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Owner o;
        // The clock stands at 1000 and the periods are 0, so every record is due at both walks.
        // The refresh function is left empty.
        Q q(&o, [] { return 1000u; }, {});
        o.answers[1] = c.b_answers;
        q.AddAnimaObj(&Owner::A, 0, 3);
        q.AddAnimaObj(&Owner::B, 0, 3);
        q.AddAnimaObj(&Owner::C, 0, 3);
        o.calls.clear();
        bool done = false;
        // Set only after the three adds, so the act cannot happen in a first call. The flag goes
        // up before the act, because re-adding b enters this hook again and would otherwise never
        // end.
        o.during = [&](char step) {
            if (step != c.actor || done) return;
            done = true;
            c.act(q);
        };
        auto steps = [&] {
            S s;
            for (const Owner::Call& call : o.calls) s.push_back(call.step);
            o.calls.clear();
            return s;
        };
        q.RunAnimaObjs(2000);
        EXPECT_EQ(steps(), c.first_walk);
        q.RunAnimaObjs(3000);
        EXPECT_EQ(steps(), c.second_walk);
        EXPECT_EQ(q.RecordCount(), c.records_after);
    }
}

TEST_F(AnimaQueueTest, AStepRemovingItselfInItsFirstCallLeavesNothingBehind) {
    owner.during = [this](char step) {
        if (step == 'a') queue.RemoveAnimaObj(&Owner::A);
    };
    queue.AddAnimaObj(&Owner::A, 40, 3);
    // Here the record is gone without another run, unlike a step that answers done at its first
    // call.
    EXPECT_EQ(queue.RecordCount(), 0);
    EXPECT_FALSE(queue.IsQueued(&Owner::A));
    // Nor does a walk start inside a first call.
    owner.during = [this](char step) {
        // C has period 0 and would be due at 9000, so its absence from the log shows that this run
        // called nothing.
        if (step == 'b') queue.RunAnimaObjs(9000);
    };
    queue.AddAnimaObj(&Owner::C, 0, 3);
    Steps();
    queue.AddAnimaObj(&Owner::B, 0, 3);
    EXPECT_EQ(Steps(), S{'b'});
}

TEST_F(AnimaQueueTest, AForwardingStepRunsUntilRemoved) {
    static_assert(shell::ForwardStepAnswer(1) == kAnimaGoOn);
    static_assert(shell::ForwardStepAnswer(3) == kAnimaGoOn);
    owner.answers[0] = {shell::ForwardStepAnswer(0x10001)};
    queue.AddAnimaObj(&Owner::A, 0, 3);
    queue.RunAnimaObjs(2000);
    queue.RunAnimaObjs(3000);
    // One call from adding and one from each run; the single scripted answer repeats and keeps the
    // step queued.
    EXPECT_EQ(Steps(), (S{'a', 'a', 'a'}));
    EXPECT_TRUE(queue.IsQueued(&Owner::A));
}

}  // namespace
