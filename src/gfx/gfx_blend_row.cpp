/*
 * Blends one row of 16-bit pixels over another at a single level. GfxBlendRow reads the current
 * form from a shared atomic and dispatches to a table lookup, an SSE2 loop or an AVX2 loop; the
 * vector loops compute the values the tables hold, so the forms give equal pixels. Wider loops
 * pass their remainder down, AVX2 to SSE2 and SSE2 to a small buffer. GfxSetBlendForm changes the
 * form for later rows.
 */
#include "gfx/gfx_blend_row.h"
#include "gfx/gfx_test_seam.h"

#include <atomic>

#include "gfx/gfx_blend.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define GFX_HAVE_X86_ROWS 1
#endif

namespace {

// In reverse, src points at the first pixel to use and is read towards lower addresses, while dst
// still runs upwards.
template <bool kReverse>
void BlendRowTable(std::uint16_t* dst, const std::uint16_t* src, int n, int level) {
    const GfxBlendTable& t = GfxBlendTables();
    const std::uint16_t* sa = t.scaled[level];
    const std::uint16_t* sb = t.scaled[kGfxLevelMax - level];
    for (int i = 0; i < n; ++i) {
        const std::uint16_t s = kReverse ? src[-i] : src[i];
        dst[i] = static_cast<std::uint16_t>(sa[s & kGfxColorBits] + sb[dst[i] & kGfxColorBits]);
    }
}

#ifdef GFX_HAVE_X86_ROWS
// SSE2 is part of every x86-64 processor: no run-time check needed.

// L[a][x] for eight components x (0..31) with k = 2a: (floor(k x / 31) + 1) / 2.
inline __m128i Level8(__m128i x, __m128i k) {
    // Multiplying by 2115 and keeping the high 16 bits divides by 31 exactly for products up to 62
    // * 31 = 1922, the largest that k and x give here. For a = 16 and x = 20, 640 * 2115 / 65536
    // gives 20, and (20 + 1) / 2 = 10.
    const __m128i q = _mm_mulhi_epu16(_mm_mullo_epi16(x, k), _mm_set1_epi16(2115));
    return _mm_srli_epi16(_mm_add_epi16(q, _mm_set1_epi16(1)), 1);
}

// Eight pixels of T[a][s] + T[31 - a][d], ks = 2a, kd = 2(31 - a). The components are
// taken apart, so bit 15 of either pixel is dropped as the table's mask drops it.
inline __m128i Blend8(__m128i s, __m128i d, __m128i ks, __m128i kd) {
    const __m128i m = _mm_set1_epi16(kGfxComponentMask);
    const __m128i b =
        _mm_add_epi16(Level8(_mm_and_si128(s, m), ks), Level8(_mm_and_si128(d, m), kd));
    const __m128i g = _mm_add_epi16(Level8(_mm_and_si128(_mm_srli_epi16(s, 5), m), ks),
                                    Level8(_mm_and_si128(_mm_srli_epi16(d, 5), m), kd));
    const __m128i r = _mm_add_epi16(Level8(_mm_and_si128(_mm_srli_epi16(s, 10), m), ks),
                                    Level8(_mm_and_si128(_mm_srli_epi16(d, 10), m), kd));
    // Each sum is at most 31, so the three fields do not overlap when joined.
    return _mm_or_si128(b, _mm_or_si128(_mm_slli_epi16(g, 5), _mm_slli_epi16(r, 10)));
}

// Words 0..7 become 3 2 1 0 7 6 5 4 after the two half shuffles; swapping the halves then gives 7
// down to 0.
inline __m128i Reverse8(__m128i v) {
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    return _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
}

inline __m128i Load8(const std::uint16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store8(std::uint16_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// The last 1..7 pixels go through a small buffer, so nothing outside the row is touched.
template <bool kReverse>
inline void BlendTail8(std::uint16_t* dst, const std::uint16_t* src, int n, __m128i ks,
                       __m128i kd) {
    // The places past n stay zero; they are blended too but not copied back.
    alignas(16) std::uint16_t s[8] = {}, d[8] = {};
    for (int i = 0; i < n; ++i) {
        s[i] = kReverse ? src[-i] : src[i];
        d[i] = dst[i];
    }
    Store8(d, Blend8(Load8(s), Load8(d), ks, kd));
    for (int i = 0; i < n; ++i) dst[i] = d[i];
}

template <bool kReverse>
inline void BlendRowSse2(std::uint16_t* dst, const std::uint16_t* src, int n, int level) {
    const __m128i ks = _mm_set1_epi16(static_cast<short>(2 * level));
    const __m128i kd = _mm_set1_epi16(static_cast<short>(2 * (kGfxLevelMax - level)));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // A load runs upwards, so the reversed block is loaded from its lowest address, src - i -
        // 7, and then turned to bring src[-i] to the front.
        const __m128i s = kReverse ? Reverse8(Load8(src - i - 7)) : Load8(src + i);
        Store8(dst + i, Blend8(s, Load8(dst + i), ks, kd));
    }
    if (i < n) BlendTail8<kReverse>(dst + i, kReverse ? src - i : src + i, n - i, ks, kd);
}

// Allows AVX2 in the marked functions even when the build does not enable it. They may run only
// where CpuHasAvx2 is true; elsewhere they would hit an illegal instruction.
#define GFX_AVX2 __attribute__((target("avx2")))

GFX_AVX2 inline __m256i Level16(__m256i x, __m256i k) {
    const __m256i q = _mm256_mulhi_epu16(_mm256_mullo_epi16(x, k), _mm256_set1_epi16(2115));
    return _mm256_srli_epi16(_mm256_add_epi16(q, _mm256_set1_epi16(1)), 1);
}

GFX_AVX2 inline __m256i Blend16(__m256i s, __m256i d, __m256i ks, __m256i kd) {
    const __m256i m = _mm256_set1_epi16(kGfxComponentMask);
    const __m256i b =
        _mm256_add_epi16(Level16(_mm256_and_si256(s, m), ks), Level16(_mm256_and_si256(d, m), kd));
    const __m256i g = _mm256_add_epi16(Level16(_mm256_and_si256(_mm256_srli_epi16(s, 5), m), ks),
                                       Level16(_mm256_and_si256(_mm256_srli_epi16(d, 5), m), kd));
    const __m256i r = _mm256_add_epi16(Level16(_mm256_and_si256(_mm256_srli_epi16(s, 10), m), ks),
                                       Level16(_mm256_and_si256(_mm256_srli_epi16(d, 10), m), kd));
    return _mm256_or_si256(b, _mm256_or_si256(_mm256_slli_epi16(g, 5), _mm256_slli_epi16(r, 10)));
}

// The byte shuffle works inside each 128-bit half and reverses eight pixels there; the permutation
// then swaps the halves.
GFX_AVX2 inline __m256i Reverse16(__m256i v) {
    const __m256i words = _mm256_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1, 14,
                                           15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
    return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, words), 0x4E);
}

template <bool kReverse>
GFX_AVX2 void BlendRowAvx2(std::uint16_t* dst, const std::uint16_t* src, int n, int level) {
    const __m256i ks = _mm256_set1_epi16(static_cast<short>(2 * level));
    const __m256i kd = _mm256_set1_epi16(static_cast<short>(2 * (kGfxLevelMax - level)));
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i s =
            kReverse ? Reverse16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - i - 15)))
                     : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), Blend16(s, d, ks, kd));
    }
    // Up to 15 pixels remain: n = 45 makes two blocks of 16 here, one of 8 in the SSE2 loop and 5
    // through its buffer.
    if (i < n) BlendRowSse2<kReverse>(dst + i, kReverse ? src - i : src + i, n - i, level);
}

bool CpuHasAvx2() {
    return __builtin_cpu_supports("avx2");
}
#else
bool CpuHasAvx2() {
    return false;
}
#endif

GfxBlendForm BestForm() {
#ifdef GFX_HAVE_X86_ROWS
    return CpuHasAvx2() ? kGfxBlendAvx2 : kGfxBlendSse2;
#else
    return kGfxBlendTable;
#endif
}

std::atomic<int>& Form() {
    static std::atomic<int> form{BestForm()};
    return form;
}

template <bool kReverse>
void BlendRowAs(int form, std::uint16_t* dst, const std::uint16_t* src, int n, int level) {
    switch (form) {
#ifdef GFX_HAVE_X86_ROWS
        case kGfxBlendAvx2:
            BlendRowAvx2<kReverse>(dst, src, n, level);
            return;
        case kGfxBlendSse2:
            BlendRowSse2<kReverse>(dst, src, n, level);
            return;
#endif
        default:
            BlendRowTable<kReverse>(dst, src, n, level);
            return;
    }
}

}  // namespace

// The level must be 0..31, since the table form indexes with it; an n of 0 or less does nothing.
// The source must not partly overlap dst, because the vector forms read 8 or 16 source pixels
// before storing any, while the table form goes one by one.
void GfxBlendRow(std::uint16_t* dst, const std::uint16_t* src, int n, int level, bool reverse) {
    // One load keeps the whole row in one form; relaxed order is enough because the number guards
    // no other data.
    const int form = Form().load(std::memory_order_relaxed);
    if (reverse)
        BlendRowAs<true>(form, dst, src, n, level);
    else
        BlendRowAs<false>(form, dst, src, n, level);
}

bool GfxBlendFormAvailable(GfxBlendForm form) {
    switch (form) {
        case kGfxBlendTable:
        case kGfxBlendBest:
            return true;
        case kGfxBlendSse2:
#ifdef GFX_HAVE_X86_ROWS
            return true;
#else
            return false;
#endif
        case kGfxBlendAvx2:
            return CpuHasAvx2();
    }
    // A number that matches no case counts as unavailable.
    return false;
}

// A form this machine cannot run becomes the table form, so the dispatch does not enter an AVX2
// loop without support. The previous form is returned, so a caller can put it back afterwards.
GfxBlendForm GfxSetBlendForm(GfxBlendForm form) {
    GfxBlendForm use = form == kGfxBlendBest ? BestForm() : form;
    if (!GfxBlendFormAvailable(use)) use = kGfxBlendTable;
    return static_cast<GfxBlendForm>(Form().exchange(use));
}
