#pragma once
// Test helper for the text controls: a small 16-bit canvas filled with one colour, and a
// fake rasteriser installed for the test's lifetime.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/gfx_blit.h"
#include "platform/font_fixed_rasterizer.h"

namespace texttest {

inline constexpr std::uint16_t kPaper = 0x1234;

struct Canvas {
    int width;
    int height;
    std::vector<std::uint16_t> px;
    Canvas(int w, int h) : width(w), height(h), px(static_cast<size_t>(w) * h, kPaper) {}
    GfxTarget Target() { return {px.data(), width * 2, width, height}; }
    std::uint16_t At(int x, int y) const { return px[y * width + x]; }
    // Columns [x0, x1) x rows [y0, y1) hold any pixel other than the paper.
    bool Inked(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y) != kPaper) return true;
        return false;
    }
    bool Blank() const { return !Inked(0, 0, width, height); }
};

// Narrow characters 6 wide, two-byte characters 12 wide, lines 12 high.
class FakeFont : public ::testing::Test {
  protected:
    platform::FixedTextRasterizer fake_{6, 12, 12};
    platform::ScopedRasterizer scope_{&fake_};
};

}  // namespace texttest
