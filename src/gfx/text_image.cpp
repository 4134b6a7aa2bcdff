/*
 * Renders text into new direct-colour images, either one line sized to the text or broken lines
 * laid out in a rectangle. Both routes measure first, create an image filled with the background,
 * draw into a separate ink bitmap of the same size and then paint the inked pixels in the text
 * colour. Null is returned for empty text, an empty size or rectangle, or a failed image creation.
 */
#include "gfx/text_image.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// "我" is the widest common character; rectangle images are whole multiples of it.
constexpr std::string_view kWidthCharacter = "我";

int RoundUp(int value, int step) {
    // 13 by 4 gives 16. A step of 0 or less leaves the value alone, which avoids dividing by zero
    // if a character measures no width.
    return step > 0 ? (value + step - 1) / step * step : value;
}

// A new image of the size, all background, keyed or not.
GfxImagePtr BlankImage(int width, int height, std::uint16_t back_color, bool keyed) {
    // A keyed image gets the background colour as its key, the same value the fill writes to every
    // pixel.
    GfxImagePtr image =
        keyed ? GfxCreateDirectKey(width, height, back_color) : GfxCreateDirect(width, height);
    if (!image) return nullptr;
    std::fill_n(GfxPixels(image.get()), static_cast<size_t>(width) * height, back_color);
    return image;
}

void Paint(GfxImage* image, const platform::InkBitmap& ink, std::uint16_t text_color) {
    std::uint16_t* px = GfxPixels(image);
    // One index serves both buffers, so the ink bitmap must have exactly the image's width and
    // height. Pixels without ink keep the background.
    for (size_t i = 0; i < ink.ink.size(); ++i)
        if (ink.ink[i]) px[i] = text_color;
}

}  // namespace

GfxImagePtr GfxTextImage(std::string_view text, const platform::FontSpec* font,
                         std::uint16_t text_color, std::uint16_t back_color, bool keyed,
                         int spacing) {
    if (text.empty()) return nullptr;
    const platform::FontSpec chosen = font ? *font : platform::DefaultFont();
    platform::TextRasterizer& r = platform::Rasterizer();
    const platform::TextSize size = r.Measure(chosen, text, spacing);
    if (size.width <= 0 || size.height <= 0) return nullptr;
    // Image and ink must both use this rounded width, or their rows would drift apart.
    const int width = RoundUp(size.width, 4);
    GfxImagePtr image = BlankImage(width, size.height, back_color, keyed);
    if (!image) return nullptr;
    platform::InkBitmap ink(width, size.height);
    r.DrawLine(chosen, text, spacing, 0, 0, ink);
    Paint(image.get(), ink, text_color);
    return image;
}

GfxImagePtr GfxTextRectImage(std::string_view text, const GfxTextRect& rect,
                             const platform::FontSpec* font, std::uint16_t text_color,
                             std::uint16_t back_color, bool keyed, int spacing) {
    return GfxTextRectImageFmt(text, rect, font, text_color, back_color,
                               GFX_DT_WORDBREAK | GFX_DT_NOCLIP, keyed, spacing);
}

GfxImagePtr GfxTextRectImageFmt(std::string_view text, const GfxTextRect& rect,
                                const platform::FontSpec* font, std::uint16_t text_color,
                                std::uint16_t back_color, unsigned flags, bool keyed, int spacing) {
    if (text.empty() || rect.IsEmpty()) return nullptr;
    const platform::FontSpec chosen = font ? *font : platform::DefaultFont();
    platform::TextRasterizer& r = platform::Rasterizer();
    const int cell = r.CellHeight(chosen);
    const int unit = r.Measure(chosen, kWidthCharacter, spacing).width;
    // A rectangle 100 wide with a 15-pixel character gives 105, then 108.
    const int width = RoundUp(RoundUp(rect.Width(), unit), 4);
    const int height = rect.Height();
    GfxImagePtr image = BlankImage(width, height, back_color, keyed);
    if (!image) return nullptr;

    // Lines break at the width asked for, not at the rounded image width.
    const int wrap = (flags & GFX_DT_WORDBREAK) ? rect.Width() : 0;
    const std::vector<std::string> lines = platform::BreakLines(r, chosen, text, spacing, wrap);
    platform::InkBitmap ink(width, height);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Positions are image coordinates, so the rectangle's left and top shift the text inside
        // the image.
        const int y = rect.top + static_cast<int>(i) * cell;
        if (y >= height) break;
        r.DrawLine(chosen, lines[i], spacing, rect.left, y, ink);
    }
    // Clipping clears ink before painting, so clipped pixels show background. With a rectangle
    // spanning columns 0..99 in an image 108 wide, columns 100..107 are cleared.
    if (!(flags & GFX_DT_NOCLIP)) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom)
                    ink.ink[y * width + x] = 0;
    }
    Paint(image.get(), ink, text_color);
    return image;
}
