#pragma once
// The kinds of combination the own hand can offer (one bit each, bit i for combination
// button 401 + i) and one offered combination.
#include <cstdint>
#include <vector>

using HintMask = std::uint8_t;

inline constexpr int kHintKinds = 8;

// The cards of one combination, in the order its finder gives them.
struct ComboCandidate {
    std::vector<int> cards;
};
