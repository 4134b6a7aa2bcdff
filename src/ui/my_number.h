#pragma once
// An integer drawn from a strip of 11 digit glyphs side by side ("0" to "9", then "-"),
// left- or right-aligned in its layout and cut at the layout's edges.
#include <cstdint>

#include "ui/my_object.h"

class MyPic;

enum NumberAlign : int {
    NUMBER_LEFT = 0,
    NUMBER_RIGHT = 1,
};

class MyNumber : public MyObject {
  public:
    static constexpr int kGlyphs = 11;
    static constexpr int kMinusGlyph = 10;
    static constexpr int kMaxDigits = 16;

    // Borrows `pic`, which must hold an image at least 11 pixels wide. A negative initial
    // value is taken as 0, an alignment other than 0 or 1 as 0. The layout defaults to the
    // whole picture.
    bool CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic, int value,
                       int spacing, int align, bool visible);

    // The decimal digits of the value; a negative value is its magnitude after the minus
    // glyph (INT_MIN included).
    void SetNumber(int value);
    int GetNumber() const { return m_nValue; }
    // 0 or 1; others are ignored.
    void SetAlign(int align);
    int GetAlign() const { return m_nAlign; }
    void SetSpacing(int spacing);
    int GetSpacing() const { return m_nSpacing; }

    int DigitCount() const { return m_nDigitCount; }
    // Glyph index (0..10) of the digit at `i`, -1 out of range.
    int Digit(int i) const;
    int DigitWidth() const { return m_nDigitWidth; }
    int DigitHeight() const { return m_nDigitHeight; }
    // Layout width less the width the digits take; negative when they do not fit.
    int FreeWidth() const { return m_nFreeWidth; }

    void Recalc() override;
    bool Draw(const GfxTarget& target) override;

  private:
    void UpdateFreeWidth();

    int m_nValue = 0;
    int m_nSpacing = 0;
    int m_nAlign = NUMBER_LEFT;
    int m_nDigitWidth = 0;
    int m_nDigitHeight = 0;
    std::uint8_t m_Digits[kMaxDigits] = {};
    int m_nDigitCount = 0;
    int m_nFreeWidth = 0;
};
