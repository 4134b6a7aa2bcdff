#pragma once
// The test each driver of the frame tick makes: a tick is due when more than 40 ms
// (unsigned difference, strictly more) have passed since that driver's own last tick.
#include <cstdint>

namespace shell {

class FrameTickGate {
  public:
    static constexpr std::uint32_t kPeriod = 40;

    // True (and remembers now) when a tick is due at `now`.
    bool Due(std::uint32_t now) {
        if (static_cast<std::uint32_t>(now - last_) <= kPeriod) return false;
        last_ = now;
        return true;
    }
    std::uint32_t last() const { return last_; }

  private:
    std::uint32_t last_ = 0;
};

}  // namespace shell
