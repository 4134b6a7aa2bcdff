/*
 * Computes four test pictures by formula, so every run draws the same pixels, and turns them into
 * the image kinds that GfxBlit is timed with. Each picture is a list of palette indices plus 256
 * RGB555 colours. SpriteOf encodes these as BMP bytes in memory and sends them through the sprite
 * loader, while PaletteImageOf and DirectImageOf copy the data straight into a newly created
 * image. The converters do not check sizes, so a new picture must fill width * height indices and
 * all 256 palette entries.
 */
#include "bench_pictures.h"

#include <cmath>
#include <cstring>

#include "gfx/bmp_writer.h"
#include "gfx/gfx_bmp_loader.h"

namespace {

std::vector<BmpRgb> BmpPalette(const BenchPicture& pic) {
    std::vector<BmpRgb> out(256);
    for (int i = 0; i < 256; ++i) {
        const std::uint16_t c = pic.palette[i];
        // Blue goes first, then green and red. Shifting left by three turns 31 into 248, and
        // dropping the low three bits again restores the five-bit value.
        out[i] = {static_cast<std::uint8_t>((c & 31) << 3),
                  static_cast<std::uint8_t>(((c >> 5) & 31) << 3),
                  static_cast<std::uint8_t>(((c >> 10) & 31) << 3)};
    }
    return out;
}

std::uint16_t Rgb(int r, int g, int b) {
    // Channels run from 0 to 31 and wrap beyond that, 32 becoming 0. Rgb(28, 2, 2) gives 28 * 1024
    // + 2 * 32 + 2 = 28738.
    return static_cast<std::uint16_t>(((r & 31) << 10) | ((g & 31) << 5) | (b & 31));
}

}  // namespace

std::vector<std::uint16_t> BenchPicture::Rgb555() const {
    std::vector<std::uint16_t> out(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) out[i] = palette[indices[i]];
    return out;
}

BenchPicture MakeCard() {
    BenchPicture p;
    p.width = 71;
    p.height = 96;
    p.palette.assign(256, 0);
    p.palette[0] = Rgb(0, 31, 0);  // key (green, never on a card)
    p.palette[1] = Rgb(31, 31, 31);
    p.palette[2] = Rgb(4, 4, 4);
    p.palette[3] = Rgb(28, 2, 2);
    // None of these repeats the green key colour: red is 0 only when i is a multiple of 32, and
    // then green is 0 too. This matters because SDL keys by colour, not by index.
    for (int i = 4; i < 256; ++i) p.palette[i] = Rgb(i % 32, (i * 3) % 32, (i * 7) % 32);
    p.indices.assign(71 * 96, 1);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 71; ++x) {
            std::uint8_t& v = p.indices[y * 71 + x];
            // cx and cy tell how far the pixel lies beyond the centre of the corner's circle, and
            // are 0 away from the corners. Pixel (1, 1) gives 16 + 16 = 32, above 25, so it is
            // transparent; (2, 2) gives 9 + 9 = 18 and becomes border; (3, 3) gives 8 and stays
            // face.
            const int cx = x < 5 ? 5 - x : x > 65 ? x - 65 : 0;
            const int cy = y < 5 ? 5 - y : y > 90 ? y - 90 : 0;
            if (cx * cx + cy * cy > 25)
                v = 0;  // rounded corners
            else if (x == 0 || y == 0 || x == 70 || y == 95 || cx * cx + cy * cy > 16)
                v = 2;
            else if ((x > 4 && x < 14 && y > 4 && y < 26) || (x > 56 && x < 66 && y > 69 && y < 91))
                v = 3;
            else if (x > 16 && x < 54 && y > 24 && y < 72)
                v = static_cast<std::uint8_t>(4 + (x * y) % 200);
        }
    p.key = 0;
    return p;
}

BenchPicture MakeSoftBadge() {
    BenchPicture p;
    p.width = 160;
    p.height = 120;
    p.palette.assign(256, 0);
    for (int i = 0; i < 256; ++i) p.palette[i] = Rgb(i / 8, 31 - i / 8, (i * 5) % 32);
    p.indices.resize(160 * 120);
    p.alpha.resize(160 * 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            // The centre lies between the middle pixels. Stretching the vertical distance by 1.3
            // makes the shape wider than tall: the opaque part reaches 52 pixels sideways but 40
            // up and down.
            const double d = std::hypot(x - 79.5, (y - 59.5) * 1.3);
            // Falls evenly from 255 at distance 52 to 0 at 58; distance 55 gives 127.5, stored as
            // 127.
            const double a = d < 52 ? 255 : d > 58 ? 0 : 255 * (58 - d) / 6;
            p.alpha[y * 160 + x] = static_cast<std::uint8_t>(a);
            p.indices[y * 160 + x] = static_cast<std::uint8_t>((x + y) % 256);
        }
    return p;
}

BenchPicture MakePanel() {
    BenchPicture p;
    p.width = 200;
    p.height = 150;
    p.palette.assign(256, 0);
    for (int i = 0; i < 256; ++i) p.palette[i] = Rgb(i / 16, i / 8, 10 + i / 16);
    p.indices.resize(200 * 150);
    // The outer three rows and columns take index 255. Inside, the index grows with the row: row
    // 75 gives 127 and row 146, the last one, 248.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            p.indices[y * 200 + x] = static_cast<std::uint8_t>(
                x < 3 || y < 3 || x > 196 || y > 146 ? 255 : (y * 255) / 150);
    p.key = 255;  // unused: no pixel is the key when the key point is inside the frame
    return p;
}

BenchPicture MakeBackground() {
    BenchPicture p;
    p.width = 800;
    p.height = 600;
    p.palette.assign(256, 0);
    for (int i = 0; i < 256; ++i) p.palette[i] = Rgb(2 + i / 32, 8 + i / 12, 4 + i / 20);
    p.indices.resize(800 * 600);
    // Squares of 4 x 4 pixels alternate by 40 index steps over a vertical gradient of 0 to 199.
    // The highest index is 239, so the byte never wraps.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            p.indices[y * 800 + x] =
                static_cast<std::uint8_t>(((x / 4 + y / 4) % 2) * 40 + (y * 200) / 600);
    return p;
}

GfxImagePtr SpriteOf(const BenchPicture& pic) {
    const std::vector<std::uint8_t> bmp =
        GfxEncodeBmp8(pic.width, pic.height, pic.indices, BmpPalette(pic));
    GfxImagePtr image;
    if (pic.alpha.empty()) {
        // The key point is a pixel of the key index (or, for an opaque picture, the frame).
        int kx = 0, ky = 0;
        // Finds the first pixel with the key index and turns its position in the list into column
        // and row. If there is none, the key point stays at (0, 0).
        for (std::size_t i = 0; i < pic.indices.size(); ++i)
            if (pic.indices[i] == pic.key) {
                kx = static_cast<int>(i % pic.width);
                ky = static_cast<int>(i / pic.width);
                break;
            }
        image = GfxSpriteFromBmpMem(bmp.data(), bmp.size(), kx, ky, false, nullptr);
    } else {
        std::vector<BmpRgb> grey(256);
        // Entry i holds i in its first field, where BmpPalette puts blue, so the alpha bytes can
        // serve directly as the indices of the second BMP.
        for (int i = 0; i < 256; ++i) grey[i] = {static_cast<std::uint8_t>(i), 0, 0};
        const std::vector<std::uint8_t> alpha =
            GfxEncodeBmp8(pic.width, pic.height, pic.alpha, grey);
        image = GfxSpriteFromBmpMemAlpha(bmp.data(), bmp.size(), alpha.data(), alpha.size(), false,
                                         nullptr);
    }
    // A failed load skips the conversion and reaches the caller as null.
    if (image) GfxToScreenFormat(image.get());
    return image;
}

GfxImagePtr PaletteImageOf(const BenchPicture& pic) {
    GfxImagePtr image = GfxCreateImage(IMG_PALETTE, pic.width, pic.height);
    // 512 bytes are 256 colours of two bytes each.
    std::memcpy(GfxPalette(image.get()), pic.palette.data(), 512);
    std::memcpy(GfxIndices(image.get()), pic.indices.data(), pic.indices.size());
    return image;
}

GfxImagePtr DirectImageOf(const BenchPicture& pic) {
    GfxImagePtr image = GfxCreateImage(IMG_DIRECT, pic.width, pic.height);
    const std::vector<std::uint16_t> px = pic.Rgb555();
    std::memcpy(GfxPixels(image.get()), px.data(), px.size() * 2);
    return image;
}
