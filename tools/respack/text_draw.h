#pragma once
// Label text on a canvas, through the platform's text rasteriser. The rasteriser draws
// one-bit glyphs; text is drawn at four times its size and scaled down, so labels in the
// pack get smooth edges.
#include <optional>
#include <string>
#include <string_view>

#include "respack/canvas.h"
#include "respack/paint.h"

namespace respack {

enum class Align { kStart, kCentre, kEnd };

struct TextStyle {
    std::string face = "AR PL UMing TW";  // UTF-8 family name; it must be installed
    int size = 16;                        // cell height in pixels
    bool bold = false;
    int spacing = 0;  // extra pixels after each character
    Paint colour = Paint::Solid(Rgba{1, 1, 1, 1});
    std::optional<Rgba> outline;  // drawn around the glyphs, outline_width pixels wide
    float outline_width = 1;
    std::optional<Rgba> shadow;  // drawn under the glyphs, moved by the shadow offset
    int shadow_dx = 1, shadow_dy = 1;
};

// The text's coverage: width x height values 0..1, with the box of its ink.
struct TextMask {
    int width = 0, height = 0;
    std::vector<float> coverage;
    int ink_left = 0, ink_top = 0, ink_right = -1, ink_bottom = -1;  // inclusive
    float At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[y * width + x];
    }
};

// Renders UTF-8 text; false with `error` set when the text cannot be written in Big5 or
// has no ink.
bool RenderText(std::string_view utf8, const TextStyle& style, TextMask& mask, std::string& error);

// Draws the text so that its ink box is placed at (x, y) by the alignments: kStart puts
// the ink's left (top) edge there, kCentre its middle, kEnd its right (bottom) edge.
bool DrawText(Canvas& canvas, std::string_view utf8, float x, float y, Align horizontal,
              Align vertical, const TextStyle& style, std::string& error);

}  // namespace respack
