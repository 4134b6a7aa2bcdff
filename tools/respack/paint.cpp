/*
 * Works out a fill's colour at a point and shifts its gradient geometry.
 */
#include "respack/paint.h"

#include <algorithm>
#include <cmath>

namespace respack {

Rgba Paint::At(float x, float y) const {
    if (stops.size() == 1 || kind == Kind::kSolid) return stops.front();
    float t = 0;
    if (kind == Kind::kLinear) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float len2 = dx * dx + dy * dy;
        t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
    } else {
        t = x1 > 0 ? std::hypot(x - x0, y - y0) / x1 : 0;
    }
    t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    // With three stops, t = 0.75 scales to 1.5 and mixes stops 1 and 2 equally; the min keeps t =
    // 1 on the last pair.
    const size_t i = std::min(static_cast<size_t>(t), stops.size() - 2);
    return Mix(stops[i], stops[i + 1], t - static_cast<float>(i));
}

Paint Paint::Moved(float dx, float dy) const {
    Paint p = *this;
    p.x0 += dx;
    p.y0 += dy;
    // A radial x1 is a radius, so it stays.
    if (kind == Kind::kLinear) {
        p.x1 += dx;
        p.y1 += dy;
    }
    return p;
}

}  // namespace respack
