// Picture buttons, toggle buttons and check boxes: their states and frames under the
// router's pointer events, their enable and disable rules, and creation failures.
#include <gtest/gtest.h>

#include "control_test_support.h"
#include "ui/my_button.h"
#include "ui/my_check_box.h"
#include "ui/my_toggle_button.h"
#include "ui_test_dir.h"

using namespace ctltest;

namespace {

// The id given to each control under test, and so the one expected in the commands that the dialog
// receives.
constexpr int kId = 101;
// Controls sit at (30, 20) in 20 x 10 frames; (35, 25) is an opaque pixel of them, (30, 25)
// their transparent left column, (150, 100) empty dialog space.
constexpr MyRect kLayout = MyRect::At(30, 20, 20, 10);
// The values are indexes into rig.points, so their order must match the list in AimRig.
enum Point { kOver, kEdge, kAway };

// The one probe is the opaque pixel, so each row of a sequence expects a single frame number. It
// stays on the control even when the pointer is elsewhere.
void AimRig(Rig& rig) {
    rig.points = {{35, 25}, {30, 25}, {150, 100}};
    rig.probes = {{35, 25}};
}

}  // namespace

// Frames are 0 normal, 1 over, 2 pressed and 3 disabled. A release goes back to 0 even though the
// pointer is still on the button; the next move over it brings 1. Each row gives the action, its
// point, the frame then shown and the commands the dialog got, so an empty last list means that
// the dialog heard nothing.
TEST(MyButtonTest, EventSequence) {
    Rig rig;
    AimRig(rig);
    // CreateFromPic only borrows the strip. Declared before the button, it is destroyed after it.
    auto pic = MakeStrip(20, 10, 4);
    MyButton button;
    ASSERT_TRUE(button.CreateFromPic(kId, &kLayout, nullptr, pic.get(), 10, true));
    rig.Group()->AddChild(&button, kId);
    // The rig does not know the type of its control, so the Disable and Enable rows reach it
    // through these two hooks.
    rig.disable = [&] { button.Disable(); };
    rig.enable = [&] { button.Enable(); };

    EXPECT_EQ(rig.Shown(), std::vector<int>{0});
    rig.Run({
        {Act::Move, kOver, {1}, {{kId, 4}}},
        {Act::Move, kOver, {1}, {{kId, 4}}},
        {Act::Press, kOver, {2}, {{kId, 0}}},
        {Act::Release, kOver, {0}, {{kId, 1}}},
        {Act::Move, kAway, {0}, {{kId, 5}}},
        {Act::Move, kOver, {1}, {{kId, 4}}},
        // Disabled under the pointer: the router sends a disabled control no leave, and the
        // button keeps its disabled frame through every pointer event.
        {Act::Disable, 0, {3}, {}},
        {Act::Move, kAway, {3}, {}},
        {Act::Move, kOver, {3}, {}},
        {Act::Press, kOver, {3}, {}},
        {Act::Release, kOver, {3}, {}},
        {Act::Enable, 0, {0}, {}},
        {Act::Move, kOver, {1}, {{kId, 4}}},
        // The transparent column of frame 0 is no hit: the pointer has left.
        {Act::Move, kEdge, {0}, {{kId, 5}}},
        {Act::Press, kEdge, {0}, {}},
    });
}

// Calls the handlers directly, without the router in between, so the button itself has to refuse
// them while disabled.
TEST(MyButtonTest, DisabledButtonIgnoresDirectEventsUntilEnabled) {
    auto pic = MakeStrip(20, 10, 4);
    MyButton button;
    ASSERT_TRUE(button.CreateFromPic(kId, nullptr, nullptr, pic.get(), 10, true));
    // Puts the button in its over state first, to show that Disable replaces that state and that
    // Enable later goes to normal and not back to over.
    button.OnMouseOver();
    button.Disable();
    EXPECT_FALSE(button.IsEnabled());
    // The list holds the handlers without a parameter, which share one member pointer type; the
    // two mouse button handlers take an int and are called separately below.
    for (auto event : {&MyButton::OnMouseOver, &MyButton::OnSetFocus, &MyButton::OnKillFocus,
                       &MyButton::OnMouseLeave}) {
        (button.*event)();
        EXPECT_EQ(button.GetState(), BUTTON_DISABLED);
    }
    button.OnLButtonDown(-1);
    button.OnLButtonUp(0);
    EXPECT_EQ(button.Frame(), 3);
    button.Enable();
    EXPECT_EQ(button.GetState(), BUTTON_NORMAL);
    // Keyboard focus uses the same state as the pointer being over the button.
    button.OnSetFocus();
    EXPECT_EQ(button.GetState(), BUTTON_OVER);
    button.OnKillFocus();
    EXPECT_EQ(button.GetState(), BUTTON_NORMAL);
}

// Without a layout the button takes the strip's width and the height of one frame, 20 x 10, not
// the whole 40 rows. The offset (7, 9) then shifts the hit area, and x = 7 + 5 keeps clear of the
// transparent column.
TEST(MyButtonTest, DefaultLayoutIsOneFrame) {
    auto pic = MakeStrip(20, 10, 4);
    MyButton button;
    MyPoint offset{7, 9};
    ASSERT_TRUE(button.CreateFromPic(kId, nullptr, &offset, pic.get(), 10, false));
    EXPECT_EQ(button.Layout(), MyRect::At(0, 0, 20, 10));
    EXPECT_FALSE(button.IsVisible());
    EXPECT_TRUE(button.IsTabStop());
    EXPECT_TRUE(button.IsMaskHit());
    EXPECT_FALSE(button.OwnsPic());
    // Only one frame's height is under the pointer: below it is no part of the button.
    EXPECT_TRUE(button.PtIn(7 + 5, 9 + 10));
    // The lower edge counts as inside, so y = 19 still hits and y = 20 is the first miss.
    EXPECT_FALSE(button.PtIn(7 + 5, 9 + 11));
    EXPECT_EQ(button.SrcW(), 20);
    EXPECT_EQ(button.SrcH(), 10);
}

// The state picks the source frame: pressed draws frame 2, and after the release frame 0 is drawn
// at reduced alpha.
TEST(MyButtonTest, DrawsTheFrameOfTheStateAtItsAlpha) {
    auto pic = MakeStrip(20, 10, 4);
    MyButton button;
    MyPoint offset{4, 3};
    ASSERT_TRUE(button.CreateFromPic(kId, nullptr, &offset, pic.get(), 10, true));
    Canvas canvas(40, 30);
    button.OnLButtonDown(-1);
    button.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(4 + 5, 3 + 5), FrameColor(2));
    EXPECT_EQ(canvas.At(4, 3 + 5), 0);       // transparent column
    EXPECT_EQ(canvas.At(4 + 5, 3 + 10), 0);  // nothing below one frame
    button.SetAlpha(128);                    // level 16: pure blue 31 over black becomes 16
    button.OnLButtonUp(-1);
    // A new canvas, so that the faint frame is blended over black and not over the pressed frame
    // drawn before.
    Canvas faint(40, 30);
    button.Draw(faint.Target());
    EXPECT_EQ(faint.At(9, 8), 16 << 10);  // frame 0 is red
}

// The strip is 40 rows high, and the frame count is that height divided by the frame height,
// rounded down. A height of 41 gives 40 / 41 = 0 frames and fails, while 40 gives exactly one and
// succeeds. Using the same button throughout also shows that failed attempts do not prevent a
// later creation.
TEST(MyButtonTest, CreationChecks) {
    auto pic = MakeStrip(20, 10, 4);
    MyPic empty;
    MyButton button;
    EXPECT_FALSE(button.CreateFromPic(kId, nullptr, nullptr, pic.get(), 0, true));
    EXPECT_FALSE(button.CreateFromPic(kId, nullptr, nullptr, pic.get(), -10, true));
    EXPECT_FALSE(button.CreateFromPic(kId, nullptr, nullptr, pic.get(), 41, true));  // 0 frames
    EXPECT_FALSE(button.CreateFromPic(kId, nullptr, nullptr, &empty, 10, true));
    EXPECT_FALSE(button.CreateFromPic(kId, nullptr, nullptr, nullptr, 10, true));
    EXPECT_FALSE(button.Create(kId, nullptr, nullptr, "", 10, nullptr, true));
    EXPECT_FALSE(button.Create(kId, nullptr, nullptr, "resource//no_such.bmp", 10, nullptr, true));
    EXPECT_FALSE(
        button.CreateFromArchive(kId, nullptr, nullptr, nullptr, "no_such.bmp", 10, nullptr, true));
    EXPECT_TRUE(button.CreateFromPic(kId, nullptr, nullptr, pic.get(), 40, true));
    EXPECT_EQ(button.FrameCount(), 1);
}

// The file holds 20 x 40 pixels, which makes four frames of 10 rows. Only the first pixel uses
// palette entry 0, the key colour; the rest use entry 1. Unlike CreateFromPic, loading by path
// makes the button the owner of its picture.
TEST(MyButtonTest, CreateLoadsAndOwnsItsPicture) {
    const std::string path = uitest::FreshDir("button_strip") + "/button_strip.bmp";
    std::vector<std::uint8_t> idx(20 * 40, 1);
    idx[0] = 0;
    ASSERT_TRUE(
        GfxWriteFile(path, GfxEncodeBmp8(20, 40, idx, std::vector<BmpRgb>{kKey, kFrameColor[0]})));
    MyButton button;
    ASSERT_TRUE(button.Create(kId, nullptr, nullptr, path, 10, nullptr, true));
    EXPECT_TRUE(button.OwnsPic());
    EXPECT_EQ(button.FrameCount(), 4);
    // Through an archive that does not exist the loose file is read.
    MyButton from_archive;
    ASSERT_TRUE(
        from_archive.CreateFromArchive(kId, nullptr, nullptr, nullptr, path, 10, nullptr, true));
    EXPECT_TRUE(from_archive.OwnsPic());
}

// Frames 0, 1 and 2 are released, released over and released disabled; 3, 4 and 5 are the same
// three for pressed. Disabling moves within the current half, 3 to 5 or 0 to 2, so enabling can
// return to the same side.
TEST(MyToggleButtonTest, EventSequence) {
    Rig rig;
    AimRig(rig);
    auto pic = MakeStrip(20, 10, 6);
    MyToggleButton toggle;
    ASSERT_TRUE(toggle.CreateFromPic(kId, &kLayout, nullptr, pic.get(), 10, true));
    rig.Group()->AddChild(&toggle, kId);
    rig.disable = [&] { toggle.Disable(); };
    rig.enable = [&] { toggle.Enable(); };
    // The router releases with -1, so the dialog flips the toggle when it gets the click.
    rig.dialog->on_command = [&](int id, int event) {
        // Other events arrive here too, a press among them; reacting to anything but the click
        // would flip the toggle more than once.
        if (id == kId && event == DLGEVENT_CLICK) {
            // Sets a plain state, not an over state, so frame 3 shows after the click although the
            // pointer is still there; the next move brings 4.
            toggle.SetState(toggle.IsPressed() ? TOGGLE_RELEASED : TOGGLE_PRESSED);
        }
    };

    rig.Run({
        {Act::Move, kOver, {1}, {{kId, 4}}},
        {Act::Press, kOver, {1}, {{kId, 0}}},  // pressing shows nothing of its own
        {Act::Release, kOver, {3}, {{kId, 1}}},
        {Act::Move, kOver, {4}, {{kId, 4}}},
        {Act::Move, kAway, {3}, {{kId, 5}}},
        {Act::Disable, 0, {5}, {}},
        {Act::Move, kOver, {5}, {}},
        {Act::Press, kOver, {5}, {}},
        {Act::Release, kOver, {5}, {}},
        {Act::Enable, 0, {3}, {}},
        {Act::Move, kOver, {4}, {{kId, 4}}},
        {Act::Press, kOver, {4}, {{kId, 0}}},
        {Act::Release, kOver, {0}, {{kId, 1}}},
        {Act::Disable, 0, {2}, {}},
        {Act::Enable, 0, {0}, {}},
    });
}

// Only the argument 0 flips. The value -1, which the router sends, and 1 both leave the state
// alone, in the released and in the pressed half respectively.
TEST(MyToggleButtonTest, ReleaseWithZeroTogglesAnyOtherArgumentLeavesIt) {
    auto pic = MakeStrip(20, 10, 6);
    MyToggleButton toggle;
    ASSERT_TRUE(toggle.CreateFromPic(kId, nullptr, nullptr, pic.get(), 10, true));
    toggle.OnLButtonUp(-1);
    EXPECT_EQ(toggle.GetState(), TOGGLE_RELEASED);
    toggle.OnLButtonUp(0);
    EXPECT_EQ(toggle.GetState(), TOGGLE_PRESSED);
    EXPECT_TRUE(toggle.IsPressed());
    toggle.OnLButtonUp(1);
    EXPECT_TRUE(toggle.IsPressed());
    toggle.OnLButtonUp(0);
    EXPECT_EQ(toggle.GetState(), TOGGLE_RELEASED);
    EXPECT_FALSE(toggle.IsPressed());
    toggle.Disable();
    toggle.OnLButtonUp(0);  // a disabled toggle does not flip
    EXPECT_EQ(toggle.GetState(), TOGGLE_RELEASED_DISABLED);
}

// States 3 to 5 count as pressed. From any start the handlers must stay in that half: from 5, over
// gives 4, leaving gives 3 and disabling gives 5.
TEST(MyToggleButtonTest, SetStatePressedForEveryStateFromThree) {
    auto pic = MakeStrip(20, 10, 6);
    MyToggleButton toggle;
    ASSERT_TRUE(toggle.CreateFromPic(kId, nullptr, nullptr, pic.get(), 10, true));
    struct Case {
        int state;
        bool pressed;
        int over, left, disabled;  // state after OnMouseOver, OnMouseLeave, Disable
    };
    for (const Case& c : {Case{0, false, 1, 0, 2}, Case{1, false, 1, 0, 2}, Case{2, false, 1, 0, 2},
                          Case{3, true, 4, 3, 5}, Case{4, true, 4, 3, 5}, Case{5, true, 4, 3, 5}}) {
        // The row before ended with the toggle disabled, and the over and focus handlers would do
        // nothing in that condition.
        toggle.Enable();
        // Setting a disabled state only selects the frame. The toggle itself remains enabled, so
        // the pointer can still move it from 2 to 1 or from 5 to 4.
        toggle.SetState(c.state);
        EXPECT_EQ(toggle.GetState(), c.state);
        EXPECT_EQ(toggle.IsPressed(), c.pressed) << "state " << c.state;
        toggle.OnMouseOver();
        EXPECT_EQ(toggle.GetState(), c.over) << "state " << c.state;
        toggle.OnMouseLeave();
        EXPECT_EQ(toggle.GetState(), c.left) << "state " << c.state;
        toggle.OnSetFocus();
        EXPECT_EQ(toggle.GetState(), c.over) << "state " << c.state;
        toggle.OnKillFocus();
        EXPECT_EQ(toggle.GetState(), c.left) << "state " << c.state;
        toggle.Disable();
        EXPECT_EQ(toggle.GetState(), c.disabled) << "state " << c.state;
        toggle.OnMouseLeave();  // keeps the disabled frame
        toggle.OnKillFocus();
        EXPECT_EQ(toggle.Frame(), c.disabled) << "state " << c.state;
    }
    // The last row left state 5, so enabling gives 3. The out of range values 6 and -1 must then
    // leave it unchanged.
    toggle.Enable();
    toggle.SetState(6);
    toggle.SetState(-1);
    EXPECT_EQ(toggle.GetState(), TOGGLE_PRESSED);
    // Pressing adds nothing to the toggle's own behaviour.
    toggle.OnLButtonDown(-1);
    EXPECT_EQ(toggle.GetState(), TOGGLE_PRESSED);
    // Created again, it starts released.
    ASSERT_TRUE(toggle.CreateFromPic(kId, nullptr, nullptr, pic.get(), 10, true));
    EXPECT_FALSE(toggle.IsPressed());
    // Over now gives the released variant, so the pressed side has not survived the second
    // creation.
    toggle.OnMouseOver();
    EXPECT_EQ(toggle.GetState(), TOGGLE_RELEASED_OVER);
}

// A check box has no frame for the pointer being over it: 0 is off, 1 on, 2 locked on and 3 locked
// off. The router's release flips it without help from the dialog, unlike the toggle button.
// Disabling a checked box shows frame 3, but the check is remembered and comes back as frame 1.
TEST(MyCheckBoxTest, EventSequence) {
    Rig rig;
    AimRig(rig);
    auto pic = MakeStrip(20, 10, 4);
    MyCheckBox box;
    ASSERT_TRUE(box.CreateFromPic(kId, &kLayout, nullptr, pic.get(), 10, true));
    rig.Group()->AddChild(&box, kId);
    rig.disable = [&] { box.Disable(); };
    rig.enable = [&] { box.Enable(); };

    rig.Run({
        {Act::Move, kOver, {0}, {{kId, 4}}},
        {Act::Press, kOver, {0}, {{kId, 0}}},
        {Act::Release, kOver, {1}, {{kId, 1}}},
        {Act::Move, kAway, {1}, {{kId, 5}}},
        // Hit by its rectangle: the transparent column takes the click too.
        {Act::Move, kEdge, {1}, {{kId, 4}}},
        {Act::Press, kEdge, {1}, {{kId, 0}}},
        {Act::Release, kEdge, {0}, {{kId, 1}}},
        {Act::Press, kOver, {0}, {{kId, 0}}},
        {Act::Release, kOver, {1}, {{kId, 1}}},
        {Act::Disable, 0, {3}, {}},
        {Act::Move, kOver, {3}, {}},
        {Act::Press, kOver, {3}, {}},
        {Act::Release, kOver, {3}, {}},
        {Act::Enable, 0, {1}, {}},  // checked again, as before
        {Act::Move, kAway, {1}, {}},
    });
}

// Locking sets the value together with the lock, and clicks then change nothing. SrcY shows which
// frame is used: locked on reads from 2 * 10 = 20 and locked off from 3 * 10 = 30.
TEST(MyCheckBoxTest, LockedBoxesIgnoreClicks) {
    auto pic = MakeStrip(20, 10, 4);
    MyCheckBox box;
    ASSERT_TRUE(box.CreateFromPic(kId, nullptr, nullptr, pic.get(), 10, true));
    EXPECT_FALSE(box.IsMaskHit());
    EXPECT_TRUE(box.IsTabStop());
    EXPECT_EQ(box.Layout(), MyRect::At(0, 0, 20, 10));
    EXPECT_EQ(box.SrcRect(), MyRect::At(0, 0, 20, 10));

    box.SetLocked(1);
    EXPECT_EQ(box.GetState(), CHECK_LOCKED_ON);
    box.OnLButtonUp(-1);
    EXPECT_EQ(box.GetState(), CHECK_LOCKED_ON);
    box.Disable();  // locked on: stays enabled and shown locked
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_EQ(box.GetState(), CHECK_LOCKED_ON);
    EXPECT_EQ(box.SrcY(), 20);

    box.SetLocked(0);
    EXPECT_EQ(box.GetState(), CHECK_LOCKED_OFF);
    box.OnLButtonUp(-1);
    EXPECT_EQ(box.GetState(), CHECK_LOCKED_OFF);
    // A box disabled while checked shows this same frame but gets its check back from Enable; one
    // that was locked off beforehand has to stay locked.
    box.Disable();
    box.Enable();  // a box locked off stays locked off
    EXPECT_EQ(box.GetState(), CHECK_LOCKED_OFF);
    EXPECT_EQ(box.SrcY(), 30);

    // Setting a plain state ends the lock, so the click that follows works again and turns the box
    // from on to off.
    box.SetState(1);
    box.OnLButtonUp(-1);
    EXPECT_EQ(box.GetState(), CHECK_OFF);
    box.SetState(4);  // ignored
    EXPECT_EQ(box.GetState(), CHECK_OFF);

    // The drawn pixel must agree with the state too: locked on takes its colour from frame 2.
    Canvas canvas(30, 20);
    box.SetState(CHECK_LOCKED_ON);
    box.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(5, 5), FrameColor(2));
}

// The same limits as for the buttons: a zero height, a frame taller than the 40 row strip and an
// empty picture are refused, and the same box can still be created afterwards.
TEST(MyCheckBoxTest, CreationChecks) {
    auto pic = MakeStrip(20, 10, 4);
    MyPic empty;
    MyCheckBox box;
    EXPECT_FALSE(box.CreateFromPic(kId, nullptr, nullptr, pic.get(), 0, true));
    EXPECT_FALSE(box.CreateFromPic(kId, nullptr, nullptr, pic.get(), 41, true));
    EXPECT_FALSE(box.CreateFromPic(kId, nullptr, nullptr, &empty, 10, true));
    EXPECT_TRUE(box.CreateFromPic(kId, nullptr, nullptr, pic.get(), 10, true));
}
