/*
 * Lays out and draws text by arithmetic alone; the only font setting it reads is the underline.
 * Measure and DrawLine step through the same characters and add the same advances, so the pen ends
 * exactly at the measured width.
 */
#include "platform/font_fixed_rasterizer.h"

#include "platform/big5_walk.h"

namespace platform {

int FixedTextRasterizer::CellHeight(const FontSpec&) {
    return cell_;
}

// Needs at least one byte. A lone lead byte at the end of a text is narrow, not wide.
int FixedTextRasterizer::Advance(std::string_view character) const {
    const auto c = static_cast<unsigned char>(character[0]);
    if (character.size() == 2) return wide_;
    return c < 32 || c == 127 ? 0 : narrow_;
}

TextSize FixedTextRasterizer::Measure(const FontSpec&, std::string_view big5, int spacing) {
    ++measure_calls;
    if (big5.empty()) return {};
    int width = 0;
    for (size_t i = 0; i < big5.size();) {
        const size_t len = Big5CharLength(big5, i);
        // Spacing follows the last character too: one narrow and one wide with spacing 1 give 6 +
        // 1 + 12 + 1 = 20.
        width += Advance(big5.substr(i, len)) + spacing;
        i += len;
    }
    return {width, cell_};
}

void FixedTextRasterizer::DrawLine(const FontSpec& font, std::string_view big5, int spacing, int x,
                                   int y, InkBitmap& target) {
    ++draw_calls;
    int pen = x;
    for (size_t i = 0; i < big5.size();) {
        const size_t len = Big5CharLength(big5, i);
        const int advance = Advance(big5.substr(i, len));
        if (big5[i] != ' ' && advance > 0) {
            for (int yy = y; yy < y + cell_ - 1; ++yy)
                for (int xx = pen; xx < pen + advance - 1; ++xx) target.Set(xx, yy);
        }
        pen += advance + spacing;
        i += len;
    }
    if (font.underline)
        for (int xx = x; xx < pen; ++xx) target.Set(xx, y + cell_ - 1);
}

}  // namespace platform
