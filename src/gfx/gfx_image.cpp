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
    GfxRunCache* cache;
};
static_assert(sizeof(BlockPrefix) == 16);

BlockPrefix* PrefixOf(const GfxImage* image) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(const_cast<GfxImage*>(image));
    return reinterpret_cast<BlockPrefix*>(bytes - sizeof(BlockPrefix));
}

bool IsKnownKind(int kind) {
    return kind == IMG_DIRECT || kind == IMG_DIRECT_KEY || kind == IMG_RUN_DIRECT ||
           kind == IMG_PALETTE || kind == IMG_RUN_PALETTE;
}

std::uint8_t* Bytes(GfxImage* image) {
    return reinterpret_cast<std::uint8_t*>(image);
}
const std::uint8_t* Bytes(const GfxImage* image) {
    return reinterpret_cast<const std::uint8_t*>(image);
}

bool Is(const GfxImage* image, int kind) {
    return image && image->kind == kind;
}

}  // namespace

void GfxFreeImage(GfxImage* image) {
    if (!image) return;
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
    GfxDropRunCache(image);
    ops->to_screen_format(image);
}

std::size_t GfxBlockSize(int kind, int width, int height, std::size_t stream_length) {
    if (!IsKnownKind(kind) || width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF)
        return 0;
    const std::size_t limit = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::size_t head = 0, data = 0;
    switch (kind) {
        case IMG_DIRECT:
            head = kGfxHeadSize;
            data = 2 * pixels;
            break;
        case IMG_DIRECT_KEY:
            head = kGfxKeyedPixelsOffset;
            data = 2 * pixels;
            break;
        case IMG_RUN_DIRECT:
            head = kGfxKeyedPixelsOffset;
            data = stream_length;
            break;
        case IMG_PALETTE:
            head = kGfxIndicesOffset5;
            data = pixels;
            break;
        case IMG_RUN_PALETTE:
            head = kGfxStreamOffset7;
            data = stream_length;
            break;
    }
    if (data > limit - head) return 0;
    return head + data;
}

GfxImagePtr GfxCreateImage(int kind, int width, int height, std::size_t stream_length) {
    const std::size_t size = GfxBlockSize(kind, width, height, stream_length);
    if (size == 0) return nullptr;
    if ((kind == IMG_DIRECT || kind == IMG_DIRECT_KEY) && (width == 0 || height == 0))
        return nullptr;
    void* block = std::calloc(1, sizeof(BlockPrefix) + size);
    if (!block) return nullptr;
    GfxImagePtr image(
        reinterpret_cast<GfxImage*>(static_cast<std::uint8_t*>(block) + sizeof(BlockPrefix)));
    image->kind = static_cast<std::uint16_t>(kind);
    image->width = static_cast<std::uint16_t>(width);
    image->height = static_cast<std::uint16_t>(height);
    return image;
}

std::size_t GfxImageSize(const GfxImage* image) {
    if (!GfxOpsOf(image)) return 0;
    const long pixels = static_cast<long>(image->width) * image->height;
    std::size_t stream = 0;
    if (image->kind == IMG_RUN_DIRECT)
        stream = GfxRunStreamLength(GfxRunStream(image), SIZE_MAX, pixels, 2);
    else if (image->kind == IMG_RUN_PALETTE)
        stream = GfxRunStreamLength(GfxRunStream(image), SIZE_MAX, pixels, 1);
    return GfxBlockSize(image->kind, image->width, image->height, stream);
}

std::uint16_t* GfxPixels(GfxImage* image) {
    if (Is(image, IMG_DIRECT)) return reinterpret_cast<std::uint16_t*>(Bytes(image) + kGfxHeadSize);
    if (Is(image, IMG_DIRECT_KEY))
        return reinterpret_cast<std::uint16_t*>(Bytes(image) + kGfxKeyedPixelsOffset);
    return nullptr;
}
const std::uint16_t* GfxPixels(const GfxImage* image) {
    return GfxPixels(const_cast<GfxImage*>(image));
}

std::uint16_t* GfxPalette(GfxImage* image) {
    if (Is(image, IMG_PALETTE))
        return reinterpret_cast<std::uint16_t*>(Bytes(image) + kGfxPaletteOffset5);
    if (Is(image, IMG_RUN_PALETTE))
        return reinterpret_cast<std::uint16_t*>(Bytes(image) + kGfxPaletteOffset7);
    return nullptr;
}
const std::uint16_t* GfxPalette(const GfxImage* image) {
    return GfxPalette(const_cast<GfxImage*>(image));
}

std::uint8_t* GfxIndices(GfxImage* image) {
    return Is(image, IMG_PALETTE) ? Bytes(image) + kGfxIndicesOffset5 : nullptr;
}
const std::uint8_t* GfxIndices(const GfxImage* image) {
    return GfxIndices(const_cast<GfxImage*>(image));
}

const std::uint8_t* GfxRunStream(const GfxImage* image) {
    if (Is(image, IMG_RUN_DIRECT)) return Bytes(image) + kGfxKeyedPixelsOffset;
    if (Is(image, IMG_RUN_PALETTE)) return Bytes(image) + kGfxStreamOffset7;
    return nullptr;
}
std::uint8_t* GfxRunStream(GfxImage* image) {
    // The caller may change the stream: what was derived from it goes.
    if (Is(image, IMG_RUN_PALETTE)) GfxDropRunCache(image);
    return const_cast<std::uint8_t*>(GfxRunStream(static_cast<const GfxImage*>(image)));
}

std::uint16_t GfxKeyColor(const GfxImage* image) {
    if (!Is(image, IMG_DIRECT_KEY) && !Is(image, IMG_RUN_DIRECT)) return 0;
    std::uint16_t key;
    std::memcpy(&key, Bytes(image) + kGfxHeadSize, 2);
    return key;
}

void GfxSetKeyColor(GfxImage* image, std::uint16_t key) {
    if (Is(image, IMG_DIRECT_KEY) || Is(image, IMG_RUN_DIRECT))
        std::memcpy(Bytes(image) + kGfxHeadSize, &key, 2);
}

std::uint8_t GfxKeyIndex(const GfxImage* image) {
    return Is(image, IMG_RUN_PALETTE) ? Bytes(image)[kGfxHeadSize] : 0;
}

void GfxSetKeyIndex(GfxImage* image, std::uint8_t key) {
    if (Is(image, IMG_RUN_PALETTE)) Bytes(image)[kGfxHeadSize] = key;
}
