#pragma once
// The one event loop of the UI thread, in the order of the platform the game was written
// for: posted messages first, then input, then a paint request, then due timers, and the
// idle hook only when none of these is waiting.
//
// Posted messages are thread-safe (the session and resource libraries post from their own
// threads); everything else is called on the UI thread. Timers are window timers by id:
// setting a running id restarts it with the new period; a timer that fell behind fires
// once, never in a burst, and its next tick is one period after the one delivered.
//
// A message box blocks the UI thread inside a handler, so nothing of this loop is
// dispatched while one is up: posted messages, timers and input wait for its answer.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "platform/backend.h"
#include "platform/input_event.h"

namespace platform {

struct PostedMessage {
    std::uint32_t id = 0;
    std::uintptr_t wparam = 0;
    std::intptr_t lparam = 0;
};

// The receiver of the loop's messages (the frame window's side).
class LoopHandler {
  public:
    virtual ~LoopHandler() = default;
    virtual void OnPosted(const PostedMessage& message) = 0;
    virtual void OnInput(const InputEvent& event) = 0;
    virtual void OnPaint() = 0;
    virtual void OnTimer(std::uint32_t id) = 0;
};

// Sees every input event before it is dispatched (tool tips, the key-state poller).
class InputObserver {
  public:
    virtual ~InputObserver() = default;
    virtual void Observe(const InputEvent& event, std::uint32_t now) = 0;
};

class EventLoop {
  public:
    using TimerProc = std::function<void(std::uint32_t id)>;
    // Called with a count of calls since the last message; true asks for more idle calls,
    // false lets the loop wait for the next event.
    using IdleHook = std::function<bool(long count)>;

    // Shortest timer period, as on the original platform.
    static constexpr std::uint32_t kMinTimerPeriod = 10;

    explicit EventLoop(Backend& backend);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    Backend& backend() { return backend_; }
    std::uint32_t Now() { return backend_.Now(); }

    void SetHandler(LoopHandler* handler) { handler_ = handler; }
    void SetIdleHook(IdleHook hook) { idle_ = std::move(hook); }
    // Observers must stay alive while registered.
    void AddInputObserver(InputObserver* observer);
    void RemoveInputObserver(InputObserver* observer);

    // Thread-safe.
    void Post(std::uint32_t id, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

    // A timer delivered to the handler's OnTimer, or to `proc` when one is given.
    void SetTimer(std::uint32_t id, std::uint32_t period_ms, TimerProc proc = {});
    bool KillTimer(std::uint32_t id);
    bool HasTimer(std::uint32_t id) const { return timers_.count(id) != 0; }

    // One OnPaint for any number of requests made before it runs.
    void RequestPaint() { paint_pending_ = true; }

    // Ends the loop before anything further is dispatched; Run returns `exit_code`.
    void Quit(int exit_code);
    bool QuitRequested() const { return quit_; }
    int ExitCode() const { return exit_code_; }

    // Runs until Quit; returns the exit code.
    int Run();
    // Dispatches one waiting posted message, input event, paint or due timer, in that order
    // of preference; false when none was waiting. No idle call, no wait.
    bool DispatchOne();
    // One step: dispatches one posted message, one input event, the paint, one timer, or
    // calls the idle hook once; when `may_wait` and nothing is waiting and the idle hook
    // wants no more calls, first waits for the next event. False once Quit was called.
    bool RunOnce(bool may_wait = true);

  private:
    struct Timer {
        std::uint32_t period = 0;
        std::uint32_t due = 0;
        TimerProc proc;
    };

    bool TakePosted(PostedMessage& out);
    bool TakeInput(InputEvent& out);
    bool DispatchDueTimer(std::uint32_t now);
    std::uint32_t TimeToNextTimer(std::uint32_t now) const;

    Backend& backend_;
    LoopHandler* handler_ = nullptr;
    IdleHook idle_;
    std::vector<InputObserver*> observers_;

    std::mutex posted_mutex_;
    std::deque<PostedMessage> posted_;

    std::deque<InputEvent> input_;
    std::vector<InputEvent> poll_buffer_;
    std::map<std::uint32_t, Timer> timers_;
    bool paint_pending_ = false;
    bool idle_wanted_ = true;
    long idle_count_ = 0;
    bool quit_ = false;
    int exit_code_ = 0;
};

}  // namespace platform
