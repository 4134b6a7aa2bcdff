// Every form of the row blend against the scaled-pixel table, exhaustively per component,
// and the row copies, with guards on both sides.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gfx/gfx_blend.h"
#include "gfx/gfx_blend_row.h"
#include "gfx/gfx_row_copy.h"
#include "gfx/gfx_test_seam.h"

namespace {

constexpr std::uint16_t kGuard = 0xA5A5;

class GfxBlendRowForm : public ::testing::TestWithParam<GfxBlendForm> {
  protected:
    void SetUp() override {
        if (!GfxBlendFormAvailable(GetParam())) GTEST_SKIP() << "the processor lacks this form";
        previous_ = GfxSetBlendForm(GetParam());
    }
    void TearDown() override { GfxSetBlendForm(previous_); }
    // Blends src over dst with the form under test, row by row of `n`, forwards or
    // backwards, and checks every pixel against the table and the guards around the row.
    void Check(const std::vector<std::uint16_t>& src, const std::vector<std::uint16_t>& dst,
               int level, bool reverse) {
        const GfxBlendTable& t = GfxBlendTables();
        const int total = static_cast<int>(src.size());
        for (int at = 0; at < total;) {
            const int n = std::min(total - at, 1 + (at * 7) % 45);
            std::vector<std::uint16_t> out(n + 2, kGuard);
            for (int i = 0; i < n; ++i) out[i + 1] = dst[at + i];
            // Reversed, the row's colours are src[at + n - 1] down to src[at].
            GfxBlendRow(out.data() + 1, reverse ? &src[at + n - 1] : &src[at], n, level, reverse);
            ASSERT_EQ(out[0], kGuard);
            ASSERT_EQ(out[n + 1], kGuard) << "written past the row, n " << n;
            for (int i = 0; i < n; ++i) {
                const std::uint16_t s = reverse ? src[at + n - 1 - i] : src[at + i];
                ASSERT_EQ(out[i + 1], GfxBlendPixel(t, level, s, dst[at + i]))
                    << "level " << level << " src " << s << " dst " << dst[at + i];
            }
            at += n;
        }
    }
    GfxBlendForm previous_ = kGfxBlendBest;
};

TEST_P(GfxBlendRowForm, EqualsTheTableForEveryComponentPairAndLevel) {
    // Every source and destination component value in all three places at once; the
    // components are blended apart, so this covers every component of every pixel pair.
    std::vector<std::uint16_t> src, dst;
    for (int s = 0; s < 32; ++s)
        for (int d = 0; d < 32; ++d) {
            src.push_back(static_cast<std::uint16_t>(s * 0x421 | (d & 1) << 15));
            dst.push_back(static_cast<std::uint16_t>(d * 0x421 | (s & 1) << 15));
        }
    for (int level = 0; level < 32; ++level)
        for (bool reverse : {false, true}) Check(src, dst, level, reverse);
}

TEST_P(GfxBlendRowForm, EqualsTheTableForEveryPixelAndRandomPairs) {
    // Every 16-bit source over a zero destination and every destination under a zero
    // source, then random pairs.
    std::vector<std::uint16_t> all(65536), zero(65536, 0), a(4000), b(4000);
    for (int p = 0; p < 65536; ++p) all[p] = static_cast<std::uint16_t>(p);
    std::mt19937 rng(7);
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<std::uint16_t>(rng());
        b[i] = static_cast<std::uint16_t>(rng());
    }
    for (int level : {0, 1, 15, 16, 30, 31}) {
        Check(all, zero, level, false);
        Check(zero, all, level, true);
    }
    for (int level = 0; level < 32; ++level) Check(a, b, level, level % 2 == 0);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, GfxBlendRowForm,
                         ::testing::Values(kGfxBlendTable, kGfxBlendSse2, kGfxBlendAvx2),
                         [](const auto& info) {
                             switch (info.param) {
                                 case kGfxBlendSse2:
                                     return std::string("Sse2");
                                 case kGfxBlendAvx2:
                                     return std::string("Avx2");
                                 default:
                                     return std::string("Table");
                             }
                         });

TEST(GfxRowCopy, ForwardsAndBackwardsEveryLength) {
    std::vector<std::uint16_t> src(80);
    for (std::size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint16_t>(1000 + i);
    for (int n = 0; n <= 70; ++n) {
        std::vector<std::uint16_t> fwd(n + 2, kGuard), back(n + 2, kGuard);
        GfxCopyRow(fwd.data() + 1, src.data() + 3, n);
        GfxCopyRowReversed(back.data() + 1, src.data() + 3 + n - 1, n);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(fwd[i + 1], src[3 + i]) << n;
            ASSERT_EQ(back[i + 1], src[3 + n - 1 - i]) << n;
        }
        for (const auto* v : {&fwd, &back}) {
            ASSERT_EQ((*v)[0], kGuard) << n;
            ASSERT_EQ((*v)[n + 1], kGuard) << n;
        }
    }
}

}  // namespace
