/*
 * Works out new colours as straight-line blends, all through Mix, which does not clamp t.
 */
#include "respack/colour.h"

#include <algorithm>

namespace respack {

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
}

// The target takes c's alpha, so opacity is kept; -0.25 leaves three quarters of each colour
// component.
Rgba Shade(const Rgba& c, float amount) {
    const Rgba target = amount > 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
    return Mix(c, target, std::min(1.0f, amount > 0 ? amount : -amount));
}

Rgba Desaturate(const Rgba& c, float keep) {
    const float grey = 0.30f * c.r + 0.59f * c.g + 0.11f * c.b;
    const Rgba g{grey, grey, grey, c.a};
    return Mix(g, c, keep);
}

}  // namespace respack
