/*
 * Renders the same text twice, in a normal and a hover colour, and picks one of the two pictures
 * by a flag. Create fixes font, colours and rectangle with an empty text, then SetText fills both
 * pictures through Refresh. The mouse handlers only flip the flag, so a change of colour needs no
 * rendering and shows at the next Draw.
 */
#include "ui/my_link_label.h"

#include <algorithm>

#include "gfx/gfx_color.h"
#include "ui/text_control.h"

MyLinkLabel::MyLinkLabel() : m_Font(MakeControlFont(14, 0, kFontWeightNormal, true)) {
    m_bMaskHit = false;
}

bool MyLinkLabel::Create(int id, const MyRect* layout, const MyPoint* offset, const MyRect* src,
                         std::string_view text, std::uint32_t normal_color,
                         std::uint32_t hover_color, std::uint32_t back_color, int font_height,
                         int font_width, bool keyed, bool visible) {
    if (!layout || layout->IsEmpty()) return false;
    m_nID = id;
    m_nFontHeight = font_height;
    m_nFontWidth = font_width;
    m_Font = MakeControlFont(font_height, 0, kFontWeightNormal, true);
    m_NormalColor = normal_color;
    m_HoverColor = hover_color;
    m_BackColor = back_color;
    Init(layout, offset);
    // Settled before the pictures are made, because both take their rectangle from it.
    m_rcSrc = src ? *src : MyRect::At(0, 0, layout->Width(), layout->Height());
    m_nWidth = m_rcSrc.Width();
    const GfxTextRect rect{m_rcSrc.left, m_rcSrc.top, m_rcSrc.right, m_rcSrc.bottom};
    const std::uint16_t back = GfxColorToRGB555(back_color);
    // On failure the layout, font and colours are already the new ones, while the text and
    // visibility are still the old.
    if (!m_NormalPic.SetText("", rect, &m_Font, GfxColorToRGB555(normal_color), back, keyed, 0) ||
        !m_HoverPic.SetText("", rect, &m_Font, GfxColorToRGB555(hover_color), back, keyed, 0))
        return false;
    m_bVisible = visible;
    m_fShowNormal = true;
    SetText(text);
    return true;
}

void MyLinkLabel::SetText(std::string_view text) {
    m_strText = text;
    m_NormalPic.Refresh(m_strText);
    m_HoverPic.Refresh(m_strText);
    Recalc();
}

void MyLinkLabel::OnMouseOver() {
    m_fShowNormal = false;
}

void MyLinkLabel::OnMouseLeave() {
    m_fShowNormal = true;
}

// The normal picture's size stands for both, as they share rectangle, font and text.
void MyLinkLabel::Recalc() {
    RecalcShowingTopLeft(m_NormalPic.Width(), m_NormalPic.Height());
}

// With a source 56 wide in a layout 50 wide, 50 columns are copied.
bool MyLinkLabel::Draw(const GfxTarget& target) {
    const MyTextRectPic& pic = m_fShowNormal ? m_NormalPic : m_HoverPic;
    // The picture is whole widths of a wide character: keep it inside the layout.
    DrawTextImage(pic.Image(), target, m_nDrawX, m_nDrawY, m_nSrcX, m_nSrcY,
                  std::min(m_nSrcW, m_rcLayout.Width()), std::min(m_nSrcH, m_rcLayout.Height()),
                  m_nAlpha);
    return true;
}
