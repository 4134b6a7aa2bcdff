#pragma once
// Draws a picture from its description and SVG and writes it as the game's loaders read
// pictures: an 8-bit palette BMP, colour-keyed (key colour at the key point) or with an
// alpha picture whose palette's blue holds the alpha; frame strips stacked top to bottom;
// sheets of cells left to right, top to bottom.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "respack/canvas.h"
#include "respack/picture_spec.h"
#include "respack/quantize.h"

namespace respack {

struct BuiltPicture {
    Canvas canvas;  // the drawing, before it was turned into a palette
    Indexed picture;
    std::optional<Indexed> alpha;  // for alpha pictures
};

bool BuildPicture(const PictureSpec& spec, BuiltPicture& out, std::string& error);

// The BMP file bytes of an indexed picture.
std::vector<std::uint8_t> EncodeBmp(const Indexed& picture);

}  // namespace respack
