/*
 * Exercises TipList together with a platform::ToolTipCtrl and checks the ids it keeps, the tools
 * it registers and the texts it sends to its box callback. Each test builds its own TipRig, whose
 * callbacks write into `boxes` and read `match`, so a test steers the list through `match` and
 * reads the outcome from `tips` and `boxes`. Controls stand alone with an id and a rectangle,
 * except in the last test, which puts one inside a panel to check screen coordinates.
 */
#include "shell/tip_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tool_tip.h"
#include "ui/base_dialog.h"
#include "ui/my_object.h"
#include "ui/my_screen.h"

namespace {

using platform::TipRect;
using shell::TipList;

class Control : public MyObject {
  public:
    Control(int id, const MyRect& rect) {
        Init(&rect, nullptr);
        SetID(id);
    }
};

class Panel : public BaseDialog {
  public:
    Panel(MyScreen* screen, const MyRect& rect) : BaseDialog(screen) {
        CreateGroup(&rect);
        CompleteCreate();
    }
};

// `list` is declared last because members are built in order: `tips`, `boxes` and `match` exist
// before the list that refers to them, and outlive it.
struct TipRig {
    TipRig()
        : list(
              tips, [this](const char* t) { boxes.push_back(t); }, [this] { return match; }) {}
    platform::ToolTipCtrl tips;
    std::vector<std::string> boxes;
    bool match = false;
    TipList list;
};

TEST(TipListTest, AddingTwiceReplacesTheToolAndKeepsTheIdOnce) {
    TipRig rig;
    Control label(701, MyRect::At(10, 20, 30, 10));
    rig.list.AddTip(&label, "one");
    label.MoveTo(50, 60, 30, 10);
    rig.list.AddTip(&label, "two");
    EXPECT_EQ(rig.list.Ids(), std::vector<int>{701});
    EXPECT_EQ(rig.tips.ToolCount(), 1);
    ASSERT_NE(rig.tips.TipText(701), nullptr);
    EXPECT_EQ(*rig.tips.TipText(701), "two");
    // The tool covers where the control is now, not where it was.
    auto shown_at = [&](int x, int y) {
        // The move is observed at time 0 and the tip asked for at 300, late enough for it to show.
        // (55, 65) lies in the new 30 x 10 place at (50, 60); (15, 25) lies only in the old one.
        rig.tips.Observe(platform::InputEvent::Mouse(platform::InputKind::MouseMove, x, y), 0);
        return rig.tips.Current(300).has_value();
    };
    EXPECT_TRUE(shown_at(55, 65));
    EXPECT_FALSE(shown_at(15, 25));
    EXPECT_TRUE(rig.boxes.empty());

    rig.list.ChangeTip(&label, "three");
    EXPECT_EQ(*rig.tips.TipText(701), "three");
    rig.list.DeleteTip(&label);
    EXPECT_TRUE(rig.list.Ids().empty());
    EXPECT_FALSE(rig.tips.HasTool(701));
    rig.list.ChangeTip(&label, "four");  // no tip any more: nothing
    EXPECT_FALSE(rig.tips.HasTool(701));
}

TEST(TipListTest, AnIdOfZeroOrLessOnlyShowsItsBox) {
    TipRig rig;
    Control zero(0, MyRect::At(0, 0, 5, 5));
    Control negative(-1, MyRect::At(0, 0, 5, 5));
    rig.list.AddTip(&zero, "x");
    rig.list.DeleteTip(&negative);
    rig.list.ChangeTip(&zero, "y");
    rig.list.AddTip(nullptr, "z");
    // Four calls give three boxes: the null control is passed over silently, unlike the ids 0 and
    // -1.
    EXPECT_EQ(rig.boxes,
              (std::vector<std::string>{shell::kTextAddTipBadId, shell::kTextDeleteTipBadId,
                                        shell::kTextChangeTipBadId}));
    EXPECT_TRUE(rig.list.Ids().empty());
    EXPECT_EQ(rig.tips.ToolCount(), 0);
}

TEST(TipListTest, HiddenControlsGetNoTipAndAMatchTableSwitchesTipsOff) {
    TipRig rig;
    Control hidden(5, MyRect::At(0, 0, 5, 5));
    hidden.DeActive();
    rig.list.AddTip(&hidden, "x");
    EXPECT_EQ(rig.tips.ToolCount(), 0);

    Control shown(6, MyRect::At(0, 0, 5, 5));
    rig.match = true;
    rig.list.AddTip(&shown, "x");
    EXPECT_FALSE(rig.tips.IsActive());
    rig.match = false;
    // `match` is just a value the callback returns, so the control is added again to make the list
    // act on the change.
    rig.list.AddTip(&shown, "x");
    EXPECT_TRUE(rig.tips.IsActive());
}

TEST(TipListTest, TheToolCoversTheControlWhereItIsDrawn) {
    MyScreen screen;
    screen.Create(200, 100);
    Panel panel(&screen, MyRect::At(0, 0, 200, 100));
    panel.Group()->SetOffset(100, 40);
    Control child(7, MyRect::At(10, 5, 20, 8));
    panel.Group()->AddChild(&child, 7);
    // Group offset (100, 40) plus the child's (10, 5) gives (110, 45); adding 20 x 8 gives (130,
    // 53), as TipRect holds edges, not a size.
    EXPECT_EQ(shell::ControlScreenRect(child), (TipRect{110, 45, 130, 53}));
    Control loose(8, MyRect::At(10, 5, 20, 8));
    loose.SetOffset(3, 4);
    // With no parent the control's own offset still counts: 10 + 3 and 5 + 4.
    EXPECT_EQ(shell::ControlScreenRect(loose), (TipRect{13, 9, 33, 17}));
}

}  // namespace
