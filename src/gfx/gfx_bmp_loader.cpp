/*
 * Turns BMP pictures into image blocks, either with one entry per pixel or as a palette with an
 * encoded run stream. Each loader parses into a local BmpPicture, builds the image from it, and
 * passes the result to SetSize before returning it, on failure too. The file and memory sprite
 * loaders differ only in the parse step and share the same builders. Cropping overwrites the
 * parsed pixels, so a BmpPicture is good for one build.
 */
#include "gfx/gfx_bmp_loader.h"

#include <cstring>
#include <vector>

#include "gfx/bmp_reader.h"
#include "gfx/gfx_color.h"
#include "gfx/gfx_runs.h"

namespace {

// A null image reports size 0, so the caller's variable is set on every path.
void SetSize(std::size_t* out_size, const GfxImagePtr& image) {
    if (out_size) *out_size = image ? GfxImageSize(image.get()) : 0;
}

// Palette entries are three bytes, blue first, so entry 2 is bytes 6 to 8. Blue 255, green 128,
// red 8 gives 31 | 16 << 6 | 1 << 11 = 0x0C1F.
void WidePalette(const BmpPicture& pic, std::uint16_t* palette) {
    for (int i = 0; i < kGfxPaletteEntries; ++i)
        palette[i] =
            GfxBgrToWide(pic.palette[3 * i], pic.palette[3 * i + 1], pic.palette[3 * i + 2]);
}

// A kind-7 block of exactly 520 + stream length bytes around the given runs.
template <typename Encode>
GfxImagePtr MakeRunPalette(const BmpPicture& pic, int width, int height, std::uint8_t key,
                           Encode encode) {
    // The encoder runs twice: with null to learn the stream length, then into the block created
    // with that length. Both runs must see the same pixels and size, or the stream would not fit
    // its block.
    const std::size_t length = encode(nullptr);
    // Zero length is a failure only if there are pixels to encode; a picture without area goes on
    // with an empty stream.
    if (length == 0 && width > 0 && height > 0) return nullptr;
    GfxImagePtr image = GfxCreateImage(IMG_RUN_PALETTE, width, height, length);
    if (!image) return nullptr;
    GfxSetKeyIndex(image.get(), key);
    WidePalette(pic, GfxPalette(image.get()));
    if (length > 0) encode(GfxRunStream(image.get()));
    return image;
}

GfxImagePtr SpriteFromPicture(BmpPicture& pic, int key_x, int key_y, bool crop) {
    if (pic.bits != 8) return nullptr;
    if (key_x < 0 || key_y < 0 || key_x >= pic.width || key_y >= pic.height) return nullptr;
    // Taken before cropping, which moves the pixels and changes the width. Key point (3, 2) in a
    // picture 10 wide is entry 2 * 10 + 3 = 23.
    const std::uint8_t key = pic.pixels[static_cast<std::size_t>(key_y) * pic.width + key_x];
    int width = pic.width, height = pic.height;
    // Trims in place; width and height become those of the box, and the encoder reads the rows
    // packed at that new width.
    if (crop) GfxTrimKey(pic.pixels.data(), width, height, key, pic.pixels.data(), &width, &height);
    const std::uint8_t* indices = pic.pixels.data();
    return MakeRunPalette(pic, width, height, key, [&](std::uint8_t* out) {
        return GfxEncodeKeyRuns(out, indices, width, height, key);
    });
}

GfxImagePtr SpriteFromPictures(BmpPicture& pic, const BmpPicture& alpha_pic, bool crop) {
    if (pic.bits != 8 || alpha_pic.bits != 8) return nullptr;
    // One position indexes both pictures, so their sizes must match exactly.
    if (pic.width != alpha_pic.width || pic.height != alpha_pic.height) return nullptr;
    std::vector<std::uint8_t> alpha(alpha_pic.pixels.size());
    // The cut comes before trimming, so trimming and encoding work from the same values: 0x87
    // becomes 0x80, and anything below 8 becomes 0.
    for (std::size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = alpha_pic.PaletteBlue(alpha_pic.pixels[i]) & 0xF8;
    int width = pic.width, height = pic.height;
    // Indices and alpha are cut together, as the encoder walks both with the one new width and
    // height.
    if (crop)
        GfxTrimAlpha(alpha.data(), width, height, pic.pixels.data(), alpha.data(), &width, &height,
                     pic.pixels.data(), nullptr, nullptr);
    const std::uint8_t* indices = pic.pixels.data();
    return MakeRunPalette(pic, width, height, 0, [&](std::uint8_t* out) {
        return GfxEncodeAlphaRuns(out, indices, width, height, alpha.data());
    });
}

bool ParseFile(std::string_view path, BmpPicture* pic) {
    // These bytes are freed on return, so the picture must not refer to them.
    const std::vector<std::uint8_t> bytes = ReadBmpFile(path);
    return !bytes.empty() && ParseBmp(bytes, BmpSource::kFile, pic);
}

bool ParseMem(const std::uint8_t* data, std::size_t size, BmpPicture* pic) {
    return data && ParseBmp({data, size}, BmpSource::kMemory, pic);
}

}  // namespace

GfxImagePtr GfxLoadBmp(std::string_view path, std::size_t* out_size, bool palette) {
    GfxImagePtr image;
    BmpPicture pic;
    if (ParseFile(path, &pic)) {
        const std::size_t n = static_cast<std::size_t>(pic.width) * pic.height;
        if (palette) {
            // A picture that is not 8-bit leaves the image null, which ends as size 0 and a null
            // return.
            if (pic.bits == 8 && (image = GfxCreateImage(IMG_PALETTE, pic.width, pic.height))) {
                WidePalette(pic, GfxPalette(image.get()));
                std::memcpy(GfxIndices(image.get()), pic.pixels.data(), n);
            }
        } else if ((image = GfxCreateImage(IMG_DIRECT, pic.width, pic.height))) {
            std::uint16_t* out = GfxPixels(image.get());
            if (pic.bits == 8) {
                // Converting the 256 colours once leaves a single lookup per pixel.
                std::uint16_t wide[kGfxPaletteEntries];
                WidePalette(pic, wide);
                for (std::size_t i = 0; i < n; ++i) out[i] = wide[pic.pixels[i]];
            } else {
                // Pixels are packed without row padding, three bytes each, so pixel 5 starts at
                // byte 15.
                const std::uint8_t* p = pic.pixels.data();
                for (std::size_t i = 0; i < n; ++i, p += 3) out[i] = GfxBgrToWide(p[0], p[1], p[2]);
            }
        }
    }
    SetSize(out_size, image);
    return image;
}

GfxImagePtr GfxSpriteFromBmpFile(std::string_view path, int key_x, int key_y, bool crop,
                                 std::size_t* out_size) {
    GfxImagePtr image;
    BmpPicture pic;
    if (ParseFile(path, &pic)) image = SpriteFromPicture(pic, key_x, key_y, crop);
    SetSize(out_size, image);
    return image;
}

GfxImagePtr GfxSpriteFromBmpMem(const std::uint8_t* bmp, std::size_t bmp_size, int key_x, int key_y,
                                bool crop, std::size_t* out_size) {
    GfxImagePtr image;
    BmpPicture pic;
    if (ParseMem(bmp, bmp_size, &pic)) image = SpriteFromPicture(pic, key_x, key_y, crop);
    SetSize(out_size, image);
    return image;
}

GfxImagePtr GfxSpriteFromBmpFileAlpha(std::string_view path, std::string_view alpha_path, bool crop,
                                      std::size_t* out_size) {
    GfxImagePtr image;
    BmpPicture pic, alpha;
    // The alpha file is not opened when the colour picture fails to parse.
    if (ParseFile(path, &pic) && ParseFile(alpha_path, &alpha))
        image = SpriteFromPictures(pic, alpha, crop);
    SetSize(out_size, image);
    return image;
}

GfxImagePtr GfxSpriteFromBmpMemAlpha(const std::uint8_t* bmp, std::size_t bmp_size,
                                     const std::uint8_t* alpha_bmp, std::size_t alpha_size,
                                     bool crop, std::size_t* out_size) {
    GfxImagePtr image;
    BmpPicture pic, alpha;
    if (ParseMem(bmp, bmp_size, &pic) && ParseMem(alpha_bmp, alpha_size, &alpha))
        image = SpriteFromPictures(pic, alpha, crop);
    SetSize(out_size, image);
    return image;
}

std::string GfxAlphaPictureName(std::string_view path) {
    std::string name(path);
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t dot = name.find_last_of('.');
    // A dot before the last separator belongs to a folder: "dir.x/pic" becomes "dir.x/pica", while
    // "dir/b.x.bmp" becomes "dir/b.xa.bmp".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        name.push_back('a');
    else
        name.insert(name.begin() + static_cast<std::ptrdiff_t>(dot), 'a');
    return name;
}
