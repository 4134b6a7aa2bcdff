#pragma once
// What a shape is filled with: one colour, or a linear or radial gradient through evenly
// spaced colour stops.
#include <vector>

#include "respack/colour.h"

namespace respack {

struct Paint {
    enum class Kind { kSolid, kLinear, kRadial };
    Kind kind = Kind::kSolid;
    std::vector<Rgba> stops{Rgba{}};  // at least one
    // Linear: from (x0, y0) to (x1, y1). Radial: centre (x0, y0), radius x1.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static Paint Solid(const Rgba& c) { return Paint{Kind::kSolid, {c}}; }

    // The colour at the pixel centre (x, y).
    Rgba At(float x, float y) const;
    // The same paint moved by (dx, dy).
    Paint Moved(float dx, float dy) const;
};

}  // namespace respack
