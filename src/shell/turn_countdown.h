#pragma once
// The seconds left for the current move, counted from a start value on the millisecond
// clock. Ticked four times a second; a tick tells whether the whole second shown changed,
// so whoever shows or sounds it does so once per second.
#include <cstdint>

namespace shell {

struct TurnCountdown {
    void Start(int seconds, std::uint32_t now) {
        start = shown = seconds;
        start_time = now;
        running = true;
    }
    void Stop() {
        start = shown = 0;
        running = false;
    }
    // True when the shown second changed; at 0 the countdown stops (true once, then).
    bool Tick(std::uint32_t now) {
        if (!running) return false;
        long long s = static_cast<long long>(start) - (now - start_time) / 1000u;
        if (s < 1) {
            running = false;
            s = 0;
        }
        if (s == shown) return false;
        shown = static_cast<int>(s);
        return true;
    }
    int Remaining() const { return shown; }
    bool IsRunning() const { return running; }

    int start = 0;
    int shown = 0;
    std::uint32_t start_time = 0;
    bool running = false;
};

}  // namespace shell
