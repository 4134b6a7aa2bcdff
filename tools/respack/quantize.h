#pragma once
// Turning a drawn canvas into 8-bit palette pictures, as the game's loaders read them.
// Everything here is deterministic: the same canvas always gives the same bytes.
#include <cstdint>
#include <vector>

#include "respack/canvas.h"

namespace respack {

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb8&) const = default;
};

struct Indexed {
    int width = 0, height = 0;
    std::vector<Rgb8> palette;          // 1..256 entries
    std::vector<std::uint8_t> indices;  // width * height, top row first
};

// The colour key of keyed pictures: never drawn, so it cannot be mistaken for a colour.
constexpr Rgb8 kKeyColour{255, 0, 255};

// At most `budget` colours for the pixels (counted with their frequency): every colour
// its own entry when they fit, else a palette chosen by libimagequant. `mapping` receives the
// palette index of every colour in `colours` (sorted, distinct).
std::vector<Rgb8> ReducePalette(const std::vector<std::uint32_t>& colours,
                                const std::vector<std::uint64_t>& counts, size_t budget,
                                std::vector<std::uint8_t>& mapping);

// Every pixel drawn over black (so partly transparent pixels get a finished colour).
Indexed QuantizeOpaque(const Canvas& canvas);

// The edge rule of keyed pictures: pixels less than half covered become index 0, the key
// colour; the others become opaque with their own unblended colour (indices 1..255), so
// an edge shows no fringe of the key or of any backdrop.
Indexed QuantizeKeyed(const Canvas& canvas);

// The colour picture of an alpha pair: the pixels' own colours (fully transparent pixels
// take index 0).
Indexed QuantizeColours(const Canvas& canvas);

// The alpha picture of an alpha pair: a grey palette (entry i is i, i, i, so its blue is
// i) and each pixel's alpha 0..255 as its index.
Indexed AlphaPicture(const Canvas& canvas);

}  // namespace respack
