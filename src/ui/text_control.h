#pragma once
// What the text controls share: the font they all make and drawing a text image.
#include <cstdint>

#include "gfx/gfx_blit.h"
#include "gfx/gfx_image.h"
#include "platform/text_rasterizer.h"

// Weights the controls ask for.
inline constexpr int kFontWeightDefault = 0;
inline constexpr int kFontWeightNormal = 400;

// The controls' font: the face "新細明體" (non-antialiased, as every text picture is).
inline platform::FontSpec MakeControlFont(int height, int width, int weight,
                                          bool underline = false) {
    platform::FontSpec font;
    font.face = "新細明體";
    font.height = height;
    font.width = width;
    font.weight = weight;
    font.underline = underline;
    return font;
}

// Draws the rectangle (sx, sy, w, h) of a text image at (dx, dy); nothing without an image
// or for an empty rectangle. Clipped to the target and the image.
inline void DrawTextImage(const GfxImage* image, const GfxTarget& target, int dx, int dy, int sx,
                          int sy, int w, int h, int alpha) {
    if (!image || w <= 0 || h <= 0) return;
    GfxBlit(image, target, dx, dy, sx, sy, w, h, alpha, 0);
}
