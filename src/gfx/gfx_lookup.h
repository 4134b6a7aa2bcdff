#pragma once
// Palette lookup of a row of indices: out[i] = palette[indices[i]]. The hot loop of the
// palette background, drawn whole every frame; on processors with 512-bit word permutes it
// does 32 pixels per step.
#include <cstdint>

void GfxLookupRow(std::uint16_t* out, const std::uint8_t* indices, int n,
                  const std::uint16_t* palette);

// Below this many pixels the plain loop is used.
inline constexpr int kGfxWideLookupMin = 32;
