#pragma once
// A text picture: one rendered line of text that a control draws like any picture. It
// remembers what it was rendered with, so the text can be rendered again alone.
// Colours are in the screen format.
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/gfx_image.h"
#include "gfx/text_image.h"
#include "platform/text_rasterizer.h"

class MyTextPic {
  public:
    MyTextPic();
    MyTextPic(const MyTextPic&) = delete;
    MyTextPic& operator=(const MyTextPic&) = delete;

    // Each returns false only when a non-empty text could not be rendered; an empty text
    // leaves no image and size 0 x 0 (success). A null font is the default font.
    bool SetText(std::string_view text, const platform::FontSpec* font, std::uint16_t text_color,
                 std::uint16_t back_color, bool keyed, int spacing);
    // As SetText, keeping the remembered spacing.
    bool SetTextStyle(std::string_view text, const platform::FontSpec* font,
                      std::uint16_t text_color, std::uint16_t back_color, bool keyed);
    // Renders again with everything remembered.
    bool Refresh(std::string_view text);
    // Lays the text out in the rectangle with the given flags and the remembered style.
    bool SetTextRect(std::string_view text, const GfxTextRect& rect, unsigned flags);

    const GfxImage* Image() const { return m_pImage.get(); }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    const platform::FontSpec& Font() const { return m_Font; }
    std::uint16_t TextColor() const { return m_TextColor; }
    std::uint16_t BackColor() const { return m_BackColor; }
    bool Keyed() const { return m_fKeyed; }
    int Spacing() const { return m_nSpacing; }

  private:
    bool Take(GfxImagePtr image, bool empty);

    GfxImagePtr m_pImage;
    int m_nWidth = 0;
    int m_nHeight = 0;
    // The font is kept by value: a control's font may change or go away before the text
    // is rendered again.
    platform::FontSpec m_Font;
    bool m_fKeyed = true;
    std::uint16_t m_TextColor = 0x7FFF;
    std::uint16_t m_BackColor = 0;
    int m_nSpacing = 0;
};
