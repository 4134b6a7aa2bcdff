#include "ui/my_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "text_test_canvas.h"

namespace {

using texttest::Canvas;
using texttest::kPaper;
constexpr std::uint32_t kWhite = 0xFFFFFF;

class EditBox : public texttest::FakeFont {
  protected:
    void SetUp() override {
        ASSERT_TRUE(edit_.Create(600, &layout_, nullptr, nullptr, nullptr, kWhite, 0, true, true));
        edit_.SetClock([this] { return now_; });
    }
    void Type(std::string_view bytes) {
        for (unsigned char c : bytes) edit_.OnChar(c, 0);
    }
    MyRect layout_ = MyRect::At(0, 0, 60, 16);
    MyEdit edit_;
    std::uint32_t now_ = 1000;
};

TEST_F(EditBox, CreateNeedsALayout) {
    MyEdit edit;
    EXPECT_FALSE(edit.Create(1, nullptr, nullptr, nullptr, "x", kWhite, 0, true, true));
    const MyRect empty{0, 0, 0, 10};
    EXPECT_FALSE(edit.Create(1, &empty, nullptr, nullptr, "x", kWhite, 0, true, true));
    const MyRect box = MyRect::At(0, 0, 50, 16);
    ASSERT_TRUE(edit.Create(1, &box, nullptr, nullptr, "abc", kWhite, 0, true, true));
    EXPECT_EQ("abc", edit.GetText());
    EXPECT_EQ("abc_", edit.ShownText());
    EXPECT_TRUE(edit.IsEnabled());
    EXPECT_TRUE(edit.IsTabStop());
    EXPECT_FALSE(edit.IsMaskHit());
    EXPECT_EQ(16, edit.Font().height);
    EXPECT_EQ(&edit, edit.HitTest(50, 16));
    EXPECT_EQ(nullptr, edit.HitTest(51, 16));
}

TEST_F(EditBox, InputTable) {
    const std::string xu = "許";  // lead 0xB3, trail 0x5C
    const std::string lead = xu.substr(0, 1), trail = xu.substr(1);
    struct Case {
        const char* name;
        std::string start;
        std::string typed;  // bytes handed to OnChar one by one
        int max;
        std::string text;
    } cases[] = {
        {"ascii", "", "ab c", 64, "ab c"},
        {"big5 character", "", "許功", 64, "許功"},  // trail bytes 0x5C are kept
        {"backspace removes both bytes", "a許", "\b", 64, "a"},
        {"backspace on one byte", "許a", "\b", 64, "許"},
        {"backspace on a dangling lead", "a\xB3", "\b", 64, "a"},
        {"backspace on empty", "", "\b\b", 64, ""},
        {"enter and escape", "ab", "\r\x1B", 64, "ab"},
        {"control bytes", "",
         "a\x03\x01\t\x7F"
         "b",
         64, "ab"},
        {"full box", std::string(64, 'x'), "y", 64, std::string(64, 'x')},
        {"one byte left: lead and trail refused", "abc", "許d", 4, "abcd"},
        {"two bytes left: character kept", "ab", "許", 4, "ab許"},
        {"after a refused lead the next one is fine", "abc", "許\b許", 4, "ab許"},
        // A control code never stands in for a trail byte.
        {"control byte between lead and trail", "", lead + "\x03" + trail, 64, "許"},
        {"control byte after a refused lead", "abc", lead + "\t" + trail + "d", 4, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit_.SetMaxLength(c.max);
        edit_.SetText(c.start);
        Type(c.typed);
        EXPECT_EQ(c.text, edit_.GetText());
        EXPECT_EQ(c.text + "_", edit_.ShownText());
    }
    edit_.SetText("");
    edit_.OnChar(0x141, 0);  // not a byte
    EXPECT_EQ("", edit_.GetText());
}

TEST_F(EditBox, ATypedCharacterTailIsKeptEvenWhenItLooksLikeControl) {
    // A lead byte kept makes its trail fit; the trail byte of "功" is 0x5C ("\").
    edit_.SetMaxLength(2);
    Type("功");
    EXPECT_EQ("功", edit_.GetText());
    Type("a");
    EXPECT_EQ("功", edit_.GetText());
}

TEST_F(EditBox, CaretBlinksEvery300MsWhileFocused) {
    Type("ab");
    Canvas canvas(60, 16);
    edit_.Draw(canvas.Target());
    EXPECT_FALSE(edit_.CaretShown());
    EXPECT_FALSE(canvas.Inked(12, 0, 60, 16));  // not focused: no caret

    edit_.OnSetFocus();
    EXPECT_TRUE(edit_.IsFocused());
    EXPECT_TRUE(edit_.CaretShown());
    // Frames every 40 ms: the flip comes at the first frame 300 ms or more after the last.
    std::string pattern;
    for (int frame = 1; frame <= 17; ++frame) {
        now_ += 40;
        Canvas c(60, 16);
        edit_.Draw(c.Target());
        const bool caret = c.Inked(12, 0, 18, 16);  // "_" after "ab"
        EXPECT_EQ(edit_.CaretShown(), caret);
        pattern += caret ? '1' : '0';
    }
    EXPECT_EQ("11111110000000011", pattern);  // flips at 320 ms and 640 ms

    edit_.OnKillFocus();
    Canvas off(60, 16);
    edit_.Draw(off.Target());
    EXPECT_FALSE(off.Inked(12, 0, 60, 16));

    now_ = 0xFFFFFFF0u;  // the tick wraps: still 300 ms of real time
    edit_.OnLButtonDown(0);
    now_ += 300;
    edit_.Draw(canvas.Target());
    EXPECT_FALSE(edit_.CaretShown());
}

TEST_F(EditBox, TheEndOfALongTextStaysInView) {
    Type("abcdefghijkl");  // 72 wide, with caret 78 (80 rounded): the view starts at 20
    edit_.OnSetFocus();
    Canvas on(80, 16);
    edit_.Draw(on.Target());
    EXPECT_TRUE(on.Inked(54, 0, 60, 16));   // the caret at the box's right end
    EXPECT_FALSE(on.Inked(60, 0, 80, 16));  // nothing past the box
    EXPECT_EQ(kPaper, on.At(3, 0));         // "d" at 18 shows from x -2: its gap at 3
    now_ += 300;
    Canvas off(80, 16);
    edit_.Draw(off.Target());  // caret off: same view start, cut to the text picture
    EXPECT_FALSE(edit_.CaretShown());
    EXPECT_TRUE(off.Inked(48, 0, 53, 16));  // "l"
    EXPECT_FALSE(off.Inked(53, 0, 80, 16));
}

TEST_F(EditBox, AnEmptyTextDrawsNothingButTheCaret) {
    Canvas canvas(60, 16);
    edit_.Draw(canvas.Target());
    EXPECT_TRUE(canvas.Blank());
    edit_.OnSetFocus();
    edit_.Draw(canvas.Target());
    EXPECT_TRUE(canvas.Inked(0, 0, 6, 16));
}

}  // namespace
