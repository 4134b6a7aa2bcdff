#include "respack/quantize.h"

#include <algorithm>
#include <cmath>
#include <map>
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

struct Range {
    size_t begin = 0, end = 0;  // into the order of the colours
    int axis = 0, spread = 0;
    std::uint64_t pixels = 0;
    double score = 0;
};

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
    // Order of the colours inside the boxes; boxes are ranges of it.
    std::vector<size_t> order(colours.size());
    std::iota(order.begin(), order.end(), 0);
    // Each box caches what choosing and splitting it needs.
    auto measure = [&](Range& r) {
        r.axis = 0;
        r.spread = -1;
        for (int a = 0; a < 3; ++a) {
            int lo = 255, hi = 0;
            for (size_t i = r.begin; i < r.end; ++i) {
                const int v = Channel(colours[order[i]], a);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            if (hi - lo > r.spread) {
                r.spread = hi - lo;
                r.axis = a;
            }
        }
        r.pixels = 0;
        for (size_t i = r.begin; i < r.end; ++i) r.pixels += counts[order[i]];
        r.score = r.end - r.begin < 2 || r.spread <= 0
                      ? 0
                      : static_cast<double>(r.spread) * std::sqrt(static_cast<double>(r.pixels));
    };
    std::vector<Range> boxes{{0, order.size()}};
    measure(boxes[0]);
    while (boxes.size() < budget) {
        // Split the box with the largest spread weighted by its pixels (first on ties).
        size_t pick = boxes.size();
        double pick_score = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].score > pick_score) {
                pick_score = boxes[b].score;
                pick = b;
            }
        }
        if (pick == boxes.size()) break;
        const Range r = boxes[pick];
        const int axis = r.axis;
        std::stable_sort(order.begin() + r.begin, order.begin() + r.end, [&](size_t a, size_t b) {
            const int va = Channel(colours[a], axis), vb = Channel(colours[b], axis);
            return va != vb ? va < vb : colours[a] < colours[b];
        });
        std::uint64_t acc = 0;
        size_t cut = r.begin + 1;
        for (size_t i = r.begin; i < r.end - 1; ++i) {
            acc += counts[order[i]];
            cut = i + 1;
            if (acc * 2 >= r.pixels) break;
        }
        Range low{r.begin, cut}, high{cut, r.end};
        measure(low);
        measure(high);
        boxes[pick] = low;
        boxes.insert(boxes.begin() + static_cast<std::ptrdiff_t>(pick) + 1, high);
    }
    for (size_t b = 0; b < boxes.size(); ++b) {
        double sum[3] = {0, 0, 0};
        double n = 0;
        for (size_t i = boxes[b].begin; i < boxes[b].end; ++i) {
            const double w = static_cast<double>(counts[order[i]]);
            for (int a = 0; a < 3; ++a) sum[a] += Channel(colours[order[i]], a) * w;
            n += w;
            mapping[order[i]] = static_cast<std::uint8_t>(b);
        }
        // The box stands for the colour of its own nearest the box's mean: a real colour
        // of the picture, so colours already on the screen's levels stay on them.
        double best = -1;
        std::uint32_t pick = colours[order[boxes[b].begin]];
        for (size_t i = boxes[b].begin; i < boxes[b].end; ++i) {
            double d = 0;
            for (int a = 0; a < 3; ++a) {
                const double e = Channel(colours[order[i]], a) - sum[a] / n;
                d += e * e;
            }
            if (best < 0 || d < best || (d == best && colours[order[i]] < pick)) {
                best = d;
                pick = colours[order[i]];
            }
        }
        palette.push_back(Rgb8{static_cast<std::uint8_t>(Channel(pick, 0)),
                               static_cast<std::uint8_t>(Channel(pick, 1)),
                               static_cast<std::uint8_t>(Channel(pick, 2))});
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
