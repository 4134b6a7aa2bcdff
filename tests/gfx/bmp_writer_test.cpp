/*
 * Checks the BMP encoders byte by byte against the file layout, for 24-bit output and for 8-bit
 * output with a palette, and then the file write. The encoders return the whole file as a byte
 * vector, so header fields are read back with Rd16 and Rd32 at fixed offsets and pixel rows are
 * compared as slices. Bad arguments show as an empty vector, a failed write as false.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "gfx/bmp_writer.h"
#include "gfx_test_util.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace gfxtest;

TEST(BmpWriter, ScreenshotHeadersAreTheStandardOnes) {
    // An 800 x 600 screen: file size 1440054, offset 54, 24 bits, image size 1440000.
    std::vector<std::uint16_t> screen(800 * 600, 0x7C00);
    screen[0] = 0x001F;  // top-left blue
    const Bytes b = GfxEncodeBmp24FromRGB555(screen.data(), 1600, 800, 600);
    ASSERT_EQ(b.size(), 1440054u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    struct Field {
        std::size_t at, bytes;
        std::uint32_t value;
    };
    const Field fields[] = {
        {2, 4, 1440054}, {6, 4, 0},  {10, 4, 54}, {14, 4, 40}, {18, 4, 800},
        {22, 4, 600},    {26, 2, 1}, {28, 2, 24}, {30, 4, 0},  {34, 4, 1440000},
        {38, 4, 0},      {42, 4, 0}, {46, 4, 0},  {50, 4, 0},
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.bytes == 4 ? Rd32(b, f.at) : Rd16(b, f.at), f.value) << "at " << f.at;
    // Rows bottom-up: the top-left pixel is the first of the last row; red 31 becomes 248.
    const std::size_t top_left = 54 + 599 * 2400;
    // Blue is stored first in a pixel: 0x001F gives 248, 0, 0 and its red neighbour 0x7C00 gives
    // 0, 0, 248. A row is 800 * 3 = 2400 bytes, already a multiple of four, so no padding enters
    // the offset.
    EXPECT_EQ(Bytes(b.begin() + top_left, b.begin() + top_left + 6), (Bytes{248, 0, 0, 0, 0, 248}));
}

TEST(BmpWriter, EightBitRowsArePaddedAndPaletteWritten) {
    const Bytes idx = {1, 2, 3, 4, 5, 6};  // 3 x 2
    const std::vector<BmpRgb> pal = {{10, 20, 30}, {40, 50, 60}};
    const Bytes b = GfxEncodeBmp8(3, 2, idx, pal);
    // Two palette entries take 8 bytes and each 3-byte row grows to 4, so the pixels start at 54 +
    // 8 = 62.
    ASSERT_EQ(b.size(), 54u + 8 + 2 * 4);
    EXPECT_EQ(Rd32(b, 10), 62u);
    EXPECT_EQ(Rd16(b, 28), 8);
    EXPECT_EQ(Rd32(b, 34), 8u);
    EXPECT_EQ(Rd32(b, 46), 2u);
    EXPECT_EQ(Bytes(b.begin() + 54, b.begin() + 62), (Bytes{10, 20, 30, 0, 40, 50, 60, 0}));
    EXPECT_EQ(Bytes(b.begin() + 62, b.end()), (Bytes{4, 5, 6, 0, 1, 2, 3, 0}));
    const Bytes top_down = GfxEncodeBmp8(3, 2, idx, pal, true);
    // A negative height marks top-down rows, hence the signed cast.
    EXPECT_EQ(static_cast<std::int32_t>(Rd32(top_down, 22)), -2);
    EXPECT_EQ(Bytes(top_down.begin() + 62, top_down.end()), (Bytes{1, 2, 3, 0, 4, 5, 6, 0}));
}

TEST(BmpWriter, BadArgumentsGiveNothing) {
    const std::vector<BmpRgb> pal(2);
    // One index short: 2 x 2 needs four.
    EXPECT_TRUE(GfxEncodeBmp8(2, 2, Bytes(3), pal).empty());
    EXPECT_TRUE(GfxEncodeBmp8(0, 2, Bytes(0), pal).empty());
    EXPECT_TRUE(GfxEncodeBmp8(1, 1, Bytes(1), {}).empty());
    EXPECT_TRUE(GfxEncodeBmp8(1, 1, Bytes(1), std::vector<BmpRgb>(257)).empty());
    EXPECT_TRUE(GfxEncodeBmp24(2, 1, Bytes(5)).empty());
    std::uint16_t px = 0;
    EXPECT_TRUE(GfxEncodeBmp24FromRGB555(&px, 1, 1, 1).empty());  // pitch below the width
    EXPECT_TRUE(GfxEncodeBmp24FromRGB555(nullptr, 2, 1, 1).empty());
}

TEST(BmpWriter, WriteFileReplacesAndReportsFailure) {
    const std::string path = TempPath("out.bmp");
    ASSERT_TRUE(GfxWriteFile(path, Bytes{1, 2, 3}));
    // The second write is shorter, so leftovers of the first would show after the 9.
    ASSERT_TRUE(GfxWriteFile(path, Bytes{9}));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), Bytes{9});
    EXPECT_FALSE(GfxWriteFile(TempPath("no/such/folder/x.bmp"), Bytes{1}));
    EXPECT_FALSE(GfxWriteFile("", Bytes{1}));
}

}  // namespace
