/*
 * Composes each suit from simple pieces laid out in a unit box and mapped to the symbol's place on
 * the canvas. MakeSuit chooses the layout, Unit turns its coordinates into pixels, and Parts joins
 * the pieces into one shape; the diamond needs a single polygon and no union.
 */
#include "respack/suit_shapes.h"

#include <initializer_list>

namespace respack {
namespace {

// Builds parts in a unit box (-0.5..0.5 both ways) scaled to the symbol's place.
struct Unit {
    // `flip` is 1 or -1 and acts on y alone. Each layout is symmetric left to right, so this
    // mirroring looks the same as a half turn.
    float cx, cy, s, flip;
    ShapePtr Circle(float x, float y, float r) const {
        // With cy 100 and s 40, y -0.255 lands at 89.8, or at 110.2 when flipped. The radius
        // leaves out `flip` to stay positive.
        return MakeEllipse(cx + x * s, cy + flip * y * s, r * s, r * s);
    }
    ShapePtr Polygon(std::initializer_list<Point> points) const {
        std::vector<Point> out;
        for (const Point& p : points) out.push_back({cx + p.x * s, cy + flip * p.y * s});
        return MakePolygon(std::move(out));
    }
};

// Takes pointers because the elements of an initializer_list are const and a unique_ptr cannot be
// moved out of them. The caller's pointers are null afterwards.
ShapePtr Parts(std::initializer_list<ShapePtr*> parts) {
    std::vector<ShapePtr> out;
    for (ShapePtr* p : parts) out.push_back(std::move(*p));
    return MakeUnion(std::move(out));
}

}  // namespace

ShapePtr MakeSuit(int suit, float cx, float cy, float size, bool upside_down) {
    const Unit u{cx, cy, size, upside_down ? -1.0f : 1.0f};
    switch (suit) {
        case kClubs: {
            ShapePtr top = u.Circle(0, -0.255f, 0.235f);
            ShapePtr left = u.Circle(-0.255f, 0.07f, 0.235f);
            ShapePtr right = u.Circle(0.255f, 0.07f, 0.235f);
            // Covers the gap between the three leaves: the side circles reach only to x = -0.02
            // and 0.02.
            ShapePtr middle = u.Circle(0, 0.0f, 0.14f);
            ShapePtr stem = u.Polygon({{0, -0.05f}, {-0.19f, 0.5f}, {0.19f, 0.5f}});
            return Parts({&top, &left, &right, &middle, &stem});
        }
        case kDiamonds:
            return u.Polygon({{0, -0.5f}, {0.39f, 0}, {0, 0.5f}, {-0.39f, 0}});
        case kHearts: {
            ShapePtr left = u.Circle(-0.235f, -0.23f, 0.265f);
            ShapePtr right = u.Circle(0.235f, -0.23f, 0.265f);
            ShapePtr point = u.Polygon({{-0.485f, -0.2f}, {0.485f, -0.2f}, {0, 0.5f}});
            return Parts({&left, &right, &point});
        }
        // Spades, and also any number outside 0..3.
        default: {
            ShapePtr left = u.Circle(-0.235f, 0.07f, 0.25f);
            ShapePtr right = u.Circle(0.235f, 0.07f, 0.25f);
            ShapePtr point = u.Polygon({{-0.48f, 0.08f}, {0.48f, 0.08f}, {0, -0.5f}});
            ShapePtr stem = u.Polygon({{0, 0.05f}, {-0.19f, 0.5f}, {0.19f, 0.5f}});
            return Parts({&left, &right, &point, &stem});
        }
    }
}

}  // namespace respack
