#pragma once
// An underlined text that changes colour while the pointer is over it. Colours are
// Windows colour values. Hit by its rectangle; drawn cut to its layout.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_rasterizer.h"
#include "ui/my_object.h"
#include "ui/my_text_rect_pic.h"

class MyLinkLabel : public MyObject {
  public:
    MyLinkLabel();

    // The layout is required (a null or empty one fails); the source defaults to the
    // layout's size. font_width is kept but the font takes only the height.
    bool Create(int id, const MyRect* layout, const MyPoint* offset, const MyRect* src,
                std::string_view text, std::uint32_t normal_color, std::uint32_t hover_color,
                std::uint32_t back_color, int font_height, int font_width, bool keyed,
                bool visible);
    // Renders a new text in both colours.
    void SetText(std::string_view text);

    void OnMouseOver() override;   // the hover picture
    void OnMouseLeave() override;  // the normal picture
    void Recalc() override;
    bool Draw(const GfxTarget& target) override;

    bool ShowingNormal() const { return m_fShowNormal; }
    const MyTextRectPic& NormalPic() const { return m_NormalPic; }
    const MyTextRectPic& HoverPic() const { return m_HoverPic; }
    const platform::FontSpec& Font() const { return m_Font; }

  private:
    std::string m_strText;
    MyTextRectPic m_NormalPic;
    MyTextRectPic m_HoverPic;
    platform::FontSpec m_Font;
    std::uint32_t m_NormalColor = 0xFFFFFF;
    std::uint32_t m_HoverColor = 0xFF0000;
    std::uint32_t m_BackColor = 0;
    bool m_fShowNormal = true;
    int m_nFontHeight = 14;
    int m_nFontWidth = 0;
    int m_nWidth = 0;
};
