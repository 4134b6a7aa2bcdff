/*
 * Builds small dialogs on a real screen and checks them from creation to destruction through
 * rendered pixels, layer indexes and the dialog stack. TestDialog follows the usual creation
 * order: make the group, place it, add the controls, then complete, which makes the group active.
 * The fixture's screen outlives the dialogs declared in the test bodies, so their destructors can
 * still take their groups off its layers. Tables drive the longer checks: one replays show, hide
 * and modal steps, the other walks the tab order over children with chosen flags.
 */
#include "ui/base_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/my_screen.h"
#include "ui/owned_ptr.h"
#include "ui_test_dir.h"
#include "ui_test_pictures.h"

namespace {

using uitest::PicObject;
using uitest::RectObject;

// A dialog as the dialogs build themselves: group created in the constructor, controls
// that own their pictures, completion only when everything went well.
class TestDialog : public BaseDialog {
  public:
    // Control rectangles are relative to the group, so with the dialog at (10, 10) the button
    // starts at screen pixel (12, 12) and the label at (10, 20). Passing complete = false stops
    // just before the last step, which leaves a dialog with a filled but inactive group.
    TestDialog(MyScreen* screen, const MyRect& rect, bool complete = true)
        : BaseDialog(screen),
          button(uitest::SolidPic(4, 4, 1).release(), true, MyRect::At(2, 2, 4, 4)),
          label(uitest::SolidPic(6, 2, 2).release(), true, MyRect::At(0, 10, 6, 2)) {
        // Without a group there is nothing to place or fill; returning here keeps created false,
        // which is how the tests see the failure.
        if (!CreateGroup(&rect)) return;
        // The offset carries the screen position, while the group's own rectangle starts at (0, 0)
        // and holds only the size.
        m_pGroup->SetOffset(rect.left, rect.top);
        m_pGroup->MoveTo(0, 0, rect.Width(), rect.Height());
        m_pGroup->AddChild(&button, 101);
        m_pGroup->AddChild(&label, 102);
        if (complete) created = CompleteCreate();
    }
    // Gives the tests a public way to the plain show, step P in the modal table.
    void ShowInPlace() { ShowPlain(); }

    // As members of the derived class the controls are destroyed before the BaseDialog part, so
    // they go while the group still exists.
    PicObject button;
    PicObject label;
    bool created = false;
};

// Each test gets its own 64 x 48 screen with a solid background, so a pixel that no control covers
// reads as kGreen.
class BaseDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string dir = uitest::FreshDir("base_dialog");
        ASSERT_TRUE(screen.Create(64, 48));
        ASSERT_TRUE(GfxWriteFile(dir + "/bg.bmp", uitest::SolidBmp(64, 48, 3)));
        ASSERT_TRUE(screen.SetBackground(dir + "/bg.bmp"));
    }
    // Row-major lookup without a bounds check: (13, 13) on the 64 wide screen is element 13 * 64 +
    // 13 = 845.
    std::uint16_t Pixel(int x, int y) const { return screen.Pixels()[y * screen.Width() + x]; }

    MyScreen screen;
};

// Pixel (13, 13) lies in the button and (10, 20) in the label. After the dialog is gone the same
// pixel must show the background again, which proves that the second render no longer draws the
// group.
TEST_F(BaseDialogTest, CreatedRenderedDestroyedRenderedAgain) {
    OwnedPtr<TestDialog> dialog;
    dialog.Reset(new TestDialog(&screen, MyRect::At(10, 10, 20, 20)));
    ASSERT_TRUE(dialog->created);
    EXPECT_EQ(screen.IndexOfLayer(dialog->Group()), 0);
    screen.Render();
    EXPECT_EQ(Pixel(13, 13), uitest::kWhite);
    EXPECT_EQ(Pixel(10, 20), uitest::kRed);

    dialog.Reset(nullptr);  // controls first, then the group: the screen forgets the group
    EXPECT_EQ(screen.LayerCount(), 0);
    screen.Render();
    EXPECT_EQ(Pixel(13, 13), uitest::kGreen);
}

// The failed dialog stays alive while the good one is made at the same place, so the last render
// also runs with an inactive group present.
TEST_F(BaseDialogTest, GroupStaysInactiveUntilCreationCompletes) {
    TestDialog failed(&screen, MyRect::At(10, 10, 20, 20), /*complete=*/false);
    EXPECT_TRUE(failed.IsHidden());
    EXPECT_FALSE(failed.Group()->IsVisible());
    screen.Render();
    EXPECT_EQ(failed.button.draws, 0);
    EXPECT_EQ(Pixel(13, 13), uitest::kGreen);

    TestDialog good(&screen, MyRect::At(10, 10, 20, 20));
    EXPECT_FALSE(good.IsHidden());
    screen.Render();
    EXPECT_EQ(good.button.draws, 1);
}

// With no screen there is no group either, and the queries must answer with null or false instead
// of reaching through the missing group.
TEST_F(BaseDialogTest, WithoutAScreenCreationFails) {
    TestDialog orphan(nullptr, MyRect::At(0, 0, 5, 5));
    EXPECT_FALSE(orphan.created);
    EXPECT_EQ(orphan.Group(), nullptr);
    EXPECT_EQ(orphan.ChildAt(1, 1), nullptr);
    EXPECT_FALSE(orphan.HitTest(1, 1));
    EXPECT_EQ(orphan.FirstFocus(), nullptr);
}

// A second Create must put the new group where the old one stood. With one layer below and one
// above, index 1 shows that it was neither appended nor left in the list twice.
TEST_F(BaseDialogTest, CreateReplacesTheGroupInItsLayerPlace) {
    RectObject below({}), above({});
    screen.AddLayer(&below, LAYER_OBJECT);
    TestDialog dialog(&screen, MyRect::At(0, 0, 20, 20));
    screen.AddLayer(&above, LAYER_OBJECT);
    // Kept for comparing addresses only; it must not be followed once Create has replaced the
    // group.
    MyGroup* old = dialog.Group();
    ASSERT_EQ(screen.IndexOfLayer(old), 1);

    const MyRect rect = MyRect::At(0, 0, 30, 30);
    ASSERT_TRUE(dialog.Create(&screen, &rect));
    EXPECT_NE(dialog.Group(), old);
    EXPECT_EQ(screen.LayerCount(), 3);
    EXPECT_EQ(screen.IndexOfLayer(dialog.Group()), 1);
    EXPECT_EQ(screen.LayerKindAt(1), LAYER_GROUP);
    EXPECT_EQ(dialog.Group()->Owner(), &dialog);
    // The old group is gone; its children were let go of.
    EXPECT_EQ(dialog.button.Parent(), nullptr);
    screen.Render();
}

TEST_F(BaseDialogTest, CreateOnAnotherScreenMovesTheLayer) {
    // Declared before the dialog, so it is destroyed after it: by then the dialog's group is a
    // layer of this screen and still has to be taken off.
    MyScreen other;
    ASSERT_TRUE(other.Create(8, 8));
    TestDialog dialog(&screen, MyRect::At(0, 0, 20, 20));
    const MyRect rect = MyRect::At(0, 0, 8, 8);
    ASSERT_TRUE(dialog.Create(&other, &rect));
    EXPECT_EQ(screen.LayerCount(), 0);
    EXPECT_EQ(other.IndexOfLayer(dialog.Group()), 0);
    EXPECT_EQ(dialog.Screen(), &other);
}

// The dialog's destructor has to cope with a group that is no longer among the layers.
TEST_F(BaseDialogTest, DestroyingADialogWhoseGroupLeftTheLayersIsHarmless) {
    auto dialog = std::make_unique<TestDialog>(&screen, MyRect::At(0, 0, 20, 20));
    screen.RemoveLayer(dialog->Group());
    dialog.reset();
    EXPECT_EQ(screen.LayerCount(), 0);
}

// Edges count as inside: 10 + 20 = 30 is still a hit and 31 is not. For ChildAt, (13, 13) becomes
// (3, 3) in the group, inside the button, while (25, 25) becomes (15, 15), which neither control
// covers.
TEST_F(BaseDialogTest, HitTestAndChildAt) {
    TestDialog dialog(&screen, MyRect::At(10, 10, 20, 20));
    EXPECT_TRUE(dialog.HitTest(10, 10));
    EXPECT_TRUE(dialog.HitTest(30, 30));
    EXPECT_FALSE(dialog.HitTest(31, 30));
    EXPECT_EQ(dialog.ChildAt(13, 13), &dialog.button);
    EXPECT_EQ(dialog.ChildAt(25, 25), nullptr);
    dialog.Hide();
    EXPECT_TRUE(dialog.HitTest(13, 13)) << "the router skips hidden dialogs itself";
    dialog.Group()->SetEnabled(false);
    EXPECT_FALSE(dialog.HitTest(13, 13));
}

// Show, hide and modal forms: the flags, the group's place in the layers and the dialog's
// place in the dialog stack after each sequence. Dialogs A, B, C are created in that order.
struct ModalCase {
    // Read from left to right, one letter a step; an empty string checks the state right after
    // creation.
    const char* steps;  // M DoModal, H Hide, S ShowDoMode (base form), P plain show
    bool hidden, modal, group_visible;
    int layer;  // A's index in the layers
    int stack;  // A's index in the dialog stack
};

// A starts at index 0 of both lists. DoModal moves it to the end of both, index 2. Hide moves only
// the layer to the end, ShowDoMode brings the layer back to 0 and clears modal, and the plain show
// moves nothing. So "MS" ends with layer 0 but stack 2, and "HP" with layer 2 and stack 0.
TEST_F(BaseDialogTest, ShowHideAndModalTable) {
    const ModalCase cases[] = {
        {"", false, false, true, 0, 0},   {"M", false, true, true, 2, 2},
        {"MH", true, false, false, 2, 2}, {"MS", false, false, true, 0, 2},
        {"MP", false, true, true, 2, 2},  {"H", true, false, false, 2, 0},
        {"HS", false, false, true, 0, 0}, {"HP", false, false, true, 2, 0},
        {"MHM", false, true, true, 2, 2}, {"S", false, false, true, 0, 0},
    };
    for (const ModalCase& c : cases) {
        MyScreen s;
        ASSERT_TRUE(s.Create(64, 48));
        TestDialog a(&s, MyRect::At(0, 0, 10, 10));
        TestDialog b(&s, MyRect::At(0, 0, 10, 10));
        TestDialog cc(&s, MyRect::At(0, 0, 10, 10));
        DialogStack stack = {{&a, 1}, {&b, 2}, {&cc, 3}};
        for (const char* p = c.steps; *p; ++p) {
            if (*p == 'M') a.DoModal(stack);
            if (*p == 'H') a.Hide();
            if (*p == 'S') a.ShowDoMode();
            if (*p == 'P') a.ShowInPlace();
        }
        // Stays -1 if A has dropped out of the stack, which matches no row.
        int stack_index = -1;
        for (std::size_t i = 0; i < stack.size(); ++i) {
            if (stack[i].dialog == &a) stack_index = static_cast<int>(i);
        }
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(a.IsHidden(), c.hidden);
        EXPECT_EQ(a.IsModal(), c.modal);
        EXPECT_EQ(a.Group()->IsVisible(), c.group_visible);
        EXPECT_EQ(s.IndexOfLayer(a.Group()), c.layer);
        EXPECT_EQ(stack_index, c.stack);
        ASSERT_EQ(stack.size(), 3u);
        // B follows A at index 1 while A is first, and moves up to 0 once A is last.
        EXPECT_EQ(stack[c.stack == 2 ? 0 : 1].dialog, &b) << "the others keep their order";
    }
}

// The stack neither gains an entry for A nor loses B, yet A still becomes modal and its layer goes
// above B's, to index 1 of two.
TEST_F(BaseDialogTest, DoModalOfAnUnregisteredDialogLeavesTheStack) {
    TestDialog a(&screen, MyRect::At(0, 0, 10, 10));
    TestDialog b(&screen, MyRect::At(0, 0, 10, 10));
    DialogStack stack = {{&b, 2}};
    a.DoModal(stack);
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0].dialog, &b);
    EXPECT_TRUE(a.IsModal());
    EXPECT_EQ(screen.IndexOfLayer(a.Group()), 1);
}

// Tab order. Each child is written as its id and flags: v visible, e enabled, t tab stop.
struct FocusCase {
    const char* what;
    std::vector<std::string> children;  // "vet" flags per child; ids are 1, 2, 3, ...
    // An id, not an index, and it may belong to no child, as 99 does.
    int from;                           // NextFocus(from)
    int next;                           // expected id, 0 for none
    int first;                          // FirstFocus, 0 for none
};

// The search starts after the given child, wraps round, and stops before coming back to it. An
// unknown id acts as if the first child were the current one: from 99 with {"vet", "ve", "ve"}
// only children 2 and 3 are tried, so the answer is none although child 1 is usable.
TEST_F(BaseDialogTest, FocusTable) {
    const FocusCase cases[] = {
        {"next tab stop", {"vet", "vet", "vet", "vet"}, 2, 3, 1},
        {"the last wraps to the first", {"vet", "vet", "vet", "vet"}, 4, 1, 1},
        {"unknown id starts at the second child", {"vet", "vet", "vet"}, 99, 2, 1},
        {"unknown id never tries the first child", {"vet", "ve", "ve"}, 99, 0, 1},
        {"a single child gives none", {"vet"}, 1, 0, 1},
        {"the control itself is never returned", {"vet", "et", "vt", "ve"}, 1, 0, 1},
        {"hidden, disabled and plain children are skipped",
         {"vet", "et", "vt", "ve", "vet"},
         1,
         5,
         1},
        {"from a control that cannot take the focus", {"vet", "ve", "vt"}, 3, 1, 1},
        {"no tab stop at all", {"ve", "ve"}, 1, 0, 0},
        {"first focus skips to the first usable", {"ve", "et", "vet", "vet"}, 3, 4, 3},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.what);
        MyScreen s;
        ASSERT_TRUE(s.Create(16, 16));
        TestDialog dialog(&s, MyRect::At(0, 0, 10, 10));
        // The dialog's own controls are taken out so that only the children of the row take part
        // in the search.
        dialog.Group()->RemoveChild(&dialog.button);
        dialog.Group()->RemoveChild(&dialog.label);
        // The group keeps raw pointers, so each child lives on the heap, where growth of this
        // vector does not move it. Declared after the dialog, the vector is destroyed first, again
        // controls before group.
        std::vector<std::unique_ptr<RectObject>> children;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            auto child = std::make_unique<RectObject>(MyRect::At(0, 0, 2, 2));
            const std::string& flags = c.children[i];
            if (flags.find('v') == std::string::npos) child->DeActive();
            child->SetEnabled(flags.find('e') != std::string::npos);
            child->SetTabStop(flags.find('t') != std::string::npos);
            child->SetID(static_cast<int>(i) + 1);
            dialog.Group()->AddChild(child.get(), static_cast<int>(i) + 1);
            children.push_back(std::move(child));
        }
        const MyObject* next = dialog.NextFocus(c.from);
        // Ids start at 1, which leaves 0 free to mean that no child was found.
        EXPECT_EQ(next ? next->GetID() : 0, c.next);
        const MyObject* first = dialog.FirstFocus();
        EXPECT_EQ(first ? first->GetID() : 0, c.first);
    }
}

}  // namespace

namespace {

// A dialog that also registers its group itself, as a dialog's creation may spell it out,
// leaves no entry behind when it is destroyed: the next render draws no deleted group.
class SelfRegisteringDialog : public BaseDialog {
  public:
    explicit SelfRegisteringDialog(MyScreen* screen) : BaseDialog(screen) {
        const MyRect rect = MyRect::At(0, 0, 10, 10);
        if (!CreateGroup(&rect)) return;
        // CompleteCreate registers the group as well; the second registration must not add another
        // entry, so the count stays 1.
        m_pScreen->AddLayer(m_pGroup.Get(), LAYER_GROUP);
        CompleteCreate();
    }
};

TEST_F(BaseDialogTest, GroupRegisteredTwiceLeavesNoEntryBehind) {
    {
        // The inner block ends the dialog's life before the layers are counted and rendered again.
        SelfRegisteringDialog dialog(&screen);
        EXPECT_EQ(screen.LayerCount(), 1);
    }
    EXPECT_EQ(screen.LayerCount(), 0);
    screen.Render();  // AddressSanitizer: no use of the deleted group
}

}  // namespace
