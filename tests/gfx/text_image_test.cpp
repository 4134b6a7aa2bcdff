/*
 * Checks the pictures that GfxTextImage and the two rectangle functions make from text, by size,
 * by kind and by single pixels. Most cases run on the fixture, whose rasterizer gives fixed cell
 * sizes, so each expected width and pixel position can be worked out by hand. From there a case
 * makes an image, asserts that it exists, and then reads its pixels directly or after a blit. The
 * last test leaves the fixture out and uses a real font, so it checks properties such as the set
 * of colours rather than exact positions.
 */
#include "gfx/text_image.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "gfx/gfx_blit.h"
#include "platform/font_fixed_rasterizer.h"

namespace {

// 0x7FFF sets all fifteen colour bits and 0x03E0 the middle five, so text and background cannot be
// mistaken for each other or for the 0 used as background elsewhere.
constexpr std::uint16_t kWhite = 0x7FFF;
constexpr std::uint16_t kGreen = 0x03E0;

// Gathers the distinct pixel values of the whole picture. It reads width times height values in
// one run, so it relies on rows that follow each other without padding, as PixelAt does.
std::set<std::uint16_t> Colours(const GfxImage* image) {
    const std::uint16_t* px = GfxPixels(image);
    return std::set<std::uint16_t>(px, px + GfxWidth(image) * GfxHeight(image));
}

std::uint16_t PixelAt(const GfxImage* image, int x, int y) {
    return GfxPixels(image)[y * GfxWidth(image) + x];
}

// scope_ is declared after fake_ and so is destroyed before it: the rasterizer it points to
// outlives it.
class FakeTextImage : public ::testing::Test {
  protected:
    platform::FixedTextRasterizer fake_{13, 20, 10};  // narrow 13, wide 20, cell 10
    platform::ScopedRasterizer scope_{&fake_};
};

TEST_F(FakeTextImage, LineIsMeasuredWidthRoundedToFourAndCellHigh) {
    struct Case {
        const char* text;
        // Expected widths are the sum of the cells rounded up to a multiple of 4: "ab" is 26 and
        // gives 28, one narrow and one wide character are 33 and give 36.
        int width;
    } cases[] = {{"a", 16}, {"ab", 28}, {"中", 20}, {"a中", 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GfxImagePtr image = GfxTextImage(c.text, nullptr, kWhite, kGreen, true, 0);
        ASSERT_TRUE(image);
        EXPECT_EQ(c.width, GfxWidth(image.get()));
        EXPECT_EQ(10, GfxHeight(image.get()));
    }
    // Spacing is added for both characters, the last included: 2 * 13 + 2 * 2 = 30.
    GfxImagePtr spaced = GfxTextImage("ab", nullptr, kWhite, kGreen, true, 2);
    EXPECT_EQ(28 + 4, GfxWidth(spaced.get()));  // 30 rounded up to 32
}

TEST_F(FakeTextImage, KeyedImagesDrawOnlyTheGlyphs) {
    GfxImagePtr keyed = GfxTextImage("a", nullptr, kWhite, kGreen, true, 0);
    ASSERT_TRUE(keyed);
    EXPECT_EQ(IMG_DIRECT_KEY, keyed->kind);
    EXPECT_EQ(kGreen, GfxKeyColor(keyed.get()));
    EXPECT_EQ(kWhite, PixelAt(keyed.get(), 0, 0));
    EXPECT_EQ(kGreen, PixelAt(keyed.get(), 12, 0));  // the glyph's right gap
    EXPECT_EQ(kGreen, PixelAt(keyed.get(), 15, 0));  // the rounding columns

    // The filler is neither of the two image colours, so a pixel the blit left alone can be told
    // from one painted in text or background colour. A row of 16 two-byte pixels takes the 32
    // bytes passed as the pitch.
    std::vector<std::uint16_t> dst(16 * 10, 0x1234);
    GfxBlit(keyed.get(), dst.data(), 32, 16, 10, 0, 0, 0, 0, 16, 10, 255, 0);
    EXPECT_EQ(kWhite, dst[0]);
    EXPECT_EQ(0x1234, dst[12]);
    EXPECT_EQ(0x1234, dst[15]);

    // The same text without the key gives a plain direct image that holds the background as
    // ordinary pixels.
    GfxImagePtr boxed = GfxTextImage("a", nullptr, kWhite, kGreen, false, 0);
    ASSERT_TRUE(boxed);
    EXPECT_EQ(IMG_DIRECT, boxed->kind);
    EXPECT_EQ((std::set<std::uint16_t>{kWhite, kGreen}), Colours(boxed.get()));
}

TEST_F(FakeTextImage, NothingToRenderGivesNoImage) {
    EXPECT_FALSE(GfxTextImage("", nullptr, kWhite, 0, true, 0));
    EXPECT_FALSE(GfxTextImage("\x01", nullptr, kWhite, 0, true, 0));  // measures 0 wide
    EXPECT_FALSE(GfxTextRectImage("", {0, 0, 40, 20}, nullptr, kWhite, 0, true, 0));
    EXPECT_FALSE(GfxTextRectImage("a", {0, 0, 0, 20}, nullptr, kWhite, 0, true, 0));
    // The rectangle holds edges, not a size: top and bottom are both 5, so its height is 0
    // although the last number is not.
    EXPECT_FALSE(GfxTextRectImage("a", {5, 5, 40, 5}, nullptr, kWhite, 0, true, 0));
}

// The unit is the wide cell plus the spacing. The rectangle's width is rounded up to whole units
// and then to a multiple of 4, while its height is taken as it is, even when it is less than the
// cell height of 10.
TEST_F(FakeTextImage, RectangleImageIsWholeWidthsOfTheWideCharacter) {
    struct Case {
        GfxTextRect rect;
        int spacing;
        int width;
        int height;
    } cases[] = {
        {{0, 0, 40, 30}, 0, 40, 30},  // two widths of 20
        {{0, 0, 41, 30}, 0, 60, 30},  // three widths
        {{0, 0, 30, 7}, 2, 44, 7},    // 22-pixel unit: 44
        {{0, 0, 15, 12}, 1, 24, 12},  // one 21-pixel unit, then a multiple of 4
    };
    for (const Case& c : cases) {
        GfxImagePtr image = GfxTextRectImage("a", c.rect, nullptr, kWhite, 0, true, c.spacing);
        ASSERT_TRUE(image);
        EXPECT_EQ(c.width, GfxWidth(image.get()));
        EXPECT_EQ(c.height, GfxHeight(image.get()));
    }
}

TEST_F(FakeTextImage, RectangleTextWrapsAtTheRectangleWidth) {
    // "ab cd" is 65 wide; the rectangle is 40 wide, so "cd" goes to the second line.
    GfxImagePtr image = GfxTextRectImage("ab cd", {0, 0, 40, 20}, nullptr, kWhite, 0, true, 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(kWhite, PixelAt(image.get(), 0, 0));   // "a"
    EXPECT_EQ(kWhite, PixelAt(image.get(), 13, 0));  // "b"
    // Row 10 is the first row of the second line, because the cell is 10 high.
    EXPECT_EQ(kWhite, PixelAt(image.get(), 0, 10));  // "c" on the second line
    // Column 26 is where the space after "ab" begins, so it shows the background, which is 0 here.
    EXPECT_EQ(0, PixelAt(image.get(), 26, 0));

    // Without word break the line runs past the rectangle ("c" begins at 39 in a
    // 40-wide picture): kept with no clipping, cut at the rectangle without it.
    GfxImagePtr noclip =
        GfxTextRectImageFmt("ab cd", {0, 0, 30, 20}, nullptr, kWhite, 0, GFX_DT_NOCLIP, true, 0);
    ASSERT_TRUE(noclip);
    // A 30-wide rectangle needs two units of 20, so the picture is wider than the rectangle.
    // Columns 30 to 39 are what tells the two clipping modes apart.
    EXPECT_EQ(40, GfxWidth(noclip.get()));
    EXPECT_EQ(kWhite, PixelAt(noclip.get(), 39, 0));
    // Without word break nothing may appear on a second line.
    EXPECT_EQ(0, PixelAt(noclip.get(), 0, 10));
    GfxImagePtr clipped =
        GfxTextRectImageFmt("ab cd", {0, 0, 30, 20}, nullptr, kWhite, 0, 0, true, 0);
    ASSERT_TRUE(clipped);
    // "b" covers columns 13 to 25, inside the rectangle, so clipping leaves it whole.
    EXPECT_EQ(kWhite, PixelAt(clipped.get(), 13, 0));
    EXPECT_EQ(0, PixelAt(clipped.get(), 39, 0));
}

TEST_F(FakeTextImage, LinesPastTheRectangleHeightAreCut) {
    GfxImagePtr image =
        GfxTextRectImage("a\nb\nc\nd", {0, 0, 20, 15}, nullptr, kWhite, 0, false, 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(15, GfxHeight(image.get()));
    // "b" fills rows 10 to 19 and the picture ends after row 14, so this is its last row. "c" and
    // "d" would begin at rows 20 and 30.
    EXPECT_EQ(kWhite, PixelAt(image.get(), 0, 14));  // "b", cut half way
}

TEST(SystemFontTextImage, TwoColoursOnlyAndTheCellHeight) {
    platform::FontSpec ming;
    ming.face = "新細明體";
    for (int h : {12, 14, 16}) {
        ming.height = h;
        GfxImagePtr line = GfxTextImage("系統公告: 歡迎光臨 OK", &ming, kWhite, kGreen, false, 0);
        ASSERT_TRUE(line);
        EXPECT_EQ(h, GfxHeight(line.get()));
        EXPECT_EQ(0, GfxWidth(line.get()) % 4);
        // Equality of the sets demands both colours and no third one, so a font drawn with
        // smoothed edges would fail here.
        EXPECT_EQ((std::set<std::uint16_t>{kWhite, kGreen}), Colours(line.get()));
        GfxImagePtr rect = GfxTextRectImage("想要紀錄下你在輝煌的戰績嗎? 請按此進行遊戲點數儲值",
                                            {0, 0, 120, 3 * h}, &ming, kWhite, kGreen, true, 0);
        ASSERT_TRUE(rect);
        EXPECT_EQ((std::set<std::uint16_t>{kWhite, kGreen}), Colours(rect.get()));
        // Wrapped: the second line holds ink.
        bool second = false;
        // Rows h to 2h - 1 are the second line, for example 12 to 23 for a height of 12.
        for (int y = h; y < 2 * h; ++y)
            for (int x = 0; x < GfxWidth(rect.get()); ++x)
                second = second || PixelAt(rect.get(), x, y) == kWhite;
        EXPECT_TRUE(second);
    }
}

}  // namespace
