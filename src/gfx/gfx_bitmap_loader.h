#pragma once
// Images from the platform bitmaps the portal's resource libraries hand over. Each loader
// takes ownership of the bitmaps passed and frees them, whatever the outcome. Null on
// failure (a missing or invalid bitmap, a key point outside it, a failed allocation);
// the block size goes to `out_size` when given.
#include <cstddef>
#include <cstdint>

#include "gfx/gfx_image.h"
#include "platform/bitmap.h"

// Kind 2 in the screen format, keyed on the colour of the pixel at (x, y).
GfxImagePtr GfxFromBitmapKeyAt(platform::BitmapPtr bitmap, int x, int y, std::size_t* out_size);

// Kind 2 in the screen format, keyed on `key` (screen format).
GfxImagePtr GfxFromBitmapKey(platform::BitmapPtr bitmap, std::uint16_t key, std::size_t* out_size);

// Kind 3: colours from `color`, the alpha of each pixel from the blue of `opacity`, which
// must have the same size. Colours are in the wide layout until GfxToScreenFormat.
GfxImagePtr GfxFromBitmapPair(platform::BitmapPtr color, platform::BitmapPtr opacity,
                              std::size_t* out_size);
