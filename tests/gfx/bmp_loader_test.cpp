// The BMP loaders over fixtures written by the BMP writer, good and broken.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "gfx/gfx_blit.h"
#include "gfx/gfx_bmp_loader.h"
#include "gfx/gfx_color.h"
#include "gfx/gfx_runs.h"
#include "gfx_test_util.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace gfxtest;

// 5 x 3 indices (odd width: rows padded to 8 bytes in the file), index 0 at (0, 0).
const Bytes kIndices = {0,  1,  2,  3, 4,  //
                        5,  0,  7,  8, 9,  //
                        10, 11, 12, 0, 14};

// The file comes to 1102 bytes: 54 of headers, 1024 of palette (256 entries of 4 bytes) and three
// rows of 8 bytes. The cases below patch fields at fixed offsets of this layout, so a change of
// size here changes what they prove.
Bytes Good8() {
    return GfxEncodeBmp8(5, 3, kIndices, RampPalette());
}

// Rows of 3 x 3 = 9 bytes are padded to 12, so the odd width exercises the padding. The largest
// byte is 17 * 13 = 221, so the values never wrap and all 18 differ.
Bytes Good24() {
    Bytes bgr(3 * 2 * 3);
    for (std::size_t i = 0; i < bgr.size(); ++i) bgr[i] = static_cast<std::uint8_t>(i * 13);
    return GfxEncodeBmp24(3, 2, bgr);
}

// Which loads must succeed: direct is GfxLoadBmp with false, palette is GfxLoadBmp with true, and
// sprite covers the file and the memory form together, so a case belongs in the table only if both
// forms agree on it.
struct Expect {
    bool direct, palette, sprite;
};

// The bytes are built by a function, so each case starts from a fresh picture and no patch leaks
// into the next one.
struct Case {
    const char* what;
    std::function<Bytes()> make;
    Expect expect;
};

// The picture is taken by value, so the patch edits a private copy that is then returned.
Bytes Patched(Bytes b, std::function<void(Bytes&)> patch) {
    patch(b);
    return b;
}

std::vector<Case> Cases() {
    // The broken sizes sit just past what the 24 bytes of pixels can hold. Widths 5 to 8 all give
    // 8-byte rows, so 9 is the first width that needs more: 3 rows of 12 bytes, or 36. Height 4
    // needs 4 x 8 = 32. Wr16 and Wr32 patch standard header offsets: 10 pixel offset, 14
    // information header size, 18 width, 22 height, 26 planes, 28 bits per pixel, 30 compression.
    return {
        {"8-bit bottom-up, odd width", Good8, {true, true, true}},
        {"24-bit bottom-up, odd width", Good24, {true, false, false}},
        {"8-bit top-down",
         [] { return GfxEncodeBmp8(5, 3, kIndices, RampPalette(), true); },
         {false, false, false}},
        {"24-bit top-down",
         [] {
             // A negative height marks rows stored from the top down. The picture really has 2
             // rows, so only the sign makes it fail.
             return Patched(Good24(),
                            [](Bytes& b) { Wr32(b, 22, static_cast<std::uint32_t>(-2)); });
         },
         {false, false, false}},
        {"16-entry palette",
         [] { return GfxEncodeBmp8(5, 3, kIndices, RampPalette(16)); },
         {true, true, true}},
        {"truncated by one byte",
         [] {
             // The lost byte is one of the 3 padding bytes of the last stored row. All 15 indices
             // are still there, yet the load must fail, because whole padded rows are required.
             Bytes b = Good8();
             b.pop_back();
             return b;
         },
         {false, false, false}},
        {"headers only",
         [] {
             // 54 bytes are the 14-byte file header plus the 40-byte information header, so the
             // palette and the rows are both gone.
             Bytes b = Good8();
             b.resize(54);
             return b;
         },
         {false, false, false}},
        {"empty", [] { return Bytes{}; }, {false, false, false}},
        {"pixel offset past the end",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 10, 100000); }); },
         {false, false, false}},
        {"width larger than the rows",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 18, 9); }); },
         {false, false, false}},
        {"height larger than the rows",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 22, 4); }); },
         {false, false, false}},
        {"huge width",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 18, 0x7FFFFFFF); }); },
         {false, false, false}},
        {"width 0",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 18, 0); }); },
         {false, false, false}},
        {"height 0",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 22, 0); }); },
         {false, false, false}},
        {"4 bits",
         [] { return Patched(Good8(), [](Bytes& b) { Wr16(b, 28, 4); }); },
         {false, false, false}},
        {"16 bits",
         [] { return Patched(Good8(), [](Bytes& b) { Wr16(b, 28, 16); }); },
         {false, false, false}},
        {"compressed",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 30, 1); }); },
         {false, false, false}},
        {"two planes",
         [] { return Patched(Good8(), [](Bytes& b) { Wr16(b, 26, 2); }); },
         {false, false, false}},
        {"no signature",
         [] { return Patched(Good8(), [](Bytes& b) { b[1] = 'A'; }); },
         {false, false, false}},
        {"header size past the end",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 14, 0x10000000); }); },
         {false, false, false}},
        {"pixel offset inside the headers",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 10, 20); }); },
         {false, false, false}},
        // A 24-bit picture has no palette, but its pixels still start after a longer
        // information header.
        {"24-bit pixel offset inside a long information header",
         [] { return Patched(Good24(), [](Bytes& b) { Wr32(b, 14, 108); }); },
         {false, false, false}},
        // The file-size field is not used: rows are found by the standard row length.
        {"lying file size",
         [] { return Patched(Good8(), [](Bytes& b) { Wr32(b, 2, 7); }); },
         {true, true, true}},
    };
}

// Runs every case through the direct, palette, file sprite and memory sprite loads, and checks the
// reported size along with the result.
TEST(GfxBmpLoader, AcceptanceTable) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const Bytes bytes = c.make();
        const std::string path = WriteFixture("case.bmp", bytes);
        // A junk start value shows that a failing load writes 0 rather than leaving the size
        // alone.
        std::size_t size = 12345;
        GfxImagePtr direct = GfxLoadBmp(path, &size, false);
        EXPECT_EQ(direct != nullptr, c.expect.direct);
        // Direct images take 6 bytes plus 2 per pixel: 5 x 3 gives 36, and the 3 x 2 picture gives
        // 18.
        EXPECT_EQ(size, direct ? 6 + 2u * direct->width * direct->height : 0u);
        GfxImagePtr palette = GfxLoadBmp(path, &size, true);
        EXPECT_EQ(palette != nullptr, c.expect.palette);
        // The 518 is the same 6 bytes plus 256 palette entries of 2 bytes, followed by one byte
        // per pixel. The 24-bit case arrives here with size 18 from the direct load, which the
        // refused palette load must reset to 0.
        EXPECT_EQ(size, palette ? 518u + palette->width * palette->height : 0u);
        GfxImagePtr file_sprite = GfxSpriteFromBmpFile(path, 0, 0, false, &size);
        EXPECT_EQ(file_sprite != nullptr, c.expect.sprite);
        // A null size pointer is passed so that size keeps the value of the file sprite for the
        // checks below.
        GfxImagePtr mem_sprite =
            GfxSpriteFromBmpMem(bytes.data(), bytes.size(), 0, 0, false, nullptr);
        EXPECT_EQ(mem_sprite != nullptr, c.expect.sprite) << "in memory";
        if (file_sprite && mem_sprite) {
            // A sprite has 2 bytes more than a palette image before its data, hence 520, and then
            // the run stream. The 15 matches 5 x 3 pixels, so a new case that expects a sprite
            // must keep that picture size or this line must change.
            EXPECT_EQ(size,
                      520 + GfxRunStreamLength(GfxRunStream(file_sprite.get()), SIZE_MAX, 15, 1));
            // Both forms find the same rows and palette.
            ASSERT_EQ(GfxImageSize(mem_sprite.get()), size);
            // The sizes were asserted equal first, so reading size bytes from both blocks stays
            // inside them.
            const auto* a = reinterpret_cast<const std::uint8_t*>(file_sprite.get());
            const auto* b = reinterpret_cast<const std::uint8_t*>(mem_sprite.get());
            EXPECT_EQ(Bytes(a, a + size), Bytes(b, b + size));
        }
    }
    EXPECT_FALSE(GfxLoadBmp(TempPath("missing.bmp"), nullptr, false));
    // The length of 100 is not zero, so the null pointer itself has to be refused.
    EXPECT_FALSE(GfxSpriteFromBmpMem(nullptr, 100, 0, 0, false, nullptr));
}

TEST(GfxBmpLoader, MemoryPaletteComesFromColoursUsed) {
    // Colours used 0 means 256; more than 256 is capped; a palette past the data fails.
    Bytes b = Good8();
    // Offset 46 is the colours used field.
    Wr32(b, 46, 0);
    EXPECT_TRUE(GfxSpriteFromBmpMem(b.data(), b.size(), 0, 0, false, nullptr));
    Wr32(b, 46, 100000);
    GfxImagePtr capped = GfxSpriteFromBmpMem(b.data(), b.size(), 0, 0, false, nullptr);
    ASSERT_TRUE(capped);
    // The last ramp entry arriving intact shows that all 256 entries were read, not just that the
    // load succeeded.
    EXPECT_EQ(GfxPalette(capped.get())[255], GfxBgrToWide(255, 0, 127));
    // A 2-entry palette in a tiny 1 x 1 picture: 256 entries do not fit the data.
    Bytes tiny = GfxEncodeBmp8(1, 1, Bytes{1}, RampPalette(2));
    // The whole file is 54 + 2 * 4 + 4 = 66 bytes, while 256 entries would need 54 + 1024 = 1078
    // before any pixel.
    Wr32(tiny, 46, 0);
    EXPECT_FALSE(GfxSpriteFromBmpMem(tiny.data(), tiny.size(), 0, 0, false, nullptr));
    // With the true count the palette ends at byte 62, just where the single 4-byte row begins,
    // and the same data load.
    Wr32(tiny, 46, 2);
    EXPECT_TRUE(GfxSpriteFromBmpMem(tiny.data(), tiny.size(), 0, 0, false, nullptr));
}

// Good8 with a 108-byte information header: 68 more header bytes before the palette.
Bytes LongHeader8() {
    Bytes b = Good8();
    // The extra bytes go in after the 40-byte header, which moves the palette from 54 to 122, that
    // is 14 + 108. Everything patched below lies before byte 54 and so stays in place.
    b.insert(b.begin() + 54, 68, 0);
    Wr32(b, 2, static_cast<std::uint32_t>(b.size()));
    // The rows move along with the palette, from 1078 to 1146.
    Wr32(b, 10, Rd32(b, 10) + 68);
    Wr32(b, 14, 108);
    return b;
}

TEST(GfxBmpLoader, LongInformationHeaders) {
    // A file finds its palette after the header it has.
    const Bytes b = LongHeader8();
    GfxImagePtr img = GfxLoadBmp(WriteFixture("long.bmp", b), nullptr, true);
    ASSERT_TRUE(img);
    // Read from the usual place, entry 7 would lie at 54 + 7 * 4 = 82, among the inserted zeros,
    // and come out black.
    EXPECT_EQ(GfxPalette(img.get())[7], GfxBgrToWide(7, 248, 3));
    EXPECT_EQ(Bytes(GfxIndices(img.get()), GfxIndices(img.get()) + 15), kIndices);
    // Data in memory are read at the places of the 40-byte header: another size fails
    // rather than taking header fields for colours.
    EXPECT_FALSE(GfxSpriteFromBmpMem(b.data(), b.size(), 0, 0, false, nullptr));
}

TEST(GfxBmpLoader, FilePaletteGapBeyond256IsCapped) {
    // 300 palette entries between the headers and the pixels: the first 256 are used.
    std::vector<BmpRgb> pal = RampPalette();
    Bytes b = GfxEncodeBmp8(5, 3, kIndices, pal);
    // 44 entries make up the difference between 300 and 256. The value 0x77 stands out if these
    // bytes are taken for colours or pixels.
    Bytes gap(44 * 4, 0x77);
    b.insert(b.begin() + 54 + 1024, gap.begin(), gap.end());
    // The new offset is 1254, which is the old 1078 plus the 176 inserted bytes.
    Wr32(b, 10, 54 + 300 * 4);
    const std::string path = WriteFixture("gap.bmp", b);
    GfxImagePtr img = GfxLoadBmp(path, nullptr, true);
    ASSERT_TRUE(img);
    EXPECT_EQ(GfxPalette(img.get())[255], GfxBgrToWide(255, 0, 127));
    // The last pixel is 14 only if the rows are read from the patched offset; rows read straight
    // after entry 255 would give 0x77.
    EXPECT_EQ(GfxIndices(img.get())[14], 14);
}

TEST(GfxBmpLoader, PixelsComeOutTopRowFirstInTheWideLayout) {
    const std::vector<BmpRgb> pal = RampPalette(16);
    const std::string path = WriteFixture("small.bmp", GfxEncodeBmp8(5, 3, kIndices, pal));
    GfxImagePtr img = GfxLoadBmp(path, nullptr, true);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->kind, IMG_PALETTE);
    EXPECT_EQ(Bytes(GfxIndices(img.get()), GfxIndices(img.get()) + 15), kIndices);
    for (int i = 0; i < 256; ++i) {
        const std::uint16_t expected =
            i < 16 ? GfxBgrToWide(pal[i].blue, pal[i].green, pal[i].red) : 0;
        ASSERT_EQ(GfxPalette(img.get())[i], expected) << "entry " << i;  // 16..255 black
    }
    GfxImagePtr direct = GfxLoadBmp(path, nullptr, false);
    ASSERT_TRUE(direct);
    ASSERT_EQ(direct->kind, IMG_DIRECT);
    // Both loads must agree on colour: a direct pixel equals the palette entry its index points
    // to.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(GfxPixels(direct.get())[i], GfxPalette(img.get())[kIndices[i]]);

    // 24 bits: blue, green, red per pixel, rows padded to 12 bytes.
    const Bytes bgr = {0, 0, 255, 0, 255, 0, 255, 0, 0, 8, 16, 24, 255, 255, 255, 1, 2, 3};
    const std::string path24 = WriteFixture("rgb.bmp", GfxEncodeBmp24(3, 2, bgr));
    GfxImagePtr rgb = GfxLoadBmp(path24, nullptr, false);
    ASSERT_TRUE(rgb);
    // The conversion works in place, so the pixels read below are already in the 15-bit screen
    // form.
    GfxToScreenFormat(rgb.get());
    // Each channel keeps its top 5 bits, red highest and blue lowest. Blue 8, green 16, red 24
    // become 1, 2 and 3, giving 0x0C00 + 0x0040 + 0x0001 = 0x0C41. The last pixel, 1, 2, 3, loses
    // all its bits and turns black.
    const std::uint16_t expected[] = {0x7C00, 0x03E0, 0x001F, 0x0C41, 0x7FFF, 0x0000};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GfxPixels(rgb.get())[i], expected[i]) << i;
}

// Draws an image at full size into a buffer filled with `fill`.
std::vector<std::uint16_t> Draw(const GfxImage* img, std::uint16_t fill) {
    std::vector<std::uint16_t> px(static_cast<std::size_t>(img->width) * img->height, fill);
    // The row pitch is given in bytes, hence width * 2 for 16-bit pixels. Pixels that the image
    // leaves transparent keep the fill value.
    GfxBlit(img, px.data(), img->width * 2, img->width, img->height, 0, 0, 0, 0, img->width,
            img->height, 255, 0);
    return px;
}

TEST(GfxBmpLoader, SpriteKeyPointAndCrop) {
    const std::string path = WriteFixture("sprite.bmp", Good8());
    // Key at (1, 1) is index 0 (as at (0, 0)): every pixel of index 0 is transparent.
    GfxImagePtr img = GfxSpriteFromBmpFile(path, 1, 1, false, nullptr);
    ASSERT_TRUE(img);
    EXPECT_EQ(GfxKeyIndex(img.get()), 0);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(img.get())[7], 0);  // the spare byte
    EXPECT_EQ(GfxPalette(img.get())[3], GfxBgrToWide(3, 252, 1));
    // The palette check above needs the wide layout, so it has to come before this in-place
    // conversion. The drawn pixels are then compared with the converted palette.
    GfxToScreenFormat(img.get());
    // The fill has its top bit set, which 15-bit screen colours do not, so an untouched pixel
    // cannot pass for a drawn one.
    const std::vector<std::uint16_t> px = Draw(img.get(), 0xEEEE);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(px[i], kIndices[i] == 0 ? 0xEEEE : GfxPalette(img.get())[kIndices[i]]) << i;

    // A key point on a colour pixel makes that colour transparent everywhere.
    GfxImagePtr by7 = GfxSpriteFromBmpFile(path, 2, 1, false, nullptr);
    ASSERT_TRUE(by7);
    // The point is x first, then y: column 2 of row 1 holds 7, while swapped coordinates would
    // find 11.
    EXPECT_EQ(GfxKeyIndex(by7.get()), 7);
    // Points outside the picture fail.
    for (auto [x, y] : {std::pair{5, 0}, {0, 3}, {-1, 0}, {0, -1}})
        EXPECT_FALSE(GfxSpriteFromBmpFile(path, x, y, false, nullptr)) << x << "," << y;

    // Cropped to the non-key box; a picture that is all key becomes an empty sprite.
    const Bytes framed = {0, 0, 0, 0,  //
                          0, 3, 0, 0,  //
                          0, 0, 4, 0,  //
                          0, 0, 0, 0};
    const Bytes bmp = GfxEncodeBmp8(4, 4, framed, RampPalette());
    GfxImagePtr cropped = GfxSpriteFromBmpMem(bmp.data(), bmp.size(), 0, 0, true, nullptr);
    ASSERT_TRUE(cropped);
    // The 3 at (1, 1) and the 4 at (2, 2) are the only pixels that differ from the key, so the box
    // is 2 x 2 and still contains two key pixels.
    EXPECT_EQ(cropped->width, 2);
    EXPECT_EQ(cropped->height, 2);
    // Every pixel is 9, and the key point reads 9 too, so nothing is left to keep.
    const Bytes blank = GfxEncodeBmp8(4, 4, Bytes(16, 9), RampPalette());
    std::size_t size = 0;
    GfxImagePtr empty = GfxSpriteFromBmpMem(blank.data(), blank.size(), 0, 0, true, &size);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->width, 0);
    // An empty sprite is still a valid image: the fixed 520 bytes with no run stream after them.
    EXPECT_EQ(size, 520u);
    std::uint16_t px1 = 0x1111;
    // Drawing the empty sprite must be harmless and leave the target pixel as it was.
    GfxBlit(empty.get(), &px1, 2, 1, 1, 0, 0, 0, 0, 1, 1, 255, 0);
    EXPECT_EQ(px1, 0x1111);
}

TEST(GfxBmpLoader, AlphaSprites) {
    // Alpha picture: palette blues 0, 7, 100, 255 (alpha = blue & 0xF8: 0, 0, 96, 248).
    const std::vector<BmpRgb> alpha_pal = {{0, 9, 9}, {7, 9, 9}, {100, 9, 9}, {255, 9, 9}};
    // Index 1 has blue 7, which masks to alpha 0, so that pixel must count as fully clear just
    // like index 0.
    const Bytes alpha_idx = {0, 0, 0,  //
                             1, 2, 3,  //
                             0, 3, 0};
    const Bytes idx = {5, 6, 7, 8, 9, 10, 11, 12, 13};
    const Bytes pic = GfxEncodeBmp8(3, 3, idx, RampPalette());
    const Bytes alpha = GfxEncodeBmp8(3, 3, alpha_idx, alpha_pal);
    const std::string pic_path = WriteFixture("p.bmp", pic);
    const std::string alpha_path = WriteFixture("pa.bmp", alpha);

    std::size_t size = 0;
    GfxImagePtr img = GfxSpriteFromBmpFileAlpha(pic_path, alpha_path, false, &size);
    ASSERT_TRUE(img);
    // No key point is passed here: transparency comes from the alpha picture, and the key index is
    // simply 0.
    EXPECT_EQ(GfxKeyIndex(img.get()), 0);
    const Bytes stream(GfxRunStream(img.get()), GfxRunStream(img.get()) + (size - 520));
    // The low bits of a run byte hold the length minus one, and runs carry on across row ends.
    // RUN_CLEAR | 3 is therefore 4 pixels: the whole top row and the first pixel of the next. The
    // blended pixel has index 9 and weight 96 / 8 = 12. Alpha 248 counts as opaque, and the later
    // 12 is a palette index, not a weight.
    EXPECT_EQ(stream, (Bytes{RUN_CLEAR | 3, RUN_BLEND | 0, 9, 12, RUN_OPAQUE | 0, 10, RUN_CLEAR | 0,
                             RUN_OPAQUE | 0, 12, RUN_CLEAR | 0}));

    // Cropped to the visible box: columns 1..2, rows 1..2.
    GfxImagePtr cropped =
        GfxSpriteFromBmpMemAlpha(pic.data(), pic.size(), alpha.data(), alpha.size(), true, &size);
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->width, 2);
    EXPECT_EQ(cropped->height, 2);
    const Bytes cropped_stream(GfxRunStream(cropped.get()),
                               GfxRunStream(cropped.get()) + (size - 520));
    // The opaque pixels 10 and 12 sat in different rows with a clear pixel between them. Cropping
    // removes column 0, so they become neighbours and merge into one run of 2.
    EXPECT_EQ(cropped_stream, (Bytes{RUN_BLEND | 0, 9, 12, RUN_OPAQUE | 1, 10, 12, RUN_CLEAR | 0}));

    // Sizes must match, and both must be 8-bit.
    const Bytes other = GfxEncodeBmp8(3, 2, Bytes(6, 1), alpha_pal);
    // The alpha picture is a good file on its own and differs only in height, 2 against 3.
    EXPECT_FALSE(GfxSpriteFromBmpMemAlpha(pic.data(), pic.size(), other.data(), other.size(), false,
                                          nullptr));
    const Bytes rgb = GfxEncodeBmp24(3, 3, Bytes(27, 200));
    // The 24-bit picture is also 3 x 3, so only its depth can make the call fail.
    EXPECT_FALSE(
        GfxSpriteFromBmpMemAlpha(pic.data(), pic.size(), rgb.data(), rgb.size(), false, nullptr));
    // A missing alpha file fails the whole load; the picture is not returned without its alpha.
    EXPECT_FALSE(GfxSpriteFromBmpFileAlpha(pic_path, TempPath("none.bmp"), false, nullptr));
}

TEST(GfxBmpLoader, GamePathsAreResolved) {
    // Back slashes and doubled slashes of game paths reach the same file.
    const std::string path = WriteFixture("resolved.bmp", Good8());
    // The slashes are changed in a copy of the path the fixture was written to, so a success means
    // the loader itself turned them back.
    std::string game = path;
    for (char& c : game)
        if (c == '/') c = '\\';
    EXPECT_TRUE(GfxSpriteFromBmpFile(game, 0, 0, false, nullptr));
}

TEST(GfxBmpLoader, AlphaPictureNames) {
    // The letter goes before the extension, and the doubled slash is left as it is.
    EXPECT_EQ(GfxAlphaPictureName("resource//oi_main.bmp"), "resource//oi_maina.bmp");
    // The dot belongs to the directory, so the name has no extension and the letter goes at the
    // end.
    EXPECT_EQ(GfxAlphaPictureName("a.b\\pic"), "a.b\\pica");
    // With several dots in the name, only the last one starts the extension.
    EXPECT_EQ(GfxAlphaPictureName("x.y.bmp"), "x.ya.bmp");
}

}  // namespace
