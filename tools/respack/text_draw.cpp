/*
 * Turns a line of text into a mask of coverage values and paints that mask in layers. RenderText
 * converts the text to Big5, draws one-bit glyphs enlarged by kScale, thickens them for bold and
 * averages each block of pixels into one value. DrawText positions the mask by the ink it found,
 * not by the measured text size, then paints shadow, outline and glyphs in that order. The canvas
 * is untouched when RenderText fails.
 */
#include "respack/text_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/big5.h"
#include "platform/text_rasterizer.h"
#include "respack/font_check.h"
#include "respack/script_text.h"

namespace respack {
namespace {

// Each mask pixel averages 4 x 4 = 16 one-bit pixels, so coverage moves in steps of 1/16.
constexpr int kScale = 4;
// Counted in enlarged pixels: 67,108,864 of them, or 4,194,304 pixels at the final size.
constexpr std::int64_t kMaxInkPixels = std::int64_t{1} << 26;

// Grows the ink of a bitmap by `rx` columns and `ry` rows to the right and down (bold
// strokes), one direction at a time.
platform::InkBitmap Embolden(const platform::InkBitmap& in, int rx, int ry) {
    platform::InkBitmap wide(in.width, in.height);
    for (int y = 0; y < in.height; ++y) {
        // Starts too far left to count as ink: with rx 4 it is -5, and column 0 is then 5 away. A
        // plain -1 would fill the first columns of every row.
        int last = -1 - rx;  // column of the last ink seen
        for (int x = 0; x < in.width; ++x) {
            if (in.At(x, y)) last = x;
            if (x - last <= rx) wide.Set(x, y);
        }
    }
    // Reads the widened bitmap, so one ink pixel grows to a block of rx + 1 by ry + 1. Growth
    // beyond the bitmap's edge is lost.
    platform::InkBitmap out(in.width, in.height);
    for (int x = 0; x < in.width; ++x) {
        int last = -1 - ry;
        for (int y = 0; y < in.height; ++y) {
            if (wide.At(x, y)) last = y;
            if (y - last <= ry) out.Set(x, y);
        }
    }
    return out;
}

// Gives the mask origin that brings the ink to `anchor`. `low` and `high` are both inclusive,
// hence the + 1: for anchor 100 and ink 3..12 the results are 97, 92 and 87.
float Place(float anchor, Align align, int low, int high) {
    switch (align) {
        case Align::kStart:
            return anchor - static_cast<float>(low);
        case Align::kCentre:
            return anchor - static_cast<float>(low + high + 1) / 2.0f;
        default:
            return anchor - static_cast<float>(high + 1);
    }
}

// Draws `mask` with its origin at (ox, oy) in `colour`; `grow` widens the coverage by that
// many pixels (outlines).
void DrawMask(Canvas& canvas, const TextMask& mask, int ox, int oy, const Paint& colour,
              float grow) {
    // The loops run this far past the mask on each side, where an outline has coverage although
    // mask.At gives 0.
    const int r = static_cast<int>(std::ceil(grow));
    for (int y = -r; y < mask.height + r; ++y) {
        for (int x = -r; x < mask.width + r; ++x) {
            float c = mask.At(x, y);
            if (grow > 0) {
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                        // Fades over one pixel at the rim. With grow 1, a full neighbour at
                        // distance 1 adds 0.5 and a diagonal one about 0.09.
                        const float w = std::clamp(grow + 0.5f - d, 0.0f, 1.0f);
                        c = std::max(c, mask.At(x + dx, y + dy) * w);
                    }
            }
            if (c > 0) {
                // The paint is sampled at the pixel's centre in canvas coordinates, not relative
                // to the text.
                canvas.Blend(ox + x, oy + y, colour.At(ox + x + 0.5f, oy + y + 0.5f), c);
            }
        }
    }
}

}  // namespace

bool RenderText(std::string_view utf8, const TextStyle& style, TextMask& mask, std::string& error) {
    if (!FontInstalled(style.face)) {
        error = "font \"" + style.face +
                "\" is not installed (scripts/setup installs the fonts the pack uses)";
        return false;
    }
    std::string big5, why;
    if (!ScriptToBig5(std::string(utf8), big5, why)) {
        error = "text \"" + std::string(utf8) + "\" cannot be written in Big5";
        return false;
    }
    platform::FontSpec font;
    font.face = platform::Utf8ToBig5(style.face);
    // Sizes below 1 count as 1. Spacing is multiplied by kScale as well, in both Measure and
    // DrawLine, to keep its proportion to the glyphs.
    font.height = std::max(1, style.size) * kScale;
    platform::TextRasterizer& r = platform::Rasterizer();
    const platform::TextSize size = r.Measure(font, big5, style.spacing * kScale);
    if (size.width <= 0 || size.height <= 0) {
        error = "text \"" + std::string(utf8) + "\" measures empty";
        return false;
    }
    // Drawn at four times its size: a label wider than a few pictures is a mistake.
    if (static_cast<std::int64_t>(size.width) * size.height > kMaxInkPixels) {
        error = "text \"" + std::string(utf8) + "\" is too large to draw";
        return false;
    }
    // Sixteen enlarged pixels, half before the text and half after it, leave room for ink outside
    // the measured box and for bold growth to the right and down.
    const int pad = kScale * 4;
    platform::InkBitmap ink(size.width + pad, size.height + pad);
    r.DrawLine(font, big5, style.spacing * kScale, pad / 2, pad / 2, ink);
    if (style.bold) {
        // Size 16 gives height 64, so rx is 4 and ry 2: strokes grow one final pixel wider and
        // half a pixel taller.
        const int rx = std::max(1, font.height / 14);
        ink = Embolden(ink, rx, std::max(1, rx / 2));
    }
    mask.width = (ink.width + kScale - 1) / kScale;
    mask.height = (ink.height + kScale - 1) / kScale;
    mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0);
    // The box starts inside out so that the first inked pixel sets all four sides. If `ink_right`
    // is still -1 after the loop, there was no ink.
    mask.ink_left = mask.width;
    mask.ink_top = mask.height;
    mask.ink_right = -1;
    mask.ink_bottom = -1;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            int on = 0;
            for (int sy = 0; sy < kScale; ++sy)
                for (int sx = 0; sx < kScale; ++sx) on += ink.At(x * kScale + sx, y * kScale + sy);
            if (on == 0) continue;
            mask.coverage[y * mask.width + x] = static_cast<float>(on) / (kScale * kScale);
            mask.ink_left = std::min(mask.ink_left, x);
            mask.ink_top = std::min(mask.ink_top, y);
            mask.ink_right = std::max(mask.ink_right, x);
            mask.ink_bottom = std::max(mask.ink_bottom, y);
        }
    }
    if (mask.ink_right < 0) {
        error = "text \"" + std::string(utf8) + "\" has no ink (is the font installed?)";
        return false;
    }
    return true;
}

bool DrawText(Canvas& canvas, std::string_view utf8, float x, float y, Align horizontal,
              Align vertical, const TextStyle& style, std::string& error) {
    TextMask mask;
    if (!RenderText(utf8, style, mask, error)) return false;
    // Rounded once here, so the shadow, outline and glyphs share one origin and stay aligned.
    const int ox =
        static_cast<int>(std::lround(Place(x, horizontal, mask.ink_left, mask.ink_right)));
    const int oy = static_cast<int>(std::lround(Place(y, vertical, mask.ink_top, mask.ink_bottom)));
    // With an outline, the shadow is widened by the same amount and so matches the outlined text.
    if (style.shadow) {
        DrawMask(canvas, mask, ox + style.shadow_dx, oy + style.shadow_dy,
                 Paint::Solid(*style.shadow), style.outline ? style.outline_width : 0);
    }
    if (style.outline) {
        DrawMask(canvas, mask, ox, oy, Paint::Solid(*style.outline), style.outline_width);
    }
    // Comes last because the widened outline mask also covers the glyphs themselves.
    DrawMask(canvas, mask, ox, oy, style.colour, 0);
    return true;
}

}  // namespace respack
