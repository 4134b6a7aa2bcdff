/*
 * Checks how a text picture renders its text and what it remembers for the next call. SetText
 * stores font, colours, keying and spacing, SetTextStyle replaces all but the spacing, and Refresh
 * changes the text alone. Empty text counts as success but leaves no image, and the rectangle form
 * still stores its rectangle then, so a later Refresh can render into it.
 */
#include "ui/my_text_pic.h"

#include <gtest/gtest.h>

#include "text_test_canvas.h"
#include "ui/my_text_rect_pic.h"

namespace {

// The fixture supplies a fake font with fixed glyph widths, so the expected sizes can be worked
// out by hand.
class TextPics : public texttest::FakeFont {};

TEST_F(TextPics, DefaultsAndRememberedStyle) {
    MyTextPic pic;
    EXPECT_EQ(14, pic.Font().height);
    EXPECT_TRUE(pic.Keyed());
    EXPECT_EQ(0x7FFF, pic.TextColor());
    EXPECT_EQ(0, pic.BackColor());
    EXPECT_EQ(0, pic.Spacing());

    platform::FontSpec font;
    font.height = 12;
    ASSERT_TRUE(pic.SetText("ab", &font, 0x001F, 0x03E0, false, 2));
    EXPECT_EQ(16, pic.Width());  // 6 + 2 + 6 + 2
    ASSERT_NE(nullptr, pic.Image());
    EXPECT_EQ(IMG_DIRECT, pic.Image()->kind);
    // SetTextStyle keeps the spacing; Refresh keeps everything.
    ASSERT_TRUE(pic.SetTextStyle("abc", &font, 0x7C00, 0, true));
    EXPECT_EQ(2, pic.Spacing());
    // Three letters of 6 plus the remembered spacing of 2 each: 3 * 8.
    EXPECT_EQ(24, pic.Width());
    EXPECT_EQ(IMG_DIRECT_KEY, pic.Image()->kind);
    ASSERT_TRUE(pic.Refresh("a"));
    EXPECT_EQ(8, pic.Width());
    EXPECT_EQ(0x7C00, pic.TextColor());
    // The font was copied: changing the caller's does not change the picture's.
    font.height = 30;
    EXPECT_EQ(12, pic.Font().height);
}

TEST_F(TextPics, EmptyTextLeavesNoImageAndSucceeds) {
    MyTextPic pic;
    ASSERT_TRUE(pic.SetText("abc", nullptr, 0x7FFF, 0, true, 0));
    EXPECT_TRUE(pic.Refresh(""));
    EXPECT_EQ(nullptr, pic.Image());
    EXPECT_EQ(0, pic.Width());
    EXPECT_EQ(0, pic.Height());
    EXPECT_TRUE(pic.SetTextRect("", {0, 0, 10, 10}, GFX_DT_WORDBREAK));
    EXPECT_EQ(nullptr, pic.Image());
    ASSERT_TRUE(pic.SetTextRect("ab cd", {0, 0, 20, 30}, GFX_DT_WORDBREAK | GFX_DT_NOCLIP));
    // The rectangle's 20 is rounded up to two whole widths of 12, while the height of 30 is taken
    // as given.
    EXPECT_EQ(24, pic.Width());
    EXPECT_EQ(30, pic.Height());
}

TEST_F(TextPics, RectPictureNeedsARectangleAndRemembersForEmptyText) {
    MyTextRectPic pic;
    EXPECT_EQ(14, pic.Font().height);
    // A rectangle of zero width is refused before there is an image.
    EXPECT_FALSE(pic.SetText("a", {0, 0, 0, 10}, nullptr, 0x7FFF, 0, true, 0));
    EXPECT_EQ(nullptr, pic.Image());
    ASSERT_TRUE(pic.SetText("", {0, 0, 40, 24}, nullptr, 0x7FFF, 0, true, 0));
    EXPECT_EQ(nullptr, pic.Image());
    EXPECT_EQ((GfxTextRect{0, 0, 40, 24}), pic.Rect());
    ASSERT_TRUE(pic.Refresh("abcd efgh"));
    EXPECT_EQ(48, pic.Width());  // 40 rounded up to whole widths of 12
    EXPECT_EQ(24, pic.Height());
    EXPECT_TRUE(pic.Refresh(""));
    EXPECT_EQ(0, pic.Width());
}

}  // namespace
