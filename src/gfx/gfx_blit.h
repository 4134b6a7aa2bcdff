#pragma once
// Drawing an image into a 16-bit screen-format buffer.
#include <cstdint>

#include "gfx/gfx_image.h"

// Flag bits of GfxBlit.
inline constexpr int GFX_MIRROR = 1;  // left-right
inline constexpr int GFX_FLIP = 2;    // top-bottom

// A destination buffer: rows of `pitch` bytes, `width` x `height` pixels.
struct GfxTarget {
    std::uint16_t* pixels = nullptr;
    int pitch = 0;  // bytes per row
    int width = 0;
    int height = 0;
};

// Draws the rectangle (sx, sy, w, h) of the image with its top-left corner at (dx, dy).
// The rectangle is in the coordinates of the image as drawn: mirrored, the source columns
// read are W - sx - w .. W - sx - 1 and go to the destination right to left; flipped,
// the rows H - sy - h .. H - sy - 1 go bottom to top.
// alpha 0..255 (taken modulo 256): below 8 nothing is drawn, 248 and above copy, the rest
// blend at level alpha >> 3. flags: GFX_MIRROR | GFX_FLIP.
//
// The rectangle is clipped to the destination buffer (dst_width x dst_height) and to the
// image; the source offsets follow the clipping, mirror and flip included. A width or
// height of 0 or less, a null image or buffer, or an unknown kind draws nothing.
void GfxBlit(const GfxImage* image, std::uint16_t* dst, int dst_pitch, int dst_width,
             int dst_height, int dx, int dy, int sx, int sy, int w, int h, int alpha, int flags);

inline void GfxBlit(const GfxImage* image, const GfxTarget& target, int dx, int dy, int sx, int sy,
                    int w, int h, int alpha, int flags) {
    GfxBlit(image, target.pixels, target.pitch, target.width, target.height, dx, dy, sx, sy, w, h,
            alpha, flags);
}
