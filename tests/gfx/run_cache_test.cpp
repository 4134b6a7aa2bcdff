// The sprite cache of kind-7 images must follow the image: a conversion, a palette or key
// change or a stream write after the cache was made must give what the stream gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/gfx_blit.h"
#include "gfx/gfx_color.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_run_cache.h"
#include "gfx/gfx_runs.h"
#include "gfx/gfx_span_copy.h"
#include "gfx/gfx_test_seam.h"

namespace {

constexpr int kW = 37, kH = 9;

// A keyed kind-7 sprite with short and long stretches of the key, palette in the wide
// layout as the loaders leave it.
GfxImagePtr MakeSprite(std::uint8_t key, bool alpha_runs) {
    std::vector<std::uint8_t> idx(kW * kH), alpha(kW * kH);
    for (int i = 0; i < kW * kH; ++i) {
        idx[i] = (i % 11 < 3 || i % 29 == 7) ? key : static_cast<std::uint8_t>(1 + i % 200);
        alpha[i] = static_cast<std::uint8_t>(i % 13 < 2 ? 0 : i % 13 < 5 ? 40 * (i % 13) : 255);
    }
    std::vector<std::uint8_t> stream(3 * kW * kH);
    const std::size_t len =
        alpha_runs ? GfxEncodeAlphaRuns(stream.data(), idx.data(), kW, kH, alpha.data())
                   : GfxEncodeKeyRuns(stream.data(), idx.data(), kW, kH, key);
    GfxImagePtr img = GfxCreateImage(IMG_RUN_PALETTE, kW, kH, len);
    GfxSetKeyIndex(img.get(), alpha_runs ? 0 : key);
    for (int i = 0; i < 256; ++i)
        GfxPalette(img.get())[i] =
            GfxBgrToWide(static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(255 - i),
                         static_cast<std::uint8_t>(i * 3));
    std::memcpy(GfxRunStream(img.get()), stream.data(), len);
    return img;
}

// The image drawn (cache on) over a patterned buffer, at a few alphas and flags.
std::vector<std::uint16_t> Draw(const GfxImage* img) {
    const int bw = kW + 4, bh = kH + 4;
    std::vector<std::uint16_t> out;
    for (int alpha : {255, 128, 40}) {
        for (int flags = 0; flags < 4; ++flags) {
            std::vector<std::uint16_t> buf(bw * bh);
            for (int i = 0; i < bw * bh; ++i) buf[i] = static_cast<std::uint16_t>(i * 977 & 0x7FFF);
            GfxBlit(img, buf.data(), bw * 2, bw, bh, 2, 2, 0, 0, kW, kH, alpha, flags);
            GfxBlit(img, buf.data(), bw * 2, bw, bh, 1, 3, 3, 1, kW - 5, kH - 2, alpha, flags);
            out.insert(out.end(), buf.begin(), buf.end());
        }
    }
    return out;
}

// The same without the cache: the stream-walking draw, checked against the per-pixel model
// elsewhere.
std::vector<std::uint16_t> DrawFromStream(const GfxImage* img) {
    const bool previous = GfxSetRunCache(false);
    std::vector<std::uint16_t> out = Draw(img);
    GfxSetRunCache(previous);
    return out;
}

class GfxRunCacheTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { previous_ = GfxSetRunCache(true); }
    void TearDown() override { GfxSetRunCache(previous_); }
    bool previous_ = true;
};

TEST_P(GfxRunCacheTest, FollowsAConversionAfterItWasMade) {
    GfxImagePtr img = MakeSprite(250, GetParam());
    const std::vector<std::uint16_t> wide = Draw(img.get());
    ASSERT_NE(GfxRunCacheOf(img.get()), nullptr);
    EXPECT_EQ(wide, DrawFromStream(img.get()));
    GfxToScreenFormat(img.get());
    const std::vector<std::uint16_t> converted = Draw(img.get());
    EXPECT_NE(converted, wide);
    EXPECT_EQ(converted, DrawFromStream(img.get()));
}

TEST_P(GfxRunCacheTest, FollowsPaletteKeyAndStreamChangesInPlace) {
    GfxImagePtr img = MakeSprite(250, GetParam());
    std::uint16_t* palette = GfxPalette(img.get());  // taken before the cache exists
    Draw(img.get());
    palette[1] = 0x1234;
    palette[250] = 0x7FFF;
    EXPECT_EQ(Draw(img.get()), DrawFromStream(img.get()));
    GfxSetKeyIndex(img.get(), 1);
    EXPECT_EQ(Draw(img.get()), DrawFromStream(img.get()));
    // An index byte of the first run that carries data, rewritten after a draw.
    const std::vector<std::uint16_t> before = Draw(img.get());
    std::uint8_t* stream = GfxRunStream(img.get());
    std::size_t at = 0;
    while ((stream[at] & 0xC0) == RUN_CLEAR) ++at;
    stream[at + 1] = 77;
    const std::vector<std::uint16_t> after = Draw(img.get());
    EXPECT_EQ(after, DrawFromStream(img.get()));
    EXPECT_NE(after, before);
}

INSTANTIATE_TEST_SUITE_P(KeyedAndAlpha, GfxRunCacheTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AlphaRuns" : "KeyRuns"; });

TEST(GfxRunCache, OnlyForPaletteRuns) {
    GfxImagePtr direct = GfxCreateImage(IMG_DIRECT, 2, 2);
    EXPECT_EQ(GfxRunCacheOf(direct.get()), nullptr);
    EXPECT_EQ(GfxRunCacheOf(nullptr), nullptr);
    const bool previous = GfxSetRunCache(false);
    GfxImagePtr sprite = MakeSprite(3, false);
    EXPECT_EQ(GfxRunCacheOf(sprite.get()), nullptr);
    GfxSetRunCache(true);
    EXPECT_NE(GfxRunCacheOf(sprite.get()), nullptr);
    GfxSetRunCache(previous);
}

// The whole-row copy of key-only sprites (both move sizes) against the stream: stretches
// of every length from 1 to past two 32-byte moves, plain, mirrored, flipped and both.
TEST(GfxRunCache, WholeRowCopiesOfEveryStretchLength) {
    const bool previous_cache = GfxSetRunCache(true);
    for (bool wide : {false, true}) {
        const bool previous_wide = GfxSetWideSpanCopy(wide);
        for (int w = 1; w <= 70; ++w) {
            // Row 0 one stretch over the whole row, row 1 stretches of 1..w pixels between
            // single key pixels, row 2 all key.
            const int h = 3;
            std::vector<std::uint8_t> idx(w * h, 9);
            for (int x = 0, len = 1; x < w; x += len + 1, ++len)
                if (x + len < w) idx[w + x + len] = 0;
            for (int x = 0; x < w; ++x) {
                idx[x] = static_cast<std::uint8_t>(1 + x);
                if (idx[w + x] != 0) idx[w + x] = static_cast<std::uint8_t>(100 + x);
                idx[2 * w + x] = 0;
            }
            std::vector<std::uint8_t> stream(3 * w * h);
            const std::size_t len = GfxEncodeKeyRuns(stream.data(), idx.data(), w, h, 0);
            GfxImagePtr img = GfxCreateImage(IMG_RUN_PALETTE, w, h, len);
            for (int i = 0; i < 256; ++i)
                GfxPalette(img.get())[i] = static_cast<std::uint16_t>(i * 131 & 0x7FFF);
            std::memcpy(GfxRunStream(img.get()), stream.data(), len);
            const int bw = w + 4, bh = h + 4;
            for (int flags = 0; flags < 4; ++flags) {
                std::vector<std::uint16_t> cached(bw * bh, 0x5555), walked(bw * bh, 0x5555);
                GfxBlit(img.get(), cached.data(), bw * 2, bw, bh, 2, 2, 0, 0, w, h, 255, flags);
                GfxSetRunCache(false);
                GfxBlit(img.get(), walked.data(), bw * 2, bw, bh, 2, 2, 0, 0, w, h, 255, flags);
                GfxSetRunCache(true);
                ASSERT_EQ(cached, walked)
                    << "wide " << wide << " width " << w << " flags " << flags;
            }
        }
        GfxSetWideSpanCopy(previous_wide);
    }
    GfxSetRunCache(previous_cache);
}

}  // namespace
