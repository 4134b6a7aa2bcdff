/*
 * Creates, measures and frees image blocks, and finds the fields inside them. A constant table of
 * offsets per kind drives the size calculation and the accessors, so an accessor answers null or 0
 * when the kind lacks the field. Width, height and format conversion go through the operation
 * table instead. Every block is allocated with a hidden prefix that holds its drawing cache, which
 * is dropped before the block is freed or converted and when a writable run stream is handed out.
 */
#include "gfx/gfx_image.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "gfx/gfx_image_block.h"
#include "gfx/gfx_op_table.h"
#include "gfx/gfx_run_cache.h"
#include "gfx/gfx_runs.h"

namespace {

// The hidden slot in front of every block (gfx_image_block.h). Its size keeps the image
// at the allocation's alignment.
struct alignas(16) BlockPrefix {
    // Null until a draw builds a cache; the zero-filled allocation in GfxCreateImage sets it so.
    GfxRunCache* cache;
};
static_assert(sizeof(BlockPrefix) == 16);

// Steps back from the image to the start of its allocation, so it is valid only for pointers that
// came from GfxCreateImage. An image built on the stack or inside another buffer has no prefix to
// reach.
BlockPrefix* PrefixOf(const GfxImage* image) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(const_cast<GfxImage*>(image));
    return reinterpret_cast<BlockPrefix*>(bytes - sizeof(BlockPrefix));
}

// Indexed by kind (the operation table's slots); a kind without data layout has none.
constexpr GfxKindLayout kNoLayout{0, 0, 0, 0, false};
// Columns are data offset, palette offset, key bytes, pixel bytes and the run flag. A data offset
// of 0 marks a kind as missing, which works because real data starts behind the head.
constexpr GfxKindLayout kKinds[kGfxKindSlots] = {
    kNoLayout,
    {kGfxHeadSize, 0, 0, 2, false},           // 1 IMG_DIRECT
    {kGfxKeyedPixelsOffset, 0, 2, 2, false},  // 2 IMG_DIRECT_KEY
    {kGfxKeyedPixelsOffset, 0, 2, 2, true},   // 3 IMG_RUN_DIRECT
    kNoLayout,
    {kGfxIndicesOffset5, kGfxPaletteOffset5, 0, 1, false},  // 5 IMG_PALETTE
    kNoLayout,
    {kGfxStreamOffset7, kGfxPaletteOffset7, 1, 1, true},  // 7 IMG_RUN_PALETTE
};

std::uint8_t* Bytes(GfxImage* image) {
    return reinterpret_cast<std::uint8_t*>(image);
}
const std::uint8_t* Bytes(const GfxImage* image) {
    return reinterpret_cast<const std::uint8_t*>(image);
}

// The layout of an image's kind, or null for a null image or an unknown kind.
const GfxKindLayout* LayoutOf(const GfxImage* image) {
    return image ? GfxLayoutOf(image->kind) : nullptr;
}

int KeyBytes(const GfxImage* image) {
    const GfxKindLayout* layout = LayoutOf(image);
    return layout ? layout->key_bytes : 0;
}

}  // namespace

const GfxKindLayout* GfxLayoutOf(int kind) {
    if (kind < 0 || kind >= kGfxKindSlots || kKinds[kind].data == 0) return nullptr;
    return &kKinds[kind];
}

void GfxFreeImage(GfxImage* image) {
    if (!image) return;
    // The cache goes first because its slot lies inside the allocation released next. That
    // allocation starts at the prefix, not at the image.
    GfxDropRunCache(image);
    std::free(PrefixOf(image));
}

GfxRunCache*& GfxRunCacheSlot(const GfxImage* image) {
    return PrefixOf(image)->cache;
}

int GfxWidth(const GfxImage* image) {
    const GfxKindOps* ops = GfxOpsOf(image);
    return ops ? ops->width(image) : 0;
}

int GfxHeight(const GfxImage* image) {
    const GfxKindOps* ops = GfxOpsOf(image);
    return ops ? ops->height(image) : 0;
}

void GfxToScreenFormat(GfxImage* image) {
    const GfxKindOps* ops = GfxOpsOf(image);
    if (!ops) return;
    // The cache holds colours taken from the palette before conversion, so it must not outlive
    // them.
    GfxDropRunCache(image);
    ops->to_screen_format(image);
}

// A 10 by 4 image of kind 5 gives 518 + 1 * 40 = 558 bytes, and of kind 2 gives 8 + 2 * 40 = 88.
// The hidden prefix is not counted.
std::size_t GfxBlockSize(int kind, int width, int height, std::size_t stream_length) {
    const GfxKindLayout* layout = GfxLayoutOf(kind);
    if (!layout || width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF) return 0;
    const std::size_t limit = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t head = layout->data;
    const std::size_t data = layout->runs ? stream_length : layout->pixel_bytes * pixels;
    // Comparing against the limit less the head keeps a huge stream_length from wrapping the sum.
    if (data > limit - head) return 0;
    return head + data;
}

GfxImagePtr GfxCreateImage(int kind, int width, int height, std::size_t stream_length) {
    const std::size_t size = GfxBlockSize(kind, width, height, stream_length);
    if (size == 0) return nullptr;
    // Plain pixel kinds have no empty form (only the run and palette kinds do).
    const GfxKindLayout* layout = GfxLayoutOf(kind);
    if (!layout->runs && !layout->palette && (width == 0 || height == 0)) return nullptr;
    void* block = std::calloc(1, sizeof(BlockPrefix) + size);
    if (!block) return nullptr;
    GfxImagePtr image(
        reinterpret_cast<GfxImage*>(static_cast<std::uint8_t*>(block) + sizeof(BlockPrefix)));
    // The narrowing casts lose nothing, since GfxBlockSize has already refused sides outside
    // 0..65535.
    image->kind = static_cast<std::uint16_t>(kind);
    image->width = static_cast<std::uint16_t>(width);
    image->height = static_cast<std::uint16_t>(height);
    return image;
}

std::size_t GfxImageSize(const GfxImage* image) {
    if (!GfxOpsOf(image)) return 0;
    // The stream's length is stored nowhere; it follows from walking the runs until they cover
    // this many pixels.
    const long pixels = static_cast<long>(image->width) * image->height;
    const GfxKindLayout* layout = LayoutOf(image);
    std::size_t stream = 0;
    if (layout->runs)
        stream = GfxRunStreamLength(GfxRunStream(image), SIZE_MAX, pixels, layout->pixel_bytes);
    return GfxBlockSize(image->kind, image->width, image->height, stream);
}

std::uint16_t* GfxPixels(GfxImage* image) {
    const GfxKindLayout* layout = LayoutOf(image);
    if (!layout || layout->runs || layout->palette) return nullptr;
    return reinterpret_cast<std::uint16_t*>(Bytes(image) + layout->data);
}
const std::uint16_t* GfxPixels(const GfxImage* image) {
    return GfxPixels(const_cast<GfxImage*>(image));
}

std::uint16_t* GfxPalette(GfxImage* image) {
    const GfxKindLayout* layout = LayoutOf(image);
    if (!layout || !layout->palette) return nullptr;
    return reinterpret_cast<std::uint16_t*>(Bytes(image) + layout->palette);
}
const std::uint16_t* GfxPalette(const GfxImage* image) {
    return GfxPalette(const_cast<GfxImage*>(image));
}

std::uint8_t* GfxIndices(GfxImage* image) {
    const GfxKindLayout* layout = LayoutOf(image);
    // Having a palette but no runs is what tells kind 5 from kind 7, whose data is a stream and
    // not one index per pixel.
    return layout && !layout->runs && layout->palette ? Bytes(image) + layout->data : nullptr;
}
const std::uint8_t* GfxIndices(const GfxImage* image) {
    return GfxIndices(const_cast<GfxImage*>(image));
}

const std::uint8_t* GfxRunStream(const GfxImage* image) {
    const GfxKindLayout* layout = LayoutOf(image);
    return layout && layout->runs ? Bytes(image) + layout->data : nullptr;
}
// The drop happens at the call, not at the later write. Fetch the pointer again before changing
// the stream once the image has been drawn, because the cache's own check does not look at the
// stream.
std::uint8_t* GfxRunStream(GfxImage* image) {
    // The caller may change the stream: what was derived from it goes.
    if (image && image->kind == IMG_RUN_PALETTE) GfxDropRunCache(image);
    // The cast selects the const overload; without it the function would call itself forever.
    return const_cast<std::uint8_t*>(GfxRunStream(static_cast<const GfxImage*>(image)));
}

std::uint16_t GfxKeyColor(const GfxImage* image) {
    if (KeyBytes(image) != 2) return 0;
    std::uint16_t key;
    std::memcpy(&key, Bytes(image) + kGfxHeadSize, 2);
    return key;
}

void GfxSetKeyColor(GfxImage* image, std::uint16_t key) {
    if (KeyBytes(image) == 2) std::memcpy(Bytes(image) + kGfxHeadSize, &key, 2);
}

std::uint8_t GfxKeyIndex(const GfxImage* image) {
    return KeyBytes(image) == 1 ? Bytes(image)[kGfxHeadSize] : 0;
}

// No cache drop is needed here: the cache keeps the key it was built with and is rebuilt when the
// two differ.
void GfxSetKeyIndex(GfxImage* image, std::uint8_t key) {
    if (KeyBytes(image) == 1) Bytes(image)[kGfxHeadSize] = key;
}
