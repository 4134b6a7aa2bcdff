#pragma once
// Text word-wrapped into a rectangle, rendered as one picture (word break, no clipping).
// Colours are in the screen format.
#include <cstdint>
#include <string_view>

#include "gfx/gfx_image.h"
#include "gfx/text_image.h"
#include "platform/text_rasterizer.h"

class MyTextRectPic {
  public:
    MyTextRectPic();
    MyTextRectPic(const MyTextRectPic&) = delete;
    MyTextRectPic& operator=(const MyTextRectPic&) = delete;

    // Renders and remembers every parameter. An empty rectangle fails (nothing is
    // remembered); an empty text leaves no image but remembers the parameters (success).
    bool SetText(std::string_view text, const GfxTextRect& rect, const platform::FontSpec* font,
                 std::uint16_t text_color, std::uint16_t back_color, bool keyed, int spacing);
    // Renders again with the remembered parameters.
    bool Refresh(std::string_view text);

    const GfxImage* Image() const { return m_pImage.get(); }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    const GfxTextRect& Rect() const { return m_Rect; }
    const platform::FontSpec& Font() const { return m_Font; }

  private:
    GfxImagePtr m_pImage;
    int m_nWidth = 0;
    int m_nHeight = 0;
    platform::FontSpec m_Font;
    bool m_fKeyed = true;
    std::uint16_t m_TextColor = 0x7FFF;
    std::uint16_t m_BackColor = 0;
    int m_nSpacing = 0;
    GfxTextRect m_Rect;
};
