#pragma once
// The per-kind operation table: a constant table indexed by kind (15 slots, kinds 0..14).
// Slots of kinds that do not exist are empty (null operations): such images draw nothing,
// convert to nothing and report size 0.
#include <cstdint>

#include "gfx/gfx_image.h"

// A draw request after clipping: the rectangle lies inside both the image (in drawn
// coordinates, see GfxBlit) and the destination; level is 1..31 (31 copies).
struct GfxDrawArgs {
    std::uint16_t* dst;  // first destination pixel of the top row drawn, at (dx, dy)
    long dst_stride;     // in pixels
    int sx, sy, w, h;
    int level;
    bool mirror, flip;
};

struct GfxKindOps {
    void (*to_screen_format)(GfxImage* image);
    void (*draw)(const GfxImage* image, const GfxDrawArgs& args);
    int (*width)(const GfxImage* image);
    int (*height)(const GfxImage* image);
};

extern const GfxKindOps GfxOpTable[kGfxKindSlots];

// The table slot of an image, or null for a null image or a kind of 15 or more.
inline const GfxKindOps* GfxOpsOf(const GfxImage* image) {
    if (!image || image->kind >= kGfxKindSlots) return nullptr;
    const GfxKindOps* ops = &GfxOpTable[image->kind];
    return ops->draw ? ops : nullptr;
}
