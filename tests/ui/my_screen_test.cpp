/*
 * Checks the list of layers a screen holds and the picture it builds from them. The list tests add
 * rectangle objects, move or remove them, and compare the order as a string of letters made by
 * Order. The rendering tests share a fixture with an 8 x 6 screen and a directory for bitmaps:
 * they set a background or add layers, call Render, then read single pixels from the screen's
 * buffer. Layers are passed by pointer, so the objects are locals that live through the calls that
 * use them.
 */
#include "ui/my_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/my_group.h"
#include "ui_test_dir.h"
#include "ui_test_pictures.h"

namespace {

using uitest::PicObject;
using uitest::RectObject;

// Letters come from the position in names, not from the layers: layers b, a with names {a, b} give
// "BA". A layer missing from names adds no letter, so a test that cares about strangers must check
// LayerCount too.
std::string Order(const MyScreen& screen, const std::vector<const MyObject*>& names) {
    std::string out;
    for (int i = 0; i < screen.LayerCount(); ++i) {
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (screen.LayerAt(i) == names[n]) out += static_cast<char>('A' + n);
        }
    }
    return out;
}

struct MoveCase {
    char object;  // 'X': an object not in the list
    int position;
    const char* expected;
};

// The position counts in the list as it was before the move. A to 2 lands before C, which stood at
// 2, so ABCD becomes BACD. C to 2 or to 3 (before D, its own neighbour) changes nothing, and 4 or
// 99 puts the object at the end.
TEST(MyScreenLayers, MoveLayerStandsBeforeTheEntryThatHadThePosition) {
    const MoveCase cases[] = {
        {'A', 2, "BACD"}, {'D', 0, "DABC"}, {'B', 4, "ACDB"},  {'C', 2, "ABCD"},
        {'C', 3, "ABCD"}, {'A', 0, "ABCD"}, {'B', 99, "ACDB"}, {'X', 1, "ABCD"},
    };
    for (const MoveCase& c : cases) {
        RectObject a({}), b({}), cc({}), d({}), x({});
        MyScreen screen;
        ASSERT_TRUE(screen.Create(4, 4));
        for (MyObject* o : {&a, &b, &cc, &d}) screen.AddLayer(o, LAYER_OBJECT);
        const MyObject* objects[] = {&a, &b, &cc, &d};
        // 'X' has to be picked out first, since 'X' - 'A' is 23 and would index past the four
        // objects.
        screen.MoveLayer(c.object == 'X' ? &x : objects[c.object - 'A'], c.position);
        EXPECT_EQ(Order(screen, {&a, &b, &cc, &d}), c.expected) << c.object << " to " << c.position;
    }
}

TEST(MyScreenLayers, TopBackRemoveAndIndex) {
    RectObject a({}), b({}), c({}), absent({});
    MyScreen screen;
    ASSERT_TRUE(screen.Create(4, 4));
    screen.AddLayer(&a, LAYER_OBJECT);
    // With a single entry it is top and back at once, so both moves must leave it in the list.
    screen.BringToTop(&a);
    screen.SendToBack(&a);
    EXPECT_EQ(Order(screen, {&a}), "A");
    screen.AddLayer(&b, LAYER_GROUP);
    screen.AddLayer(&c, LAYER_OBJECT);
    screen.SendToBack(&a);
    EXPECT_EQ(Order(screen, {&a, &b, &c}), "ABC");
    screen.BringToTop(&a);
    EXPECT_EQ(Order(screen, {&a, &b, &c}), "BCA");
    screen.SendToBack(&c);
    EXPECT_EQ(Order(screen, {&a, &b, &c}), "CBA");
    // The kind travels with its entry: b was added as a group, was at index 0 in "BCA" and is now
    // back at 1.
    EXPECT_EQ(screen.LayerKindAt(1), LAYER_GROUP);
    // Moving or removing an object that is not listed leaves the list alone, and its index is
    // reported as -1.
    screen.BringToTop(&absent);
    screen.SendToBack(&absent);
    screen.RemoveLayer(&absent);
    EXPECT_EQ(Order(screen, {&a, &b, &c}), "CBA");
    EXPECT_EQ(screen.IndexOfLayer(&absent), -1);
    screen.RemoveLayer(&b);
    EXPECT_EQ(Order(screen, {&a, &b, &c}), "CA");
    // Removing b from the middle closes the gap, so a slides from index 2 to 1.
    EXPECT_EQ(screen.IndexOfLayer(&a), 1);
}

class MyScreenRender : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = uitest::FreshDir("my_screen");
        // A fatal failure here makes gtest skip the test body, so no test draws into a screen
        // without a buffer.
        ASSERT_TRUE(screen.Create(8, 6));
    }
    // The fill is a palette index: the tests get white from 1 and red from 2. The write is checked
    // with EXPECT because gtest's fatal ASSERT macros cannot be used in a function that returns a
    // value.
    std::string WriteBmp(const std::string& name, int w, int h, std::uint8_t fill) {
        const std::string path = dir + "/" + name;
        EXPECT_TRUE(GfxWriteFile(path, uitest::SolidBmp(w, h, fill)));
        return path;
    }
    std::string dir;
    MyScreen screen;
};

TEST_F(MyScreenRender, CreateNeedsAPositiveSize) {
    MyScreen s;
    EXPECT_FALSE(s.Create(0, 6));
    EXPECT_FALSE(s.Create(8, -1));
    EXPECT_TRUE(s.Create(800, 600));
    // The pitch is in bytes: 800 pixels of 2 bytes each.
    EXPECT_EQ(s.Pitch(), 1600);
}

TEST_F(MyScreenRender, BackgroundAloneWithoutLayers) {
    ASSERT_TRUE(screen.SetBackground(WriteBmp("bg.bmp", 8, 6, 2)));
    screen.Render();
    for (int i = 0; i < 8 * 6; ++i) ASSERT_EQ(screen.Pixels()[i], uitest::kRed) << i;
}

TEST_F(MyScreenRender, RenderWithoutBackgroundClearsToBlack) {
    // A non-zero pixel is planted first, otherwise a Render that cleared nothing could pass.
    screen.Pixels()[5] = 0x1234;
    screen.Render();
    EXPECT_EQ(screen.Pixels()[5], 0);
}

TEST_F(MyScreenRender, SmallerOrMissingBackgroundIsRefusedAndTheOldOneKept) {
    ASSERT_TRUE(screen.SetBackground(WriteBmp("bg.bmp", 8, 6, 2)));
    // Each refused bitmap is one pixel short in one direction only, and white, so the red last
    // pixel (index 47) shows that the first background is still in use.
    EXPECT_FALSE(screen.SetBackground(WriteBmp("narrow.bmp", 7, 6, 1)));
    EXPECT_FALSE(screen.SetBackground(WriteBmp("short.bmp", 8, 5, 1)));
    EXPECT_FALSE(screen.SetBackground(dir + "/missing.bmp"));
    screen.Render();
    EXPECT_EQ(screen.Pixels()[8 * 6 - 1], uitest::kRed);
    // A larger one is fine: its top-left part is shown.
    EXPECT_TRUE(screen.SetBackground(WriteBmp("large.bmp", 9, 7, 1)));
    screen.Render();
    EXPECT_EQ(screen.Pixels()[8 * 6 - 1], uitest::kWhite);
}

TEST_F(MyScreenRender, LayersDrawInListOrder) {
    auto blue = uitest::SolidPic(4, 4, 4);
    auto green = uitest::SolidPic(4, 4, 3);
    ASSERT_TRUE(blue && green);
    PicObject under(blue.get(), false, MyRect::At(0, 0, 4, 4));
    PicObject over(green.get(), false, MyRect::At(2, 2, 4, 4));
    screen.AddLayer(&under, LAYER_OBJECT);
    screen.AddLayer(&over, LAYER_OBJECT);
    screen.Render();
    // Blue covers (0, 0) to (3, 3) and green (2, 2) to (5, 5), so (3, 3) lies in both and takes
    // the colour drawn last. Pixel (5, 5) is green's alone and shows that green is still drawn
    // after it goes to the back.
    const int w = screen.Width();
    EXPECT_EQ(screen.Pixels()[1 * w + 1], uitest::kBlue);
    EXPECT_EQ(screen.Pixels()[3 * w + 3], uitest::kGreen);
    screen.SendToBack(&over);
    screen.Render();
    EXPECT_EQ(screen.Pixels()[3 * w + 3], uitest::kBlue);
    EXPECT_EQ(screen.Pixels()[5 * w + 5], uitest::kGreen);
}

TEST_F(MyScreenRender, HiddenGroupIsSkippedWithItsChildren) {
    auto pic = uitest::SolidPic(2, 2, 1);
    PicObject a(pic.get(), false, MyRect::At(0, 0, 2, 2));
    PicObject b(pic.get(), false, MyRect::At(2, 0, 2, 2));
    PicObject loose(pic.get(), false, MyRect::At(4, 4, 2, 2));
    MyGroup group;
    group.AddChild(&a, 1);
    group.AddChild(&b, 2);
    screen.AddLayer(&group, LAYER_GROUP);
    screen.AddLayer(&loose, LAYER_OBJECT);
    screen.Render();
    // One draw for each object in the first Render. The count must stay at 3 after the second,
    // when the group and the loose object are hidden.
    EXPECT_EQ(a.draws + b.draws + loose.draws, 3);
    group.DeActive();
    loose.DeActive();
    screen.Render();
    EXPECT_EQ(a.draws + b.draws + loose.draws, 3);
    EXPECT_EQ(screen.Pixels()[0], 0);
}

TEST_F(MyScreenRender, ObjectsHangingOverTheEdgesStayInsideTheBuffer) {
    // Positions come from scripts: an object partly off the buffer must not write outside.
    auto pic = uitest::SolidPic(4, 4, 1);
    PicObject top_left(pic.get(), false, MyRect::At(-2, -2, 4, 4));
    PicObject bottom_right(pic.get(), false, MyRect::At(6, 4, 4, 4));
    PicObject far_away(pic.get(), false, MyRect::At(100, -100, 4, 4));
    MyGroup group;
    group.AddChild(&top_left, 1);
    group.AddChild(&bottom_right, 2);
    group.AddChild(&far_away, 3);

    // The 4 x 4 object at (-2, -2) shows only in columns and rows 0 and 1, and the one at (6, 4)
    // only in columns 6 and 7 of rows 4 and 5. Hence (2, 2) and (5, 5), just beside them, stay 0.
    uitest::GuardedTarget guarded(8, 6);
    group.Draw(guarded.Target());
    EXPECT_TRUE(guarded.GuardsIntact());
    EXPECT_EQ(guarded.At(0, 0), uitest::kWhite);
    EXPECT_EQ(guarded.At(1, 1), uitest::kWhite);
    EXPECT_EQ(guarded.At(2, 2), 0);
    EXPECT_EQ(guarded.At(7, 5), uitest::kWhite);
    EXPECT_EQ(guarded.At(5, 5), 0);

    screen.AddLayer(&group, LAYER_GROUP);
    screen.Render();  // the screen's own buffer: AddressSanitizer watches its edges
    EXPECT_EQ(screen.Pixels()[0], uitest::kWhite);
}

}  // namespace

namespace {

// Each object has at most one entry: a second one would be drawn twice and would stay
// behind when the object's entry is removed, so the screen would draw a deleted object.
TEST(MyScreenLayers, AnObjectHasOneEntry) {
    RectObject a({}), b({});
    MyScreen screen;
    ASSERT_TRUE(screen.Create(4, 4));
    screen.AddLayer(&a, LAYER_GROUP);
    screen.AddLayer(&b, LAYER_OBJECT);
    screen.AddLayer(&a, LAYER_GROUP);  // again: stays where it is
    EXPECT_EQ(Order(screen, {&a, &b}), "AB");
    screen.RemoveLayer(&a);
    // One removal must leave no entry for a, which a second entry would betray here.
    EXPECT_EQ(screen.IndexOfLayer(&a), -1);
    EXPECT_EQ(screen.LayerCount(), 1);

    // Replacing with an object that is listed already drops the replaced entry.
    screen.AddLayer(&a, LAYER_OBJECT);
    EXPECT_TRUE(screen.ReplaceLayer(&b, &a));
    EXPECT_EQ(Order(screen, {&a, &b}), "A");
    // Replacing an object with itself succeeds and must not drop its only entry.
    EXPECT_TRUE(screen.ReplaceLayer(&a, &a));
    EXPECT_EQ(screen.LayerCount(), 1);
}

}  // namespace
