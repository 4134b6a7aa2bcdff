/*
 * Checks a backend that answers from a script and records what it is asked to do, both directly
 * and through Window, EventLoop and KeyInput objects built on it. Each test makes its own backend,
 * sets answers, desktop, failure flags or timed input on it, then reads the recorded state back. A
 * waiting loop moves the backend's clock to the next scripted event, so no test sleeps.
 */
#include "platform/headless_backend.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/event_loop.h"
#include "platform/key_input.h"
#include "platform/window.h"

namespace {

using namespace platform;

TEST(HeadlessBackend, BoxesAreAnsweredFromTheScriptInOrder) {
    HeadlessBackend b;
    b.QueueAnswer(BoxResult::No);
    b.QueueAnswer(BoxResult::Yes);
    b.QueueAnswer(BoxResult::No);  // an OK box has only OK
    const BoxRequest leave{"未完成桌長設定圈數而先行離局者", "Zorvik", BoxButtons::YesNo,
                           BoxIcon::Question, true};
    EXPECT_EQ(BoxResult::No, b.ShowMessageBox(leave));
    EXPECT_EQ(BoxResult::Yes, b.ShowMessageBox(leave));
    // This box uses up the third answer although it cannot return No. Were the No left in the
    // script, the next YesNo box would return it instead of its first button.
    EXPECT_EQ(BoxResult::Ok, b.ShowMessageBox({"與伺服器中斷連線。", "Zorvik", BoxButtons::Ok,
                                               BoxIcon::Information, true}));
    // Without a scripted answer a box takes its first button.
    EXPECT_EQ(BoxResult::Yes, b.ShowMessageBox(leave));
    ASSERT_EQ(4u, b.boxes().size());
    EXPECT_EQ(leave, b.boxes()[0]);
    EXPECT_EQ(BoxIcon::Information, b.boxes()[2].icon);
}

TEST(HeadlessBackend, TheWindowsStateAndItsFramesAreKept) {
    HeadlessBackend b;
    Window w(b);
    ASSERT_TRUE(w.Create("Zorvik(v0130)"));
    EXPECT_FALSE(b.visible());
    EXPECT_EQ("Zorvik(v0130)", b.title());
    w.Show();
    EXPECT_TRUE(b.visible());
    w.Hide();
    w.Raise();
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(1, b.raise_count());
    w.SetCursor(CursorKind::Hand);
    EXPECT_EQ(CursorKind::Hand, b.cursor());
    EXPECT_TRUE(w.HasKeyboardFocus());
    b.focus = false;
    EXPECT_FALSE(w.HasKeyboardFocus());

    // A frame with a row pitch wider than the picture is captured tightly.
    std::vector<std::uint16_t> frame(4 * 2, 0);
    frame[0] = 1;
    frame[3] = 2;
    frame[4] = 3;
    frame[7] = 9;
    // Pixel (x, y) is read at y * 4 + x, so frame[4] starts the second row and lands at index 3,
    // while frame[3] and frame[7] are padding whose 2 and 9 must not appear.
    w.Present(frame.data(), 3, 2, 4);
    EXPECT_EQ(1, b.frames_presented());
    EXPECT_EQ((std::vector<std::uint16_t>{1, 0, 0, 3, 0, 0}), b.last_frame());
    w.Destroy();
    w.Present(frame.data(), 3, 2, 4);
    EXPECT_EQ(1, b.frames_presented());
}

TEST(HeadlessBackend, PlacementIconAndTestSoundAreKept) {
    HeadlessBackend b;
    b.desktop = {1024, 768};
    b.frame = {3, 22, 3, 3};
    Window w(b);
    Bitmap icon(2, 1);
    icon.SetColor(1, 0, 0x123456);
    EXPECT_FALSE(w.SetIcon(icon));  // no window yet
    EXPECT_EQ(Extent{}, w.OuterSize());
    ASSERT_TRUE(w.Create("Zorvik(v0130)"));
    EXPECT_EQ((Extent{1024, 768}), w.DesktopSize());
    // An 800 x 600 picture plus the frame: 800 + 3 + 3 = 806 wide and 600 + 22 + 3 = 625 high.
    EXPECT_EQ((Extent{806, 625}), w.OuterSize());
    // Created centred, as the window system places a new window.
    EXPECT_EQ(109, b.window_x());
    // Centring gives (1024 - 806) / 2 = 109 across and (768 - 625) / 2 = 71.5 down, cut to 71.
    EXPECT_EQ(71, b.window_y());
    w.Move(112, 42);
    EXPECT_EQ(112, b.window_x());
    EXPECT_EQ(42, b.window_y());
    EXPECT_EQ(1, b.move_count());
    // Presenting a smaller frame leaves the window's size alone.
    std::vector<std::uint16_t> frame(4, 0);
    w.Present(frame.data(), 2, 2, 2);
    EXPECT_EQ((Extent{806, 625}), w.OuterSize());

    ASSERT_TRUE(w.SetIcon(icon));
    Bitmap broken(2, 1);
    // Leaves one pixel for a 2 x 1 bitmap. It is refused, and the icon set before stays.
    broken.pixels.pop_back();
    EXPECT_FALSE(w.SetIcon(broken));
    ASSERT_TRUE(b.icon().has_value());
    EXPECT_EQ(0x123456u, b.icon()->Color(1, 0));

    EXPECT_TRUE(b.PlaySoundFile("sound\\qz_button.wav"));
    EXPECT_TRUE(b.sound_file_playing());
    b.StopSoundFile();
    EXPECT_FALSE(b.sound_file_playing());
    b.audio_ok = false;
    EXPECT_FALSE(b.PlaySoundFile("sound\\qz_button.wav"));
    b.audio_ok = true;
    b.sound_file_ok = false;
    EXPECT_FALSE(b.PlaySoundFile("sound\\none.wav"));
    // Failed plays are listed too, so a test can see what was asked for even with the audio off.
    EXPECT_EQ((std::vector<std::string>{"sound\\qz_button.wav", "sound\\qz_button.wav",
                                        "sound\\none.wav"}),
              b.sound_files());
}

TEST(HeadlessBackend, ScriptedInputArrivesAtItsTimeAndWaitingMovesTheClockThere) {
    HeadlessBackend b;
    EventLoop loop(b);
    KeyInput keys;
    ASSERT_TRUE(keys.Create(loop));
    // Queued later event first: delivery goes by time, not by the order of these calls.
    b.QueueInputAt(InputEvent::KeyChange(keys::kF12, true), 300);
    b.QueueInputAt(InputEvent::Mouse(InputKind::MouseMove, 1, 1), 100);
    std::vector<InputEvent> got;
    b.PollInput(got);
    EXPECT_TRUE(got.empty());
    loop.RunOnce(true);  // waits: the clock moves to the first event
    EXPECT_EQ(100u, b.Now());
    loop.RunOnce(true);
    loop.RunOnce(true);
    loop.RunOnce(true);
    EXPECT_EQ(300u, b.Now());
    keys.Update();
    EXPECT_EQ(kKeyPressed, keys.GetKeyState(keys::kF12));
}

}  // namespace
