#pragma once
// Shapes as signed distance fields: Distance(x, y) is the distance in pixels from the
// point to the shape's edge, negative inside. Filling covers a pixel by how far its centre
// lies inside, which gives smooth edges of about one pixel.
#include <memory>
#include <vector>

#include "respack/canvas.h"
#include "respack/paint.h"

namespace respack {

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Shape {
  public:
    virtual ~Shape() = default;
    virtual float Distance(float x, float y) const = 0;
    virtual Box Bounds() const = 0;
};

using ShapePtr = std::unique_ptr<Shape>;

struct Point {
    float x = 0, y = 0;
};

// Rectangle (x, y, w, h) with corners rounded by `radius` (0 square).
ShapePtr MakeRect(float x, float y, float w, float h, float radius = 0);
// Ellipse with centre (cx, cy) and radii rx, ry.
ShapePtr MakeEllipse(float cx, float cy, float rx, float ry);
// Closed polygon through the points (either winding).
ShapePtr MakePolygon(std::vector<Point> points);
// Line from (x0, y0) to (x1, y1) of the given width with round ends.
ShapePtr MakeLine(float x0, float y0, float x1, float y1, float width);
// Diagonal lines crossing at right angles every `step` pixels, `width` wide, inside the
// rectangle (x, y, w, h): the lattice of a card back.
ShapePtr MakeLattice(float x, float y, float w, float h, float step, float width);
// The union of the parts.
ShapePtr MakeUnion(std::vector<ShapePtr> parts);
// `shape` with its edge moved outwards by `amount` pixels (inwards when negative).
ShapePtr MakeGrown(ShapePtr shape, float amount);

// Fills the inside of the shape.
void FillShape(Canvas& canvas, const Shape& shape, const Paint& paint);
// Paints a band of `width` pixels just inside the shape's edge.
void StrokeShape(Canvas& canvas, const Shape& shape, const Paint& paint, float width);

}  // namespace respack
