#pragma once
// The drawing cache of a palette-run sprite (kind 7): made at the sprite's first draw and
// kept with the image block until the image is freed. It holds, row by row, the stretches
// of pixels that are drawn, with their colours already looked up in the palette and the
// keyed pixels already sorted out, so an opaque stretch is one block copy (or one blended
// row) and only the pixels with their own blend level take the per-pixel path. The run
// stream itself stays as it is for everything else (hit masks, sizes, conversion).
//
// The cache keeps the palette, key index and size it was made from; each draw compares
// them with the image and makes the cache anew when they differ (after GfxToScreenFormat,
// for instance). The run stream of an image is not changed in place after its first draw;
// taking the writable stream pointer (GfxRunStream on a non-const image) drops the cache.
#include <cstdint>

#include "gfx/gfx_image.h"

// A stretch of drawn pixels within one row.
struct GfxCacheSpan {
    std::uint32_t offset;  // index of its first pixel in the pool of its type
    std::uint16_t x;       // first column
    std::uint16_t count;   // pixels, 1..width
    std::uint8_t blended;  // 0: opaque, colours in `opaque`; 1: own levels, in `blend_*`
};

struct GfxRunCache {
    std::uint16_t palette[kGfxPaletteEntries];  // what the colours were looked up in
    std::uint16_t width, height;
    std::uint8_t key;
    // Spans of row y: spans[row_first[y]] .. spans[row_first[y + 1] - 1], left to right.
    const std::uint32_t* row_first;
    const GfxCacheSpan* spans;
    const std::uint16_t* opaque;       // colours of the opaque spans
    const std::uint16_t* blend_color;  // colours of the blended spans
    const std::uint8_t* blend_level;   // and their levels, 0..31
    std::uint32_t opaque_count;        // colours in `opaque`
    std::uint32_t blend_count;         // colours in `blend_color`
    // The opaque colours of each span in reverse order (span at offset o, n pixels:
    // reversed[o + j] = opaque[o + n - 1 - j]), made at the first mirrored copy; null
    // before, or when it could not be allocated.
    std::uint16_t* reversed;
};

// The reversed colours of a cache, made when missing; null when they cannot be allocated.
const std::uint16_t* GfxRunCacheReversed(const GfxRunCache& cache);

// The up-to-date cache of a kind-7 image, made when missing or stale; null for other
// kinds, when it cannot be allocated (the draw then walks the stream) or when switched off.
// Drawing runs on one thread only, as all drawing does.
const GfxRunCache* GfxRunCacheOf(const GfxImage* image);

// Frees the cache of an image, if it has one.
void GfxDropRunCache(const GfxImage* image);
