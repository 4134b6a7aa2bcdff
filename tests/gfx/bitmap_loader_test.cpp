/*
 * Checks how platform bitmaps become images, either as a keyed capture, whose key is read at a
 * point or given as a colour, or as a pair in which a second bitmap supplies the opacity. The
 * bitmaps are handed over to the loader, so the cases build new ones. The keyed image comes out in
 * screen format and is also drawn with GfxBlit; the pair comes out in wide colours and goes
 * through GfxToScreenFormat before its bytes are checked again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/gfx_bitmap_loader.h"
#include "gfx/gfx_blit.h"
#include "gfx/gfx_color.h"
#include "gfx/gfx_runs.h"
#include "platform/bitmap.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 3 x 2 bitmap: green background (the portal's faces are green-transparent) with a red
// pixel at (1, 0) and a white one at (2, 1).
platform::BitmapPtr Face() {
    auto b = std::make_unique<platform::Bitmap>(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) b->SetColor(x, y, 0x00FF00);
    // SetColor takes red in the low byte and blue in the third, so 0x0000FF is red and becomes 31
    // << 10 = 0x7C00 in screen format.
    b->SetColor(1, 0, 0x0000FF);
    b->SetColor(2, 1, 0xFFFFFF);
    return b;
}

TEST(GfxBitmapLoader, KeyedCaptureInScreenFormat) {
    std::size_t size = 0;
    GfxImagePtr img = GfxFromBitmapKeyAt(Face(), 0, 0, &size);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->kind, IMG_DIRECT_KEY);
    // A head of 8 bytes, then two bytes for each of the 6 pixels: 20 in all.
    EXPECT_EQ(size, 8u + 2 * 6);
    EXPECT_EQ(GfxKeyColor(img.get()), 0x03E0);
    EXPECT_EQ(GfxPixels(img.get())[1], 0x7C00);
    std::vector<std::uint16_t> dst(6, 0x1111);
    GfxBlit(img.get(), dst.data(), 6, 3, 2, 0, 0, 0, 0, 3, 2, 255, 0);
    EXPECT_EQ(dst, (std::vector<std::uint16_t>{0x1111, 0x7C00, 0x1111, 0x1111, 0x1111, 0x7FFF}));

    // The key point is (x, y) from the top-left corner.
    struct KeyPoint {
        int x, y;
        std::uint16_t key;
    };
    for (const KeyPoint& k :
         {KeyPoint{1, 0, 0x7C00}, KeyPoint{2, 1, 0x7FFF}, KeyPoint{0, 1, 0x03E0}}) {
        GfxImagePtr at = GfxFromBitmapKeyAt(Face(), k.x, k.y, nullptr);
        ASSERT_TRUE(at);
        EXPECT_EQ(GfxKeyColor(at.get()), k.key) << k.x << "," << k.y;
    }

    GfxImagePtr by_colour = GfxFromBitmapKey(Face(), 0x7FFF, nullptr);
    ASSERT_TRUE(by_colour);
    EXPECT_EQ(GfxKeyColor(by_colour.get()), 0x7FFF);
}

TEST(GfxBitmapLoader, BadBitmapsFail) {
    EXPECT_FALSE(GfxFromBitmapKeyAt(nullptr, 0, 0, nullptr));
    EXPECT_FALSE(GfxFromBitmapKeyAt(Face(), 3, 0, nullptr));
    EXPECT_FALSE(GfxFromBitmapKeyAt(Face(), 0, -1, nullptr));
    auto short_pixels = std::make_unique<platform::Bitmap>(2, 2);
    short_pixels->pixels.pop_back();
    // Starts at a value no failure should leave behind, to show that a failed load resets the size
    // to 0.
    std::size_t size = 99;
    EXPECT_FALSE(GfxFromBitmapKey(std::move(short_pixels), 0, &size));
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(GfxFromBitmapKey(std::make_unique<platform::Bitmap>(), 0, nullptr));
    EXPECT_FALSE(GfxFromBitmapPair(Face(), nullptr, nullptr));
    EXPECT_FALSE(GfxFromBitmapPair(Face(), std::make_unique<platform::Bitmap>(3, 3), nullptr));
}

TEST(GfxBitmapLoader, PairTakesAlphaFromTheOpacityBlue) {
    // Width 5 (not a multiple of 4): the image keeps the bitmap's own width.
    auto color = std::make_unique<platform::Bitmap>(5, 1);
    auto opacity = std::make_unique<platform::Bitmap>(5, 1);
    // Opacity is blue >> 3, giving levels 0, 0, 1, 30, 31: a clear run of two, a blend run of two
    // and an opaque run of one. A run's head byte holds its length minus one.
    const std::uint32_t blues[] = {0, 7, 8, 247, 255};
    for (int x = 0; x < 5; ++x) {
        color->SetColor(x, 0, 0x0000FF);                     // red
        opacity->SetColor(x, 0, blues[x] << 16 | 0x00FFFF);  // only blue counts
    }
    std::size_t size = 0;
    GfxImagePtr img = GfxFromBitmapPair(std::move(color), std::move(opacity), &size);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->kind, IMG_RUN_DIRECT);
    EXPECT_EQ(img->width, 5);
    EXPECT_EQ(GfxKeyColor(img.get()), 0);  // the kind-3 head's key colour is 0
    const Bytes stream(GfxRunStream(img.get()), GfxRunStream(img.get()) + (size - 8));
    EXPECT_EQ(stream, (Bytes{RUN_CLEAR | 1, RUN_BLEND | 1, 0x00, 0xF8, 1, 0x00, 0xF8, 30,
                             RUN_OPAQUE | 0, 0x00, 0xF8}));
    GfxToScreenFormat(img.get());
    // Byte 3 is the high byte of the first blended colour, after two run heads and the low byte;
    // byte 10 is that of the opaque pixel.
    EXPECT_EQ(GfxRunStream(img.get())[3], 0x7C);  // wide red 0xF800 became 0x7C00
    EXPECT_EQ(GfxRunStream(img.get())[10], 0x7C);
}

}  // namespace
