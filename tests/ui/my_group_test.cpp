/*
 * Builds small trees of rectangle and picture objects under groups and checks where they are
 * placed, what they draw and which object a point hits. A child's drawing position is its group's
 * offset plus its own layout, and a change of offset runs down through nested groups. Hit tests
 * take the same positions and ask the last child first. Groups hold plain pointers to children
 * that live on the test's stack, so destroying either side first must unlink the other. The later
 * tests repeat the placing with numbers at the limits of int and with groups that have lost their
 * parent.
 */
#include "ui/my_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ui_test_pictures.h"

namespace {

using uitest::PicObject;
using uitest::RectObject;

// A rectangle at 10 with size 20 ends at 30, and 30 itself still counts as inside; 31 and 9 are
// the first points outside.
TEST(MyObject, PtInIncludesTheFarEdges) {
    RectObject o(MyRect::At(10, 10, 20, 20));
    struct Case {
        int x, y;
        bool in;
    } cases[] = {{30, 30, true}, {31, 30, false}, {10, 10, true},
                 {9, 10, false}, {10, 31, false}, {20, 9, false}};
    for (const Case& c : cases) EXPECT_EQ(o.PtIn(c.x, c.y), c.in) << c.x << "," << c.y;
}

TEST(MyObject, HandingOverTheOwnedPictureAgainKeepsOwningIt) {
    // Leak-checked: the picture must still be deleted with the object.
    struct Holder : PicObject {
        using PicObject::PicObject;
        // Lets the test replace the picture after construction by forwarding to ResetPic.
        void Hand(MyPic* pic, bool owns) { ResetPic(pic, owns); }
    };
    // release() gives up the unique_ptr's claim, so the holder, told that it owns the picture, is
    // the one that deletes it.
    MyPic* pic = uitest::SolidPic(4, 4, 1).release();
    Holder o(pic, true, MyRect::At(0, 0, 4, 4));
    // The same pointer comes back with owns = false. Taking the flag at its word would leave the
    // picture with no owner, so the earlier ownership has to win.
    o.Hand(pic, false);
    EXPECT_TRUE(o.OwnsPic());
}

// A value out of range is ignored, not clamped: -1 leaves 255 standing, where clamping would have
// given 0.
TEST(MyObject, SetAlphaKeepsValuesIn0To255) {
    RectObject o({});
    EXPECT_EQ(o.GetAlpha(), 255);
    o.SetAlpha(300);
    EXPECT_EQ(o.GetAlpha(), 255);
    o.SetAlpha(-1);
    EXPECT_EQ(o.GetAlpha(), 255);
    o.SetAlpha(0);
    EXPECT_EQ(o.GetAlpha(), 0);
}

TEST(MyObject, InvisibleByAlphaButStillHit) {
    auto pic = uitest::SolidPic(4, 4, 1);
    // The picture is borrowed here (false), so it stays with the unique_ptr, which is declared
    // first and therefore outlives the object.
    PicObject o(pic.get(), false, MyRect::At(0, 0, 4, 4));
    o.SetAlpha(0);
    uitest::GuardedTarget target(4, 4);
    o.Draw(target.Target());
    // Alpha 0 leaves the target pixel untouched, yet the group below still finds the object: hit
    // testing looks at the picture's mask, not at the alpha.
    EXPECT_EQ(target.At(1, 1), 0);
    MyGroup group;
    group.AddChild(&o, 1);
    EXPECT_EQ(group.HitTest(1, 1), &o);
}

TEST(MyObject, OwnedPictureIsDeletedWithTheObject) {
    // AddressSanitizer reports a leak when the owned picture is not deleted.
    PicObject o(uitest::SolidPic(2, 2, 1).release(), true, MyRect::At(0, 0, 2, 2));
    EXPECT_TRUE(o.OwnsPic());
}

TEST(MyObject, StripPartMapsScreenToPicturePoints) {
    // Only the picture pixel (42, 5) is opaque.
    auto pic = uitest::PicFrom(uitest::SpotsBmp(64, 32, {{42, 5}}, 1));
    ASSERT_TRUE(pic);
    PicObject o(pic.get(), false, MyRect::At(100, 100, 32, 32));
    // The object shows the right half of the 64 wide picture. Screen (110, 105) is (10, 5) inside
    // the object, and the source start of 32 makes it picture pixel (42, 5), the opaque one; 111
    // lands on 43, which is transparent.
    o.SetSource(MyRect::At(32, 0, 32, 32));
    EXPECT_EQ(o.HitTest(110, 105), &o);
    EXPECT_EQ(o.HitTest(111, 105), nullptr);
    // Disabling wins over the mask: the same opaque pixel no longer answers.
    o.SetEnabled(false);
    EXPECT_EQ(o.HitTest(110, 105), nullptr);
}

TEST(MyGroup, ChildrenFollowTheGroupOffset) {
    RectObject child(MyRect::At(10, 5, 20, 20));
    MyGroup group;
    group.SetOffset(100, 50);
    group.AddChild(&child, 7);
    // Offset plus layout: 100 + 10 and 50 + 5.
    EXPECT_EQ(child.DrawX(), 110);
    EXPECT_EQ(child.DrawY(), 55);
    EXPECT_TRUE(child.IsAnchored());
    EXPECT_EQ(child.Parent(), &group);
    group.SetOffset(200, 50);
    EXPECT_EQ(child.DrawX(), 210);
    group.MoveTo(0, 0, 300, 200);  // the layout, not the offset: children stay
    EXPECT_EQ(child.DrawX(), 210);
    EXPECT_TRUE(group.PtIn(200, 50));
    // The group's own rectangle starts at its offset (200, 50) and takes its size from the layout,
    // so it reaches 200 + 300 = 500 and 50 + 200 = 250, both included.
    EXPECT_TRUE(group.PtIn(500, 250));
    EXPECT_FALSE(group.PtIn(501, 250));
}

// Hit testing walks the children from the last back. A and B are hit by their
// rectangles; C (drawn last) by its picture, opaque only at its own (0, 0).
struct HitCase {
    const char* what;
    // Runs after the three children have joined the group, so it also shows that a later change of
    // state is respected without adding the child again.
    std::function<void(RectObject&, RectObject&, PicObject&)> setup;
    int x, y;
    char expected;  // '-' none
};

TEST(MyGroup, HitTestFromTheLastChildBack) {
    auto pic = uitest::PicFrom(uitest::SpotsBmp(50, 50, {{0, 0}}, 1), 1, 1);
    ASSERT_TRUE(pic);
    const auto none = [](RectObject&, RectObject&, PicObject&) {};
    // A covers 0 to 50, B and C both 20 to 70. Point (30, 30) is C's picture pixel (10, 10), which
    // is transparent, so B answers, and A once B is disabled or hidden. At (70, 70) C would need
    // picture pixel (50, 50), which lies outside its 50 wide picture, so B's far edge gets the
    // hit.
    const HitCase cases[] = {
        {"the last child's opaque pixel", none, 20, 20, 'C'},
        {"transparent pixel falls through", none, 30, 30, 'B'},
        {"a disabled child is skipped",
         [](RectObject&, RectObject& b, PicObject&) { b.SetEnabled(false); }, 30, 30, 'A'},
        {"a hidden child is skipped", [](RectObject&, RectObject& b, PicObject&) { b.DeActive(); },
         30, 30, 'A'},
        {"a hidden child is not hit", [](RectObject&, RectObject&, PicObject& c) { c.DeActive(); },
         20, 20, 'B'},
        {"rectangle hit ignores the picture",
         [](RectObject&, RectObject&, PicObject& c) { c.SetMaskHit(false); }, 30, 30, 'C'},
        {"far edge included", none, 70, 70, 'B'},
        {"only the first child", none, 5, 5, 'A'},
        {"nothing there", none, 200, 200, '-'},
    };
    for (const HitCase& c : cases) {
        // The objects are built anew for each case, so a disabled or hidden child does not carry
        // over into the next one.
        RectObject a(MyRect::At(0, 0, 50, 50));
        RectObject b(MyRect::At(20, 20, 50, 50));
        PicObject cc(pic.get(), false, MyRect::At(20, 20, 50, 50));
        MyGroup group;
        group.AddChild(&a, 1);
        group.AddChild(&b, 2);
        group.AddChild(&cc, 3);
        c.setup(a, b, cc);
        MyObject* hit = group.HitTest(c.x, c.y);
        const char got = hit == &a ? 'A' : hit == &b ? 'B' : hit == &cc ? 'C' : '-';
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(MyGroup, AChildTakesANewIdInItsEntryAndItself) {
    RectObject a(MyRect::At(0, 0, 10, 10));
    RectObject b(MyRect::At(0, 0, 10, 10));
    RectObject stranger({});
    MyGroup group;
    group.AddChild(&a, 7);
    group.AddChild(&b, 7);
    // Both children carry id 7, so the entry has to be found by pointer; a search by id would
    // rename the first child instead.
    ASSERT_TRUE(group.SetChildId(&b, 661));
    EXPECT_EQ(group.ChildId(1), 661);
    EXPECT_EQ(b.GetID(), 661);
    EXPECT_EQ(group.FindChild(661), &b);
    EXPECT_EQ(group.FindChild(7), &a);  // the other child keeps its id
    // An object that is not in the group is refused and its own id stays as it was.
    EXPECT_FALSE(group.SetChildId(&stranger, 5));
    EXPECT_EQ(stranger.GetID(), 0);
}

TEST(MyGroup, NestedGroupIsPlacedDrawnAndHit) {
    auto pic = uitest::SolidPic(4, 4, 1);
    MyGroup outer;
    outer.SetOffset(100, 50);
    MyGroup inner;
    const MyRect inner_rect = MyRect::At(10, 20, 50, 20);
    inner.Init(nullptr, &inner_rect, nullptr);
    PicObject child(pic.get(), false, MyRect::At(5, 5, 4, 4));
    inner.AddChild(&child, 11);
    outer.AddGroup(&inner, 10);
    EXPECT_EQ(outer.ChildKind(0), LAYER_GROUP);
    // The nested group's layout is added to the outer offset: 100 + 10 and 50 + 20. The child then
    // adds its own 5 to each, giving (115, 75).
    EXPECT_EQ(inner.Offset(), (MyPoint{110, 70}));
    EXPECT_EQ(child.DrawX(), 115);
    EXPECT_EQ(child.DrawY(), 75);

    outer.SetOffset(200, 50);
    EXPECT_EQ(child.DrawX(), 215);
    outer.SetOffset(200, 50);  // moving again does not add up
    EXPECT_EQ(child.DrawX(), 215);

    uitest::GuardedTarget target(300, 100);
    outer.Draw(target.Target());
    EXPECT_EQ(child.draws, 1);
    // With the outer offset at 200 the child covers 4 x 4 pixels from (215, 75), so (216, 76) is
    // one of its own.
    EXPECT_EQ(target.At(216, 76), uitest::kWhite);
    EXPECT_TRUE(target.GuardsIntact());

    // The nested group is hit by its rectangle and answers as itself.
    EXPECT_EQ(outer.HitTest(216, 76), &inner);
    EXPECT_EQ(inner.HitTest(216, 76), &child);
    // The nested group's left edge is at 200 + 10 = 210, so 209 is the first column outside.
    EXPECT_EQ(outer.HitTest(209, 76), nullptr);
}

TEST(MyGroup, GroupDestroyedFirstLeavesNoAnchor) {
    RectObject child(MyRect::At(10, 10, 5, 5));
    {
        MyGroup group;
        group.SetOffset(30, 40);
        group.AddChild(&child, 1);
    }
    EXPECT_EQ(child.Anchor(), nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    child.Recalc();  // reads no freed group
    // The child keeps the place the group gave it, 30 + 10 and 40 + 10, even when recalculated
    // without an anchor.
    EXPECT_EQ(child.DrawX(), 40);
    EXPECT_EQ(child.DrawY(), 50);
}

TEST(MyGroup, ChildDestroyedFirstLeavesTheGroup) {
    MyGroup group;
    RectObject keep(MyRect::At(0, 0, 5, 5));
    group.AddChild(&keep, 1);
    {
        RectObject gone(MyRect::At(0, 0, 10, 10));
        group.AddChild(&gone, 2);
        EXPECT_EQ(group.ChildCount(), 2);
    }
    EXPECT_EQ(group.ChildCount(), 1);
    // Point (8, 8) lay inside the destroyed child but is outside the remaining one, which ends at
    // 5. The move and the draw that follow walk the child list and would reach a dead object if
    // its entry had stayed.
    EXPECT_EQ(group.HitTest(8, 8), nullptr);
    group.SetOffset(1, 1);
    uitest::GuardedTarget target(4, 4);
    group.Draw(target.Target());
}

TEST(MyGroup, ChildBelongsToOneGroupOnce) {
    RectObject child(MyRect::At(0, 0, 5, 5));
    MyGroup first, second;
    first.AddChild(&child, 1);
    first.AddChild(&child, 1);
    EXPECT_EQ(first.ChildCount(), 1);
    second.SetOffset(50, 0);
    second.AddChild(&child, 2);
    // Joining a second group takes the child out of the first, so a child has one parent at a time
    // and follows one offset (50 + 0).
    EXPECT_EQ(first.ChildCount(), 0);
    EXPECT_EQ(second.FindChild(2), &child);
    EXPECT_EQ(child.DrawX(), 50);
}

TEST(MyGroup, ChildOrderOperations) {
    struct Case {
        const char* op;  // "before" / "after" / "remove"
        // A to D are the children in that order; X is an object that was never added. A move or
        // removal that names X, or a move of B before itself, leaves the order as it was.
        char object, other;
        const char* expected;
    } cases[] = {
        {"before", 'D', 'A', "DABC"}, {"before", 'A', 'C', "BACD"}, {"after", 'A', 'D', "BCDA"},
        {"after", 'D', 'B', "ABDC"},  {"before", 'B', 'X', "ABCD"}, {"after", 'X', 'B', "ABCD"},
        {"before", 'B', 'B', "ABCD"}, {"remove", 'B', '-', "ACD"},  {"remove", 'X', '-', "ABCD"},
    };
    for (const Case& c : cases) {
        RectObject objects[5] = {RectObject({}), RectObject({}), RectObject({}), RectObject({}),
                                 RectObject({})};
        MyGroup group;
        for (int i = 0; i < 4; ++i) group.AddChild(&objects[i], i);
        auto pick = [&](char n) { return n == 'X' ? &objects[4] : &objects[n - 'A']; };
        if (std::string(c.op) == "before") group.MoveChildBefore(pick(c.object), pick(c.other));
        if (std::string(c.op) == "after") group.MoveChildAfter(pick(c.object), pick(c.other));
        if (std::string(c.op) == "remove") group.RemoveChild(pick(c.object));
        std::string order;
        for (int i = 0; i < group.ChildCount(); ++i) {
            // The letter comes from the child's index in the array, so the objects must stay in
            // one array for the pointer difference to hold.
            order +=
                static_cast<char>('A' + (static_cast<RectObject*>(group.Child(i)) - &objects[0]));
        }
        EXPECT_EQ(order, c.expected) << c.op << " " << c.object << " " << c.other;
        EXPECT_EQ(group.IndexOfChild(&objects[4]), -1);
    }
}

}  // namespace

namespace {

// Positions and sizes come from script files, which may hold any 32-bit number: placing,
// drawing and hit-testing at the limits of int must not overflow (UBSan aborts on it).
TEST(MyGroup, ScriptNumbersAtTheIntLimitsDoNotOverflow) {
    constexpr int kMax = 2147483647;
    // Written as a subtraction because 2147483648 does not fit in an int, so negating it would not
    // give an int constant.
    constexpr int kMin = -2147483647 - 1;
    struct Case {
        int offset_x, layout_x, width;
    } cases[] = {
        {kMax, kMax, kMax},
        {kMin, kMin, kMax},
        {kMax, 10, kMax},
        {kMin, -10, kMin},
        {2000000000, 2000000000, 2000000000},
    };
    auto pic = uitest::SolidPic(4, 4, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset_x);
        MyGroup outer;
        MyGroup inner;
        const MyRect inner_rect = MyRect::At(c.layout_x, c.layout_x, c.width, c.width);
        inner.Init(nullptr, &inner_rect, nullptr);
        PicObject child(pic.get(), false, MyRect::At(c.layout_x, 0, c.width, 4));
        inner.AddChild(&child, 1);
        outer.AddGroup(&inner, 2);
        // The offset is set after both levels are linked, so the extreme sums are formed for the
        // nested group and its child as well, for example kMax + kMax.
        outer.SetOffset(c.offset_x, c.offset_x);
        outer.MoveTo(c.layout_x, c.layout_x, c.width, c.width);
        child.MoveTo(c.layout_x, c.layout_x, c.width, c.width);
        child.SetSrcRect(c.layout_x, 0, c.width, 4);
        child.Recalc();
        // Results are ignored here: the calls matter for their arithmetic, such as the distance
        // from a left edge at kMax to a point at kMin.
        for (int x : {kMin, -1, 0, 1, kMax}) {
            outer.PtIn(x, x);
            outer.HitTest(x, x);
            child.HitTest(x, x);
        }
        uitest::GuardedTarget target(8, 8);
        outer.Draw(target.Target());
        // Huge or negative sizes must still be cut to the 8 x 8 target, with nothing written
        // around it.
        EXPECT_TRUE(target.GuardsIntact());
    }
}

}  // namespace

namespace {

// A nested group that loses its parent group (the parent destroyed first, or the group
// removed from it) stays where it was: its rectangle for hit tests and its children.
TEST(MyGroup, NestedGroupLeftByItsParentKeepsItsPlace) {
    for (bool destroy_parent : {true, false}) {
        SCOPED_TRACE(destroy_parent ? "parent destroyed" : "removed from the parent");
        // Declared outside the inner scope so that it outlives the outer group in both runs.
        MyGroup inner;
        const MyRect inner_rect = MyRect::At(10, 20, 50, 20);
        inner.Init(nullptr, &inner_rect, nullptr);
        RectObject child(MyRect::At(5, 5, 4, 4));
        inner.AddChild(&child, 1);
        {
            MyGroup outer;
            outer.SetOffset(100, 50);
            outer.AddGroup(&inner, 2);
            ASSERT_TRUE(inner.PtIn(110, 70));
            ASSERT_FALSE(inner.PtIn(109, 70));
            if (!destroy_parent) outer.RemoveChild(&inner);
        }
        EXPECT_EQ(inner.Parent(), nullptr);
        EXPECT_TRUE(inner.PtIn(110, 70));
        // The kept rectangle runs from 100 + 10 to 160 and from 50 + 20 to 90, far edges included.
        EXPECT_TRUE(inner.PtIn(160, 90));
        EXPECT_FALSE(inner.PtIn(109, 70));
        EXPECT_FALSE(inner.PtIn(161, 90));
        EXPECT_EQ(inner.DrawX(), 110);
        EXPECT_EQ(child.DrawX(), 115);
        EXPECT_EQ(inner.HitTest(116, 76), &child);
        // Moving it on its own works from where it stands.
        inner.SetOffset(0, 0);
        // Without a parent the offset is the group's position by itself: the layout's (10, 20) is
        // not added, so the child is at 0 + 5 and the rectangle spans 0 to 50 by 0 to 20.
        EXPECT_EQ(child.DrawX(), 5);
        EXPECT_TRUE(inner.PtIn(50, 20));
        EXPECT_FALSE(inner.PtIn(51, 20));
    }
}

}  // namespace
