/*
 * Checks colour conversion and the blend tables against constants and plain integer arithmetic. A
 * colour holds red in its low byte, RGB555 holds it in bits 10 to 14, and the wide layout holds it
 * in bits 11 to 15 with bit 5 clear. The level table is checked against exact rounding, and the
 * scaled table is then compared with it channel by channel.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/gfx_blend.h"
#include "gfx/gfx_color.h"

namespace {

TEST(GfxColor, ConversionsCutToTopFiveBits) {
    struct Case {
        std::uint32_t color;
        std::uint16_t rgb555;
    };
    // Each channel loses its low three bits: 0x07 becomes 0, while 0x08 becomes 1 and gives 1 <<
    // 10 | 1 << 5 | 1 = 0x0421.
    const Case cases[] = {
        {0x000000, 0x0000}, {0xFFFFFF, 0x7FFF}, {0x0000FF, 0x7C00}, {0x00FF00, 0x03E0},
        {0xFF0000, 0x001F}, {0x070707, 0x0000}, {0x080808, 0x0421}, {0x00FFFF, 0x7FE0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GfxColorToRGB555(c.color), c.rgb555) << std::hex << c.color;
    }
    EXPECT_EQ(GfxRGB555ToColor(0x7C00), 0x0000F8u);  // red 31 becomes 248
    EXPECT_EQ(GfxRGB555ToColor(0x7FFF), 0xF8F8F8u);
    EXPECT_EQ(GfxRGB555ToColor(0x001F), 0xF80000u);
}

TEST(GfxColor, WideLayoutRoundTrip) {
    EXPECT_EQ(GfxWideToRGB555(0xFFDF), 0x7FFF);
    // A palette entry goes through the wide layout to the same colour a direct cut gives.
    for (int b = 0; b < 256; b += 7)
        for (int g = 0; g < 256; g += 11)
            for (int r = 0; r < 256; r += 13) {
                const auto wide = GfxBgrToWide(b, g, r);
                EXPECT_EQ(wide & 0x20, 0);
                ASSERT_EQ(GfxWideToRGB555(wide), GfxBgrToRGB555(b, g, r));
                ASSERT_EQ(GfxWideToRGB555(wide), GfxColorToRGB555(r | (g << 8) | (b << 16)));
            }
}

TEST(GfxBlend, LevelTableRoundsHalvesUp) {
    const GfxBlendTable& t = GfxBlendTables();
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j) {
            // i*j/31 to the nearest integer, halves up, in exact integer arithmetic.
            const int expected = (2 * i * j + 31) / 62;
            ASSERT_EQ(t.level[i][j], expected) << i << "," << j;
            // level[31 - i][31] is 31 - i and level[i][j] is at most i, so two channels with
            // complementary weights add up without a carry into the next channel.
            ASSERT_LE(t.level[i][j] + t.level[31 - i][31], 31);
        }
    EXPECT_EQ(t.level[31][17], 17);
    EXPECT_EQ(t.level[0][17], 0);
    EXPECT_EQ(t.level[16][31], 16);
}

TEST(GfxBlend, ScaledTableAndBlendOfWhiteOverBlack) {
    const GfxBlendTable& t = GfxBlendTables();
    // White at level 16 has 16 in each channel: 16 << 10 | 16 << 5 | 16 = 0x4210.
    EXPECT_EQ(GfxBlendPixel(t, 16, 0x7FFF, 0x0000), 0x4210);
    for (int p = 0; p < 32768; p += 97) {
        ASSERT_EQ(t.scaled[31][p], p);
        ASSERT_EQ(t.scaled[0][p], 0);
        const int expected = (t.level[9][(p >> 10) & 31] << 10) | (t.level[9][(p >> 5) & 31] << 5) |
                             t.level[9][p & 31];
        ASSERT_EQ(t.scaled[9][p], expected);
    }
    // Pixels with bit 15 set (unconverted wide-layout colours) never index past the table.
    EXPECT_EQ(GfxBlendPixel(t, 20, 0xFFFF, 0xFFFF), GfxBlendPixel(t, 20, 0x7FFF, 0x7FFF));
}

}  // namespace
