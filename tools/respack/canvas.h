#pragma once
// The drawing surface of the pack builder: straight RGBA pixels, fully transparent at
// creation. Pictures are drawn here and turned into 8-bit palette BMPs at the end.
#include <functional>
#include <vector>

#include "respack/colour.h"

namespace respack {

class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    const Rgba& At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, const Rgba& c) { pixels_[Index(x, y)] = c; }

    // Draws `colour` over the pixel with its alpha scaled by coverage (0..1); pixels outside
    // are ignored.
    void Blend(int x, int y, const Rgba& colour, float coverage);

    // Draws `source` over this canvas with its top-left corner at (x, y).
    void Composite(const Canvas& source, int x, int y);

    // A copy turned by quarter turns clockwise (0..3); 1 and 3 swap width and height.
    Canvas Rotated(int quarter_turns) const;

    // Changes every pixel's colour through `change` (alpha kept unless `change` sets it).
    void Transform(const std::function<Rgba(const Rgba&)>& change);

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace respack
