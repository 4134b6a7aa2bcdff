// Radio groups and select groups: option hits, the frames drawn at each option, locking,
// the selectable limit and the hover mark.
#include <gtest/gtest.h>

#include <climits>

#include "control_test_support.h"
#include "ui/my_radio_group.h"
#include "ui/my_select_group.h"

using namespace ctltest;

namespace {

// Three options 30 pixels apart in a group at offset (5, 5); option frames are 20 x 10, so
// option i covers x 15 + 30i .. 34 + 30i and y 15 .. 24 on the screen.
const MyPoint kPositions[3] = {{10, 10}, {40, 10}, {70, 10}};
enum Point { kOpt0, kOpt1, kOpt2, kRightEdge0, kAway };

void AimRig(Rig& rig) {
    rig.Group()->SetOffset(5, 5);
    rig.points = {{20, 20}, {50, 20}, {80, 20}, {35, 20}, {150, 100}};
    rig.probes = {{20, 20}, {50, 20}, {80, 20}};
}

}  // namespace

TEST(MyRadioGroupTest, EventSequence) {
    constexpr int kId = 110;
    Rig rig;
    AimRig(rig);
    auto pic = MakeStrip(20, 10, 4);
    MyRadioGroup radio;
    ASSERT_TRUE(radio.CreateFromPic(kId, nullptr, pic.get(), nullptr, kPositions, 3, true));
    rig.Group()->AddChild(&radio, kId);
    // Locking is the radio group's way of being switched off.
    rig.disable = [&] { radio.SetLockedSelection(0); };
    rig.enable = [] {};

    EXPECT_EQ(rig.Shown(), (std::vector<int>{1, -1, -1}));
    rig.Run({
        {Act::Move, kOpt1, {1, -1, -1}, {{kId, 4}}},
        {Act::Press, kOpt1, {1, -1, -1}, {{kId, 0}}},
        {Act::Release, kOpt1, {-1, 1, -1}, {{kId, 1}}},
        // x 35 is the right edge of option 0: no option there, so the pointer has left.
        {Act::Move, kRightEdge0, {-1, 1, -1}, {{kId, 5}}},
        {Act::Release, kRightEdge0, {-1, 1, -1}, {}},
        {Act::Move, kOpt2, {-1, 1, -1}, {{kId, 4}}},
        {Act::Press, kOpt2, {-1, 1, -1}, {{kId, 0}}},
        {Act::Release, kOpt2, {-1, -1, 1}, {{kId, 1}}},
        {Act::Move, kAway, {-1, -1, 1}, {{kId, 5}}},
        // Locked: frame 3 at every option, frame 2 at the selection, and no hits.
        {Act::Disable, 0, {2, 3, 3}, {}},
        {Act::Move, kOpt1, {2, 3, 3}, {}},
        {Act::Press, kOpt1, {2, 3, 3}, {}},
        {Act::Release, kOpt1, {2, 3, 3}, {}},
    });
    EXPECT_EQ(radio.GetSelection(), 0);
    EXPECT_TRUE(radio.IsLocked());
}

TEST(MyRadioGroupTest, PlacementFollowsTheGroupAndTheSelection) {
    auto pic = MakeStrip(20, 10, 4);
    MyRadioGroup radio;
    MyPoint offset{100, 50};
    ASSERT_TRUE(radio.CreateFromPic(7, &offset, pic.get(), nullptr, kPositions, 3, true));
    EXPECT_EQ(radio.DrawX(), 110);
    radio.SetSelection(2);
    EXPECT_EQ(radio.DrawX(), 170);
    EXPECT_EQ(radio.DrawY(), 60);
    radio.SetOffset(100, 40);  // the selected option keeps its place in the group
    EXPECT_EQ(radio.DrawX(), 170);
    EXPECT_EQ(radio.DrawY(), 50);
    radio.SetOffset(100, 50);
    for (int bad : {3, -1, 100}) {
        radio.SetSelection(bad);
        EXPECT_EQ(radio.GetSelection(), 2);
    }
    // Right and bottom edges of an option are outside it.
    EXPECT_TRUE(radio.PtIn(100 + 40, 50 + 10));
    EXPECT_EQ(radio.Candidate(), 1);
    EXPECT_EQ(radio.HitTest(140, 60), &radio);
    EXPECT_TRUE(radio.PtIn(100 + 59, 50 + 19));
    EXPECT_FALSE(radio.PtIn(100 + 60, 50 + 10));
    EXPECT_FALSE(radio.PtIn(100 + 40, 50 + 20));
    EXPECT_EQ(radio.HitTest(160, 60), nullptr);

    MyGroup group;
    group.Init(nullptr, nullptr, nullptr);
    group.SetOffset(20, 30);
    group.AddChild(&radio, 7);
    EXPECT_EQ(radio.DrawX(), 20 + 70);
    EXPECT_EQ(radio.Offset(), (MyPoint{20, 30}));
    group.SetOffset(25, 30);
    EXPECT_EQ(radio.DrawX(), 25 + 70);
    EXPECT_TRUE(radio.PtIn(25 + 10, 30 + 10));
    EXPECT_EQ(radio.Candidate(), 0);

    radio.SetLockedSelection(5);  // locks, keeps the selection
    EXPECT_TRUE(radio.IsLocked());
    EXPECT_EQ(radio.GetSelection(), 2);
    EXPECT_FALSE(radio.PtIn(25 + 10, 30 + 10));
    EXPECT_EQ(radio.HitTest(25 + 10, 30 + 10), nullptr);
}

TEST(MyRadioGroupTest, SourceRectangleGivesTheFramesLeftAndWidth) {
    // Two 10-pixel halves: the left half of every frame in its own colour, the right half
    // in frame 5's.
    std::vector<BmpRgb> palette = {kKey,           kFrameColor[0], kFrameColor[1],
                                   kFrameColor[2], kFrameColor[3], kFrameColor[5]};
    std::vector<std::uint8_t> idx(20 * 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 20; ++x) idx[y * 20 + x] = x == 0 ? 0 : (x < 10 ? 1 + y / 10 : 5);
    }
    auto pic = MakePic(20, 40, idx, palette);
    ASSERT_TRUE(pic);
    MyRadioGroup radio;
    const MyRect right_half = MyRect::At(10, 0, 10, 40);
    MyPoint origin{0, 0};
    ASSERT_TRUE(radio.CreateFromPic(1, &origin, pic.get(), &right_half, kPositions, 3, true));
    Canvas canvas(100, 30);
    radio.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(10, 15), FrameColor(5));
    EXPECT_EQ(canvas.At(19, 15), FrameColor(5));
    EXPECT_EQ(canvas.At(20, 15), 0);  // only the source width is drawn
}

TEST(MyRadioGroupTest, IdZeroIsNeverHit) {
    Rig rig;
    AimRig(rig);
    auto pic = MakeStrip(20, 10, 4);
    MyRadioGroup radio;
    ASSERT_TRUE(radio.CreateFromPic(0, nullptr, pic.get(), nullptr, kPositions, 3, true));
    rig.Group()->AddChild(&radio, 0);
    EXPECT_FALSE(radio.IsEnabled());
    rig.router->Move(50, 20);
    rig.router->Press(50, 20);
    rig.router->Release(50, 20);
    EXPECT_TRUE(rig.dialog->Take().empty());
    EXPECT_EQ(radio.GetSelection(), 0);
    EXPECT_EQ(radio.HitTest(50, 20), nullptr);
}

TEST(MyRadioGroupTest, CreationChecks) {
    auto pic = MakeStrip(20, 10, 4);
    auto short_pic = MakeStrip(20, 1, 3);  // 3 rows: frames would be 0 rows high
    MyPic empty;
    MyRadioGroup radio;
    EXPECT_FALSE(radio.CreateFromPic(1, nullptr, pic.get(), nullptr, kPositions, 0, true));
    EXPECT_FALSE(radio.CreateFromPic(1, nullptr, pic.get(), nullptr, nullptr, 3, true));
    EXPECT_FALSE(radio.CreateFromPic(1, nullptr, short_pic.get(), nullptr, kPositions, 3, true));
    EXPECT_FALSE(radio.CreateFromPic(1, nullptr, &empty, nullptr, kPositions, 3, true));
    EXPECT_FALSE(
        radio.Create(1, nullptr, "resource//missing.bmp", nullptr, nullptr, kPositions, 3, true));
    EXPECT_FALSE(radio.CreateFromArchive(1, nullptr, nullptr, "missing.bmp", nullptr, nullptr,
                                         kPositions, 3, true));
    // The positions are copied: the caller's array may go away.
    {
        std::vector<MyPoint> many(40);
        for (int i = 0; i < 40; ++i) many[i] = {i * 20, 0};
        ASSERT_TRUE(radio.CreateFromPic(1, nullptr, pic.get(), nullptr, many.data(), 40, true));
    }
    radio.SetSelection(39);
    EXPECT_EQ(radio.DrawX(), 780);
    EXPECT_EQ(radio.Count(), 40);
}

TEST(MySelectGroupTest, EventSequence) {
    constexpr int kId = 120;
    Rig rig;
    AimRig(rig);
    auto pic = MakeStrip(20, 10, 4);
    MySelectGroup select;
    ASSERT_TRUE(select.CreateFromPic(kId, nullptr, pic.get(), nullptr, kPositions, 3, true));
    rig.Group()->AddChild(&select, kId);
    // A limit of 0 shows and takes no selection: the select group's way of being off.
    rig.disable = [&] { select.SetLimit(0); };
    rig.enable = [&] { select.SetLimit(3); };

    EXPECT_EQ(rig.Shown(), (std::vector<int>{-1, -1, -1}));  // limit 0 at creation
    select.SetLimit(2);
    rig.Run({
        {Act::Move, kOpt1, {2, 13, -1}, {{kId, 4}}},
        {Act::Press, kOpt1, {2, 13, -1}, {{kId, 0}}},
        {Act::Release, kOpt1, {-1, 2, -1}, {{kId, 1}}},  // hover on the selection: not marked
        {Act::Move, kOpt2, {-1, 2, 13}, {{kId, 4}}},
        {Act::Press, kOpt2, {-1, 2, 13}, {{kId, 0}}},
        {Act::Release, kOpt2, {-1, 2, 13}, {{kId, 1}}},  // item 2 is not below the limit
        {Act::Move, kAway, {-1, 2, -1}, {{kId, 5}}},
        {Act::Disable, 0, {-1, -1, -1}, {}},
        {Act::Move, kOpt0, {13, -1, -1}, {{kId, 4}}},  // hover still shows with limit 0
        {Act::Release, kOpt0, {13, -1, -1}, {{kId, 1}}},
        {Act::Enable, 0, {13, 2, -1}, {}},
        // A release without a move before it selects, but the hover mark stays where it was.
        {Act::Release, kOpt2, {13, -1, 2}, {{kId, 1}}},
        {Act::Move, kRightEdge0, {-1, -1, 2}, {{kId, 5}}},
    });
    EXPECT_EQ(select.GetSelection(), 2);
    EXPECT_EQ(select.Hover(), -1);
}

TEST(MySelectGroupTest, HoverFollowsPressAndLeave) {
    auto pic = MakeStrip(20, 10, 4);
    MySelectGroup select;
    const MyRect layout = MyRect::At(0, 0, 100, 30);
    ASSERT_TRUE(select.CreateFromPic(3, nullptr, pic.get(), &layout, kPositions, 3, true));
    EXPECT_EQ(select.Layout(), layout);
    EXPECT_EQ(select.GetLimit(), 0);
    EXPECT_EQ(select.GetSelection(), 0);
    EXPECT_EQ(select.Hover(), -1);
    ASSERT_TRUE(select.PtIn(75, 15));
    select.OnLButtonDown(-1);
    EXPECT_EQ(select.Hover(), 2);
    select.OnMouseLeave();
    EXPECT_EQ(select.Hover(), -1);
    select.SetLimit(3);
    select.OnLButtonUp(-1);
    EXPECT_EQ(select.GetSelection(), 2);
    select.SetSelection(3);  // ignored
    EXPECT_EQ(select.GetSelection(), 2);
}

// Option positions come from layout scripts: sums with the group offset near the limits of
// int saturate instead of overflowing, for placement, hits and drawing alike.
TEST(MyRadioGroupTest, PositionsNearTheIntLimitsSaturate) {
    auto pic = MakeStrip(20, 10, 4);
    const MyPoint far[2] = {{INT_MAX - 5, INT_MAX - 5}, {INT_MIN + 5, INT_MIN + 5}};
    MyPoint offset{100, 100};
    MyRadioGroup radio;
    ASSERT_TRUE(radio.CreateFromPic(1, &offset, pic.get(), nullptr, far, 2, true));
    EXPECT_EQ(radio.DrawX(), INT_MAX);
    EXPECT_EQ(radio.DrawY(), INT_MAX);
    EXPECT_FALSE(radio.PtIn(INT_MAX, INT_MAX));  // option 0 lies past the end of the plane
    EXPECT_TRUE(radio.PtIn(INT_MIN + 110, INT_MIN + 110));
    EXPECT_EQ(radio.Candidate(), 1);
    Canvas canvas(40, 40);
    radio.Draw(canvas.Target());
    radio.SetLockedSelection(1);
    EXPECT_EQ(radio.DrawX(), INT_MIN + 105);
    radio.Draw(canvas.Target());  // every option drawn: all far off the canvas
    EXPECT_EQ(canvas.At(0, 0), 0);
    radio.SetOffset(INT_MIN, INT_MIN);
    EXPECT_EQ(radio.DrawX(), INT_MIN);
}
