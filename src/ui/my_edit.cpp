#include "ui/my_edit.h"

#include <algorithm>
#include <utility>

#include "gfx/gfx_color.h"
#include "platform/big5.h"
#include "platform/tick_clock.h"
#include "ui/text_control.h"
#include "ui/text_wrap.h"

namespace {
constexpr unsigned kBackspace = 8;
constexpr unsigned kDelete = 127;
constexpr std::string_view kCaret = "_";
}  // namespace

MyEdit::MyEdit() : m_Font(MakeControlFont(16, 0, kFontWeightNormal)) {
    m_bMaskHit = false;
    m_bTabStop = true;
}

bool MyEdit::Create(int id, const MyRect* layout, const MyPoint* offset, const MyRect* src,
                    const char* text, std::uint32_t text_color, std::uint32_t back_color,
                    bool keyed, bool visible) {
    if (!layout || layout->IsEmpty()) return false;
    m_nID = id;
    m_TextColor = GfxColorToRGB555(text_color);
    m_BackColor = GfxColorToRGB555(back_color);
    m_fKeyed = keyed;
    Init(layout, offset);
    m_rcSrc = src ? *src : MyRect::At(0, 0, layout->Width(), layout->Height());
    m_nBoxWidth = layout->Width();
    m_bVisible = visible;
    m_strText = text ? text : "";
    Render();
    Recalc();
    return true;
}

void MyEdit::SetText(std::string_view text) {
    m_strText = text;
    m_fTrailExpected = m_fTrailDropped = false;
    Render();
}

void MyEdit::SetClock(Clock clock) {
    m_Clock = std::move(clock);
}

std::uint32_t MyEdit::Now() const {
    return m_Clock ? m_Clock() : platform::SystemTickCount();
}

void MyEdit::Render() {
    m_strShown = m_strText;
    m_strShown += kCaret;
    m_TextPic.SetText(m_strText, &m_Font, m_TextColor, m_BackColor, m_fKeyed, 0);
    m_CaretPic.SetText(m_strShown, &m_Font, m_TextColor, m_BackColor, m_fKeyed, 0);
}

void MyEdit::OnSetFocus() {
    m_fFocused = true;
    m_fCaret = true;
    m_nCaretTime = Now();
}

void MyEdit::OnKillFocus() {
    m_fFocused = false;
}

void MyEdit::OnLButtonDown(int) {
    OnSetFocus();
}

void MyEdit::OnChar(unsigned int code, unsigned int) {
    if (code == kBackspace) {
        m_fTrailExpected = m_fTrailDropped = false;
        if (m_strText.empty()) return;
        m_strText.erase(Big5LastCharStart(m_strText));
        Render();
        return;
    }
    // Enter and Escape belong to the dialog. No other control byte (0x03 is the protocol's
    // blank substitute) is typed, not even where a trail byte is due: no Big5 trail byte is
    // below 0x40 or 0x7F, so such a code never completes a character.
    if (code < 32 || code == kDelete || code > 0xFF) return;
    if (m_fTrailDropped) {
        m_fTrailDropped = false;
        return;
    }
    if (m_fTrailExpected) {
        // Room for it was made when its lead byte was kept.
        m_fTrailExpected = false;
        m_strText.push_back(static_cast<char>(code));
        Render();
        return;
    }
    // No half character: a lead byte needs room for its trail.
    const auto room = static_cast<long>(m_nMaxLength) - static_cast<long>(m_strText.size());
    if (platform::IsBig5Lead(static_cast<unsigned char>(code))) {
        if (room < 2) {
            m_fTrailDropped = true;
            return;
        }
        m_fTrailExpected = true;
    } else if (room < 1) {
        return;
    }
    m_strText.push_back(static_cast<char>(code));
    Render();
}

MyObject* MyEdit::HitTest(int x, int y) {
    return m_bEnabled && PtIn(x, y) ? this : nullptr;
}

bool MyEdit::Draw(const GfxTarget& target) {
    if (m_fFocused) {
        const std::uint32_t now = Now();
        if (platform::TicksSince(now, m_nCaretTime) >= kCaretPeriodMs) {
            m_fCaret = !m_fCaret;
            m_nCaretTime = now;
        }
    }
    // The caret picture decides where the view starts, so the text keeps its place while
    // the caret blinks; the text picture is cut to its own width.
    const int caret_width = m_CaretPic.Width();
    const int start = caret_width < m_nBoxWidth ? 0 : caret_width - m_nBoxWidth;
    const int shown = std::min(caret_width, m_nBoxWidth);
    const int height = m_rcLayout.Height();
    const MyTextPic& pic = m_fFocused && m_fCaret ? m_CaretPic : m_TextPic;
    const int width = std::min(shown, pic.Width() - start);
    DrawTextImage(pic.Image(), target, m_nDrawX, m_nDrawY, start, 0, width,
                  std::min(pic.Height(), height), m_nAlpha);
    return true;
}
