#include "platform/text_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/big5.h"
#include "platform/font_fixed_rasterizer.h"

namespace platform {
namespace {

FontSpec Ming(int height, bool underline = false) {
    FontSpec f;
    f.face = "新細明體";
    f.height = height;
    f.underline = underline;
    return f;
}

int InkCount(const InkBitmap& b) {
    int n = 0;
    for (auto v : b.ink) n += v;
    return n;
}

// Rows that hold ink, as [first, last]; {-1, -1} when none.
std::pair<int, int> InkRows(const InkBitmap& b) {
    int first = -1, last = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.At(x, y)) {
                if (first < 0) first = y;
                last = y;
            }
    return {first, last};
}

InkBitmap Render(TextRasterizer& r, const FontSpec& f, std::string_view text, int spacing = 0) {
    TextSize size = r.Measure(f, text, spacing);
    InkBitmap ink(size.width, size.height);
    r.DrawLine(f, text, spacing, 0, 0, ink);
    return ink;
}

TEST(SystemFont, MeasuredHeightIsTheCellHeight) {
    TextRasterizer& r = Rasterizer();
    for (int h : {12, 14, 16, 20}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(h, r.CellHeight(Ming(h)));
        TextSize size = r.Measure(Ming(h), "測試 Ab", 0);
        EXPECT_EQ(h, size.height);
        EXPECT_GT(size.width, h);  // two full-width characters and three narrow ones
        // The glyphs stay inside their cell.
        InkBitmap ink = Render(r, Ming(h), "測試gj");
        auto [first, last] = InkRows(ink);
        EXPECT_GE(first, 0);
        EXPECT_LT(last, h);
    }
    EXPECT_EQ(16, r.CellHeight(DefaultFont()));
    FontSpec zero = Ming(0);
    EXPECT_EQ(16, r.Measure(zero, "A", 0).height);
}

TEST(SystemFont, SpacingAddsAfterEveryCharacter) {
    TextRasterizer& r = Rasterizer();
    const int plain = r.Measure(Ming(12), "中文ab", 0).width;
    EXPECT_EQ(plain + 4 * 3, r.Measure(Ming(12), "中文ab", 3).width);
    EXPECT_EQ(TextSize{}, r.Measure(Ming(12), "", 3));
}

TEST(SystemFont, Big5TextReachesRealTraditionalChineseGlyphs) {
    TextRasterizer& r = Rasterizer();
    // The text survives the trip through Unicode, trail bytes 0x5C ("許", "功") included.
    const std::string big5 = "許功蓋 繁體中文";
    ASSERT_EQ(big5, Utf8ToBig5(Big5ToUtf8(big5)));
    // Each character has a glyph of its own: a face without them would draw one and the
    // same missing-glyph box for all, or the replacement box a broken byte gets.
    const char* characters[] = {"許", "功", "蓋", "繁", "體", "\x80"};
    std::vector<std::vector<std::uint8_t>> inks;
    for (const char* c : characters) {
        SCOPED_TRACE(c);
        InkBitmap ink = Render(r, Ming(16), c);
        EXPECT_GT(InkCount(ink), 10);
        for (const auto& other : inks) EXPECT_NE(other, ink.ink);
        inks.push_back(ink.ink);
    }
    // A two-byte character is one character: a full-width advance, not two.
    EXPECT_EQ(r.Measure(Ming(16), "許", 0).width, r.Measure(Ming(16), "中", 0).width);
    EXPECT_EQ(2 * r.Measure(Ming(16), "許", 0).width, r.Measure(Ming(16), "許功", 0).width);
}

TEST(SystemFont, BrokenBytesBecomeOneReplacementEachAndNeverFail) {
    TextRasterizer& r = Rasterizer();
    const int replacement = r.Measure(Ming(12), "\x80", 0).width;
    const int a = r.Measure(Ming(12), "A", 0).width;
    EXPECT_GT(replacement, 0);
    EXPECT_EQ(a + replacement, r.Measure(Ming(12), "A\xB3", 0).width);  // dangling lead
    InkBitmap ink = Render(r, Ming(12), "A\xB3");
    EXPECT_GT(InkCount(ink), 0);
}

TEST(SystemFont, ATextEndingInALeadByteIsNeverReadPastItsEnd) {
    // Held in a heap block of exactly its size: a read past the end is caught.
    const std::string_view source = "中文ab\xB3";
    auto bytes = std::make_unique<char[]>(source.size());
    std::copy(source.begin(), source.end(), bytes.get());
    const std::string_view text(bytes.get(), source.size());
    FixedTextRasterizer fake;
    for (TextRasterizer* r : {&Rasterizer(), static_cast<TextRasterizer*>(&fake)}) {
        const TextSize size = r->Measure(Ming(12), text, 0);
        EXPECT_GT(size.width, 0);
        InkBitmap ink(size.width, size.height);
        r->DrawLine(Ming(12, true), text, 0, 0, 0, ink);
        EXPECT_GT(InkCount(ink), 0);
        for (int width : {0, 5, 30}) {
            std::string joined;
            for (const std::string& line : BreakLines(*r, Ming(12), text, 0, width)) joined += line;
            EXPECT_EQ(source, joined);
        }
        std::vector<std::uint16_t> px(64 * 16, 0);
        DrawText16(*r, Ming(12), text, 0, px.data(), 64 * 2, 64, 16, 0, 0, 0x7FFF);
    }
}

TEST(SystemFont, InkIsOneBitAndUnderlineSitsInTheCell) {
    TextRasterizer& r = Rasterizer();
    InkBitmap plain = Render(r, Ming(14), "底線");
    InkBitmap under = Render(r, Ming(14, true), "底線");
    for (auto v : under.ink) ASSERT_LE(v, 1);
    EXPECT_GT(InkCount(under), InkCount(plain));
    // Some row is inked across the whole width.
    bool full_row = false;
    for (int y = 0; y < under.height; ++y) {
        bool all = true;
        for (int x = 0; x < under.width; ++x) all = all && under.At(x, y);
        full_row = full_row || all;
    }
    EXPECT_TRUE(full_row);
}

TEST(SystemFont, BoldAndWidthChangeTheShape) {
    TextRasterizer& r = Rasterizer();
    FontSpec bold = Ming(16);
    bold.weight = 700;
    EXPECT_GT(InkCount(Render(r, bold, "粗體")), InkCount(Render(r, Ming(16), "粗體")));
    FontSpec wide = Ming(16);
    wide.width = 16;  // average width as wide as the cell is high: stretched
    EXPECT_GT(r.Measure(wide, "寬", 0).width, r.Measure(Ming(16), "寬", 0).width);
    EXPECT_EQ(16, r.Measure(wide, "寬", 0).height);
}

TEST(Rasterizer, ScopedFakeReplacesAndRestoresTheSystemOne) {
    TextRasterizer& system = Rasterizer();
    FixedTextRasterizer fake(5, 10, 11);
    {
        ScopedRasterizer scope(&fake);
        EXPECT_EQ(&fake, &Rasterizer());
        EXPECT_EQ((TextSize{5 + 10 + 0 + 5, 11}), Rasterizer().Measure(Ming(12), "a中\x01\xB3", 0));
        FixedTextRasterizer inner;
        {
            ScopedRasterizer nested(&inner);
            EXPECT_EQ(&inner, &Rasterizer());
        }
        EXPECT_EQ(&fake, &Rasterizer());
    }
    EXPECT_EQ(&system, &Rasterizer());
}

TEST(BreakLines, BreaksLikeTheWordBreakingTextCall) {
    FixedTextRasterizer fake(6, 12, 12);  // narrow 6, wide 12
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 100, {}},
        {"abc def", 100, {"abc def"}},
        {"abc def", 30, {"abc", "def"}},          // break at the blank, blank dropped
        {"abc   def", 30, {"abc", "def"}},        // every blank at the break dropped
        {"abcdefgh ij", 30, {"abcdefgh", "ij"}},  // a long word stays whole
        {"中文測試", 30, {"中文", "測試"}},       // between two-byte characters
        {"ab中文", 30, {"ab中", "文"}},           // before and after a two-byte char
        {"a\nb", 100, {"a", "b"}},
        {"a\r\nb\n\nc", 100, {"a", "b", "", "c"}},
        {"abc def", 0, {"abc def"}},  // no width: only line breaks
        {"許\n", 100, {"許"}},        // trail byte 0x5C, final line break
        {"ab\xB3", 12, {"ab\xB3"}},   // dangling lead: one char, kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.lines, BreakLines(fake, FontSpec{}, c.text, 0, c.width));
    }
}

TEST(DrawText16, WritesTheColourOnlyOnInkAndClips) {
    FixedTextRasterizer fake(4, 8, 5);
    std::vector<std::uint16_t> px(10 * 6, 0x1111);
    // "a b" at (-2, 3): ink of "a" is columns 0..2 rows 0..3 of the line.
    DrawText16(fake, FontSpec{}, "a b", 0, px.data(), 10 * 2, 10, 6, -2, 3, 0x7FFF);
    auto at = [&](int x, int y) { return px[y * 10 + x]; };
    EXPECT_EQ(0x7FFF, at(0, 3));                                          // column 2 of "a"
    EXPECT_EQ(0x1111, at(1, 3));                                          // the gap after "a"
    EXPECT_EQ(0x1111, at(3, 3));                                          // the blank has no ink
    EXPECT_EQ(0x7FFF, at(6, 5));                                          // "b" begins at 8 - 2
    EXPECT_EQ(0x1111, at(0, 2));                                          // above the line
    DrawText16(fake, FontSpec{}, "abc", 0, nullptr, 20, 10, 6, 0, 0, 1);  // no buffer: nothing
}

}  // namespace
}  // namespace platform
