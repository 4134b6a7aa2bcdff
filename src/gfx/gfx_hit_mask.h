#pragma once
// 1-bit hit masks of kind-7 sprites: height rows of (width + 7) / 8 bytes; pixel (x, y) is
// bit (x % 8) of byte y * rowbytes + x / 8, least significant bit leftmost; the spare
// bits at the end of a row are zero.
#include <cstddef>
#include <cstdint>

#include "gfx/gfx_image.h"

// height * ((width + 7) / 8); 0 for a null image or an unknown kind.
std::size_t GfxMaskSize(const GfxImage* image);

// Builds the mask of a kind-7 image: a bit is set for opaque pixels, for blended pixels
// whose level is at least `threshold` and for keyed pixels that are not the key index.
// Any other kind (or a null argument) gives false and leaves the mask untouched.
bool GfxBuildHitMask(const GfxImage* image, std::uint8_t* mask, int threshold);

// The bit of pixel (x, y) of a mask of a `width`-pixel-wide image. No bounds check: the
// caller keeps (x, y) inside the image.
inline bool GfxMaskTest(const std::uint8_t* mask, int width, int x, int y) {
    const int row_bytes = (width + 7) / 8;
    return (mask[static_cast<std::size_t>(y) * row_bytes + x / 8] >> (x % 8)) & 1;
}
