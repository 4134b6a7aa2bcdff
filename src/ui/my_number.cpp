/*
 * Draws an integer with glyphs of equal width that lie side by side in one borrowed picture.
 * SetNumber splits the value into glyph indices, UpdateFreeWidth works out the room they leave in
 * the layout, and Draw turns each index into a source column, shifting the row by the free width
 * when it is right-aligned.
 */
#include "ui/my_number.h"

#include <algorithm>
#include <climits>

#include "ui/my_pic.h"

bool MyNumber::CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic,
                             int value, int spacing, int align, bool visible) {
    if (!pic || !pic->Image() || pic->Width() / kGlyphs < 1) return false;
    ResetPic(pic, false);
    m_nID = id;
    m_nDigitWidth = pic->Width() / kGlyphs;
    m_nDigitHeight = pic->Height();
    const MyRect whole = MyRect::At(0, 0, pic->Width(), pic->Height());
    MyObject::Init(layout ? layout : &whole, offset);
    SetSrcRect(0, 0, m_nDigitWidth, m_nDigitHeight);
    m_nSpacing = spacing;
    m_nAlign = (align == NUMBER_RIGHT) ? NUMBER_RIGHT : NUMBER_LEFT;
    m_nAlpha = 255;
    m_bVisible = visible;
    // Comes last because its Recalc uses the glyph width and spacing set above. A negative
    // starting value becomes 0, though SetNumber itself accepts negatives.
    SetNumber(value < 0 ? 0 : value);
    return true;
}

void MyNumber::SetNumber(int value) {
    m_nValue = value;
    // The magnitude in 64 bits, so that the lowest int has one too.
    std::int64_t magnitude = value;
    const bool negative = magnitude < 0;
    if (negative) magnitude = -magnitude;
    std::uint8_t reversed[kMaxDigits];
    int n = 0;
    // Runs at least once so that 0 yields a digit, and leaves one place for the minus. For -305 it
    // collects 5, 0, 3, which are then written back as minus, 3, 0, 5.
    do {
        reversed[n++] = static_cast<std::uint8_t>(magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0 && n < kMaxDigits - 1);
    m_nDigitCount = 0;
    if (negative) m_Digits[m_nDigitCount++] = kMinusGlyph;
    while (n > 0) m_Digits[m_nDigitCount++] = reversed[--n];
    Recalc();
}

// Other values keep the current alignment. Nothing is recomputed, since Draw reads the alignment
// each time.
void MyNumber::SetAlign(int align) {
    if (align == NUMBER_LEFT || align == NUMBER_RIGHT) m_nAlign = align;
}

void MyNumber::SetSpacing(int spacing) {
    m_nSpacing = spacing;
    UpdateFreeWidth();
}

int MyNumber::Digit(int i) const {
    return (i >= 0 && i < m_nDigitCount) ? m_Digits[i] : -1;
}

// Spacing counts after the last digit too: three digits 10 wide with spacing 2 use 36, leaving 14
// of a layout 50 wide. The result is negative when the digits do not fit, which starts a
// right-aligned number left of the layout and cuts its leading digits.
void MyNumber::UpdateFreeWidth() {
    // In 64 bits and cut to the int range: spacing comes from scripts.
    const std::int64_t used =
        (static_cast<std::int64_t>(m_nDigitWidth) + m_nSpacing) * m_nDigitCount;
    const std::int64_t free = static_cast<std::int64_t>(m_rcLayout.Width()) - used;
    m_nFreeWidth = static_cast<int>(std::clamp<std::int64_t>(free, INT_MIN, INT_MAX));
}

void MyNumber::Recalc() {
    MyObject::Recalc();
    UpdateFreeWidth();
}

bool MyNumber::Draw(const GfxTarget& target) {
    if (!m_pPic || !m_pPic->Image()) return true;
    UpdateFreeWidth();  // the layout may have been moved or resized since
    // Everything outside the layout is cut off.
    const int clip_left = m_nDrawX;
    const int clip_right = MyClampedSum(m_nDrawX, m_nDrawW);
    const int height = std::min(m_nDigitHeight, m_nDrawH);
    if (height <= 0) return true;
    const std::int64_t start =
        static_cast<std::int64_t>(m_nDrawX) + (m_nAlign == NUMBER_RIGHT ? m_nFreeWidth : 0);
    const std::int64_t step = static_cast<std::int64_t>(m_nDigitWidth) + m_nSpacing;
    for (int i = 0; i < m_nDigitCount; ++i) {
        const std::int64_t x = start + i * step;
        const std::int64_t left = std::max<std::int64_t>(x, clip_left);
        const std::int64_t right = std::min<std::int64_t>(x + m_nDigitWidth, clip_right);
        // Goes on instead of stopping, because later digits can still be inside when the first
        // ones lie left of the layout.
        if (right <= left) continue;
        // A digit at 96 with the clip at 100 is drawn at 100 with its source moved by 4. The casts
        // fit, as left and right lie within the int clip bounds here.
        BlitPic(target, static_cast<int>(left), m_nDrawY,
                m_Digits[i] * m_nDigitWidth + static_cast<int>(left - x), 0,
                static_cast<int>(right - left), height, m_nAlpha);
    }
    return true;
}
