#include "ui/text_wrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/font_fixed_rasterizer.h"

namespace {

// Narrow characters 6 wide, two-byte characters 12 wide.
platform::FixedTextRasterizer g_fake(6, 12, 12);
const platform::FontSpec g_font;

TEST(Big5Walk, LeadBytesTakeTheirTrailUnlessTheTextEnds) {
    struct Case {
        std::string text;
        size_t last;
    } cases[] = {{"", 0}, {"a", 0}, {"a中", 1}, {"中\xB3", 2}, {"\xB3", 0}, {"許", 0}, {"ab", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.last, Big5LastCharStart(c.text));
    }
    EXPECT_EQ(2u, Big5CharLength("許", 0));  // trail byte 0x5C belongs to the character
    EXPECT_EQ(1u, Big5CharLength("a\xB3", 1));
}

// A text that ends in a lead byte, held in a heap block of exactly its size, so that a
// read past its end is caught by the address checker.
class ExactText {
  public:
    explicit ExactText(std::string_view text)
        : size_(text.size()), bytes_(std::make_unique<char[]>(text.size())) {
        std::copy(text.begin(), text.end(), bytes_.get());
    }
    std::string_view View() const { return {bytes_.get(), size_}; }

  private:
    size_t size_;
    std::unique_ptr<char[]> bytes_;
};

TEST(Big5Walk, ATextEndingInALeadByteIsNeverReadPastItsEnd) {
    const ExactText text("abcd中ef\xB3");
    EXPECT_EQ(8u, Big5LastCharStart(text.View()));
    EXPECT_EQ(1u, Big5CharLength(text.View(), 8));
    for (int width : {4, 30, 1000}) {
        SCOPED_TRACE(width);
        const std::string blanks = InsertWrapBlanks(g_fake, g_font, text.View(), width);
        EXPECT_EQ('\xB3', blanks.back());
        std::string joined;
        for (const std::string& line : CutLines(g_fake, g_font, text.View(), width)) joined += line;
        EXPECT_EQ('\xB3', joined.back());
    }
}

TEST(WrapBlanks, InsertsBlanksBeforeOneByteCharactersOnly) {
    struct Case {
        std::string text;
        int width;
        std::string out;
    } cases[] = {
        {"abcdefgh", 30, "abcd efgh"},  // "abcd" is 24 wide: 24 + 8 reaches 30
        {"abc", 100, "abc"},
        {"中文中文a", 30, "中文中文 a"},  // two-byte characters are copied as they are
        {"中文中文", 30, "中文中文"},
        {"abcd\xB3", 30, "abcd \xB3"},  // a dangling lead byte counts as one byte
        {"", 30, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.out, InsertWrapBlanks(g_fake, g_font, c.text, c.width));
    }
}

TEST(WrapBlanks, LongTextsAreKeptWhole) {
    const std::string text(600, 'a');
    std::string out = InsertWrapBlanks(g_fake, g_font, text, 60);
    EXPECT_EQ(600, std::count(out.begin(), out.end(), 'a'));
    EXPECT_GT(std::count(out.begin(), out.end(), ' '), 50);
}

TEST(LineCut, CutsByMeasuredWidthWithRoomForTheNextCharacter) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        int width;
        Lines lines;
    } cases[] = {
        {"abcdefgh", 30, {"abcd ", "efgh"}},  // 30 < 24 + 8 before "e"
        {"中文中文", 30, {"中文 ", "中文"}},  // 30 < 24 + 16 before the third
        {"ab中", 30, {"ab中"}},               // 30 < 12 + 16 is false
        {"abc中", 30, {"abc ", "中"}},        // 30 < 18 + 16
        {"", 30, {""}},                       // the last line is always added
        {"abc", 4, {"a ", "b ", "c"}},        // narrower than a character: no empty line
        {"abcd\xB3", 30, {"abcd ", "\xB3"}},  // dangling lead: one byte, not read past
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.lines, CutLines(g_fake, g_font, c.text, c.width));
    }
}

TEST(LineCut, AWholeReceivedChatLineIsCutWithoutLoss) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += i % 3 ? "字" : "x";  // 666 bytes
    ASSERT_GT(text.size(), 512u);
    std::string joined;
    for (const std::string& line : CutLines(g_fake, g_font, text, 100)) {
        const std::string bare = line.back() == ' ' ? line.substr(0, line.size() - 1) : line;
        EXPECT_LE(g_fake.Measure(g_font, bare, 0).width, 100);
        joined += bare;
    }
    EXPECT_EQ(text, joined);
}

}  // namespace
