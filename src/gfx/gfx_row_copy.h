#pragma once
// Short row copies of the sprite draws, inline: sprite rows are a few dozen pixels, where
// a library call and its size dispatch cost as much as the copy. SSE2 is part of every
// x86-64 processor.
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfxrow {

#if defined(__SSE2__)
inline __m128i Load8(const std::uint16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store8(std::uint16_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
inline __m128i Reverse8(__m128i v) {
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    return _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
}
#endif

}  // namespace gfxrow

// dst[i] = src[i] for i in 0..n-1; the two do not overlap. (The library copy measured
// faster here than an inline loop.)
inline void GfxCopyRow(std::uint16_t* dst, const std::uint16_t* src, int n) {
    std::memcpy(dst, src, static_cast<std::size_t>(n) * 2);
}

// dst[i] = src_last[-i] for i in 0..n-1; the two do not overlap.
inline void GfxCopyRowReversed(std::uint16_t* dst, const std::uint16_t* src_last, int n) {
    int i = 0;
#if defined(__SSE2__)
    if (n >= 8) {
        for (; i + 8 < n; i += 8)
            gfxrow::Store8(dst + i, gfxrow::Reverse8(gfxrow::Load8(src_last - i - 7)));
        // dst[n - 8 .. n - 1] are src_last[-(n - 8) .. -(n - 1)].
        gfxrow::Store8(dst + n - 8, gfxrow::Reverse8(gfxrow::Load8(src_last - (n - 1))));
        return;
    }
#endif
    for (; i < n; ++i) dst[i] = src_last[-i];
}

// Asks for the cache lines of n destination pixels from p on, ahead of writing them:
// sprite rows lie far apart in the buffer, where the processor does not guess the next.
inline void GfxPrefetchRow(const std::uint16_t* p, int n) {
    for (int i = 0; i < n; i += 32) __builtin_prefetch(p + i, 1);
    __builtin_prefetch(p + n - 1, 1);
}
