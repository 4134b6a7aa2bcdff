#pragma once
// Parsing of BMP data into palette indices or pixels, shared by the BMP loaders. Every read
// is checked against the data's size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct BmpPicture {
    int width = 0;
    int height = 0;
    int bits = 0;  // 8 or 24
    // 8 bits: 256 entries (blue, green, red); entries the data does not give are black.
    std::array<std::uint8_t, 3 * 256> palette{};
    // 8 bits: width * height indices; 24 bits: width * height * 3 bytes blue, green, red.
    // Top row first.
    std::vector<std::uint8_t> pixels;

    std::uint8_t PaletteBlue(int i) const { return palette[3 * i]; }
};

// How the palette is found: a file gives it between its information header and its pixel
// data; BMP data in memory (archive entries) gives "colours used" at byte 46 and the
// palette at byte 54.
enum class BmpSource { kFile, kMemory };

// Accepts only: "BM", one plane, no compression, width and height 1..65535 (rows
// bottom-up), 8 or 24 bits, pixel data after the headers, rows of (width * bits + 31) / 32
// * 4 bytes inside the data. In memory the information header must be the 40-byte one and
// the palette must end before the pixel data.
bool ParseBmp(std::span<const std::uint8_t> data, BmpSource source, BmpPicture* out);

// Reads a whole file (a game path, resolved through platform::ResolvePath). Empty on
// failure.
std::vector<std::uint8_t> ReadBmpFile(std::string_view path);
