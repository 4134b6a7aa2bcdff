/*
 * Binds each image kind to its conversion, drawing and size functions in one constant table. The
 * conversions rewrite stored colours in place and leave indices, run heads and blend levels alone.
 * They do not mark an image as converted, so a second pass would convert colours that are already
 * in screen format.
 */
#include "gfx/gfx_op_table.h"

#include <bit>

#include "gfx/gfx_color.h"
#include "gfx/gfx_draw.h"
#include "gfx/gfx_runs.h"

static_assert(std::endian::native == std::endian::little,
              "image blocks are little-endian and read in place");

namespace {

int HeadWidth(const GfxImage* image) {
    return image->width;
}
int HeadHeight(const GfxImage* image) {
    return image->height;
}

void ConvertWords(std::uint16_t* words, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) words[i] = GfxWideToRGB555(words[i]);
}

std::size_t PixelCount(const GfxImage* image) {
    return static_cast<std::size_t>(image->width) * image->height;
}

void ToScreenDirect(GfxImage* image) {
    ConvertWords(GfxPixels(image), PixelCount(image));
}

void ToScreenDirectKey(GfxImage* image) {
    // The key goes through the same conversion as the pixels, so a pixel that equalled the key
    // still equals it afterwards.
    GfxSetKeyColor(image, GfxWideToRGB555(GfxKeyColor(image)));
    ConvertWords(GfxPixels(image), PixelCount(image));
}

void ToScreenPalette(GfxImage* image) {
    ConvertWords(GfxPalette(image), kGfxPaletteEntries);
}

// Converts the key and the colour of every run pixel that carries one.
void ToScreenRunDirect(GfxImage* image) {
    GfxSetKeyColor(image, GfxWideToRGB555(GfxKeyColor(image)));
    std::uint8_t* p = GfxRunStream(image);
    long pixels = static_cast<long>(PixelCount(image));
    // The stream has no end mark that is tested here; the walk ends when the runs have covered
    // width * height pixels.
    while (pixels > 0) {
        const GfxRunHead head = GfxDecodeRunHead(*p++);
        pixels -= head.count;
        const int bytes = GfxRunDataBytes(head.type, 2);
        // A run without data still counts towards the pixels, but p already stands at the next
        // head.
        if (bytes == 0) continue;
        for (int i = 0; i < head.count; ++i, p += bytes) {
            // Colours are handled as bytes because a one-byte run head can leave them at odd
            // addresses. The step of the loop also passes over whatever a pixel stores behind its
            // colour.
            const std::uint16_t c = GfxWideToRGB555(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
            p[0] = static_cast<std::uint8_t>(c);
            p[1] = static_cast<std::uint8_t>(c >> 8);
        }
    }
}

constexpr GfxKindOps kNone{nullptr, nullptr, nullptr, nullptr};

}  // namespace

// The position in the list is the kind, so the order must follow the enum values. GfxOpsOf
// recognises an empty slot by its null draw entry.
const GfxKindOps GfxOpTable[kGfxKindSlots] = {
    kNone,                                                         // 0
    {ToScreenDirect, GfxDrawDirect, HeadWidth, HeadHeight},        // 1 IMG_DIRECT
    {ToScreenDirectKey, GfxDrawDirectKey, HeadWidth, HeadHeight},  // 2 IMG_DIRECT_KEY
    {ToScreenRunDirect, GfxDrawRunDirect, HeadWidth, HeadHeight},  // 3 IMG_RUN_DIRECT
    kNone,                                                         // 4
    {ToScreenPalette, GfxDrawPalette, HeadWidth, HeadHeight},      // 5 IMG_PALETTE
    kNone,                                                         // 6
    {ToScreenPalette, GfxDrawRunPalette, HeadWidth, HeadHeight},   // 7 IMG_RUN_PALETTE
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,  // 8..14
};
