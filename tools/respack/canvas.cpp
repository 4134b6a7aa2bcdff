/*
 * Holds pixels row by row with straight alpha and draws on them. Composite sends its source pixels
 * through Blend, which does the clipping and mixing. Rotated fills a new canvas, while Transform
 * rewrites the pixels in place.
 */
#include "respack/canvas.h"

#include <algorithm>

namespace respack {

// A negative size becomes 0. The pixel count uses the clamped members, so they must stay declared
// before pixels_.
Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, Rgba{0, 0, 0, 0}) {}

void Canvas::Blend(int x, int y, const Rgba& colour, float coverage) {
    if (!Contains(x, y)) return;
    const float a = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    Rgba& d = pixels_[Index(x, y)];
    const float out_a = a + d.a * (1 - a);
    if (out_a <= 0) return;
    // The share of the old colour that still shows. Dividing by out_a below keeps the result
    // straight: red at alpha 0.5 over blue at 0.5 gives keep 0.25, out_a 0.75 and red 0.5 / 0.75 =
    // 0.67.
    const float keep = d.a * (1 - a);
    d.r = (colour.r * a + d.r * keep) / out_a;
    d.g = (colour.g * a + d.g * keep) / out_a;
    d.b = (colour.b * a + d.b * keep) / out_a;
    d.a = out_a;
}

void Canvas::Composite(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy) {
        for (int sx = 0; sx < source.Width(); ++sx) {
            const Rgba& c = source.At(sx, sy);
            if (c.a > 0) Blend(x + sx, y + sy, c, 1.0f);
        }
    }
}

Canvas Canvas::Rotated(int quarter_turns) const {
    // Brings any count into 0..3, negative ones too: -1 becomes 3.
    quarter_turns = ((quarter_turns % 4) + 4) % 4;
    const bool swap = quarter_turns % 2 == 1;
    Canvas out(swap ? height_ : width_, swap ? width_ : height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int nx = x, ny = y;
            switch (quarter_turns) {
                case 1:
                    // On a 3 x 2 canvas, (0, 0) goes to (1, 0), the top right of the 2 x 3 result.
                    nx = height_ - 1 - y;
                    ny = x;
                    break;
                case 2:
                    nx = width_ - 1 - x;
                    ny = height_ - 1 - y;
                    break;
                case 3:
                    nx = y;
                    ny = width_ - 1 - x;
                    break;
                default:
                    break;
            }
            out.Set(nx, ny, At(x, y));
        }
    }
    return out;
}

void Canvas::Transform(const std::function<Rgba(const Rgba&)>& change) {
    // Fully transparent pixels are passed to the function as well.
    for (Rgba& p : pixels_) p = change(p);
}

}  // namespace respack
