#pragma once
// A rasteriser with fixed glyph sizes, for tests of layout code: every single-byte character
// is `narrow` pixels wide, every two-byte character `wide`, every line `cell` pixels high.
// A character's ink is a filled box one pixel smaller than its cell on the right and at the
// bottom; blanks and control characters have no ink; an underline fills the cell's last row.
#include <string_view>

#include "platform/text_rasterizer.h"

namespace platform {

class FixedTextRasterizer : public TextRasterizer {
  public:
    FixedTextRasterizer(int narrow = 6, int wide = 12, int cell = 12)
        : narrow_(narrow), wide_(wide), cell_(cell) {}

    int CellHeight(const FontSpec& font) override;
    TextSize Measure(const FontSpec& font, std::string_view big5, int spacing) override;
    void DrawLine(const FontSpec& font, std::string_view big5, int spacing, int x, int y,
                  InkBitmap& target) override;

    // Counts of calls, for tests that check what was rendered again.
    int measure_calls = 0;
    int draw_calls = 0;

  private:
    // Advance of one character (its one or two bytes).
    int Advance(std::string_view character) const;

    int narrow_;
    int wide_;
    int cell_;
};

}  // namespace platform
