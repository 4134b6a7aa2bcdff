/*
 * Renders plain, wrapping and link labels with a fake font and checks their size, clipping,
 * colours and hit area by reading single pixels of a canvas. The font makes a single-byte
 * character 6 pixels wide with a gap in its last column, and the expected numbers rest on that.
 * Creating a label or changing its text, colours or layout prepares its picture anew, and Draw
 * then copies the part that fits the layout. The link label holds a normal and a hover look, and
 * the mouse events choose between them.
 */
#include "ui/my_label.h"

#include <gtest/gtest.h>

#include "gfx/gfx_color.h"
#include "text_test_canvas.h"
#include "ui/my_link_label.h"
#include "ui/my_wrap_label.h"

namespace {

using texttest::Canvas;
using texttest::kPaper;
// Colours hold red in the low byte and blue in the high one; the canvas is read back in 15-bit
// form, where white is 0x7FFF.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint16_t kWhite555 = 0x7FFF;

class Labels : public texttest::FakeFont {};

TEST_F(Labels, LabelDefaultsToItsTextSizeAndIsNeverHit) {
    MyLabel missing;
    EXPECT_FALSE(
        missing.Create(1, nullptr, nullptr, nullptr, nullptr, kWhite, 0, 12, 0, true, true));
    MyLabel label;
    const MyPoint at{10, 5};
    ASSERT_TRUE(label.Create(7, nullptr, &at, nullptr, "abc", kWhite, kGreen, 14, 0, true, true));
    EXPECT_EQ(7, label.GetID());
    // Given a point but no layout, the label sizes itself to the text. The layout starts at (0,
    // 0); the point (10, 5) moves the label on screen, which puts the far corner at (30, 17).
    EXPECT_EQ(MyRect::At(0, 0, 20, 12), label.Layout());  // 18 rounded up to 20
    EXPECT_FALSE(label.IsEnabled());
    EXPECT_TRUE(label.IsMaskHit());
    EXPECT_EQ(14, label.Font().height);
    EXPECT_EQ("新細明體", label.Font().face);
    EXPECT_EQ(&label, label.HitTest(30, 17));  // far edges count
    EXPECT_EQ(nullptr, label.HitTest(31, 17));
}

TEST_F(Labels, TextWiderThanTheLayoutIsCutAtItsRightEdge) {
    MyLabel label;
    const MyRect layout = MyRect::At(2, 1, 20, 12);
    ASSERT_TRUE(
        label.Create(0, &layout, nullptr, nullptr, "abcdef", kWhite, kGreen, 12, 0, true, true));
    // Six letters need 36 pixels, but the layout allows 20. Drawn from x = 2, the text must stop
    // before 22, so just two columns of "d" remain.
    EXPECT_EQ(20, label.SrcW());
    Canvas canvas(40, 16);
    label.Draw(canvas.Target());
    EXPECT_EQ(kWhite555, canvas.At(2, 1));
    EXPECT_TRUE(canvas.Inked(2, 1, 22, 13));
    EXPECT_FALSE(canvas.Inked(22, 0, 40, 16));  // "d" would begin at 20
    EXPECT_EQ(kPaper, canvas.At(7, 1));         // keyed: the gap after "a" is not drawn

    // A move re-cuts the text to the new layout, wider or narrower.
    label.MoveTo(2, 1, 30, 12);
    // Going from 20 up to 30 works only if the cut is made from the whole text and not from the
    // picture already cut.
    EXPECT_EQ(30, label.SrcW());
    label.MoveTo(2, 1, 10, 12);
    EXPECT_EQ(10, label.SrcW());
}

TEST_F(Labels, SetTextSetNumberAndSetColorsRenderAgain) {
    MyLabel label;
    const MyRect layout = MyRect::At(0, 0, 60, 12);
    ASSERT_TRUE(label.Create(0, &layout, nullptr, nullptr, " ", kWhite, 0, 12, 0, false, true));
    label.SetNumber(-25);
    EXPECT_EQ("-25", label.GetText());
    // Three characters take 18 pixels, rounded up to 20.
    EXPECT_EQ(20, label.SrcW());
    label.SetColors(0x0000FF, kGreen);
    Canvas canvas(60, 12);
    label.Draw(canvas.Target());
    EXPECT_EQ(GfxColorToRGB555(0x0000FF), canvas.At(0, 0));
    // Column 5 is the gap of the first character, so it shows the background colour that SetColors
    // has just set.
    EXPECT_EQ(GfxColorToRGB555(kGreen), canvas.At(5, 0));  // not keyed: background drawn
    label.SetText("");
    // Empty text leaves a picture of no width, and drawing it must leave the canvas untouched.
    EXPECT_EQ(0, label.SrcW());
    Canvas empty(60, 12);
    label.Draw(empty.Target());
    EXPECT_TRUE(empty.Blank());
}

TEST_F(Labels, WrapLabelBreaksAtInsertedBlanks) {
    MyWrapLabel bad;
    EXPECT_FALSE(bad.Create(0, nullptr, nullptr, nullptr, "x", kWhite, 0, 12, 0, true, true));
    // Left and right are both 5, so there is no width to wrap into.
    const MyRect empty{5, 5, 5, 20};
    EXPECT_FALSE(bad.Create(0, &empty, nullptr, nullptr, "x", kWhite, 0, 12, 0, true, true));

    MyWrapLabel label;
    const MyRect layout = MyRect::At(0, 0, 30, 36);
    ASSERT_TRUE(
        label.Create(0, &layout, nullptr, nullptr, "abcdefgh", kWhite, kGreen, 12, 9, true, true));
    EXPECT_FALSE(label.IsEnabled());
    EXPECT_EQ(12, label.Font().height);
    EXPECT_EQ(0, label.Font().width);  // the width is kept, not used
    // The break comes after 24 of the 30 pixels: four single-byte characters here, two double-byte
    // ones in the text set below.
    EXPECT_EQ("abcd efgh", label.ShownText());
    Canvas canvas(40, 40);
    label.Draw(canvas.Target());
    EXPECT_TRUE(canvas.Inked(0, 0, 24, 12));   // "abcd"
    EXPECT_TRUE(canvas.Inked(0, 12, 24, 24));  // "efgh"
    EXPECT_FALSE(canvas.Inked(0, 24, 40, 40));

    label.SetTextWrapped("中文中文");
    EXPECT_EQ("中文 中文", label.ShownText());
    label.SetText(std::string(700, 'x'));  // longer than any fixed buffer
    // Counting the letters alone skips the inserted blanks and shows that wrapping lost none of
    // the 700.
    EXPECT_EQ(700, std::count(label.ShownText().begin(), label.ShownText().end(), 'x'));
}

TEST_F(Labels, LinkLabelSwitchesColourAndStaysInsideItsLayout) {
    MyLinkLabel link;
    // 20 wide: the text picture is whole widths of a two-byte character (24).
    const MyRect layout = MyRect::At(0, 0, 20, 12);
    ASSERT_TRUE(link.Create(1102, &layout, nullptr, nullptr, "abcdefgh", kWhite, 0xFF0000, 0, 14, 0,
                            true, true));
    EXPECT_TRUE(link.IsEnabled());
    // With the mask off the whole rectangle reacts, so the gaps between letters belong to the link
    // too.
    EXPECT_FALSE(link.IsMaskHit());
    EXPECT_TRUE(link.Font().underline);
    EXPECT_EQ(24, link.NormalPic().Width());

    Canvas normal(40, 24);
    link.Draw(normal.Target());
    EXPECT_EQ(kWhite555, normal.At(0, 0));
    // The picture is 24 wide and the layout 20, so drawing has to drop the last 4 columns; the
    // hover picture is held to the same edge below.
    EXPECT_FALSE(normal.Inked(20, 0, 40, 24));

    link.OnMouseOver();
    EXPECT_FALSE(link.ShowingNormal());
    Canvas hover(40, 24);
    link.Draw(hover.Target());
    EXPECT_EQ(GfxColorToRGB555(0xFF0000), hover.At(0, 0));
    EXPECT_EQ(0x001F, hover.At(0, 0));  // 0xFF0000 is pure blue
    EXPECT_FALSE(hover.Inked(20, 0, 40, 24));

    link.OnMouseLeave();
    EXPECT_TRUE(link.ShowingNormal());
}

}  // namespace
