#pragma once
// The thread of a library's later answers: each task fills what it answers and then posts.
// The thread is started with the first task and joined, after the tasks queued so far,
// when the library unloads (the object is static).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace resdata {

class LaterAnswers {
  public:
    LaterAnswers() = default;
    ~LaterAnswers();
    LaterAnswers(const LaterAnswers&) = delete;
    LaterAnswers& operator=(const LaterAnswers&) = delete;

    void Queue(std::function<void()> task);

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace resdata
