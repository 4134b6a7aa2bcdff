#pragma once
// A one-line text label, drawn from the layout's left edge and cut at its right edge.
// Colours are given as Windows colour values (0x00BBGGRR).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_rasterizer.h"
#include "ui/my_object.h"
#include "ui/my_text_pic.h"

class MyLabel : public MyObject {
  public:
    MyLabel();

    // A null text fails. The font gets the given height and width, default weight. Layout
    // and source default to the text's size.
    bool Create(int id, const MyRect* layout, const MyPoint* offset, const MyRect* src,
                const char* text, std::uint32_t text_color, std::uint32_t back_color,
                int font_height, int font_width, bool keyed, bool visible, int spacing = 0);

    // Renders the new text with the remembered style.
    void SetText(std::string_view text);
    // The decimal text of n.
    void SetNumber(int n);
    void SetColors(std::uint32_t text_color, std::uint32_t back_color);

    const std::string& GetText() const { return m_strText; }
    const MyTextPic& TextPic() const { return m_TextPic; }
    const platform::FontSpec& Font() const { return m_Font; }

    // Draw size is the layout size; the source is the text cut to the layout.
    void Recalc() override;
    bool Draw(const GfxTarget& target) override;
    // The layout rectangle decides, edges included.
    MyObject* HitTest(int x, int y) override;

  private:
    void Render();

    std::string m_strText;
    MyTextPic m_TextPic;
    platform::FontSpec m_Font;
    std::uint16_t m_TextColor = 0x7FFF;
    std::uint16_t m_BackColor = 0;
    int m_nFontHeight = 12;
    int m_nFontWidth = 0;
    int m_nSpacing = 0;
    bool m_fKeyed = true;
};
