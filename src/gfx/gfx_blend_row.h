#pragma once
// Blending a row of screen-format colours at one level (the blended draws of direct
// pixels and of cached sprite stretches).
//
// The blend gives exactly what the scaled-pixel table gives (T[a][src] + T[31 - a][dst],
// both masked to 15 bits). Besides the table form there are vector forms that compute the
// level table's entries instead of reading them: L[a][x] = (floor(2ax / 31) + 1) / 2, with
// the division by 31 done as a multiply by 2115 and a 16-bit shift, which is exact for
// every 2ax up to 2 * 31 * 31. The vector forms are chosen at run time by what the
// processor has.
#include <cstdint>

// dst[i] = T[level][s] + T[31 - level][dst[i]] for i in 0..n-1, where s is src[i], or
// src[-i] when `reverse` (src then points at the colour of dst[0] and is read backwards).
// level 0..31.
void GfxBlendRow(std::uint16_t* dst, const std::uint16_t* src, int n, int level, bool reverse);

// The forms of GfxBlendRow. kGfxBlendBest is the fastest the processor has.
enum GfxBlendForm { kGfxBlendTable, kGfxBlendSse2, kGfxBlendAvx2, kGfxBlendBest };

// Whether the processor can run a form.
bool GfxBlendFormAvailable(GfxBlendForm form);
