// Draws a small scene with every kind, flag and alpha mode and writes it as a BMP picture
// for a person to look at ($ZORVIK_TEST_OUT/gfx_blit_sample.bmp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "gfx/gfx_blit.h"
#include "gfx/gfx_bmp_loader.h"
#include "gfx/gfx_color.h"
#include "gfx_test_util.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(GfxSample, WritesAPictureOfEveryDrawMode) {
    const int W = 320, H = 200;
    std::vector<std::uint16_t> screen(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            screen[y * W + x] =
                ((x / 16 + y / 16) % 2) ? GfxColorToRGB555(0x305020) : GfxColorToRGB555(0x204010);

    // An arrow sprite (key index 0): pointing right, so mirroring and flipping show.
    const int aw = 40, ah = 30;
    Bytes arrow(aw * ah, 0);
    // The shaft covers rows 11 to 19. The head starts at x = 25 and narrows to the single pixel y
    // = 15 at x = 39. Its rows above 8 use the second colour, so the top differs from the bottom
    // and a flip can be seen.
    for (int y = 0; y < ah; ++y)
        for (int x = 0; x < aw; ++x)
            if ((x < 25 && y > 10 && y < 20) || (x >= 25 && std::abs(y - 15) < 40 - x))
                arrow[y * aw + x] = y < 8 ? 2 : 1;
    std::vector<BmpRgb> pal(256);
    pal[1] = {40, 200, 250};
    pal[2] = {40, 40, 250};
    const Bytes bmp = GfxEncodeBmp8(aw, ah, arrow, pal);
    GfxImagePtr sprite = GfxSpriteFromBmpMem(bmp.data(), bmp.size(), 0, 0, false, nullptr);
    ASSERT_TRUE(sprite);
    // The screen buffer is RGB555, so the sprite's colours are converted before the first draw.
    GfxToScreenFormat(sprite.get());
    const int flags[] = {0, GFX_MIRROR, GFX_FLIP, GFX_MIRROR | GFX_FLIP};
    for (int i = 0; i < 4; ++i)
        GfxBlit(sprite.get(), screen.data(), W * 2, W, H, 10 + 50 * i, 10, 0, 0, aw, ah, 255,
                flags[i]);
    for (int i = 0; i < 4; ++i)
        GfxBlit(sprite.get(), screen.data(), W * 2, W, H, 10 + 50 * i, 50, 0, 0, aw, ah,
                64 + 64 * i, 0);

    // A soft disc from a picture and its alpha picture.
    const int d = 60;
    Bytes idx(d * d, 1), alpha_idx(d * d);
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            // 29.5 is the centre of pixels 0 to 59. Alpha falls linearly from 255 at radius 20 to
            // 0 at radius 29, so radius 24.5 gives 127.
            const double r = std::hypot(x - 29.5, y - 29.5);
            alpha_idx[y * d + x] = static_cast<std::uint8_t>(r < 20   ? 255
                                                             : r > 29 ? 0
                                                                      : 255 * (29 - r) / 9);
        }
    std::vector<BmpRgb> grey(256);
    // Index and blue value are the same number here, both equal to the wanted alpha.
    for (int i = 0; i < 256; ++i) grey[i] = {static_cast<std::uint8_t>(i), 0, 0};
    // The colour picture is plain white all over, so the disc's outline comes from the alpha
    // picture alone.
    std::vector<BmpRgb> white(256, BmpRgb{255, 255, 255});
    const Bytes pic = GfxEncodeBmp8(d, d, idx, white), alpha = GfxEncodeBmp8(d, d, alpha_idx, grey);
    GfxImagePtr disc = GfxSpriteFromBmpMemAlpha(pic.data(), pic.size(), alpha.data(), alpha.size(),
                                                false, nullptr);
    ASSERT_TRUE(disc);
    GfxToScreenFormat(disc.get());
    GfxBlit(disc.get(), screen.data(), W * 2, W, H, 220, 20, 0, 0, d, d, 255, 0);
    GfxBlit(disc.get(), screen.data(), W * 2, W, H, 240, 100, 0, 0, d, d, 128, 0);
    // Partly outside the buffer: clipped.
    GfxBlit(sprite.get(), screen.data(), W * 2, W, H, -20, 170, 0, 0, aw, ah, 255, 0);
    // Runs past the right and bottom edges: 290 + 60 is over 320 and 170 + 60 is over 200.
    GfxBlit(disc.get(), screen.data(), W * 2, W, H, 290, 170, 0, 0, d, d, 255, 0);

    const char* out = std::getenv("ZORVIK_TEST_OUT");
    // An unset or empty variable falls back to the folder that is kept after the run, since
    // TempPath's folder is removed at exit.
    const std::string dir = out && *out ? out : gfxtest::TempDir();
    // GfxWriteFile fails when the folder is absent, so it has to exist first.
    std::filesystem::create_directories(dir);
    const Bytes file = GfxEncodeBmp24FromRGB555(screen.data(), W * 2, W, H);
    ASSERT_TRUE(GfxWriteFile(dir + "/gfx_blit_sample.bmp", file));
    // The picture reads back through the loader.
    GfxImagePtr back = GfxLoadBmp(dir + "/gfx_blit_sample.bmp", nullptr, false);
    ASSERT_TRUE(back);
    GfxToScreenFormat(back.get());
    // Equality can be exact although the file has 8 bits a channel: a 5-bit value is stored
    // shifted up by three, as 31 to 248, and the cut back to five bits restores it. It also shows
    // that the bottom-up file rows come back in top-down order.
    EXPECT_EQ(std::vector<std::uint16_t>(GfxPixels(back.get()), GfxPixels(back.get()) + W * H),
              screen);
}

}  // namespace
