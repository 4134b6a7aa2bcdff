/*
 * Wraps text by adding blanks to it and has the text picture break lines at them. SetText and
 * SetTextWrapped differ only in how they make the shown string; both pass it to Show, which
 * renders it and updates the drawn size. Create has to come first, as it sets the widths, the font
 * and the picture's rectangle.
 */
#include "ui/my_wrap_label.h"

#include <algorithm>
#include <utility>

#include "gfx/gfx_color.h"
#include "ui/text_control.h"
#include "ui/text_wrap.h"

MyWrapLabel::MyWrapLabel() : m_Font(MakeControlFont(14, 0, kFontWeightNormal)) {
    m_bEnabled = false;
}

bool MyWrapLabel::Create(int id, const MyRect* layout, const MyPoint* offset, const MyRect* src,
                         std::string_view text, std::uint32_t text_color, std::uint32_t back_color,
                         int font_height, int font_width, bool keyed, bool visible) {
    if (!layout || layout->IsEmpty()) return false;
    m_nID = id;
    m_nFontHeight = font_height;
    m_nFontWidth = font_width;
    m_Font = MakeControlFont(font_height, 0, kFontWeightNormal);
    m_TextColor = GfxColorToRGB555(text_color);
    m_BackColor = GfxColorToRGB555(back_color);
    Init(layout, offset);
    m_rcSrc = src ? *src : MyRect::At(0, 0, layout->Width(), layout->Height());
    m_nWrapWidth = layout->Width();
    const GfxTextRect rect{m_rcSrc.left, m_rcSrc.top, m_rcSrc.right, m_rcSrc.bottom};
    // The empty text renders nothing but makes the picture remember rectangle and style, which
    // Refresh needs later. It fails here when the source rectangle is empty.
    if (!m_TextPic.SetText("", rect, &m_Font, m_TextColor, m_BackColor, keyed, 0)) return false;
    m_bVisible = visible;
    SetText(text);
    return true;
}

void MyWrapLabel::Show(std::string shown) {
    m_strShown = std::move(shown);
    m_TextPic.Refresh(m_strShown);
    // The drawn size depends on the new picture, so this must follow Refresh.
    Recalc();
}

void MyWrapLabel::SetText(std::string_view text) {
    m_strText = text;
    Show(InsertWrapBlanks(platform::Rasterizer(), m_Font, text, m_rcSrc.Width()));
}

void MyWrapLabel::SetTextWrapped(std::string_view text) {
    m_strText = text;
    std::string shown;
    // The pieces are joined with no separator because each break already carries its blank.
    for (const std::string& line : CutLines(platform::Rasterizer(), m_Font, text, m_nWrapWidth))
        shown += line;
    Show(std::move(shown));
}

// A picture 150 wide in a layout 100 wide is shown 100 wide; a smaller picture keeps its own size.
void MyWrapLabel::Recalc() {
    RecalcShowingTopLeft(std::min(m_TextPic.Width(), m_rcLayout.Width()),
                         std::min(m_TextPic.Height(), m_rcLayout.Height()));
}

bool MyWrapLabel::Draw(const GfxTarget& target) {
    DrawTextImage(m_TextPic.Image(), target, m_nDrawX, m_nDrawY, m_nSrcX, m_nSrcY, m_nSrcW, m_nSrcH,
                  m_nAlpha);
    return true;
}
