#pragma once
// Colours of the drawing code: straight (not premultiplied) red, green, blue and alpha,
// each 0..1.

namespace respack {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Rgba&) const = default;
};

// Mixes a and b: t 0 gives a, t 1 gives b (every component, alpha included).
Rgba Mix(const Rgba& a, const Rgba& b, float t);

// The colour made lighter (amount > 0, towards white) or darker (amount < 0, towards black).
Rgba Shade(const Rgba& c, float amount);

// The colour with its saturation scaled by `keep` (0 grey, 1 unchanged).
Rgba Desaturate(const Rgba& c, float keep);

}  // namespace respack
