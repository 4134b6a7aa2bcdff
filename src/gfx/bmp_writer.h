#pragma once
// Writing standard BMP files: 14-byte file header, 40-byte information header, rows
// bottom-up (top-down on request, for test fixtures), each padded to 4 bytes, resolution
// fields 0. Used for screenshots (24 bits), test fixtures and the resource-pack builder
// (8-bit pictures and their alpha pictures).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct BmpRgb {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    bool operator==(const BmpRgb&) const = default;
};

// 8-bit palette picture: `indices` holds width * height bytes, top row first; the palette
// has 1..256 entries (written as given, "colours used" set to their number). Empty on bad
// arguments.
std::vector<std::uint8_t> GfxEncodeBmp8(int width, int height,
                                        std::span<const std::uint8_t> indices,
                                        std::span<const BmpRgb> palette, bool top_down = false);

// 24-bit picture: `bgr` holds width * height pixels of bytes blue, green, red, top row
// first, no padding. Empty on bad arguments.
std::vector<std::uint8_t> GfxEncodeBmp24(int width, int height, std::span<const std::uint8_t> bgr,
                                         bool top_down = false);

// 24-bit picture of a screen-format (RGB555) buffer, each component shifted left by 3
// (red 31 becomes 248); `pitch` in bytes. Empty on bad arguments.
std::vector<std::uint8_t> GfxEncodeBmp24FromRGB555(const std::uint16_t* pixels, int pitch,
                                                   int width, int height);

// Writes bytes to a file, replacing it. `path` is a path of this system (callers holding a
// game path resolve it with platform::ResolvePath first). False when the file cannot be
// written completely; a partly written file is removed.
bool GfxWriteFile(const std::string& path, std::span<const std::uint8_t> bytes);
