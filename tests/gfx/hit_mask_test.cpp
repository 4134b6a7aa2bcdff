#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/gfx_hit_mask.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_runs.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A kind-7 image around a hand-made stream.
GfxImagePtr Sprite(int w, int h, std::uint8_t key, const Bytes& stream) {
    GfxImagePtr img = GfxCreateImage(IMG_RUN_PALETTE, w, h, stream.size());
    GfxSetKeyIndex(img.get(), key);
    std::memcpy(GfxRunStream(img.get()), stream.data(), stream.size());
    return img;
}

TEST(GfxHitMask, SizeAndBitLayout) {
    struct Case {
        int w, h;
        std::size_t size;
    };
    for (const Case& c :
         {Case{1, 1, 1}, Case{8, 2, 2}, Case{9, 3, 6}, Case{16, 1, 2}, Case{17, 2, 6}}) {
        GfxImagePtr img = GfxCreateImage(IMG_PALETTE, c.w, c.h);
        EXPECT_EQ(GfxMaskSize(img.get()), c.size) << c.w << "x" << c.h;
    }
    // A 9-pixel-wide mask: pixel x = 8 is bit 0 of the second byte of its row.
    const std::uint8_t mask[] = {0x00, 0x00, 0x00, 0x01};
    EXPECT_TRUE(GfxMaskTest(mask, 9, 8, 1));
    EXPECT_FALSE(GfxMaskTest(mask, 9, 0, 1));
    EXPECT_FALSE(GfxMaskTest(mask, 9, 8, 0));
}

TEST(GfxHitMask, BitsByRunTypeAndThreshold) {
    // 9 x 2, key index 5, one stream across the row end:
    //   row 0: opaque 2 | blend levels 30, 31 | keyed (5, 6, 5) | clear 2 ...
    //   row 1: ... clear continues 3 | opaque 6
    const Bytes stream = {RUN_OPAQUE | 1,
                          1,
                          2,
                          RUN_BLEND | 1,
                          3,
                          30,
                          4,
                          31,
                          RUN_KEYED | 2,
                          5,
                          6,
                          5,
                          RUN_CLEAR | 4,
                          RUN_OPAQUE | 5,
                          1,
                          1,
                          1,
                          1,
                          1,
                          1};
    GfxImagePtr img = Sprite(9, 2, 5, stream);
    struct Case {
        int threshold;
        Bytes mask;
    };
    const Case cases[] = {
        // row 0 bits: x0 x1 opaque, x2 level 30, x3 level 31, x5 keyed non-key; row 1: x3..x8
        {31, {0b00101011, 0x00, 0b11111000, 0x01}},
        {30, {0b00101111, 0x00, 0b11111000, 0x01}},
        {0, {0b00101111, 0x00, 0b11111000, 0x01}},
        {32, {0b00100011, 0x00, 0b11111000, 0x01}},
    };
    for (const Case& c : cases) {
        Bytes mask(GfxMaskSize(img.get()), 0xFF);  // rows are cleared first
        ASSERT_TRUE(GfxBuildHitMask(img.get(), mask.data(), c.threshold));
        EXPECT_EQ(mask, c.mask) << "threshold " << c.threshold;
    }
}

TEST(GfxHitMask, OnlyKindSevenBuildsAMask) {
    Bytes mask(4, 0xAB);
    for (int kind : {IMG_DIRECT, IMG_DIRECT_KEY, IMG_PALETTE}) {
        GfxImagePtr img = GfxCreateImage(kind, 4, 2);
        EXPECT_FALSE(GfxBuildHitMask(img.get(), mask.data(), 31)) << kind;
    }
    GfxImagePtr runs = GfxCreateImage(IMG_RUN_DIRECT, 1, 1, 1);
    GfxRunStream(runs.get())[0] = RUN_CLEAR;
    EXPECT_FALSE(GfxBuildHitMask(runs.get(), mask.data(), 31));
    EXPECT_FALSE(GfxBuildHitMask(nullptr, mask.data(), 31));
    EXPECT_EQ(mask, Bytes(4, 0xAB));
    GfxImagePtr bad = GfxCreateImage(IMG_PALETTE, 4, 2);
    bad->kind = 20;
    EXPECT_EQ(GfxMaskSize(bad.get()), 0u);
}

TEST(GfxHitMask, MaskOfAnEncodedSpriteMatchesItsPixels) {
    // 13 x 5 with key 0: a checker of runs of every length the encoder folds or keeps.
    const int w = 13, h = 5;
    Bytes idx(w * h);
    for (int i = 0; i < w * h; ++i) idx[i] = (i * 7 / 5) % 3 == 0 ? 0 : 9;
    Bytes stream(3 * idx.size());
    stream.resize(GfxEncodeKeyRuns(stream.data(), idx.data(), w, h, 0));
    GfxImagePtr img = Sprite(w, h, 0, stream);
    Bytes mask(GfxMaskSize(img.get()));
    ASSERT_TRUE(GfxBuildHitMask(img.get(), mask.data(), 31));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(GfxMaskTest(mask.data(), w, x, y), idx[y * w + x] != 0) << x << "," << y;
    // Spare bits at the end of each row stay zero.
    for (int y = 0; y < h; ++y) EXPECT_EQ(mask[y * 2 + 1] & 0xE0, 0);
}

}  // namespace
