#pragma once
// A bitmap as the portal's resource libraries hand it over: width x height pixels of
// 24 bits (bytes blue, green, red), rows top first, no row padding.
//
// Ownership travels with the pointer: a library returns a new Bitmap; whoever receives
// it either deletes it or hands it on. The image loaders that take one (GfxFromBitmapKey,
// GfxFromBitmapKeyAt, GfxFromBitmapPair and the MyPic forms over them) take ownership and
// free it, so callers move the pointer in and never touch the bitmap again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 3 bytes: blue, green, red

    Bitmap() = default;
    Bitmap(int w, int h)
        : width(w > 0 ? w : 0),
          height(h > 0 ? h : 0),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0) {}

    // Size fields positive and the pixel bytes exactly as many as they say.
    bool Valid() const {
        return width > 0 && height > 0 &&
               pixels.size() ==
                   static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    }
    // Bytes of one row.
    std::size_t Stride() const { return static_cast<std::size_t>(width) * 3; }

    const std::uint8_t* Row(int y) const { return pixels.data() + Stride() * y; }
    std::uint8_t* Row(int y) { return pixels.data() + Stride() * y; }

    // Windows colour value 0x00BBGGRR of a pixel; the caller keeps (x, y) inside.
    std::uint32_t Color(int x, int y) const {
        const std::uint8_t* p = Row(y) + 3 * x;
        return static_cast<std::uint32_t>(p[2]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[0]) << 16);
    }
    void SetColor(int x, int y, std::uint32_t color) {
        std::uint8_t* p = Row(y) + 3 * x;
        p[0] = static_cast<std::uint8_t>(color >> 16);
        p[1] = static_cast<std::uint8_t>(color >> 8);
        p[2] = static_cast<std::uint8_t>(color);
    }
};

using BitmapPtr = std::unique_ptr<Bitmap>;

}  // namespace platform
