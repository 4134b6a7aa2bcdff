#pragma once
// A label whose text is wrapped into its rectangle. Colours are Windows colour values.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_rasterizer.h"
#include "ui/my_object.h"
#include "ui/my_text_rect_pic.h"

class MyWrapLabel : public MyObject {
  public:
    MyWrapLabel();

    // The layout is required (a null or empty one fails); the source defaults to the
    // layout's size. font_width is kept but the font takes only the height.
    bool Create(int id, const MyRect* layout, const MyPoint* offset, const MyRect* src,
                std::string_view text, std::uint32_t text_color, std::uint32_t back_color,
                int font_height, int font_width, bool keyed, bool visible);

    // Inserts blanks where a line would run past the source width (one-byte characters
    // only), then lets the word-breaking layout break there.
    void SetText(std::string_view text);
    // Cuts the text into lines by the layout width, every break marked by a blank.
    void SetTextWrapped(std::string_view text);

    // The text as it was rendered, wrap blanks included.
    const std::string& ShownText() const { return m_strShown; }
    const MyTextRectPic& TextPic() const { return m_TextPic; }
    const platform::FontSpec& Font() const { return m_Font; }

    void Recalc() override;
    bool Draw(const GfxTarget& target) override;

  private:
    void Show(std::string shown);

    std::string m_strText;
    std::string m_strShown;
    MyTextRectPic m_TextPic;
    platform::FontSpec m_Font;
    std::uint16_t m_TextColor = 0x7FFF;
    std::uint16_t m_BackColor = 0;
    int m_nFontHeight = 14;
    int m_nFontWidth = 0;
    int m_nWrapWidth = 0;
};
