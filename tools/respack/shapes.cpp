/*
 * Draws shapes with smooth edges from signed distances, which are negative inside, zero on the
 * edge and positive outside. Every shape gives its distance at a point and a bounding box; unions
 * and grown shapes own other shapes and combine their answers. Filling and stroking walk the
 * pixels around the box, ask for the distance at each pixel centre and turn it into the coverage
 * with which the paint is blended.
 */
#include "respack/shapes.h"

#include <algorithm>
#include <cmath>

namespace respack {
namespace {

// A ramp one pixel wide, centred on the edge: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

class RectShape : public Shape {
  public:
    // The radius stops at half the shorter side, where the ends become half circles. The inner max
    // keeps clamp's upper limit from falling below 0 for a negative side.
    RectShape(float x, float y, float w, float h, float radius)
        : cx_(x + w / 2),
          cy_(y + h / 2),
          hw_(w / 2),
          hh_(h / 2),
          r_(std::clamp(radius, 0.0f, std::max(0.0f, std::min(w, h) / 2))) {}
    float Distance(float x, float y) const override {
        // Measures to a rectangle shrunk by the radius, then takes the radius off again, which
        // rounds the corners. For a 10 x 10 square at 0, 0 with radius 2, the corner 10, 10 has qx
        // = qy = 2 and distance 2.83 - 2 = 0.83, so it lies outside.
        const float qx = std::fabs(x - cx_) - (hw_ - r_);
        const float qy = std::fabs(y - cy_) - (hh_ - r_);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r_;
    }
    Box Bounds() const override { return {cx_ - hw_, cy_ - hh_, cx_ + hw_, cy_ + hh_}; }

  private:
    float cx_, cy_, hw_, hh_, r_;
};

class EllipseShape : public Shape {
  public:
    // The tiny minimum keeps the divisions by the radii in Distance from dividing by zero.
    EllipseShape(float cx, float cy, float rx, float ry)
        : cx_(cx), cy_(cy), rx_(std::max(rx, 0.01f)), ry_(std::max(ry, 0.01f)) {}
    float Distance(float x, float y) const override {
        // The implicit function divided by its gradient: exact on the edge, close enough
        // near it for smooth edges.
        const float nx = (x - cx_) / rx_, ny = (y - cy_) / ry_;
        const float f = nx * nx + ny * ny - 1;
        const float gx = 2 * nx / rx_, gy = 2 * ny / ry_;
        const float g = std::hypot(gx, gy);
        // At the centre the gradient vanishes; the nearest edge is then the smaller radius away.
        if (g < 1e-6f) return -std::min(rx_, ry_);
        return f / g;
    }
    Box Bounds() const override { return {cx_ - rx_, cy_ - ry_, cx_ + rx_, cy_ + ry_}; }

  private:
    float cx_, cy_, rx_, ry_;
};

float SegmentDistance(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // `t` is the place along the segment nearest to p, 0 at a and 1 at b. Equal ends would divide
    // by zero, so they count as the point a.
    float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

class PolygonShape : public Shape {
  public:
    explicit PolygonShape(std::vector<Point> points) : points_(std::move(points)) {
        // Gives an empty list one point, since the box and the loop in Distance both need at least
        // one.
        if (points_.empty()) points_.push_back({0, 0});
        box_ = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
        for (const Point& p : points_) {
            box_.left = std::min(box_.left, p.x);
            box_.top = std::min(box_.top, p.y);
            box_.right = std::max(box_.right, p.x);
            box_.bottom = std::max(box_.bottom, p.y);
        }
    }
    float Distance(float x, float y) const override {
        const Point p{x, y};
        float best = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included.
        for (size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
            const Point& a = points_[i];
            const Point& b = points_[j];
            best = std::min(best, SegmentDistance(p, a, b));
            // Even-odd rule: each edge crossed to the right of the point flips `inside`, so areas
            // overlapped twice count as outside. Level edges fail the first test, so the division
            // never meets b.y == a.y.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside ? -best : best;
    }
    Box Bounds() const override { return box_; }

  private:
    std::vector<Point> points_;
    Box box_;
};

class LineShape : public Shape {
  public:
    LineShape(float x0, float y0, float x1, float y1, float width)
        : a_{x0, y0}, b_{x1, y1}, r_(width / 2) {}
    // Distance to a segment less half the width gives round ends that reach past both end points.
    float Distance(float x, float y) const override { return SegmentDistance({x, y}, a_, b_) - r_; }
    Box Bounds() const override {
        return {std::min(a_.x, b_.x) - r_, std::min(a_.y, b_.y) - r_, std::max(a_.x, b_.x) + r_,
                std::max(a_.y, b_.y) + r_};
    }

  private:
    Point a_, b_;
    float r_;
};

class LatticeShape : public Shape {
  public:
    LatticeShape(float x, float y, float w, float h, float step, float width)
        : box_(x, y, w, h, 0), x_(x), y_(y), step_(std::max(step, 1.0f)), r_(width / 2) {}
    float Distance(float x, float y) const override {
        const float u = Wrap((x - x_) + (y - y_));
        const float v = Wrap((x - x_) - (y - y_));
        // Both families run diagonally, and `step` is measured along an axis, so lines with step
        // 10 lie 7.07 apart; the square root converts to that true distance. The max below clips
        // the lines to the rectangle.
        const float lines = std::min(u, v) / std::sqrt(2.0f) - r_;
        return std::max(lines, box_.Distance(x, y));
    }
    Box Bounds() const override { return box_.Bounds(); }

  private:
    // Distance along one diagonal axis to the nearest line of its family.
    float Wrap(float t) const {
        // fmod keeps the sign of t, hence the correction: for t = -3 and step 10, m becomes 7 and
        // the nearest line is 3 away.
        float m = std::fmod(t, step_);
        if (m < 0) m += step_;
        return std::min(m, step_ - m);
    }
    RectShape box_;
    float x_, y_, step_, r_;
};

class UnionShape : public Shape {
  public:
    explicit UnionShape(std::vector<ShapePtr> parts) : parts_(std::move(parts)) {}
    float Distance(float x, float y) const override {
        // Stays this large when there are no parts, so the coverage is 0 and nothing is drawn.
        float d = 1e9f;
        for (const ShapePtr& s : parts_) d = std::min(d, s->Distance(x, y));
        return d;
    }
    Box Bounds() const override {
        if (parts_.empty()) return {};
        Box b = parts_[0]->Bounds();
        for (const ShapePtr& s : parts_) {
            const Box o = s->Bounds();
            b = {std::min(b.left, o.left), std::min(b.top, o.top), std::max(b.right, o.right),
                 std::max(b.bottom, o.bottom)};
        }
        return b;
    }

  private:
    std::vector<ShapePtr> parts_;
};

class GrownShape : public Shape {
  public:
    GrownShape(ShapePtr shape, float amount) : shape_(std::move(shape)), amount_(amount) {}
    float Distance(float x, float y) const override { return shape_->Distance(x, y) - amount_; }
    Box Bounds() const override {
        Box b = shape_->Bounds();
        // A negative amount shrinks the shape, but the box is left as it was, merely larger than
        // needed.
        const float g = std::max(amount_, 0.0f);
        return {b.left - g, b.top - g, b.right + g, b.bottom + g};
    }

  private:
    ShapePtr shape_;
    float amount_;
};

// Calls visit(x, y, distance) for every pixel the shape may touch.
template <typename Visit>
void ForEachPixel(const Canvas& canvas, const Shape& shape, Visit visit) {
    // One pixel more on each side leaves room for the smooth edge. Clipping to the canvas can put
    // x1 below x0 for a shape beside it, and then the loops do not run.
    const Box b = shape.Bounds();
    const int x0 = std::max(0, static_cast<int>(std::floor(b.left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(b.top)) - 1);
    const int x1 = std::min(canvas.Width() - 1, static_cast<int>(std::ceil(b.right)) + 1);
    const int y1 = std::min(canvas.Height() - 1, static_cast<int>(std::ceil(b.bottom)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            visit(x, y, shape.Distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        }
    }
}

}  // namespace

ShapePtr MakeRect(float x, float y, float w, float h, float radius) {
    return std::make_unique<RectShape>(x, y, w, h, radius);
}
ShapePtr MakeEllipse(float cx, float cy, float rx, float ry) {
    return std::make_unique<EllipseShape>(cx, cy, rx, ry);
}
ShapePtr MakePolygon(std::vector<Point> points) {
    return std::make_unique<PolygonShape>(std::move(points));
}
ShapePtr MakeLine(float x0, float y0, float x1, float y1, float width) {
    return std::make_unique<LineShape>(x0, y0, x1, y1, width);
}
ShapePtr MakeLattice(float x, float y, float w, float h, float step, float width) {
    return std::make_unique<LatticeShape>(x, y, w, h, step, width);
}
ShapePtr MakeUnion(std::vector<ShapePtr> parts) {
    return std::make_unique<UnionShape>(std::move(parts));
}
ShapePtr MakeGrown(ShapePtr shape, float amount) {
    return std::make_unique<GrownShape>(std::move(shape), amount);
}

void FillShape(Canvas& canvas, const Shape& shape, const Paint& paint) {
    ForEachPixel(canvas, shape, [&](int x, int y, float d) {
        const float c = Coverage(d);
        if (c > 0) canvas.Blend(x, y, paint.At(x + 0.5f, y + 0.5f), c);
    });
}

void StrokeShape(Canvas& canvas, const Shape& shape, const Paint& paint, float width) {
    ForEachPixel(canvas, shape, [&](int x, int y, float d) {
        // Takes away the coverage of the same shape shrunk by `width`, so the band lies inside the
        // edge. With width 2, d = -1 gives 1 - 0 = 1, and d = -3 gives 1 - 1 = 0.
        const float c = Coverage(d) - Coverage(d + width);
        if (c > 0) canvas.Blend(x, y, paint.At(x + 0.5f, y + 0.5f), c);
    });
}

}  // namespace respack
