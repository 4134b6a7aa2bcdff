/*
 * Keeps a text with its style and shows it from a picture that is rendered again when the text or
 * colours change. Create, SetText and SetColors store their values, call Render and then Recalc,
 * since the part to show is cut from the picture's new size. Draw merely copies that part to the
 * target.
 */
#include "ui/my_label.h"

#include <algorithm>
#include <string>

#include "gfx/gfx_color.h"
#include "ui/text_control.h"

MyLabel::MyLabel() : m_Font(MakeControlFont(12, 0, kFontWeightNormal)) {
    m_bEnabled = false;  // labels are never hit
}

bool MyLabel::Create(int id, const MyRect* layout, const MyPoint* offset, const MyRect* src,
                     const char* text, std::uint32_t text_color, std::uint32_t back_color,
                     int font_height, int font_width, bool keyed, bool visible, int spacing) {
    if (!text) return false;
    m_nID = id;
    m_nFontHeight = font_height;
    m_nFontWidth = font_width;
    m_Font = MakeControlFont(font_height, font_width, kFontWeightDefault);
    m_TextColor = GfxColorToRGB555(text_color);
    m_BackColor = GfxColorToRGB555(back_color);
    m_fKeyed = keyed;
    m_nSpacing = spacing;
    m_strText = text;
    // Rendered before Init because the picture's size serves as the default layout and source.
    Render();
    const MyRect text_rect = MyRect::At(0, 0, m_TextPic.Width(), m_TextPic.Height());
    Init(layout ? layout : &text_rect, offset);
    m_rcSrc = src ? *src : text_rect;
    m_bVisible = visible;
    Recalc();
    return true;
}

void MyLabel::Render() {
    m_TextPic.SetText(m_strText, &m_Font, m_TextColor, m_BackColor, m_fKeyed, m_nSpacing);
}

void MyLabel::SetText(std::string_view text) {
    m_strText = text;
    Render();
    Recalc();
}

void MyLabel::SetNumber(int n) {
    SetText(std::to_string(n));
}

void MyLabel::SetColors(std::uint32_t text_color, std::uint32_t back_color) {
    m_TextColor = GfxColorToRGB555(text_color);
    m_BackColor = GfxColorToRGB555(back_color);
    Render();
    Recalc();
}

// A text 80 wide in a layout 50 wide passes 50, so its right part is cut; a text 30 wide passes
// its own 30.
void MyLabel::Recalc() {
    RecalcShowingTopLeft(std::min(m_TextPic.Width(), m_rcLayout.Width()),
                         std::min(m_TextPic.Height(), m_rcLayout.Height()));
}

bool MyLabel::Draw(const GfxTarget& target) {
    DrawTextImage(m_TextPic.Image(), target, m_nDrawX, m_nDrawY, m_nSrcX, m_nSrcY, m_nSrcW, m_nSrcH,
                  m_nAlpha);
    return true;
}

// A label drawn at 10 with width 20 answers for 10 through 30. The enabled flag is not looked at
// here; MyGroup skips disabled children itself.
MyObject* MyLabel::HitTest(int x, int y) {
    return x >= m_nDrawX && x <= m_nDrawX + m_nDrawW && y >= m_nDrawY && y <= m_nDrawY + m_nDrawH
               ? this
               : nullptr;
}
