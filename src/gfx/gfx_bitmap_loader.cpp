/*
 * Converts platform bitmaps into two kinds of image: 16-bit pixels with a key colour, and encoded
 * runs with alpha. The entry points check their input first; a failed check leaves a null image
 * that still goes through SetSize, so a given out_size is set to 0 rather than left as it was. The
 * bitmaps come in by value and are released once the call is over.
 */
#include "gfx/gfx_bitmap_loader.h"

#include <vector>

#include "gfx/gfx_color.h"
#include "gfx/gfx_runs.h"

namespace {

bool Usable(const platform::BitmapPtr& bitmap) {
    return bitmap && bitmap->Valid() && bitmap->width <= 0xFFFF && bitmap->height <= 0xFFFF;
}

// The bitmap as 16-bit screen-format pixels, keyed on `key` (or, when `key_at` is set, on
// the captured pixel at (x, y)).
GfxImagePtr Capture(const platform::Bitmap& bitmap, bool key_at, int x, int y, std::uint16_t key) {
    GfxImagePtr image = GfxCreateImage(IMG_DIRECT_KEY, bitmap.width, bitmap.height);
    if (!image) return nullptr;
    std::uint16_t* out = GfxPixels(image.get());
    for (int row = 0; row < bitmap.height; ++row) {
        const std::uint8_t* p = bitmap.Row(row);
        for (int col = 0; col < bitmap.width; ++col, p += 3)
            *out++ = GfxBgrToRGB555(p[0], p[1], p[2]);
    }
    // The key is read back after the conversion, so it equals the stored form of that pixel. Rows
    // are packed without gaps: at width 10, the point (3, 2) is pixel 23.
    if (key_at) key = GfxPixels(image.get())[static_cast<std::size_t>(y) * bitmap.width + x];
    GfxSetKeyColor(image.get(), key);
    return image;
}

void SetSize(std::size_t* out_size, const GfxImagePtr& image) {
    if (out_size) *out_size = image ? GfxImageSize(image.get()) : 0;
}

}  // namespace

GfxImagePtr GfxFromBitmapKeyAt(platform::BitmapPtr bitmap, int x, int y, std::size_t* out_size) {
    GfxImagePtr image;
    // The point is tested here because Capture indexes with it unchecked.
    if (Usable(bitmap) && x >= 0 && y >= 0 && x < bitmap->width && y < bitmap->height)
        image = Capture(*bitmap, true, x, y, 0);
    SetSize(out_size, image);
    return image;
}

GfxImagePtr GfxFromBitmapKey(platform::BitmapPtr bitmap, std::uint16_t key, std::size_t* out_size) {
    GfxImagePtr image;
    if (Usable(bitmap)) image = Capture(*bitmap, false, 0, 0, key);
    SetSize(out_size, image);
    return image;
}

GfxImagePtr GfxFromBitmapPair(platform::BitmapPtr color, platform::BitmapPtr opacity,
                              std::size_t* out_size) {
    GfxImagePtr image;
    if (Usable(color) && Usable(opacity) && color->width == opacity->width &&
        color->height == opacity->height) {
        const int w = color->width, h = color->height;
        std::vector<std::uint8_t> bgra(static_cast<std::size_t>(w) * h * 4);
        std::uint8_t* q = bgra.data();
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* c = color->Row(y);
            const std::uint8_t* o = opacity->Row(y);
            for (int x = 0; x < w; ++x, c += 3, o += 3, q += 4) {
                q[0] = c[0];
                q[1] = c[1];
                q[2] = c[2];
                q[3] = o[0];
            }
        }
        // The first pass has no output and only gives the length to allocate. The second must see
        // the same pixels and size, or the stream would not match that length.
        const std::size_t length = GfxEncodeDirectRuns(nullptr, bgra.data(), w, h);
        image = GfxCreateImage(IMG_RUN_DIRECT, w, h, length);
        if (image) GfxEncodeDirectRuns(GfxRunStream(image.get()), bgra.data(), w, h);
    }
    SetSize(out_size, image);
    return image;
}
