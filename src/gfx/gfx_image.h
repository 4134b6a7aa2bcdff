#pragma once
// The image block: one heap block that starts with a kind, a width and a height and
// carries the pixel data of that kind behind them (all fields little-endian u16 unless
// said otherwise). Every picture the program shows ends up as one of these.
//
//   kind 1 IMG_DIRECT       head; w*h u16 pixels, top row first          6 + 2wh bytes
//   kind 2 IMG_DIRECT_KEY   head; u16 key colour; w*h u16 pixels         8 + 2wh
//   kind 3 IMG_RUN_DIRECT   head; u16 key colour; run stream (u16 data)  8 + stream
//   kind 5 IMG_PALETTE      head; 256 u16 palette; w*h u8 indices        518 + wh
//   kind 7 IMG_RUN_PALETTE  head; u8 key index; u8 spare (0);
//                           256 u16 palette; run stream (u8 indices)     520 + stream
//
// Any other kind value is treated as an empty image by every operation.
#include <cstddef>
#include <cstdint>
#include <memory>

enum GfxImageKind : std::uint16_t {
    IMG_DIRECT = 1,
    IMG_DIRECT_KEY = 2,
    IMG_RUN_DIRECT = 3,
    IMG_PALETTE = 5,
    IMG_RUN_PALETTE = 7,
};

// Number of slots of the per-kind operation table (kinds 0..14).
inline constexpr int kGfxKindSlots = 15;

// The head of every image block; the kind data follow directly (offset 6).
struct GfxImage {
    std::uint16_t kind;
    std::uint16_t width;
    std::uint16_t height;
};
static_assert(sizeof(GfxImage) == 6 && alignof(GfxImage) == 2);

// Byte offsets of the kind data, from the start of the block.
inline constexpr std::size_t kGfxHeadSize = 6;
inline constexpr std::size_t kGfxKeyedPixelsOffset = 8;  // kinds 2 and 3
inline constexpr std::size_t kGfxPaletteOffset5 = 6;     // kind 5
inline constexpr std::size_t kGfxIndicesOffset5 = 518;   // kind 5
inline constexpr std::size_t kGfxPaletteOffset7 = 8;     // kind 7
inline constexpr std::size_t kGfxStreamOffset7 = 520;    // kind 7
inline constexpr int kGfxPaletteEntries = 256;

// Where each kind keeps its data behind the head, as the table above says.
struct GfxKindLayout {
    std::uint16_t data;        // offset of the pixels, indices or run stream
    std::uint16_t palette;     // offset of the palette; 0: the kind has none
    std::uint8_t key_bytes;    // at offset 6: 0 no key, 1 key index (and spare), 2 key colour
    std::uint8_t pixel_bytes;  // bytes of one stored pixel (run kinds: of one run pixel)
    bool runs;                 // the data is a run stream
};

// The layout of a kind, or null for a kind that does not exist.
const GfxKindLayout* GfxLayoutOf(int kind);

// Releases a block and its drawing cache; a null image is ignored. Blocks come from
// GfxCreateImage only: each carries a hidden slot in front of it for the drawing cache
// of the run-palette kind (gfx_run_cache.h).
void GfxFreeImage(GfxImage* image);

struct GfxImageDeleter {
    void operator()(GfxImage* image) const { GfxFreeImage(image); }
};
// The one owner of an image block.
using GfxImagePtr = std::unique_ptr<GfxImage, GfxImageDeleter>;

// Head fields; 0 for a null image or a kind without an operation table slot.
int GfxWidth(const GfxImage* image);
int GfxHeight(const GfxImage* image);

// Converts the image in place from the wide layout to the screen format (RGB555). Does
// nothing for unknown kinds. Called once, right after loading, and never on images that
// are in the screen format from the start (kind 2 from bitmaps, text images).
void GfxToScreenFormat(GfxImage* image);

// Size in bytes of a block of the given kind, or 0 when the kind is unknown, a side is
// negative or above 65535, or the size does not fit 31 bits. A side of 0 is allowed (a
// sprite cropped to nothing is an empty image that draws nothing). For the run kinds, stream_length
// is the length of the run stream; it is ignored by the other kinds.
std::size_t GfxBlockSize(int kind, int width, int height, std::size_t stream_length = 0);

// A new zero-filled block with the head filled in (key colour, key index and spare byte
// 0), or null when GfxBlockSize is 0 or the allocation fails (or, for kinds 1 and 2, a
// side is 0: those have no empty form). The text images and the
// loaders build their images through this; fill the kind data with the accessors below.
GfxImagePtr GfxCreateImage(int kind, int width, int height, std::size_t stream_length = 0);

// Block size of an existing image (run kinds: walks the stream once), 0 for unknown kinds.
std::size_t GfxImageSize(const GfxImage* image);

// Kind-data accessors. Each returns null when the image is not of a kind that has the
// field. Pixels and indices are rows of width entries, top row first.
std::uint16_t* GfxPixels(GfxImage* image);  // kinds 1, 2
const std::uint16_t* GfxPixels(const GfxImage* image);
std::uint16_t* GfxPalette(GfxImage* image);  // kinds 5, 7: 256 entries
const std::uint16_t* GfxPalette(const GfxImage* image);
std::uint8_t* GfxIndices(GfxImage* image);  // kind 5
const std::uint8_t* GfxIndices(const GfxImage* image);
std::uint8_t* GfxRunStream(GfxImage* image);  // kinds 3, 7; drops the drawing cache
const std::uint8_t* GfxRunStream(const GfxImage* image);

// Key colour of kinds 2 and 3 (0 for the others) and key index of kind 7 (0 otherwise).
std::uint16_t GfxKeyColor(const GfxImage* image);
void GfxSetKeyColor(GfxImage* image, std::uint16_t key);
std::uint8_t GfxKeyIndex(const GfxImage* image);
void GfxSetKeyIndex(GfxImage* image, std::uint8_t key);

// Screen-format images the text helper fills in directly: kind 1, or kind 2 keyed on
// `key` (the background colour). Null on a bad size or a failed allocation.
inline GfxImagePtr GfxCreateDirect(int width, int height) {
    return GfxCreateImage(IMG_DIRECT, width, height);
}
inline GfxImagePtr GfxCreateDirectKey(int width, int height, std::uint16_t key) {
    GfxImagePtr image = GfxCreateImage(IMG_DIRECT_KEY, width, height);
    if (image) GfxSetKeyColor(image.get(), key);
    return image;
}
