#pragma once
// A list of text lines shown in fixed rows, from a first shown line on; the chat panel and
// the waiting dialog scroll it. Keeps at most 256 lines (the oldest go first). Hit by its
// rectangle; drawn cut to its layout.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_rasterizer.h"
#include "ui/my_object.h"
#include "ui/my_text_pic.h"

// One line of a text list. Colours in the screen format.
struct TextLine {
    std::string text;
    std::string face;
    std::uint16_t color = 0x7FFF;
    std::uint16_t key_color = 0x03E0;  // green: the rows are keyed on it
    bool keyed = true;
    int font_width = 0;
    int font_height = 12;
};

class MyTextList : public MyObject {
  public:
    static constexpr int kLineCap = 256;

    MyTextList();

    // The layout is required (a null or empty one fails). Row height is the height of
    // "測試" plus 2; the row count is how many rows fit the layout's height.
    bool Create(int id, const MyRect* layout, const MyPoint* offset);

    // Adds a line in the Windows colour value `color`. A negative index, or one at or past
    // the line count, appends and returns the new line count; a smaller index inserts the
    // line before that index and returns where the line is. A full list drops its oldest
    // line first. The rows are laid out again.
    int AddLine(std::string_view text, std::uint32_t color, int index = -1);
    // Shows the last lines (from the top row when they all fit).
    void ScrollToEnd();
    // Renders every row from the first shown line on; rows with no line show a blank.
    void Layout();

    int GetFirstLine() const { return m_nFirstLine; }
    void SetFirstLine(int first) { m_nFirstLine = first; }
    int LineCount() const { return static_cast<int>(m_Lines.size()); }
    const TextLine& Line(int i) const { return m_Lines[i]; }
    int RowCount() const { return m_nRows; }
    int RowHeight() const { return m_nRowHeight; }
    const MyTextPic& RowPic(int row) const { return *m_Rows[row].pic; }
    const platform::FontSpec& Font() const { return m_Font; }

    bool Draw(const GfxTarget& target) override;

  protected:
    platform::FontSpec m_Font;

  private:
    struct Row {
        std::unique_ptr<MyTextPic> pic;
        // What the row shows now, so an unchanged row is not rendered again.
        bool shown = false;
        std::string text;
        std::uint16_t color = 0;
        std::uint16_t key = 0;
        bool keyed = false;
    };
    void ShowRow(Row& row, std::string_view text, std::uint16_t color, std::uint16_t key,
                 bool keyed);

    int m_nRowHeight = 0;
    int m_nRows = 0;
    std::vector<Row> m_Rows;
    std::deque<TextLine> m_Lines;
    int m_nFirstLine = 0;
    // Empty rows: a blank, keyed on the background so it draws nothing.
    std::uint16_t m_EmptyTextColor = 0;
    std::uint16_t m_EmptyBackColor = 0;
};

// A text list that cuts added text into lines by the layout width.
class MyChatList : public MyTextList {
  public:
    bool Create(int id, const MyRect* layout, const MyPoint* offset);

    // Cuts the text into lines that fit the layout width (each break marked by a blank)
    // and adds them in order, starting at `index`; returns the last AddLine result.
    int AddText(std::string_view text, std::uint32_t color, int index = -1);

    int WrapWidth() const { return m_nWrapWidth; }

  private:
    int m_nWrapWidth = 0;
};
