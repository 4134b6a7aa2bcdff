#pragma once
// Rectangles and points of screen objects, in pixels. A rectangle holds its left and top
// edges and the edges just past its right and bottom (width = right - left).
//
// Positions and sizes come from script files and may be any 32-bit number, so sums of
// them saturate at the limits of int instead of overflowing.
#include <climits>

// a + b, held to the range of int.
constexpr int MyClampedSum(long long a, long long b) {
    const long long sum = a + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

struct MyPoint {
    int x = 0;
    int y = 0;
    bool operator==(const MyPoint&) const = default;
};

struct MyRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The rectangle at (x, y) of size w x h.
    static constexpr MyRect At(int x, int y, int w, int h) {
        return {x, y, MyClampedSum(x, w), MyClampedSum(y, h)};
    }
    constexpr int Width() const { return MyClampedSum(right, -static_cast<long long>(left)); }
    constexpr int Height() const { return MyClampedSum(bottom, -static_cast<long long>(top)); }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // The same size moved by (dx, dy).
    constexpr MyRect Moved(int dx, int dy) const {
        return At(MyClampedSum(left, dx), MyClampedSum(top, dy), Width(), Height());
    }
    bool operator==(const MyRect&) const = default;
};
