/*
 * Renders text into an image it owns and remembers the style used. SetText and SetTextStyle store
 * the style and go on to Refresh, and each rendering path ends in Take, which keeps image, size
 * and result in step.
 */
#include "ui/my_text_pic.h"

#include <utility>

MyTextPic::MyTextPic() {
    m_Font.height = 14;
}

// The size is read from m_pImage because `image` is null after the move. A null image counts as
// success only for empty text.
bool MyTextPic::Take(GfxImagePtr image, bool empty) {
    m_pImage = std::move(image);
    m_nWidth = GfxWidth(m_pImage.get());
    m_nHeight = GfxHeight(m_pImage.get());
    return empty || m_pImage != nullptr;
}

bool MyTextPic::SetText(std::string_view text, const platform::FontSpec* font,
                        std::uint16_t text_color, std::uint16_t back_color, bool keyed,
                        int spacing) {
    // Must be set first, since SetTextStyle renders at once with the remembered spacing.
    m_nSpacing = spacing;
    return SetTextStyle(text, font, text_color, back_color, keyed);
}

bool MyTextPic::SetTextStyle(std::string_view text, const platform::FontSpec* font,
                             std::uint16_t text_color, std::uint16_t back_color, bool keyed) {
    m_Font = font ? *font : platform::DefaultFont();
    m_TextColor = text_color;
    m_BackColor = back_color;
    m_fKeyed = keyed;
    return Refresh(text);
}

bool MyTextPic::Refresh(std::string_view text) {
    if (text.empty()) return Take(nullptr, true);
    return Take(GfxTextImage(text, &m_Font, m_TextColor, m_BackColor, m_fKeyed, m_nSpacing), false);
}

// The rectangle and flags are not remembered, so a later Refresh renders without them.
bool MyTextPic::SetTextRect(std::string_view text, const GfxTextRect& rect, unsigned flags) {
    if (text.empty()) return Take(nullptr, true);
    return Take(GfxTextRectImageFmt(text, rect, &m_Font, m_TextColor, m_BackColor, flags, m_fKeyed,
                                    m_nSpacing),
                false);
}
