/*
 * Reads a whole BMP file into memory, checks its header against the file's size, and copies the
 * pixels top row first into a new bitmap. Colours are turned from the file's blue, green, red
 * order into values with red in the lowest byte, the form ReplaceColor compares as well.
 */
#include "resdata/bmp_file.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace resdata {

namespace {

// Little-endian reads without a bounds check: the caller must know that the bytes exist. ReadBmp
// makes sure of 54 before its first call.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

platform::BitmapPtr ReadBmp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return nullptr;
    const std::uint32_t data = U32(b, 10);
    const std::uint32_t header = U32(b, 14);
    const std::int32_t width = static_cast<std::int32_t>(U32(b, 18));
    const std::int32_t raw_height = static_cast<std::int32_t>(U32(b, 22));
    const int bits = U16(b, 28);
    const std::uint32_t compression = U32(b, 30);
    // The limits also keep abs() defined and the size computed below small: at most 12288 bytes a
    // row times 4096 rows.
    if (width <= 0 || width > 4096 || raw_height == 0 || raw_height < -4096 || raw_height > 4096 ||
        compression != 0 || (bits != 8 && bits != 24))
        return nullptr;
    const bool bottom_up = raw_height > 0;
    const int height = std::abs(raw_height);
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, and (15 +
    // 3) & ~3 = 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) & ~std::size_t{3};
    // The offset is tested first, since the unsigned subtraction would wrap if it lay past the
    // end.
    if (data > b.size() || b.size() - data < stride * height) return nullptr;
    std::vector<std::uint32_t> palette;
    if (bits == 8) {
        std::uint32_t colours = U32(b, 46);
        // A count of 0 stands for the full 256 in a BMP.
        if (colours == 0 || colours > 256) colours = 256;
        const std::size_t at = 14 + static_cast<std::size_t>(header);
        // The palette follows the info header and has to end before the pixels begin.
        if (at + colours * 4 > data) return nullptr;
        for (std::uint32_t i = 0; i < colours; ++i)
            palette.push_back(b[at + 4 * i + 2] | (b[at + 4 * i + 1] << 8) | (b[at + 4 * i] << 16));
        // Filled up with black, so a pixel index beyond a short palette still finds an entry.
        palette.resize(256, 0);
    }
    auto out = std::make_unique<platform::Bitmap>(width, height);
    for (int y = 0; y < height; ++y) {
        // A positive height means the last row is stored first: with height 3, y = 0 reads stored
        // row 2.
        const std::uint8_t* row = b.data() + data + stride * (bottom_up ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            if (bits == 8)
                out->SetColor(x, y, palette[row[x]]);
            else
                out->SetColor(x, y, row[3 * x + 2] | (row[3 * x + 1] << 8) | (row[3 * x] << 16));
        }
    }
    return out;
}

void ReplaceColor(platform::Bitmap& bitmap, std::uint32_t from, std::uint32_t to) {
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.Color(x, y) == from) bitmap.SetColor(x, y, to);
}

}  // namespace resdata
