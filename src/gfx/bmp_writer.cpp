/*
 * Builds BMP files in memory and writes byte blocks to disk. Each encoder checks its sizes; the
 * 8-bit and 24-bit ones let Headers lay down the fixed fields, then append the palette, if there
 * is one, and the rows. The RGB555 encoder widens its pixels to bytes and hands them to the 24-bit
 * one. Bad arguments give an empty vector, which GfxWriteFile would write as an empty file, so
 * callers should test the result first.
 */
#include "gfx/bmp_writer.h"

#include <cstdio>

namespace {

// Shifts put the low byte first whatever the byte order of the machine: 0x1234 is written as 34
// 12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::size_t RowBytes(int width, int bits) {
    return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

// Measured at 24 bits for both depths. The bound leaves room for the headers and a full palette
// (1078 bytes), so the file size still fits a signed 32-bit number.
bool SizeOk(int width, int height) {
    return width > 0 && height > 0 && width <= 0xFFFF && height <= 0xFFFF &&
           RowBytes(width, 24) * static_cast<std::size_t>(height) < 0x7FFF0000u;
}

// File header, information header and palette; the rows follow.
std::vector<std::uint8_t> Headers(int width, int height, int bits, std::size_t colors,
                                  bool top_down) {
    const std::size_t image_size = RowBytes(width, bits) * static_cast<std::size_t>(height);
    // With 256 colours the rows start at 54 + 1024 = 1078, with none at 54.
    const std::uint32_t offset = static_cast<std::uint32_t>(14 + 40 + 4 * colors);
    std::vector<std::uint8_t> out;
    out.reserve(offset + image_size);
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<std::uint32_t>(offset + image_size));
    Put16(out, 0);
    Put16(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    // A negative height tells a reader that the top row comes first.
    Put32(out, static_cast<std::uint32_t>(top_down ? -height : height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(bits));
    Put32(out, 0);  // uncompressed
    Put32(out, static_cast<std::uint32_t>(image_size));
    Put32(out, 0);  // resolutions
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(colors));
    Put32(out, 0);
    return out;
}

// Appends the rows (top row first in `rows`) in file order, each padded to 4 bytes.
void Rows(std::vector<std::uint8_t>& out, const std::uint8_t* rows, std::size_t used, int height,
          int bits, int width, bool top_down) {
    // Five 24-bit pixels use 15 bytes of a 16-byte row, so pad is 1.
    const std::size_t pad = RowBytes(width, bits) - used;
    for (int i = 0; i < height; ++i) {
        const int y = top_down ? i : height - 1 - i;
        const std::uint8_t* row = rows + used * static_cast<std::size_t>(y);
        out.insert(out.end(), row, row + used);
        out.insert(out.end(), pad, 0);
    }
}

}  // namespace

std::vector<std::uint8_t> GfxEncodeBmp8(int width, int height,
                                        std::span<const std::uint8_t> indices,
                                        std::span<const BmpRgb> palette, bool top_down) {
    if (!SizeOk(width, height) || palette.empty() || palette.size() > 256 ||
        indices.size() != static_cast<std::size_t>(width) * height)
        return {};
    std::vector<std::uint8_t> out = Headers(width, height, 8, palette.size(), top_down);
    for (const BmpRgb& c : palette) {
        out.push_back(c.blue);
        out.push_back(c.green);
        out.push_back(c.red);
        // The fourth byte of a palette entry is reserved.
        out.push_back(0);
    }
    Rows(out, indices.data(), static_cast<std::size_t>(width), height, 8, width, top_down);
    return out;
}

std::vector<std::uint8_t> GfxEncodeBmp24(int width, int height, std::span<const std::uint8_t> bgr,
                                         bool top_down) {
    if (!SizeOk(width, height) || bgr.size() != static_cast<std::size_t>(width) * height * 3)
        return {};
    std::vector<std::uint8_t> out = Headers(width, height, 24, 0, top_down);
    Rows(out, bgr.data(), static_cast<std::size_t>(width) * 3, height, 24, width, top_down);
    return out;
}

std::vector<std::uint8_t> GfxEncodeBmp24FromRGB555(const std::uint16_t* pixels, int pitch,
                                                   int width, int height) {
    // A pixel takes two bytes, so a row needs at least 2 * width; a larger pitch is accepted, and
    // the surplus at the end of each row is skipped.
    if (!pixels || !SizeOk(width, height) || pitch < 2 * width) return {};
    std::vector<std::uint8_t> bgr(static_cast<std::size_t>(width) * height * 3);
    std::uint8_t* q = bgr.data();
    for (int y = 0; y < height; ++y) {
        const std::uint16_t* row = reinterpret_cast<const std::uint16_t*>(
            reinterpret_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(pitch) * y);
        for (int x = 0; x < width; ++x) {
            // Blue sits in the low five bits and bit 15 is ignored: 0x7C00 gives the bytes 0, 0,
            // 248.
            const std::uint16_t c = row[x];
            *q++ = static_cast<std::uint8_t>((c & 0x1F) << 3);
            *q++ = static_cast<std::uint8_t>(((c >> 5) & 0x1F) << 3);
            *q++ = static_cast<std::uint8_t>(((c >> 10) & 0x1F) << 3);
        }
    }
    return GfxEncodeBmp24(width, height, bgr);
}

bool GfxWriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only at fclose, so a full disk can show up here even after
    // fwrite reported success.
    const bool closed = std::fclose(f) == 0;
    if (written && closed) return true;
    std::remove(path.c_str());
    return false;
}
