// Drawing of the kinds with one entry per pixel: direct (1), direct keyed (2), palette (5).
#include <cstring>

#include "gfx/gfx_blend.h"
#include "gfx/gfx_blend_row.h"
#include "gfx/gfx_draw.h"
#include "gfx/gfx_lookup.h"
#include "gfx/gfx_row_copy.h"
#include "gfx/gfx_span.h"

namespace {

// Blend rows of the scaled-pixel table for one draw: source at level a, destination at
// 31 - a.
struct Blend {
    const std::uint16_t* src;
    const std::uint16_t* dst;
    std::uint16_t operator()(std::uint16_t s, std::uint16_t d) const {
        return static_cast<std::uint16_t>(src[s & kGfxColorBits] + dst[d & kGfxColorBits]);
    }
};

Blend BlendAt(int level) {
    const GfxBlendTable& t = GfxBlendTables();
    return Blend{t.scaled[level], t.scaled[kGfxLevelMax - level]};
}

// The same when the source colours come already scaled to the level (a scaled palette).
struct BlendScaled {
    const std::uint16_t* dst;
    std::uint16_t operator()(std::uint16_t s, std::uint16_t d) const {
        return static_cast<std::uint16_t>(s + dst[d & kGfxColorBits]);
    }
};

// One destination row of w pixels, left to right. `s` points at the source entry of the
// first destination pixel; mirrored, the source is read backwards from there. `Color` maps
// a source entry to a colour; with kKeyed entries equal to `key` are skipped.
template <bool kMirror, bool kCopy, bool kKeyed, typename Src, typename Color, typename B>
inline void Row(std::uint16_t* d, const Src* s, int w, Src key, Color color, B blend) {
    GfxSpan<false, kKeyed || !kCopy>(d, w, [&](int i, std::uint16_t old) {
        const Src v = kMirror ? s[-i] : s[i];
        if (kKeyed && v == key) return old;
        const std::uint16_t c = color(v);
        return kCopy ? c : blend(c, old);
    });
}

// Walks the rows of the request and draws each with Row.
template <bool kMirror, bool kCopy, bool kKeyed, typename Src, typename Color, typename B>
void Rows(const Src* pixels, int width, int height, const GfxDrawArgs& a, Src key, Color color,
          B blend) {
    std::uint16_t* d = a.dst;
    for (int r = 0; r < a.h; ++r, d += a.dst_stride) {
        const int row = a.flip ? height - 1 - a.sy - r : a.sy + r;
        const Src* line = pixels + static_cast<long>(row) * width;
        const Src* s = kMirror ? line + (width - 1 - a.sx) : line + a.sx;
        if constexpr (kCopy && !kMirror && !kKeyed && sizeof(Src) == 2) {
            std::memcpy(d, s, static_cast<std::size_t>(a.w) * 2);
        } else if constexpr (kCopy && kMirror && !kKeyed && sizeof(Src) == 2) {
            GfxCopyRowReversed(d, s, a.w);
        } else if constexpr (!kCopy && !kKeyed && sizeof(Src) == 2) {
            GfxBlendRow(d, s, a.w, a.level, kMirror);
        } else if constexpr (kCopy && !kMirror && sizeof(Src) == 1) {
            GfxLookupRow(d, s, a.w, color.palette);
        } else {
            Row<kMirror, kCopy, kKeyed>(d, s, a.w, key, color, blend);
        }
    }
}

template <bool kKeyed, typename Src, typename Color>
void Dispatch(const Src* pixels, int width, int height, const GfxDrawArgs& a, Src key,
              Color color) {
    GfxDispatchMirrorCopy(a, [&]<bool kMirror, bool kCopy>() {
        const Blend blend = kCopy ? Blend{nullptr, nullptr} : BlendAt(a.level);
        Rows<kMirror, kCopy, kKeyed>(pixels, width, height, a, key, color, blend);
    });
}

struct Same {
    std::uint16_t operator()(std::uint16_t c) const { return c; }
};

struct Lookup {
    const std::uint16_t* palette;
    std::uint16_t operator()(std::uint8_t i) const { return palette[i]; }
};

}  // namespace

void GfxDrawDirect(const GfxImage* image, const GfxDrawArgs& args) {
    Dispatch<false>(GfxPixels(image), image->width, image->height, args, std::uint16_t{0}, Same{});
}

void GfxDrawDirectKey(const GfxImage* image, const GfxDrawArgs& args) {
    Dispatch<true>(GfxPixels(image), image->width, image->height, args, GfxKeyColor(image), Same{});
}

void GfxDrawPalette(const GfxImage* image, const GfxDrawArgs& args) {
    const std::uint8_t* indices = GfxIndices(image);
    const std::uint16_t* palette = GfxPalette(image);
    if (args.level >= kGfxLevelMax) {
        Dispatch<false>(indices, image->width, image->height, args, std::uint8_t{0},
                        Lookup{palette});
        return;
    }
    // Blended: scale the palette to the level once, so each pixel needs one large-table
    // lookup (for the destination) instead of two.
    const GfxBlendTable& t = GfxBlendTables();
    std::uint16_t scaled[kGfxPaletteEntries];
    for (int i = 0; i < kGfxPaletteEntries; ++i)
        scaled[i] = t.scaled[args.level][palette[i] & kGfxColorBits];
    const BlendScaled blend{t.scaled[kGfxLevelMax - args.level]};
    if (args.mirror)
        Rows<true, false, false>(indices, image->width, image->height, args, std::uint8_t{0},
                                 Lookup{scaled}, blend);
    else
        Rows<false, false, false>(indices, image->width, image->height, args, std::uint8_t{0},
                                  Lookup{scaled}, blend);
}
