#pragma once
// The whole-width opaque copy of a cached sprite (the common card draw): every stretch of
// every row is a straight copy of ready screen-format colours. One tight loop over the
// rows, the copies inline (a library call per stretch cost as much as the copy itself),
// 32-byte moves when the processor has AVX2 (picked at run time), 16-byte moves otherwise.
// No prefetching here: asking for the destination rows ahead measured no faster.
#include <cstdint>

struct GfxCacheSpan;

struct GfxSpanCopy {
    const std::uint32_t* row_first;  // spans of drawn row r: row_first[r] .. row_first[r+1]-1
    const GfxCacheSpan* spans;
    const std::uint16_t* colors;  // colours, or their per-stretch reversal when mirrored
    std::uint16_t* row;           // destination of the first drawn row (stored column 0)
    long stride;                  // from one drawn row to the next, in pixels
    int rows;
    int mirror_width;  // 0: stretch at x goes to row[x]; w: to row[w - x - count]
};

void GfxCopySpans(const GfxSpanCopy& job);
