#pragma once
// A one-line input box with a blinking caret ("_" after the text). Takes Big5 text a byte
// at a time through OnChar (a two-byte character arrives as two codes). Hit by its
// rectangle; a tab stop. The end of a long text stays visible.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/text_rasterizer.h"
#include "ui/my_object.h"
#include "ui/my_text_pic.h"

class MyEdit : public MyObject {
  public:
    // Milliseconds, wrapping at 32 bits.
    using Clock = std::function<std::uint32_t()>;
    static constexpr int kDefaultMaxLength = 64;
    static constexpr std::uint32_t kCaretPeriodMs = 300;

    MyEdit();

    // The layout must be a non-empty rectangle. Colours are Windows colour values.
    bool Create(int id, const MyRect* layout, const MyPoint* offset, const MyRect* src,
                const char* text, std::uint32_t text_color, std::uint32_t back_color, bool keyed,
                bool visible);

    void SetText(std::string_view text);
    const std::string& GetText() const { return m_strText; }
    // Limit of the typed text, in bytes.
    void SetMaxLength(int n) { m_nMaxLength = n; }
    int MaxLength() const { return m_nMaxLength; }

    // The caret's time source (the system tick when not set).
    void SetClock(Clock clock);

    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnLButtonDown(int arg) override;
    // 8 removes the last character; 13 and 27 change nothing; other codes below 32, 127
    // and codes above 255 are ignored, also between a lead byte and its trail; any other
    // code is one byte of text, kept while it fits. A lead byte is kept only when its trail
    // byte fits too; a refused lead byte's trail byte is dropped with it.
    void OnChar(unsigned int code, unsigned int key_data) override;
    MyObject* HitTest(int x, int y) override;
    bool Draw(const GfxTarget& target) override;

    bool IsFocused() const { return m_fFocused; }
    bool CaretShown() const { return m_fCaret; }
    const std::string& ShownText() const { return m_strShown; }
    const MyTextPic& TextPic() const { return m_TextPic; }
    const MyTextPic& CaretPic() const { return m_CaretPic; }
    const platform::FontSpec& Font() const { return m_Font; }

  private:
    void Render();
    std::uint32_t Now() const;

    std::string m_strText;
    std::string m_strShown;  // the text and the caret
    MyTextPic m_TextPic;
    MyTextPic m_CaretPic;
    platform::FontSpec m_Font;
    std::uint16_t m_TextColor = 0x7FFF;
    std::uint16_t m_BackColor = 0;
    bool m_fKeyed = true;
    int m_nBoxWidth = 0;
    int m_nMaxLength = kDefaultMaxLength;
    bool m_fFocused = false;
    bool m_fCaret = false;
    std::uint32_t m_nCaretTime = 0;
    // Input state of two-byte characters: the next code is the trail of a kept lead byte,
    // or the trail of a refused one (dropped).
    bool m_fTrailExpected = false;
    bool m_fTrailDropped = false;
    Clock m_Clock;
};
