/*
 * Turns BMP bytes into unpadded palette indices or blue-green-red pixels, top row first.
 * ReadBmpFile brings a whole file into memory; ParseBmp checks the header fields, then the
 * palette, then the extent of the rows before it copies them. A failed read gives an empty vector,
 * which ParseBmp rejects by its size, so the two can be chained without a test between them.
 */
#include "gfx/bmp_reader.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/paths.h"

namespace {

std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
    // The top byte is made unsigned before its shift, because an int shifted by 24 could run into
    // the sign bit. The caller must have checked that at + 3 lies inside the data.
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) |
           (static_cast<std::uint32_t>(d[at + 3]) << 24);
}
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8));
}
std::int32_t I32(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::int32_t>(U32(d, at));
}

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

}  // namespace

bool ParseBmp(std::span<const std::uint8_t> data, BmpSource source, BmpPicture* out) {
    // These 54 bytes cover the fixed-offset reads below, the last of which ends at byte 49.
    if (!out || data.size() < kFileHeader + kInfoHeader) return false;
    if (data[0] != 'B' || data[1] != 'M') return false;
    const std::uint32_t pixel_offset = U32(data, 10);
    const std::uint32_t header_size = U32(data, 14);
    const std::int32_t width = I32(data, 18);
    const std::int32_t height = I32(data, 22);
    const std::uint16_t planes = U16(data, 26);
    const std::uint16_t bits = U16(data, 28);
    const std::uint32_t compression = U32(data, 30);
    if (header_size < kInfoHeader || planes != 1 || compression != 0) return false;
    if (bits != 8 && bits != 24) return false;
    // Top-down pictures (negative height) are not supported.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return false;
    // In memory everything is taken at the places of the 40-byte information header.
    if (source == BmpSource::kMemory && header_size != kInfoHeader) return false;
    // The pixel data start after the headers, whatever the depth.
    if (header_size > data.size() - kFileHeader) return false;
    const std::size_t headers_end = kFileHeader + header_size;
    if (pixel_offset < headers_end) return false;

    // Filled locally, so *out keeps its old value when a later check fails.
    BmpPicture pic;
    pic.width = width;
    pic.height = height;
    pic.bits = bits;

    if (bits == 8) {
        const std::size_t start = headers_end;
        // A file's palette fills the gap before the pixels: offset 1078 with a 40-byte header
        // gives (1078 - 54) / 4 = 256 entries.
        std::size_t entries =
            source == BmpSource::kFile ? (pixel_offset - start) / 4 : std::size_t{U32(data, 46)};
        // An index is one byte, so entries past 256 could not be reached; a count of 0 is taken as
        // a full palette.
        if (entries == 0 || entries > 256) entries = 256;
        if (entries * 4 > data.size() - start) return false;
        // In memory the palette is taken at its fixed place: it must end before the pixels.
        if (source == BmpSource::kMemory && pixel_offset < start + 4 * entries) return false;
        for (std::size_t i = 0; i < entries; ++i) {
            pic.palette[3 * i] = data[start + 4 * i];
            pic.palette[3 * i + 1] = data[start + 4 * i + 1];
            pic.palette[3 * i + 2] = data[start + 4 * i + 2];
        }
    }

    // For 3 pixels of 24 bits, row_bytes is (72 + 31) / 32 * 4 = 12 and used is 9, so 3 padding
    // bytes are left behind.
    const std::size_t row_bytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t used = static_cast<std::size_t>(width) * bits / 8;
    // The offset is tested first so that the subtraction cannot wrap.
    if (pixel_offset > data.size() ||
        row_bytes * static_cast<std::size_t>(height) > data.size() - pixel_offset)
        return false;
    pic.pixels.resize(used * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::size_t from =
            pixel_offset + static_cast<std::size_t>(height - 1 - y) * row_bytes;
        std::memcpy(pic.pixels.data() + used * y, data.data() + from, used);
    }
    *out = std::move(pic);
    return true;
}

std::vector<std::uint8_t> ReadBmpFile(std::string_view path) {
    std::vector<std::uint8_t> bytes;
    if (path.empty()) return bytes;
    const std::string resolved = platform::ResolvePath(path);
    std::FILE* f = std::fopen(resolved.c_str(), "rb");
    if (!f) return bytes;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        // An empty file and the -1 that ftell gives on error both stop here.
        if (size > 0 &&
            static_cast<unsigned long>(size) <= std::numeric_limits<std::int32_t>::max() &&
            std::fseek(f, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<std::size_t>(size));
            // A short read drops what came in, so the caller does not get part of a file.
            if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        }
    }
    std::fclose(f);
    return bytes;
}
