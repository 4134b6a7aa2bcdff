#include "respack/quantize.h"

#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

namespace respack {
namespace {

std::uint8_t To8(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::uint32_t Pack(const Rgba& c) {
    return (static_cast<std::uint32_t>(To8(c.r)) << 16) |
           (static_cast<std::uint32_t>(To8(c.g)) << 8) | To8(c.b);
}

int Channel(std::uint32_t c, int axis) {
    return static_cast<int>((c >> (16 - 8 * axis)) & 0xFF);
}

Rgba Over(const Rgba& c, const Rgba& matte) {
    return Rgba{c.r * c.a + matte.r * (1 - c.a), c.g * c.a + matte.g * (1 - c.a),
                c.b * c.a + matte.b * (1 - c.a), 1};
}

// Builds a palette of at most `budget` colours for the packed colours of the chosen pixels
// (`take` says which), with `first` the first index to use; writes the indices.
void Quantize(const std::vector<std::uint32_t>& pixels, const std::vector<bool>& take,
              size_t budget, std::uint8_t first, Indexed& out) {
    std::map<std::uint32_t, std::uint64_t> histogram;
    for (size_t i = 0; i < pixels.size(); ++i)
        if (take[i]) ++histogram[pixels[i]];
    std::vector<std::uint32_t> colours;
    std::vector<std::uint64_t> counts;
    for (const auto& [c, n] : histogram) {
        colours.push_back(c);
        counts.push_back(n);
    }
    std::vector<std::uint8_t> mapping;
    const std::vector<Rgb8> palette = ReducePalette(colours, counts, budget, mapping);
    out.palette.insert(out.palette.end(), palette.begin(), palette.end());
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (!take[i]) continue;
        const size_t at = static_cast<size_t>(
            std::lower_bound(colours.begin(), colours.end(), pixels[i]) - colours.begin());
        out.indices[i] = static_cast<std::uint8_t>(first + mapping[at]);
    }
}

}  // namespace

std::vector<Rgb8> ReducePalette(const std::vector<std::uint32_t>& colours,
                                const std::vector<std::uint64_t>& counts, size_t budget,
                                std::vector<std::uint8_t>& mapping) {
    mapping.assign(colours.size(), 0);
    std::vector<Rgb8> palette;
    if (colours.empty() || budget == 0) return palette;
    auto rgb = [](std::uint32_t c) {
        return Rgb8{static_cast<std::uint8_t>(Channel(c, 0)),
                    static_cast<std::uint8_t>(Channel(c, 1)),
                    static_cast<std::uint8_t>(Channel(c, 2))};
    };
    if (colours.size() <= budget) {  // every colour keeps its own entry
        for (size_t i = 0; i < colours.size(); ++i) {
            palette.push_back(rgb(colours[i]));
            mapping[i] = static_cast<std::uint8_t>(i);
        }
        return palette;
    }
    // libimagequant chooses the palette (it came out measurably closer than our median cut
    // on the pack's pictures, on the screen's levels); one thread, so its sums always add
    // up in the same order and the same colours give the same palette.
    omp_set_num_threads(1);
    std::unique_ptr<liq_attr, void (*)(liq_attr*)> attr(liq_attr_create(), liq_attr_destroy);
    liq_set_max_colors(attr.get(), static_cast<int>(std::clamp<size_t>(budget, 2, 256)));
    liq_set_speed(attr.get(), 1);
    std::unique_ptr<liq_histogram, void (*)(liq_histogram*)> histogram(
        liq_histogram_create(attr.get()), liq_histogram_destroy);
    std::vector<liq_histogram_entry> entries;
    for (size_t i = 0; i < colours.size(); ++i) {
        const Rgb8 c = rgb(colours[i]);
        entries.push_back(liq_histogram_entry{
            liq_color{c.r, c.g, c.b, 255},
            static_cast<unsigned int>(std::min<std::uint64_t>(counts[i], 0xFFFFFFFFu))});
    }
    liq_result* result = nullptr;
    if (liq_histogram_add_colors(histogram.get(), attr.get(), entries.data(),
                                 static_cast<int>(entries.size()), 0) == LIQ_OK &&
        liq_histogram_quantize(histogram.get(), attr.get(), &result) == LIQ_OK) {
        const liq_palette* p = liq_get_palette(result);
        for (unsigned i = 0; i < p->count && palette.size() < budget; ++i)
            palette.push_back(Rgb8{p->entries[i].r, p->entries[i].g, p->entries[i].b});
        liq_result_destroy(result);
    }
    if (palette.empty()) {  // cannot happen with valid input; keep the most used colours
        std::vector<size_t> order(colours.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return counts[a] > counts[b]; });
        for (size_t i = 0; i < budget; ++i) palette.push_back(rgb(colours[order[i]]));
    }
    // Each colour takes its nearest entry (the first of equals).
    for (size_t i = 0; i < colours.size(); ++i) {
        const Rgb8 c = rgb(colours[i]);
        int best = -1;
        for (size_t e = 0; e < palette.size(); ++e) {
            const int dr = c.r - palette[e].r, dg = c.g - palette[e].g, db = c.b - palette[e].b;
            const int d = dr * dr + dg * dg + db * db;
            if (best < 0 || d < best) {
                best = d;
                mapping[i] = static_cast<std::uint8_t>(e);
            }
        }
    }
    return palette;
}

// An indexed picture of the canvas's size, every index 0, with the palette given.
Indexed BlankIndexed(const Canvas& canvas, std::vector<Rgb8> palette) {
    return Indexed{
        canvas.Width(), canvas.Height(), std::move(palette),
        std::vector<std::uint8_t>(static_cast<size_t>(canvas.Width()) * canvas.Height())};
}

// Packs the pixels `colour` takes (it answers false for a pixel left out) and quantizes them
// into `out`.
template <class Colour>
void QuantizeTaken(const Canvas& canvas, Colour colour, int max_colours, int first_index,
                   Indexed& out) {
    std::vector<std::uint32_t> pixels(out.indices.size());
    std::vector<bool> take(out.indices.size(), false);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const size_t i = static_cast<size_t>(y) * canvas.Width() + x;
            take[i] = colour(canvas.At(x, y), pixels[i]);
        }
    }
    Quantize(pixels, take, max_colours, first_index, out);
}

Indexed QuantizeOpaque(const Canvas& canvas) {
    const Rgba matte{0, 0, 0, 1};
    Indexed out = BlankIndexed(canvas, {});
    QuantizeTaken(
        canvas,
        [&](const Rgba& c, std::uint32_t& packed) {
            packed = Pack(Over(c, matte));
            return true;
        },
        256, 0, out);
    return out;
}

Indexed QuantizeKeyed(const Canvas& canvas) {
    Indexed out = BlankIndexed(canvas, {kKeyColour});
    QuantizeTaken(
        canvas,
        [&](const Rgba& c, std::uint32_t& packed) {
            if (c.a < 0.5f) return false;
            packed = Pack(c);
            return true;
        },
        255, 1, out);
    // A drawn colour equal to the key would vanish: move it by one step of blue.
    for (size_t i = 1; i < out.palette.size(); ++i)
        if (out.palette[i] == kKeyColour) out.palette[i].b = 254;
    return out;
}

Indexed QuantizeColours(const Canvas& canvas) {
    Indexed out = BlankIndexed(canvas, {});
    QuantizeTaken(
        canvas,
        [](const Rgba& c, std::uint32_t& packed) {
            if (To8(c.a) == 0) return false;
            packed = Pack(c);
            return true;
        },
        256, 0, out);
    if (out.palette.empty()) out.palette.push_back(Rgb8{});
    return out;
}

Indexed AlphaPicture(const Canvas& canvas) {
    Indexed out = BlankIndexed(canvas, {});
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        out.palette.push_back(Rgb8{v, v, v});
    }
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            out.indices[static_cast<size_t>(y) * canvas.Width() + x] = To8(canvas.At(x, y).a);
    return out;
}

}  // namespace respack
