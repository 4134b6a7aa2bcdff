/*
 * Copies the opaque stretches of cached rows to the destination, in a 32-byte or a 16-byte form
 * picked by one process-wide flag. GfxCopySpans reads the flag, and both forms run the same row
 * loop, CopyRows, with a different copier. The SSE2 and AVX2 copiers end a stretch with a move
 * that overlaps earlier ones instead of a pixel-by-pixel tail, so they write nothing outside it.
 */
#include "gfx/gfx_span_copy.h"
#include "gfx/gfx_test_seam.h"

#include <atomic>
#include <cstring>

#include "gfx/gfx_row_copy.h"
#include "gfx/gfx_run_cache.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

// Copies of 1..7 pixels: two overlapping moves of the largest size that fits.
inline void CopyShort(std::uint16_t* d, const std::uint16_t* s, int n) {
    // For 7 pixels the moves cover 0..3 and 3..6, writing pixel 3 twice with the same value.
    if (n >= 4) {
        std::uint64_t a, b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 4, 8);
        std::memcpy(d, &a, 8);
        std::memcpy(d + n - 4, &b, 8);
    } else if (n >= 2) {
        std::uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 2, 4);
        std::memcpy(d, &a, 4);
        std::memcpy(d + n - 2, &b, 4);
    } else {
        d[0] = s[0];
    }
}

// The row loop; Copy(d, s, n) copies one stretch of n >= 1 pixels.
template <typename Copy>
inline __attribute__((always_inline)) void CopyRows(const GfxSpanCopy& j, Copy copy) {
    std::uint16_t* row = j.row;
    const GfxCacheSpan* spans = j.spans;
    const std::uint32_t* row_first = j.row_first;
    const std::uint16_t* colors = j.colors;
    const int mw = j.mirror_width;
    for (int r = 0; r < j.rows; ++r, row += j.stride) {
        const GfxCacheSpan* s = spans + row_first[r];
        const GfxCacheSpan* last = spans + row_first[r + 1];
        for (; s < last; ++s) {
            const int n = s->count;
            // Mirrored, with width 10, a stretch at column 2 of 3 pixels lands at column 5. The
            // copy still runs left to right, so `colors` must already hold each stretch reversed.
            const int x = mw ? mw - s->x - n : s->x;
            copy(row + x, colors + s->offset, n);
        }
    }
}

#if defined(__SSE2__)
inline void Copy16(std::uint16_t* d, const std::uint16_t* s, int n) {
    if (n < 8) {
        CopyShort(d, s, n);
        return;
    }
    // Stops short of the end so that the tail move below always has work: 20 pixels go as 0..7,
    // 8..15 and 12..19.
    for (int i = 0; i + 8 < n; i += 8) gfxrow::Store8(d + i, gfxrow::Load8(s + i));
    gfxrow::Store8(d + n - 8, gfxrow::Load8(s + n - 8));
}

void CopySpans16(const GfxSpanCopy& j) {
    CopyRows(j, Copy16);
}

#pragma GCC push_options
#pragma GCC target("avx2")
struct Copy32 {
    void operator()(std::uint16_t* d, const std::uint16_t* s, int n) const {
        if (n >= 16) {
            for (int i = 0; i + 16 < n; i += 16)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + n - 16),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + n - 16)));
        } else if (n >= 8) {
            const __m128i a = gfxrow::Load8(s), b = gfxrow::Load8(s + n - 8);
            gfxrow::Store8(d, a);
            gfxrow::Store8(d + n - 8, b);
        } else {
            CopyShort(d, s, n);
        }
    }
};

void CopySpans32(const GfxSpanCopy& j) {
    CopyRows(j, Copy32{});
}
#pragma GCC pop_options

bool CpuHasAvx2() {
    return __builtin_cpu_supports("avx2");
}
#else
void CopySpans16(const GfxSpanCopy& j) {
    CopyRows(j, [](std::uint16_t* d, const std::uint16_t* s, int n) { GfxCopyRow(d, s, n); });
}
// Keeps GfxCopySpans free of conditions; without SSE2 the flag stays false.
void CopySpans32(const GfxSpanCopy& j) {
    CopySpans16(j);
}
bool CpuHasAvx2() {
    return false;
}
#endif

// Set from the processor at first use. Relaxed reads suffice, as the flag guards no other data.
std::atomic<bool>& Wide() {
    static std::atomic<bool> wide{CpuHasAvx2()};
    return wide;
}

}  // namespace

void GfxCopySpans(const GfxSpanCopy& job) {
    if (Wide().load(std::memory_order_relaxed))
        CopySpans32(job);
    else
        CopySpans16(job);
}

bool GfxSetWideSpanCopy(bool enabled) {
    // Asking for the wide form on a processor without AVX2 stores false.
    return Wide().exchange(enabled && CpuHasAvx2());
}
