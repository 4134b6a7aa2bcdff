/*
 * Runs one piece of work per step and looks again from the first source after it, so a posted
 * message can slip in between two input events. Run repeats RunOnce, which tries DispatchOne, then
 * the idle hook, then a wait in the backend bounded by the nearest timer. Only the posted queue
 * has a mutex; timers, input, idle state and the quit flag have none. Every dispatch except an
 * Exposed event re-arms the idle hook and restarts its count.
 */
#include "platform/event_loop.h"

#include <algorithm>

#include "platform/tick_clock.h"

namespace platform {

EventLoop::EventLoop(Backend& backend) : backend_(backend) {}

void EventLoop::AddInputObserver(InputObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void EventLoop::RemoveInputObserver(InputObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void EventLoop::Post(std::uint32_t id, std::uintptr_t wparam, std::intptr_t lparam) {
    {
        std::lock_guard<std::mutex> lock(posted_mutex_);
        posted_.push_back(PostedMessage{id, wparam, lparam});
    }
    // Wakes only after the message is queued and the mutex released, so the woken loop finds the
    // message and need not wait for the lock.
    backend_.Wake();
}

void EventLoop::SetTimer(std::uint32_t id, std::uint32_t period_ms, TimerProc proc) {
    Timer& t = timers_[id];
    // A period of 0 would be due again at once and keep the idle hook from ever running; 0 becomes
    // 10.
    t.period = std::max(period_ms, kMinTimerPeriod);
    t.due = backend_.Now() + t.period;
    t.proc = std::move(proc);
}

bool EventLoop::KillTimer(std::uint32_t id) {
    return timers_.erase(id) != 0;
}

void EventLoop::Quit(int exit_code) {
    // The first call decides the exit code; later ones change nothing.
    if (quit_) return;
    quit_ = true;
    exit_code_ = exit_code;
    backend_.Wake();
}

int EventLoop::Run() {
    while (RunOnce(true)) {
    }
    return exit_code_;
}

bool EventLoop::TakePosted(PostedMessage& out) {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    if (posted_.empty()) return false;
    out = posted_.front();
    posted_.pop_front();
    return true;
}

bool EventLoop::TakeInput(InputEvent& out) {
    // Polls only once the earlier batch is used up, which keeps events in arrival order.
    if (input_.empty()) {
        poll_buffer_.clear();
        backend_.PollInput(poll_buffer_);
        input_.insert(input_.end(), poll_buffer_.begin(), poll_buffer_.end());
    }
    if (input_.empty()) return false;
    out = input_.front();
    input_.pop_front();
    return true;
}

bool EventLoop::DispatchDueTimer(std::uint32_t now) {
    // The most overdue timer first; ties by id.
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (!TickReached(now, it->second.due)) continue;
        // The signed difference orders times across the wrap of the 32-bit clock: 0xFFFFFFF0
        // counts as 32 ms before 0x10.
        if (best == timers_.end() ||
            static_cast<std::int32_t>(it->second.due - best->second.due) < 0)
            best = it;
    }
    if (best == timers_.end()) return false;
    // Copied because the proc may kill this timer; neither `best` nor `t` is touched after the
    // call. A timer of period 100 due at 1000 but handled at 1350 is next due at 1450.
    const std::uint32_t id = best->first;
    Timer& t = best->second;
    // Coalesced: however late, one tick, and the next a whole period after now.
    t.due = now + t.period;
    if (t.proc) {
        TimerProc proc = t.proc;  // the proc may kill or re-set its own timer
        proc(id);
    } else if (handler_) {
        handler_->OnTimer(id);
    }
    return true;
}

std::uint32_t EventLoop::TimeToNextTimer(std::uint32_t now) const {
    std::uint32_t best = Backend::kWaitForever;
    for (const auto& [id, t] : timers_) {
        // Unsigned subtraction stays right over the wrap: now 0xFFFFFFFA and due 4 leave 10 ms.
        const std::uint32_t left = TickReached(now, t.due) ? 0 : t.due - now;
        best = std::min(best, left);
    }
    return best;
}

bool EventLoop::RunOnce(bool may_wait) {
    if (quit_) return false;
    if (DispatchOne()) return !quit_;

    if (idle_ && idle_wanted_) {
        // Once the hook returns false it stays silent until a dispatch re-arms it.
        idle_wanted_ = idle_(idle_count_++);
        return !quit_;
    }

    if (may_wait) backend_.WaitForEvents(TimeToNextTimer(backend_.Now()));
    return !quit_;
}

bool EventLoop::DispatchOne() {
    if (quit_) return false;
    PostedMessage message;
    if (TakePosted(message)) {
        idle_wanted_ = true;
        idle_count_ = 0;
        if (handler_) handler_->OnPosted(message);
        return true;
    }

    InputEvent event;
    if (TakeInput(event)) {
        if (event.kind == InputKind::Exposed) {
            paint_pending_ = true;
            return true;
        }
        idle_wanted_ = true;
        idle_count_ = 0;
        const std::uint32_t now = backend_.Now();
        // An observer may remove itself or another one while observing; one that is no
        // longer registered (and may be gone) is not called.
        const std::vector<InputObserver*> observers = observers_;
        // Walks the copy, so an observer added meanwhile first sees the next event.
        for (InputObserver* o : observers)
            if (std::find(observers_.begin(), observers_.end(), o) != observers_.end())
                o->Observe(event, now);
        if (handler_) handler_->OnInput(event);
        return true;
    }

    if (paint_pending_) {
        // Cleared before OnPaint, so a request made while painting leads to another paint.
        paint_pending_ = false;
        idle_wanted_ = true;
        idle_count_ = 0;
        if (handler_) handler_->OnPaint();
        return true;
    }

    if (DispatchDueTimer(backend_.Now())) {
        idle_wanted_ = true;
        idle_count_ = 0;
        return true;
    }
    return false;
}

}  // namespace platform
