#pragma once
// Seats are the server's 0..3; screen positions are 0 bottom (the seat whose view is
// shown), 1 right, 2 top, 3 left. A seat from the wire is checked with IsSeat before it
// indexes anything.

namespace session {

inline constexpr int kSeatCount = 4;
inline constexpr int kNoSeat = -1;
inline constexpr int kNoPos = -1;

enum ScreenPos : int {
    POS_BOTTOM = 0,
    POS_RIGHT = 1,
    POS_TOP = 2,
    POS_LEFT = 3,
};

constexpr bool IsSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

}  // namespace session
