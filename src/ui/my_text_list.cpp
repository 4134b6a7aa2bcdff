/*
 * Keeps text lines in a deque and shows a window of them through a fixed set of row pictures.
 * AddLine and ScrollToEnd end in Layout, which maps rows to lines from m_nFirstLine on and lets
 * ShowRow render just the rows that changed; Draw then only copies the pictures. SetFirstLine
 * stores the index alone, so Layout has to follow it. The chat list adds a step in front that cuts
 * text to the layout width.
 */
#include "ui/my_text_list.h"

#include <algorithm>

#include "gfx/gfx_color.h"
#include "ui/text_control.h"
#include "ui/text_wrap.h"

namespace {
constexpr std::string_view kRowProbe = "測試";
// One blank instead of an empty string, because MyTextPic keeps no image for empty text.
constexpr std::string_view kEmptyRow = " ";
}  // namespace

MyTextList::MyTextList() : m_Font(MakeControlFont(12, 0, kFontWeightNormal)) {
    m_bEnabled = false;
    m_bMaskHit = false;
}

bool MyTextList::Create(int id, const MyRect* layout, const MyPoint* offset) {
    if (!layout || layout->IsEmpty()) return false;
    m_nID = id;
    Init(layout, offset);
    m_rcSrc = MyRect::At(0, 0, layout->Width(), layout->Height());
    m_nRowHeight = platform::Rasterizer().Measure(m_Font, kRowProbe, 0).height + 2;
    // Only whole rows count: a height of 100 with rows of 14 gives 7 rows and leaves 2 pixels
    // unused.
    m_nRows = layout->Height() / m_nRowHeight;
    m_Rows.clear();
    m_Rows.resize(m_nRows);
    for (Row& row : m_Rows) {
        row.pic = std::make_unique<MyTextPic>();
        ShowRow(row, kEmptyRow, m_EmptyTextColor, m_EmptyBackColor, true);
    }
    Recalc();
    return true;
}

int MyTextList::AddLine(std::string_view text, std::uint32_t color, int index) {
    TextLine line;
    line.text = text;
    line.face = m_Font.face;
    line.color = GfxColorToRGB555(color);
    line.key_color = GfxColorToRGB555(0x00FF00);
    line.keyed = true;
    line.font_width = m_Font.width;
    line.font_height = m_Font.height;

    // Decided on the count before the drop below. With 256 lines and index 5, the oldest line
    // goes, the index becomes 4, and 4 is returned.
    const bool insert = index >= 0 && index < LineCount();
    if (LineCount() >= kLineCap) {
        m_Lines.pop_front();
        if (insert && index > 0) --index;  // the line it goes before moved up too
    }
    int result;
    if (insert) {
        m_Lines.insert(m_Lines.begin() + index, std::move(line));
        result = index;
    } else {
        m_Lines.push_back(std::move(line));
        result = LineCount();
    }
    // m_nFirstLine stays as it is, so a caller that wants to follow new lines calls ScrollToEnd as
    // well.
    Layout();
    return result;
}

void MyTextList::ScrollToEnd() {
    m_nFirstLine = LineCount() > m_nRows ? LineCount() - m_nRows : 0;
    Layout();
}

void MyTextList::ShowRow(Row& row, std::string_view text, std::uint16_t color, std::uint16_t key,
                         bool keyed) {
    // The font is not compared: after a change of m_Font alone, a row keeps its earlier rendering.
    if (row.shown && row.text == text && row.color == color && row.key == key && row.keyed == keyed)
        return;
    row.pic->SetText(text, &m_Font, color, key, keyed, 0);
    row.shown = true;
    row.text = text;
    row.color = color;
    row.key = key;
    row.keyed = keyed;
}

void MyTextList::Layout() {
    for (int i = 0; i < m_nRows; ++i) {
        const long index = static_cast<long>(m_nFirstLine) + i;
        if (index >= 0 && index < LineCount()) {
            const TextLine& line = m_Lines[index];
            ShowRow(m_Rows[i], line.text, line.color, line.key_color, line.keyed);
        } else {
            ShowRow(m_Rows[i], kEmptyRow, m_EmptyTextColor, m_EmptyBackColor, true);
        }
    }
}

bool MyTextList::Draw(const GfxTarget& target) {
    const int width = m_rcLayout.Width();
    const int height = m_rcLayout.Height();
    for (int i = 0; i < m_nRows; ++i) {
        const MyTextPic& pic = *m_Rows[i].pic;
        const int top = i * m_nRowHeight;
        // Each row picture is cut to the layout width and to the height left below its top, so
        // nothing is drawn outside the layout.
        DrawTextImage(pic.Image(), target, m_nDrawX, m_nDrawY + top, 0, 0,
                      std::min(pic.Width(), width), std::min(pic.Height(), height - top), m_nAlpha);
    }
    return true;
}

bool MyChatList::Create(int id, const MyRect* layout, const MyPoint* offset) {
    if (!MyTextList::Create(id, layout, offset)) return false;
    m_nWrapWidth = layout->Width();
    return true;
}

// Text cut into two lines and inserted at 2 in a short list lands at 2 and 3, and 3 is returned.
// If the cut yields no lines, the result is 0.
int MyChatList::AddText(std::string_view text, std::uint32_t color, int index) {
    int result = 0;
    for (const std::string& line : CutLines(platform::Rasterizer(), m_Font, text, m_nWrapWidth)) {
        const bool inserting = index >= 0 && index < LineCount();
        result = MyTextList::AddLine(line, color, index);
        // Inserted lines keep their order: the next goes after this one.
        if (inserting) index = result + 1;
    }
    return result;
}
