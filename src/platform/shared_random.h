#pragma once
// The process's one pseudo-random generator, shared by every animation that draws at random
// (the cut, the deal's order, medal and avatar delays, the exchange's flicker), as the C
// runtime's one generator was. Reseeding it replays the same numbers, which tests rely on.
#include <cstdint>

namespace platform {

// Largest value SharedRandom returns.
inline constexpr int kSharedRandomMax = 32767;

// Restarts the sequence from `seed`.
void SeedSharedRandom(std::uint32_t seed);

// The next number, 0..kSharedRandomMax.
int SharedRandom();

// The next number in 0..n-1; 0 when n <= 1.
int SharedRandomBelow(int n);

}  // namespace platform
