#pragma once
// The two blend tables, built once before the first draw and never changed.
//   level  L[i][j] = i*j/31 rounded to nearest, halves up: (floor(2ij/31) + 1) / 2
//   scaled T[i][p] = (L[i][red(p)] << 10) | (L[i][green(p)] << 5) | L[i][blue(p)]
//                    for every 15-bit screen-format pixel p
// A blended pixel is T[a][source] + T[31 - a][destination]; the two terms never carry
// between components because L[a][x] + L[31 - a][y] <= 31.
#include <cstdint>

#include "gfx/gfx_color.h"

// Draw and pixel levels run 0..31; the highest copies the source as it is.
inline constexpr int kGfxLevelMax = 31;
// The level field of a blended run pixel's level byte.
inline constexpr std::uint8_t kGfxLevelMask = 0x1F;

struct GfxBlendTable {
    std::uint8_t level[32][32];
    std::uint16_t scaled[32][32768];
};

// The tables; built on first use (thread-safe), so calling this at start-up builds them.
const GfxBlendTable& GfxBlendTables();

// Blends `src` over `dst` at level 0..31. Both pixels are masked to 15 bits, so the
// table is never indexed outside its range, whatever the pixels hold.
inline std::uint16_t GfxBlendPixel(const GfxBlendTable& t, int level, std::uint16_t src,
                                   std::uint16_t dst) {
    return static_cast<std::uint16_t>(t.scaled[level][src & kGfxColorBits] +
                                      t.scaled[kGfxLevelMax - level][dst & kGfxColorBits]);
}
