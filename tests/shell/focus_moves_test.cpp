/*
 * Checks how the arrow keys and Enter move the keyboard focus between a bar of buttons and the
 * chat box. Two small dialogs are registered with a real InputRouter, the focus is placed on a
 * control, and MoveCombinationFocus or FocusChatBox is called directly, without key events. The
 * result is read from the router's focus and from counters in the buttons, which show that the old
 * control was told of its loss and the new one of its gain.
 */
#include "shell/focus_moves.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/hot_keys.h"
#include "ui/base_dialog.h"
#include "ui/my_object.h"
#include "ui/my_screen.h"

namespace {

using shell::InputRouter;

// A bare control that can take the focus and counts its focus callbacks. The counts run for the
// whole test, so a button left twice shows 2.
class Button : public MyObject {
  public:
    Button(int id, int x) {
        const MyRect r = MyRect::At(x, 0, 10, 10);
        Init(&r, nullptr);
        SetID(id);
        SetTabStop(true);
    }
    void SetEnabled(bool on) { m_bEnabled = on; }
    void OnSetFocus() override { ++focused; }
    void OnKillFocus() override { ++unfocused; }
    int focused = 0;
    int unfocused = 0;
};

class Dialog : public BaseDialog {
  public:
    // Each button is placed by the number already made, so the first is at x 0, the second at 10,
    // and none overlap. The group gets plain pointers while the vector owns the buttons.
    Dialog(MyScreen* screen, std::vector<int> ids) : BaseDialog(screen) {
        const MyRect r = MyRect::At(0, 0, 800, 20);
        CreateGroup(&r);
        for (int id : ids) {
            buttons.push_back(std::make_unique<Button>(id, 10 * static_cast<int>(buttons.size())));
            m_pGroup->AddChild(buttons.back().get(), id);
        }
        CompleteCreate();
    }
    // Gives null for an id the dialog was not built with; the tests use the result unchecked.
    Button* Get(int id) {
        for (auto& b : buttons)
            if (b->GetID() == id) return b.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<Button>> buttons;
};

// Member order matters: the router is destroyed first, then the dialogs it was given by plain
// pointer, and last the screen they were built on.
struct FocusRig {
    FocusRig() {
        screen.Create(800, 600);
        // The bar's first focus control is the single button.
        bar = std::make_unique<Dialog>(
            &screen, std::vector<int>{408, 407, 406, 405, 404, 403, 402, 401, 409, 410});
        chat = std::make_unique<Dialog>(&screen, std::vector<int>{shell::kChatEditId});
        router.AddDlg(bar.get(), 8);
        router.AddDlg(chat.get(), 10);
    }
    MyScreen screen;
    std::unique_ptr<Dialog> bar;
    std::unique_ptr<Dialog> chat;
    InputRouter router;
};

TEST(FocusMovesTest, ArrowsWalkTheCombinationButtonsSkippingUnusableOnes) {
    FocusRig rig;
    // One button is disabled and another hidden, since the walk has to skip both kinds.
    rig.bar->Get(407)->SetEnabled(false);
    rig.bar->Get(401)->DeActive();
    // Left goes down the ids, from 401 round to 408; Right up, from 408 round to 401.
    rig.router.SetFocusControl(rig.bar.get(), rig.bar->Get(403));
    shell::MoveCombinationFocus(rig.router, rig.bar.get(), -1);
    EXPECT_EQ(rig.router.FocusId(), 402);
    shell::MoveCombinationFocus(rig.router, rig.bar.get(), -1);  // 401 hidden: wraps to 408
    EXPECT_EQ(rig.router.FocusId(), 408);
    shell::MoveCombinationFocus(rig.router, rig.bar.get(), +1);  // 401 hidden: 402
    EXPECT_EQ(rig.router.FocusId(), 402);
    // Puts the focus back on 408 by hand, so the next move leaves it a second time.
    rig.router.SetFocusControl(rig.bar.get(), rig.bar->Get(408));
    shell::MoveCombinationFocus(rig.router, rig.bar.get(), -1);  // 407 disabled: 406
    EXPECT_EQ(rig.router.FocusId(), 406);
    EXPECT_EQ(rig.bar->Get(408)->unfocused, 2);  // left by both moves away from it
    EXPECT_EQ(rig.bar->Get(406)->focused, 1);
    // On another control of the bar (the pass button): nothing.
    rig.router.SetFocusControl(rig.bar.get(), rig.bar->Get(409));
    shell::MoveCombinationFocus(rig.router, rig.bar.get(), +1);
    EXPECT_EQ(rig.router.FocusId(), 409);
}

TEST(FocusMovesTest, ArrowsFromOutsideTheBar) {
    {
        SCOPED_TRACE("from another dialog: the bar's first focus control, either way");
        FocusRig rig;
        // Focusing the dialog without naming a control puts the focus on its edit, which then
        // counts the loss when the bar takes over.
        rig.router.SetFocusDlg(rig.chat.get());
        shell::MoveCombinationFocus(rig.router, rig.bar.get(), +1);
        EXPECT_EQ(rig.router.FocusId(), 408);
        EXPECT_EQ(rig.chat->Get(shell::kChatEditId)->unfocused, 1);
    }
    {
        SCOPED_TRACE("no focus dialog: Left enters the bar, Right leaves the focus alone");
        FocusRig rig;
        // Right goes first, while there is still no focus dialog; after Left has entered the bar
        // this case could no longer be seen.
        shell::MoveCombinationFocus(rig.router, rig.bar.get(), +1);
        EXPECT_EQ(rig.router.Focus().dialog, nullptr);
        shell::MoveCombinationFocus(rig.router, rig.bar.get(), -1);
        EXPECT_EQ(rig.router.FocusId(), 408);
        // With no bar the call must leave the focus where the last move put it.
        shell::MoveCombinationFocus(rig.router, nullptr, -1);
        EXPECT_EQ(rig.router.FocusId(), 408);
    }
}

// The chat box takes the focus even from a bar button outside the arrows' ring, with one loss and
// one gain counted.
TEST(FocusMovesTest, EnterMovesTheFocusIntoTheChatBox) {
    FocusRig rig;
    rig.router.SetFocusControl(rig.bar.get(), rig.bar->Get(410));
    shell::FocusChatBox(rig.router, rig.chat.get());
    EXPECT_EQ(rig.router.FocusId(), shell::kChatEditId);
    EXPECT_EQ(rig.router.Focus().dialog, rig.chat.get());
    EXPECT_EQ(rig.bar->Get(410)->unfocused, 1);
    EXPECT_EQ(rig.chat->Get(shell::kChatEditId)->focused, 1);
    // No chat panel: nothing.
    shell::FocusChatBox(rig.router, nullptr);
    EXPECT_EQ(rig.router.FocusId(), shell::kChatEditId);
}

}  // namespace
