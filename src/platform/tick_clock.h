#pragma once
// Milliseconds as the system tick counts them: 32 bits, wrapping after about 49.7 days.
// Every time comparison is an unsigned difference, so the wrap does no harm.
#include <cstdint>

namespace platform {

// Milliseconds of a steady clock since an arbitrary start, cut to 32 bits.
std::uint32_t SystemTickCount();

// Sleeps the calling thread for `ms` milliseconds of real time.
void SleepMs(std::uint32_t ms);

// Time passed from `since` to `now`, correct across the 32-bit wrap.
inline std::uint32_t TicksSince(std::uint32_t now, std::uint32_t since) {
    return now - since;
}

// True when `t` is at or after `deadline` (within half the 32-bit range).
inline bool TickReached(std::uint32_t t, std::uint32_t deadline) {
    return static_cast<std::int32_t>(t - deadline) >= 0;
}

}  // namespace platform
