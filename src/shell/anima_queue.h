#pragma once
// The frame's animation queue: operations of the owner queued with a period, called by the
// frame tick with the current time until they answer that they are done. The step operation
// is the key: at most one live record per step.
//
// Steps may add and remove steps (themselves included) while they run, and may show a box
// during which further messages run the queue again. So, while any step is being called:
// removal only marks a record and the marked ones are swept when the outermost call is over;
// a record added then is not called by the walk in progress; a step's answer is kept only
// when its record is still live; and a walk that starts inside another one does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace shell {

// What a step answers.
inline constexpr int kAnimaDone = 1;
inline constexpr int kAnimaGoOn = 2;
// The command the one-shot steps are queued with; the loaders pass kAnimaCommandLoader.
inline constexpr int COMMAND_ONCE = 2;
inline constexpr int kAnimaCommandLoader = 3;

// The answer of a frame step that forwards the time to a panel's animation: the panel's
// finer answer (3 not due, 2 stepped, 1 finished) keeps its high half and gets 2 as its low
// half, so the step runs until it is removed.
constexpr int ForwardStepAnswer(int panel_answer) {
    return static_cast<int>((static_cast<unsigned>(panel_answer) & 0xFFFF0000u) | kAnimaGoOn);
}

// One queued step of an owner of type Owner.
template <class Owner>
struct CTimedCall {
    using Step = int (Owner::*)(std::uint32_t now, int command);

    Step step = nullptr;
    std::uint32_t last_time = 0;
    std::uint16_t period = 0;
    std::uint16_t command = 0;
    std::uint16_t last_result = 0;
    Owner* owner = nullptr;
    // Taken out while a step was running; freed by the sweep.
    bool removed = false;

    bool Live() const { return !removed && last_result != kAnimaDone; }
};

template <class Owner>
class AnimaQueue {
  public:
    using Record = CTimedCall<Owner>;
    using Step = typename Record::Step;

    // `clock` gives the time of a step's first call (timeGetTime); `refresh` renders the
    // back buffer and presents it after every AddAnimaObj (may be empty).
    AnimaQueue(Owner* owner, std::function<std::uint32_t()> clock, std::function<void()> refresh)
        : owner_(owner), clock_(std::move(clock)), refresh_(std::move(refresh)) {}
    AnimaQueue(const AnimaQueue&) = delete;
    AnimaQueue& operator=(const AnimaQueue&) = delete;

    // Queues the step and calls it at once; a step that is queued already (and not yet
    // done) keeps its record, period and command. Renders and presents in both cases.
    void AddAnimaObj(Step step, std::uint16_t period, std::uint16_t command) {
        if (!step) return;
        if (!Find(step)) {
            // A step that answered done but was not swept yet counts as absent.
            MarkRemoved(step);
            auto record = std::make_unique<Record>();
            record->step = step;
            record->period = period;
            record->command = command;
            record->owner = owner_;
            Record* r = record.get();
            records_.push_back(std::move(record));
            Call(*r, clock_ ? clock_() : 0);
            SweepWhenIdle();
        }
        if (refresh_) refresh_();
    }

    // Takes the step out (a record in a running walk is marked and freed afterwards).
    void RemoveAnimaObj(Step step) {
        if (!step) return;
        MarkRemoved(step);
        SweepWhenIdle();
    }

    // Calls every live record that is due, in queue order; a record that answered done
    // at an earlier call is freed instead.
    void RunAnimaObjs(std::uint32_t now) {
        // Also not while a step is being called from AddAnimaObj: it could be called again
        // inside its own call.
        if (walking_ || calling_ > 0) return;
        walking_ = true;
        // Records appended by the steps wait for the next walk.
        const std::size_t count = records_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Record& r = *records_[i];
            if (r.removed) continue;
            if (r.last_result == kAnimaDone) {
                r.removed = true;
                continue;
            }
            if (static_cast<std::uint32_t>(now - r.last_time) < r.period) continue;
            Call(r, now);
        }
        walking_ = false;
        SweepWhenIdle();
    }

    void ClearAnimaObjs() {
        for (auto& r : records_) r->removed = true;
        SweepWhenIdle();
    }

    // The live record of the step (queued and not done), or null.
    const Record* Find(Step step) const {
        for (const auto& r : records_)
            if (r->step == step && r->Live()) return r.get();
        return nullptr;
    }
    bool IsQueued(Step step) const { return Find(step) != nullptr; }
    // Records held, including those waiting to be freed.
    int RecordCount() const { return static_cast<int>(records_.size()); }

  private:
    void Call(Record& r, std::uint32_t now) {
        ++calling_;
        r.last_time = now;
        const int result = (owner_->*r.step)(now, r.command);
        // The step may have taken its own record out meanwhile.
        if (!r.removed) r.last_result = static_cast<std::uint16_t>(result);
        --calling_;
    }

    void MarkRemoved(Step step) {
        for (auto& r : records_)
            if (r->step == step) r->removed = true;
    }

    void SweepWhenIdle() {
        if (calling_ > 0 || walking_) return;
        std::erase_if(records_, [](const std::unique_ptr<Record>& r) { return r->removed; });
    }

    Owner* owner_;
    std::function<std::uint32_t()> clock_;
    std::function<void()> refresh_;
    std::vector<std::unique_ptr<Record>> records_;
    int calling_ = 0;
    bool walking_ = false;
};

}  // namespace shell
