/*
 * Fills the blend tables once, on the first request, and hands the same ones to later callers.
 */
#include "gfx/gfx_blend.h"

#include <memory>

namespace {

// Kept on the heap because the scaled table alone takes 2 MB.
std::unique_ptr<GfxBlendTable> BuildTables() {
    auto t = std::make_unique<GfxBlendTable>();
    // Level 16 on component 20: 640 / 31 = 20, and (20 + 1) / 2 = 10.
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            t->level[i][j] = static_cast<std::uint8_t>((2 * i * j / kGfxLevelMax + 1) / 2);
    // Needs the finished level table, where the three components of each pixel are looked up.
    for (int i = 0; i < 32; ++i) {
        const std::uint8_t* l = t->level[i];
        for (int p = 0; p < 32768; ++p)
            t->scaled[i][p] = static_cast<std::uint16_t>((l[(p >> 10) & kGfxComponentMask] << 10) |
                                                         (l[(p >> 5) & kGfxComponentMask] << 5) |
                                                         l[p & kGfxComponentMask]);
    }
    return t;
}

}  // namespace

const GfxBlendTable& GfxBlendTables() {
    static const std::unique_ptr<GfxBlendTable> tables = BuildTables();
    return *tables;
}
