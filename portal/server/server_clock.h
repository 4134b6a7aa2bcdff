#pragma once
// The server's time source in milliseconds. The program runs on the steady clock; tests
// drive a manual one, so no time-out test waits on the wall clock.
#include <time.h>

#include <cstdint>

namespace zorvik_server {

class ServerClock {
  public:
    virtual ~ServerClock() = default;
    virtual int64_t NowMs() const = 0;
};

class SteadyClock : public ServerClock {
  public:
    int64_t NowMs() const override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }
};

class ManualClock : public ServerClock {
  public:
    int64_t NowMs() const override { return m_Now; }
    void Advance(int64_t ms) { m_Now += ms; }

  private:
    int64_t m_Now = 1000;
};

}  // namespace zorvik_server
