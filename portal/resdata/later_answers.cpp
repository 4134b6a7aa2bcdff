/*
 * Runs queued tasks in order on one background thread, with mutex_ guarding the queue and the stop
 * flag.
 */
#include "resdata/later_answers.h"

namespace resdata {

LaterAnswers::~LaterAnswers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void LaterAnswers::Queue(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
        // Checked under the lock, so two first callers cannot both start a thread.
        if (!thread_.joinable()) thread_ = std::thread(&LaterAnswers::Run, this);
    }
    wake_.notify_all();
}

void LaterAnswers::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // Tested instead of stopping_, so queued tasks still run before the thread ends.
        if (tasks_.empty()) return;  // stopping, nothing left
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Unlocked while the task runs, so the task itself may call Queue.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace resdata
