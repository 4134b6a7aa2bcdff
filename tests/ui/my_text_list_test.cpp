#include "ui/my_text_list.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/gfx_color.h"
#include "text_test_canvas.h"

namespace {

using texttest::Canvas;
using texttest::kPaper;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0x00FFFF;

// Rows are 12 + 2 high: a 100 x 44 layout holds 3 rows.
class TextLists : public texttest::FakeFont {
  protected:
    MyRect layout_ = MyRect::At(0, 0, 100, 44);
};

TEST_F(TextLists, RowsFollowTheProbeHeight) {
    MyTextList list;
    EXPECT_FALSE(list.Create(0, nullptr, nullptr));
    ASSERT_TRUE(list.Create(0, &layout_, nullptr));
    EXPECT_EQ(14, list.RowHeight());
    EXPECT_EQ(3, list.RowCount());
    EXPECT_FALSE(list.IsEnabled());
    EXPECT_FALSE(list.IsMaskHit());
    EXPECT_EQ(12, list.Font().height);
}

TEST_F(TextLists, AddLineIndexTable) {
    struct Step {
        const char* text;
        int index;
        int result;
    } steps[] = {
        {"b", -1, 1},  // append: the new count
        {"d", -7, 2},  // any negative index appends
        {"a", 0, 0},   // insert before 0: its index
        {"c", 2, 2},   // insert before "d"
        {"e", 4, 5},   // at the count: append
        {"f", 99, 6},  // past the count: append
    };
    MyTextList list;
    ASSERT_TRUE(list.Create(0, &layout_, nullptr));
    for (const Step& s : steps) EXPECT_EQ(s.result, list.AddLine(s.text, kWhite, s.index));
    std::string order;
    for (int i = 0; i < list.LineCount(); ++i) order += list.Line(i).text;
    EXPECT_EQ("abcdef", order);
    const TextLine& line = list.Line(0);
    EXPECT_EQ(0x7FFF, line.color);
    EXPECT_EQ(0x03E0, line.key_color);
    EXPECT_TRUE(line.keyed);
}

TEST_F(TextLists, TheCapDropsTheOldestLineOnEveryAdd) {
    MyTextList list;
    ASSERT_TRUE(list.Create(0, &layout_, nullptr));
    for (int i = 0; i < MyTextList::kLineCap; ++i) list.AddLine(std::to_string(i), kWhite);
    EXPECT_EQ(256, list.AddLine("256", kWhite, -1));
    EXPECT_EQ(256, list.LineCount());
    EXPECT_EQ("1", list.Line(0).text);
    EXPECT_EQ("256", list.Line(255).text);
    // An insert on a full list drops the oldest too and lands before the line it was given.
    EXPECT_EQ(9, list.AddLine("new", kWhite, 10));
    EXPECT_EQ(256, list.LineCount());
    EXPECT_EQ("2", list.Line(0).text);
    EXPECT_EQ("new", list.Line(9).text);
    EXPECT_EQ("11", list.Line(10).text);
}

TEST_F(TextLists, ScrollToEndAndLayoutPickTheRows) {
    MyTextList list;
    ASSERT_TRUE(list.Create(0, &layout_, nullptr));
    list.AddLine("a", kWhite);
    list.AddLine("bb", kYellow);
    list.ScrollToEnd();
    EXPECT_EQ(0, list.GetFirstLine());  // fewer lines than rows: from the top row
    EXPECT_EQ(8, list.RowPic(0).Width());
    EXPECT_EQ(12, list.RowPic(1).Width());
    EXPECT_EQ(GfxColorToRGB555(kYellow), list.RowPic(1).TextColor());
    for (int i = 0; i < 3; ++i) list.AddLine(std::string(i + 3, 'x'), kWhite);
    list.ScrollToEnd();
    EXPECT_EQ(2, list.GetFirstLine());
    EXPECT_EQ(20, list.RowPic(0).Width());  // "xxx" is 18, rounded to 20
    list.SetFirstLine(-1);
    list.Layout();
    EXPECT_EQ(8, list.RowPic(0).Width());   // the blank row
    EXPECT_EQ(12, list.RowPic(2).Width());  // "bb"
}

TEST_F(TextLists, EmptyRowsAreKeyedAndDrawNothing) {
    MyTextList list;
    ASSERT_TRUE(list.Create(0, &layout_, nullptr));
    for (int row = 0; row < list.RowCount(); ++row) {
        ASSERT_NE(nullptr, list.RowPic(row).Image());
        EXPECT_EQ(IMG_DIRECT_KEY, list.RowPic(row).Image()->kind);
    }
    Canvas canvas(100, 44);
    list.Draw(canvas.Target());
    EXPECT_TRUE(canvas.Blank());
}

TEST_F(TextLists, DrawingStaysInsideTheLayout) {
    MyTextList list;
    const MyRect layout = MyRect::At(4, 2, 30, 40);  // 2 rows, 12 spare pixels below
    const MyPoint offset{0, 0};
    ASSERT_TRUE(list.Create(0, &layout, &offset));
    list.AddLine(std::string(10, 'x'), kWhite);  // 60 wide
    list.AddLine("y", kWhite);
    Canvas canvas(80, 60);
    list.Draw(canvas.Target());
    EXPECT_TRUE(canvas.Inked(4, 2, 34, 14));
    EXPECT_TRUE(canvas.Inked(4, 16, 34, 28));  // row 1 at 2 + 14
    EXPECT_FALSE(canvas.Inked(34, 0, 80, 60));
    EXPECT_EQ(kPaper, canvas.At(9, 2));  // keyed background
}

TEST_F(TextLists, ChatListCutsTextIntoLinesInOrder) {
    MyChatList chat;
    const MyRect layout = MyRect::At(0, 0, 30, 44);
    ASSERT_TRUE(chat.Create(0, &layout, nullptr));
    EXPECT_EQ(30, chat.WrapWidth());
    EXPECT_EQ(2, chat.AddText("abcdefgh", kWhite));  // "abcd ", "efgh"
    EXPECT_EQ("abcd ", chat.Line(0).text);
    EXPECT_EQ("efgh", chat.Line(1).text);
    // Inserted at the top, the cut lines keep their order.
    EXPECT_EQ(1, chat.AddText("中文中文", kYellow, 0));
    EXPECT_EQ("中文 ", chat.Line(0).text);
    EXPECT_EQ("中文", chat.Line(1).text);
    EXPECT_EQ("abcd ", chat.Line(2).text);
    // A whole received line of more than 512 bytes arrives complete.
    std::string longline;
    for (int i = 0; i < 400; ++i) longline += "字";
    const int before = chat.LineCount();
    chat.AddText(longline, kWhite);
    std::string joined;
    for (int i = before; i < chat.LineCount(); ++i) {
        std::string t = chat.Line(i).text;
        if (!t.empty() && t.back() == ' ') t.pop_back();
        joined += t;
    }
    EXPECT_EQ(longline, joined);
}

}  // namespace
