/*
 * SetText checks and stores the rectangle and style, then Refresh renders from the stored values,
 * so new text alone needs only Refresh.
 */
#include "ui/my_text_rect_pic.h"

MyTextRectPic::MyTextRectPic() {
    m_Font.height = 14;
}

bool MyTextRectPic::SetText(std::string_view text, const GfxTextRect& rect,
                            const platform::FontSpec* font, std::uint16_t text_color,
                            std::uint16_t back_color, bool keyed, int spacing) {
    // Returning before any assignment also keeps the previous picture.
    if (rect.IsEmpty()) return false;
    m_Rect = rect;
    m_Font = font ? *font : platform::DefaultFont();
    m_TextColor = text_color;
    m_BackColor = back_color;
    m_fKeyed = keyed;
    m_nSpacing = spacing;
    return Refresh(text);
}

bool MyTextRectPic::Refresh(std::string_view text) {
    // The old picture goes first, so a failed rendering leaves no image and size 0 x 0.
    m_pImage.reset();
    m_nWidth = m_nHeight = 0;
    if (text.empty()) return true;
    // SetText refuses empty rectangles, so this catches a Refresh before any SetText was accepted.
    if (m_Rect.IsEmpty()) return false;
    m_pImage =
        GfxTextRectImage(text, m_Rect, &m_Font, m_TextColor, m_BackColor, m_fKeyed, m_nSpacing);
    m_nWidth = GfxWidth(m_pImage.get());
    m_nHeight = GfxHeight(m_pImage.get());
    return m_pImage != nullptr;
}
