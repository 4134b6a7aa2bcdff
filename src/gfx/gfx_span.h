#pragma once
// The inner loop shared by the drawing routines: n destination pixels in a row.
#include <cstdint>
#include <cstring>

// Writes n pixels starting at d, moving right (or left when mirrored). `pixel(i, old)`
// gives the new value of the i-th pixel drawn from the value it replaces. kReadsOld false
// means `pixel` ignores `old` (plain copies): the destination is then not read, and the
// pixels go out four at a time through one 64-bit store, which costs what one narrow
// store does.
template <bool kMirror, bool kReadsOld, typename Pixel>
inline void GfxSpan(std::uint16_t* d, int n, Pixel pixel) {
    int i = 0;
    if constexpr (!kReadsOld) {
        for (; i + 4 <= n; i += 4) {
            std::uint16_t* q = kMirror ? d - i - 3 : d + i;
            std::uint64_t out = 0;
            for (int k = 0; k < 4; ++k) {
                // Lane k of the word at q is pixel i + k, or i + 3 - k when mirrored.
                const int lane = kMirror ? 3 - k : k;
                out |= static_cast<std::uint64_t>(pixel(i + k, std::uint16_t{0})) << (16 * lane);
            }
            std::memcpy(q, &out, 8);
        }
    }
    for (; i < n; ++i) {
        std::uint16_t* q = kMirror ? d - i : d + i;
        *q = pixel(i, kReadsOld ? *q : std::uint16_t{0});
    }
}
