#pragma once
// Images of rendered text: one line, or text laid out in a rectangle. Always in the screen
// format (never converted) and in two colours only: the text colour where a glyph has ink,
// the background colour elsewhere. Keyed images (kind 2) use the background colour as
// their key, so only the glyphs are drawn; unkeyed ones are kind 1.
//
// Text is Big5; glyphs come from the current platform rasteriser. A null font means the
// default font (platform::DefaultFont).
#include <cstdint>
#include <string_view>

#include "gfx/gfx_image.h"
#include "platform/text_rasterizer.h"

// A rectangle, right and bottom exclusive.
struct GfxTextRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const GfxTextRect&) const = default;
};

// Layout flags of GfxTextRectImageFmt, with the values of the system text-drawing call.
// Without GFX_DT_WORDBREAK lines end only at line breaks; without GFX_DT_NOCLIP nothing
// is drawn outside the rectangle. Other bits are ignored.
inline constexpr unsigned GFX_DT_WORDBREAK = 0x0010;
inline constexpr unsigned GFX_DT_NOCLIP = 0x0100;

// One line of text, as wide as measured rounded up to a multiple of 4 and as high as the
// font's cell. Null for an empty text, a measure of 0 or a failed allocation.
GfxImagePtr GfxTextImage(std::string_view text, const platform::FontSpec* font,
                         std::uint16_t text_color, std::uint16_t back_color, bool keyed,
                         int spacing);

// Text word-wrapped into the rectangle (word break, no clipping): as high as the
// rectangle, as wide as the rectangle rounded up to a whole number of widths of "我"
// and then to a multiple of 4; lines start at the rectangle's left and top. Null for an
// empty text or rectangle or a failed allocation.
GfxImagePtr GfxTextRectImage(std::string_view text, const GfxTextRect& rect,
                             const platform::FontSpec* font, std::uint16_t text_color,
                             std::uint16_t back_color, bool keyed, int spacing);

// The same with the caller's layout flags.
GfxImagePtr GfxTextRectImageFmt(std::string_view text, const GfxTextRect& rect,
                                const platform::FontSpec* font, std::uint16_t text_color,
                                std::uint16_t back_color, unsigned flags, bool keyed, int spacing);
