/*
 * Replaces a row of palette indices by their colours, 32 at a time where the processor allows it
 * and one by one otherwise. GfxLookupRow chooses per call from the row length and a shared atomic
 * flag, which starts as the result of the processor check and can be switched by GfxSetWideLookup.
 */
#include "gfx/gfx_lookup.h"
#include "gfx/gfx_test_seam.h"

#include <atomic>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define GFX_HAVE_WIDE_LOOKUP 1
#endif

#include "gfx/gfx_span.h"

namespace {

void PlainRow(std::uint16_t* out, const std::uint8_t* indices, int n,
              const std::uint16_t* palette) {
    GfxSpan<false, false>(out, n, [&](int i, std::uint16_t) { return palette[indices[i]]; });
}

#ifdef GFX_HAVE_WIDE_LOOKUP
// Lets single functions use these instructions while the rest of the file is built for the
// ordinary target. Such functions may run only after the processor check has passed.
#define GFX_WIDE_TARGET __attribute__((target("avx512f,avx512bw,avx512vl")))

// The colours of 32 indices (as words). Four two-register word permutes cover the 256
// entries (64 each, by index bits 0-5); bits 6 and 7 pick among the four results.
GFX_WIDE_TARGET inline __attribute__((always_inline)) __m512i Lookup32(const __m512i* t,
                                                                       __m512i idx) {
    // Bits 0-4 of an index pick a word and bit 5 picks the register of the pair; higher bits are
    // ignored here. Index 197 is 128 + 64 + 5, so all four results hold their entry 5, and bits 6
    // and 7 select r3, giving entry 192 + 5.
    const __m512i r0 = _mm512_permutex2var_epi16(t[0], idx, t[1]);
    const __m512i r1 = _mm512_permutex2var_epi16(t[2], idx, t[3]);
    const __m512i r2 = _mm512_permutex2var_epi16(t[4], idx, t[5]);
    const __m512i r3 = _mm512_permutex2var_epi16(t[6], idx, t[7]);
    const __mmask32 m6 = _mm512_test_epi16_mask(idx, _mm512_set1_epi16(0x40));
    const __mmask32 m7 = _mm512_test_epi16_mask(idx, _mm512_set1_epi16(0x80));
    return _mm512_mask_blend_epi16(m7, _mm512_mask_blend_epi16(m6, r0, r1),
                                   _mm512_mask_blend_epi16(m6, r2, r3));
}

GFX_WIDE_TARGET void WideRow(std::uint16_t* out, const std::uint8_t* indices, int n,
                             const std::uint16_t* palette) {
    __m512i t[8];
    for (int k = 0; k < 8; ++k) t[k] = _mm512_loadu_si512(palette + 32 * k);
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(indices + i));
        _mm512_storeu_si512(out + i, Lookup32(t, _mm512_cvtepu8_epi16(bytes)));
    }
    if (i < n) {
        // For n = 40 the loop stops at i = 32 and m is 0xFF. The masked load and store then touch
        // just those 8 entries, so nothing past the end of either row is read or written.
        const __mmask32 m = (1u << (n - i)) - 1;  // n - i is 1..31
        const __m256i bytes = _mm256_maskz_loadu_epi8(m, indices + i);
        _mm512_mask_storeu_epi16(out + i, m, Lookup32(t, _mm512_cvtepu8_epi16(bytes)));
    }
}

bool CpuHasWideLookup() {
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
}
#else
bool CpuHasWideLookup() {
    return false;
}
#endif

std::atomic<bool>& WideEnabled() {
    static std::atomic<bool> enabled{CpuHasWideLookup()};
    return enabled;
}

}  // namespace

void GfxLookupRow(std::uint16_t* out, const std::uint8_t* indices, int n,
                  const std::uint16_t* palette) {
#ifdef GFX_HAVE_WIDE_LOOKUP
    if (n >= kGfxWideLookupMin && WideEnabled().load(std::memory_order_relaxed)) {
        WideRow(out, indices, n, palette);
        return;
    }
#endif
    PlainRow(out, indices, n, palette);
}

bool GfxSetWideLookup(bool enabled) {
    // Asking for the wide path on a processor without it leaves it off. The former state is
    // returned so that a caller can restore it.
    return WideEnabled().exchange(enabled && CpuHasWideLookup());
}
