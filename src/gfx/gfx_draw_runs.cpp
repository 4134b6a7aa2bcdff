// Drawing of the run kinds: 16-bit colour runs (3) and palette-index runs (7).
#include <algorithm>
#include <cstring>

#include "gfx/gfx_blend.h"
#include "gfx/gfx_blend_row.h"
#include "gfx/gfx_draw.h"
#include "gfx/gfx_row_copy.h"
#include "gfx/gfx_run_cache.h"
#include "gfx/gfx_runs.h"
#include "gfx/gfx_span.h"
#include "gfx/gfx_span_copy.h"

namespace {

// Position in a run stream: the current run's type, the pixels left in it, the read
// position.
struct Cursor {
    const std::uint8_t* pos;
    std::uint8_t type = RUN_CLEAR;
    int left = 0;

    void Head() {
        const GfxRunHead h = GfxDecodeRunHead(*pos++);
        type = h.type;
        left = h.count;
    }
};

// Kind 7: one index byte per pixel (two for blended pixels: index, level), colours from the
// palette, keyed pixels compared by index.
struct IndexPixels {
    static constexpr int kBytes = 1;
    const std::uint16_t* palette;
    std::uint8_t key;
    // For blended draws: the palette already scaled to the draw level (set by DrawStream),
    // so each pixel needs one large-table lookup, for the destination, instead of two.
    const std::uint16_t* scaled = nullptr;
    std::uint8_t Raw(const std::uint8_t* p) const { return *p; }
    std::uint16_t Color(std::uint8_t raw) const { return palette[raw]; }
    std::uint16_t Scaled(std::uint8_t raw, const std::uint16_t*) const { return scaled[raw]; }
    bool IsKey(std::uint8_t raw) const { return raw == key; }
};

// Kind 3: a u16 colour per pixel (then the level for blended pixels), keyed pixels
// compared by colour.
struct ColorPixels {
    static constexpr int kBytes = 2;
    std::uint16_t key;
    std::uint16_t Raw(const std::uint8_t* p) const {
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::uint16_t Color(std::uint16_t raw) const { return raw; }
    std::uint16_t Scaled(std::uint16_t raw, const std::uint16_t* level_row) const {
        return level_row[raw & kGfxColorBits];
    }
    bool IsKey(std::uint16_t raw) const { return raw == key; }
};

void Skip(Cursor& c, long n, int pixel_bytes) {
    while (n > 0) {
        if (c.left == 0) c.Head();
        const int k = static_cast<int>(std::min<long>(c.left, n));
        c.pos += static_cast<long>(k) * GfxRunDataBytes(c.type, pixel_bytes);
        c.left -= k;
        n -= k;
    }
}

// Draws the next n pixels of the stream; `d` is the destination of the first one and
// moves right, or left when mirrored. `level` is the draw level (31 copies).
template <bool kMirror, bool kCopy, typename Px>
void Take(Cursor& c, std::uint16_t* d, int n, const Px& px, int level, const GfxBlendTable& t) {
    constexpr int step = kMirror ? -1 : 1;
    const std::uint16_t* sa = t.scaled[level];
    const std::uint16_t* sb = t.scaled[kGfxLevelMax - level];
    const std::uint8_t* lv = t.level[level];
    while (n > 0) {
        if (c.left == 0) c.Head();
        const int k = std::min(c.left, n);
        const std::uint8_t* p = c.pos;
        switch (c.type) {
            case RUN_CLEAR:
                break;
            case RUN_OPAQUE:
                if constexpr (kCopy && !kMirror && Px::kBytes == 2) {
                    // 16-bit colours are stored as the buffer holds them.
                    std::memcpy(d, p, static_cast<std::size_t>(k) * 2);
                } else if constexpr (kCopy) {
                    // Index runs stay on the plain lookup: they are at most 64 pixels, too
                    // short for the wide lookup's set-up (measured slower on cards).
                    GfxSpan<kMirror, false>(d, k, [&](int i, std::uint16_t) {
                        return px.Color(px.Raw(p + i * Px::kBytes));
                    });
                } else {
                    GfxSpan<kMirror, true>(d, k, [&](int i, std::uint16_t old) {
                        const auto raw = px.Raw(p + i * Px::kBytes);
                        return static_cast<std::uint16_t>(px.Scaled(raw, sa) +
                                                          sb[old & kGfxColorBits]);
                    });
                }
                break;
            case RUN_BLEND:
                GfxSpan<kMirror, true>(d, k, [&](int i, std::uint16_t old) {
                    const std::uint8_t* q = p + i * (Px::kBytes + 1);
                    const std::uint16_t col = px.Color(px.Raw(q));
                    const int l =
                        kCopy ? (q[Px::kBytes] & kGfxLevelMask) : lv[q[Px::kBytes] & kGfxLevelMask];
                    return static_cast<std::uint16_t>(
                        t.scaled[l][col & kGfxColorBits] +
                        t.scaled[kGfxLevelMax - l][old & kGfxColorBits]);
                });
                break;
            default:  // RUN_KEYED
                GfxSpan<kMirror, true>(d, k, [&](int i, std::uint16_t old) {
                    const auto raw = px.Raw(p + i * Px::kBytes);
                    if (px.IsKey(raw)) return old;
                    if constexpr (kCopy) return px.Color(raw);
                    return static_cast<std::uint16_t>(px.Scaled(raw, sa) + sb[old & kGfxColorBits]);
                });
                break;
        }
        c.pos += static_cast<long>(k) * GfxRunDataBytes(c.type, Px::kBytes);
        c.left -= k;
        d += k * step;
        n -= k;
    }
}

template <bool kMirror, bool kCopy, typename Px>
void DrawStream(const std::uint8_t* stream, int width, int height, const GfxDrawArgs& a,
                const Px& pixels) {
    const GfxBlendTable& t = GfxBlendTables();
    Px px = pixels;
    std::uint16_t scaled[256];
    if constexpr (!kCopy && Px::kBytes == 1) {
        const std::uint16_t* row = t.scaled[a.level];
        for (int i = 0; i < 256; ++i) scaled[i] = row[px.palette[i] & kGfxColorBits];
        px.scaled = scaled;
    }
    Cursor c{stream};
    // Rows are read top to bottom from the first row drawn; flipped, they go upward.
    const GfxStoredRows rows = GfxStoredRowsOf(a, height);
    const int first_row = rows.first;
    const long stride = rows.stride;
    std::uint16_t* row = rows.dst;
    const int lead = kMirror ? width - a.sx - a.w : a.sx;
    const int tail = width - lead - a.w;
    Skip(c, static_cast<long>(first_row) * width + lead, Px::kBytes);
    for (int r = 0; r < a.h; ++r, row += stride) {
        if (r > 0) Skip(c, tail + lead, Px::kBytes);
        Take<kMirror, kCopy>(c, kMirror ? row + a.w - 1 : row, a.w, px, a.level, t);
    }
}

template <typename Px>
void Dispatch(const std::uint8_t* stream, int width, int height, const GfxDrawArgs& a,
              const Px& px) {
    GfxDispatchMirrorCopy(a, [&]<bool kMirror, bool kCopy>() {
        DrawStream<kMirror, kCopy>(stream, width, height, a, px);
    });
}

// Rows of a cached draw whose destination is asked for ahead of the copy, and the widest
// draw that does it (wider rows are long enough for the processor's own prefetching).
constexpr int kPrefetchRows = 4;
constexpr int kPrefetchMaxWidth = 256;

// n pixels of a blended stretch from its pixel `first` on, each at its own level (scaled
// by the draw level below 31). Stored column x goes to row[x - lead], mirrored to
// row[end - 1 - x].
template <bool kMirror, bool kCopy>
inline void Blended(const GfxRunCache& c, const GfxCacheSpan& s, int first, int n, int lead,
                    int end, std::uint16_t* row, const std::uint8_t* lv, const GfxBlendTable& t) {
    const std::uint16_t* col = c.blend_color + s.offset + first;
    const std::uint8_t* lev = c.blend_level + s.offset + first;
    const int x = s.x + first;
    for (int k = 0; k < n; ++k) {
        std::uint16_t& o = kMirror ? row[end - 1 - (x + k)] : row[x + k - lead];
        const int l = kCopy ? lev[k] : lv[lev[k]];
        o = static_cast<std::uint16_t>(t.scaled[l][col[k] & kGfxColorBits] +
                                       t.scaled[kGfxLevelMax - l][o & kGfxColorBits]);
    }
}

// Kind 7 from its cache: the same pixels as the stream gives, stretch by stretch. kCut:
// the draw leaves out columns, so stretches may need cutting to the drawn ones.
template <bool kMirror, bool kCopy, bool kCut>
void DrawCached(const GfxRunCache& c, const GfxDrawArgs& a) {
    const GfxBlendTable& t = GfxBlendTables();
    const std::uint8_t* lv = t.level[a.level];
    const GfxStoredRows rows = GfxStoredRowsOf(a, c.height);
    const std::uint32_t* row_first = c.row_first + rows.first;
    const GfxCacheSpan* spans = c.spans;
    const std::uint16_t* opaque = c.opaque;
    // Mirrored copies read the reversed colours forwards when they can be had.
    const std::uint16_t* reversed = kMirror && kCopy ? GfxRunCacheReversed(c) : nullptr;
    const long stride = rows.stride;
    std::uint16_t* row = rows.dst;
    const int w = a.w, h = a.h, level = a.level;
    // Stored columns lead .. end - 1 are drawn to row[x - lead]; mirrored, column x goes to
    // row[end - 1 - x].
    const int lead = kCut ? (kMirror ? c.width - a.sx - w : a.sx) : 0;
    const int end = lead + w;
    const bool prefetch = w <= kPrefetchMaxWidth;
    if (prefetch)
        for (int r = 0; r < kPrefetchRows && r < h; ++r) GfxPrefetchRow(row + r * stride, w);
    for (int r = 0; r < h; ++r, row += stride) {
        if (prefetch && r + kPrefetchRows < h) GfxPrefetchRow(row + kPrefetchRows * stride, w);
        const GfxCacheSpan* s = spans + row_first[r];
        const GfxCacheSpan* last = spans + row_first[r + 1];
        for (; s < last && (!kCut || s->x < end); ++s) {
            const int x0 = kCut ? std::max<int>(s->x, lead) : s->x;
            const int x1 = kCut ? std::min<int>(s->x + s->count, end) : s->x + s->count;
            if (kCut && x0 >= x1) continue;
            const int n = x1 - x0;
            if (s->blended) {
                Blended<kMirror, kCopy>(c, *s, x0 - s->x, n, lead, end, row, lv, t);
                continue;
            }
            // The leftmost destination pixel, and its colour: mirrored the stretch is read
            // backwards from x1 - 1.
            std::uint16_t* d = kMirror ? row + (end - x1) : row + (x0 - lead);
            const std::uint16_t* src = opaque + s->offset + ((kMirror ? x1 - 1 : x0) - s->x);
            if constexpr (kCopy && kMirror) {
                if (reversed)
                    GfxCopyRow(d, reversed + s->offset + (s->x + s->count - x1), n);
                else
                    GfxCopyRowReversed(d, src, n);
            } else if constexpr (kCopy)
                GfxCopyRow(d, src, n);
            else
                GfxBlendRow(d, src, n, level, kMirror);
        }
    }
}

// The common draw: whole rows copied, no stretch with its own levels. Mirrored, the
// stretches are read from the reversed colours. False when the draw is not of that form.
bool CopyWholeRows(const GfxRunCache& c, const GfxDrawArgs& a) {
    if (a.level < kGfxLevelMax || a.sx != 0 || a.w != c.width || c.blend_count != 0) return false;
    const std::uint16_t* colors = a.mirror ? GfxRunCacheReversed(c) : c.opaque;
    if (!colors) return c.opaque_count == 0;  // nothing to draw, or no reversed copy
    GfxSpanCopy job;
    const GfxStoredRows rows = GfxStoredRowsOf(a, c.height);
    job.row_first = c.row_first + rows.first;
    job.spans = c.spans;
    job.colors = colors;
    job.stride = rows.stride;
    job.row = rows.dst;
    job.rows = a.h;
    job.mirror_width = a.mirror ? c.width : 0;
    GfxCopySpans(job);
    return true;
}

template <bool kMirror, bool kCopy>
void DrawCachedCut(const GfxRunCache& c, const GfxDrawArgs& a) {
    if (a.sx == 0 && a.w == c.width)
        DrawCached<kMirror, kCopy, false>(c, a);
    else
        DrawCached<kMirror, kCopy, true>(c, a);
}

void DispatchCached(const GfxRunCache& c, const GfxDrawArgs& a) {
    if (CopyWholeRows(c, a)) return;
    GfxDispatchMirrorCopy(a,
                          [&]<bool kMirror, bool kCopy>() { DrawCachedCut<kMirror, kCopy>(c, a); });
}

}  // namespace

void GfxDrawRunDirect(const GfxImage* image, const GfxDrawArgs& args) {
    Dispatch(GfxRunStream(image), image->width, image->height, args,
             ColorPixels{GfxKeyColor(image)});
}

void GfxDrawRunPalette(const GfxImage* image, const GfxDrawArgs& args) {
    if (const GfxRunCache* cache = GfxRunCacheOf(image)) {
        DispatchCached(*cache, args);
        return;
    }
    Dispatch(GfxRunStream(image), image->width, image->height, args,
             IndexPixels{GfxPalette(image), GfxKeyIndex(image)});
}
