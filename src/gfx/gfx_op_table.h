#pragma once
// The per-kind operation table: a constant table indexed by kind (15 slots, kinds 0..14).
// Slots of kinds that do not exist are empty (null operations): such images draw nothing,
// convert to nothing and report size 0.
#include <cstdint>

#include "gfx/gfx_blend.h"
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

// The one mirror and copy dispatch of the drawing routines: calls
// draw.template operator()<kMirror, kCopy>() with the request's mirror flag and with
// kCopy for a request at the full level.
template <typename Draw>
inline void GfxDispatchMirrorCopy(const GfxDrawArgs& a, Draw&& draw) {
    const bool copy = a.level >= kGfxLevelMax;
    if (a.mirror) {
        if (copy)
            draw.template operator()<true, true>();
        else
            draw.template operator()<true, false>();
    } else {
        if (copy)
            draw.template operator()<false, true>();
        else
            draw.template operator()<false, false>();
    }
}

// The rows of a request in stored order: the first stored row drawn, the destination of
// that row and the step to the next (upward when flipped).
struct GfxStoredRows {
    int first;
    std::uint16_t* dst;
    long stride;
};
inline GfxStoredRows GfxStoredRowsOf(const GfxDrawArgs& a, int height) {
    if (!a.flip) return {a.sy, a.dst, a.dst_stride};
    return {height - a.sy - a.h, a.dst + (a.h - 1) * a.dst_stride, -a.dst_stride};
}
