/*
 * Unpacks the run stream of a palette sprite into spans per row plus flat arrays of ready colours,
 * so that drawing need not decode runs or look up the palette again. GfxRunCacheOf checks the
 * cache in the block's hidden slot against the image and rebuilds it when size, key or palette
 * differ. Building scans the stream twice, first to count and then to fill a single allocation of
 * exactly that size. Changes to the stream itself are not detected, so whoever makes them must
 * drop the cache. The slot is changed without locking, even for a const image.
 */
#include "gfx/gfx_run_cache.h"
#include "gfx/gfx_test_seam.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "gfx/gfx_blend.h"
#include "gfx/gfx_image_block.h"
#include "gfx/gfx_runs.h"

namespace {

struct Counts {
    // In the filling pass these totals so far double as the next write positions.
    std::size_t spans = 0, opaque = 0, blended = 0;
};

// Where the second pass writes; unused by the counting pass.
struct Out {
    // Holds height + 1 entries: the spans of row y run from row_first[y] up to but not including
    // row_first[y + 1], and an empty row has two equal entries.
    std::uint32_t* row_first;
    GfxCacheSpan* spans;
    std::uint16_t* opaque;
    std::uint16_t* blend_color;
    std::uint8_t* blend_level;
};

// Walks the stream pixel by pixel, cutting each row into stretches of opaque pixels
// (opaque runs and keyed pixels other than the key) and of blended pixels; clear runs and
// key pixels end a stretch. Counts what it finds and, with kFill, writes it out.
template <bool kFill>
void Scan(const GfxImage* image, Counts& n, const Out& out) {
    const int width = image->width, height = image->height;
    // The image is const here, which selects the overload that leaves the cache slot alone.
    const std::uint8_t* p = GfxRunStream(image);
    const std::uint16_t* palette = GfxPalette(image);
    const std::uint8_t key = GfxKeyIndex(image);
    // The run state lives outside the row loop because a run may cross a row end. The open stretch
    // is reset for each row, so a span never does.
    std::uint8_t type = RUN_CLEAR;
    int left = 0;
    for (int y = 0; y < height; ++y) {
        if constexpr (kFill) out.row_first[y] = static_cast<std::uint32_t>(n.spans);
        int open = -1;  // type of the stretch being extended: -1 none, 0 opaque, 1 blended
        for (int x = 0; x < width; ++x) {
            if (left == 0) {
                const GfxRunHead head = GfxDecodeRunHead(*p++);
                type = head.type;
                left = head.count;
            }
            --left;
            int kind = -1;
            std::uint8_t index = 0, level = 0;
            switch (type) {
                case RUN_CLEAR:
                    break;
                case RUN_OPAQUE:
                    index = *p++;
                    kind = 0;
                    break;
                case RUN_BLEND:
                    index = p[0];
                    level = p[1] & kGfxLevelMask;
                    p += 2;
                    kind = 1;
                    break;
                default:  // RUN_KEYED
                    index = *p++;
                    kind = index == key ? -1 : 0;
                    break;
            }
            // Two opaque pixels, three blended, one clear and two opaque give three spans: offset
            // 0 at x 0, blended offset 0 at x 2, and offset 2 at x 6. Offsets count within the
            // array of the span's own type, which is why the last one is 2 and not 5.
            if (kind != open) {
                open = kind;
                if (kind >= 0) {
                    if constexpr (kFill)
                        out.spans[n.spans] = {
                            static_cast<std::uint32_t>(kind ? n.blended : n.opaque),
                            static_cast<std::uint16_t>(x), 0, static_cast<std::uint8_t>(kind)};
                    ++n.spans;
                }
            }
            if (kind < 0) continue;
            if constexpr (kFill) {
                // n.spans has already moved past the open span, hence the - 1. Its count started
                // at 0 and grows with each pixel.
                ++out.spans[n.spans - 1].count;
                if (kind == 0) {
                    out.opaque[n.opaque] = palette[index];
                } else {
                    out.blend_color[n.blended] = palette[index];
                    out.blend_level[n.blended] = level;
                }
            }
            // Advances in both passes, so the counted sizes match what the second pass writes.
            ++(kind ? n.blended : n.opaque);
        }
    }
    if constexpr (kFill) out.row_first[height] = static_cast<std::uint32_t>(n.spans);
}

std::size_t AlignUp(std::size_t v, std::size_t a) {
    return (v + a - 1) / a * a;
}

// One allocation: the cache record, then its arrays.
GfxRunCache* Build(const GfxImage* image) {
    Counts n;
    Scan<false>(image, n, Out{});
    const std::size_t rows_at = AlignUp(sizeof(GfxRunCache), alignof(std::uint32_t));
    const std::size_t spans_at = AlignUp(
        rows_at + (image->height + std::size_t{1}) * sizeof(std::uint32_t), alignof(GfxCacheSpan));
    const std::size_t opaque_at = spans_at + n.spans * sizeof(GfxCacheSpan);
    const std::size_t blend_color_at = opaque_at + n.opaque * 2;
    // The byte array comes last since it needs no alignment. With 3 opaque and 2 blended pixels
    // the colours of the blended ones start 6 bytes after opaque_at, their levels 10 bytes after
    // it, and the block ends at 12.
    const std::size_t blend_level_at = blend_color_at + n.blended * 2;
    const std::size_t size = blend_level_at + n.blended;
    auto* block = static_cast<std::uint8_t*>(std::malloc(size));
    if (!block) return nullptr;
    auto* c = reinterpret_cast<GfxRunCache*>(block);
    // A copy of the palette is kept so that Matches can notice later edits made through
    // GfxPalette, which does not drop the cache.
    std::memcpy(c->palette, GfxPalette(image), sizeof c->palette);
    c->width = image->width;
    c->height = image->height;
    c->key = GfxKeyIndex(image);
    const Out out{reinterpret_cast<std::uint32_t*>(block + rows_at),
                  reinterpret_cast<GfxCacheSpan*>(block + spans_at),
                  reinterpret_cast<std::uint16_t*>(block + opaque_at),
                  reinterpret_cast<std::uint16_t*>(block + blend_color_at), block + blend_level_at};
    c->row_first = out.row_first;
    c->spans = out.spans;
    c->opaque = out.opaque;
    c->blend_color = out.blend_color;
    c->blend_level = out.blend_level;
    c->opaque_count = static_cast<std::uint32_t>(n.opaque);
    c->blend_count = static_cast<std::uint32_t>(n.blended);
    // Mirrored colours are made on first request, in an allocation of their own.
    c->reversed = nullptr;
    Counts filled;
    Scan<true>(image, filled, out);
    return c;
}

bool Matches(const GfxRunCache* c, const GfxImage* image) {
    return c->width == image->width && c->height == image->height && c->key == GfxKeyIndex(image) &&
           std::memcmp(c->palette, GfxPalette(image), sizeof c->palette) == 0;
}

// The reversed array is a separate allocation and must be freed while its owner can still be read.
void FreeCache(GfxRunCache* c) {
    if (c) std::free(c->reversed);
    std::free(c);
}

std::atomic<bool>& Enabled() {
    static std::atomic<bool> enabled{true};
    return enabled;
}

}  // namespace

const GfxRunCache* GfxRunCacheOf(const GfxImage* image) {
    if (!image || image->kind != IMG_RUN_PALETTE || !Enabled().load(std::memory_order_relaxed))
        return nullptr;
    GfxRunCache*& slot = GfxRunCacheSlot(image);
    if (slot && Matches(slot, image)) return slot;
    FreeCache(slot);
    // When the allocation fails the slot becomes null, so the caller gets null and the next call
    // tries again. A rebuild frees the old record, so earlier results of this function must not be
    // kept across calls.
    slot = Build(image);
    return slot;
}

void GfxDropRunCache(const GfxImage* image) {
    if (!image) return;
    GfxRunCache*& slot = GfxRunCacheSlot(image);
    FreeCache(slot);
    slot = nullptr;
}

const std::uint16_t* GfxRunCacheReversed(const GfxRunCache& cache) {
    // Null can mean that there are no opaque pixels as well as a failed allocation.
    if (cache.reversed || cache.opaque_count == 0) return cache.reversed;
    auto* rev = static_cast<std::uint16_t*>(std::malloc(cache.opaque_count * std::size_t{2}));
    if (!rev) return nullptr;
    const std::uint32_t spans = cache.row_first[cache.height];
    for (std::uint32_t i = 0; i < spans; ++i) {
        const GfxCacheSpan& s = cache.spans[i];
        if (s.blended) continue;
        // Each span is reversed within its own place, so offsets stay valid for both arrays: with
        // offset 4 and count 3, rev[4] takes opaque[6] and rev[6] takes opaque[4].
        for (int j = 0; j < s.count; ++j)
            rev[s.offset + j] = cache.opaque[s.offset + s.count - 1 - j];
    }
    // Drawing is single-threaded; the cache owns the array from here on.
    const_cast<GfxRunCache&>(cache).reversed = rev;
    return rev;
}

bool GfxSetRunCache(bool enabled) {
    // Switching off frees nothing; existing caches stay in their slots, and lookups return null
    // until it is switched on again.
    return Enabled().exchange(enabled);
}
