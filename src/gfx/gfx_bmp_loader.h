#pragma once
// Images from BMP files and from BMP data held in memory (archive entries).
//
// Accepted: signature "BM", uncompressed, one plane, width and height above 0 (rows
// bottom-up), 8 or 24 bits per pixel; rows of (width * bits + 31) / 32 * 4 bytes. Every
// offset and row is checked against the data's size; anything short or lying fails. The
// palette of an 8-bit picture is the entries between the information header and the
// pixel data (0 entries: 256; more than 256: the first 256); missing entries are black.
// Colours come out in the wide layout (GfxToScreenFormat converts them).
//
// Paths are game paths, opened through platform::ResolvePath. Every loader returns null
// on failure and writes the block size to `out_size` when given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/gfx_image.h"

// With `palette` an 8-bit file becomes kind 5 (other depths fail); without it an 8- or
// 24-bit file becomes kind 1.
GfxImagePtr GfxLoadBmp(std::string_view path, std::size_t* out_size, bool palette);

// Kind 7 from an 8-bit picture: the key index is the index at (key_x, key_y) counted from
// the top-left corner (a point outside the picture fails); with `crop` the picture is cut
// to the box of its non-key pixels first.
GfxImagePtr GfxSpriteFromBmpFile(std::string_view path, int key_x, int key_y, bool crop,
                                 std::size_t* out_size);
GfxImagePtr GfxSpriteFromBmpMem(const std::uint8_t* bmp, std::size_t bmp_size, int key_x, int key_y,
                                bool crop, std::size_t* out_size);

// Kind 7 from an 8-bit picture and its 8-bit alpha picture of the same size: a pixel's
// alpha is the blue of the alpha picture's palette colour, cut to its top five bits. With
// `crop` both are cut to the box of visible pixels. The key index is 0.
GfxImagePtr GfxSpriteFromBmpFileAlpha(std::string_view path, std::string_view alpha_path, bool crop,
                                      std::size_t* out_size);
GfxImagePtr GfxSpriteFromBmpMemAlpha(const std::uint8_t* bmp, std::size_t bmp_size,
                                     const std::uint8_t* alpha_bmp, std::size_t alpha_size,
                                     bool crop, std::size_t* out_size);

// The alpha picture of "<name>.bmp" is "<name>a.bmp": the letter a before the extension
// (appended when the file name has none).
std::string GfxAlphaPictureName(std::string_view path);
