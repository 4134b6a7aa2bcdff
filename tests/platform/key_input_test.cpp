/*
 * Checks how key changes become per-update states and how SDL scancodes become key codes.
 * KeyChanged and Observe take in the changes, and the states that GetKeyState reads move on in
 * Update, so the tests call Update after feeding a change. Pressed and Released last one update
 * each before they turn into Held and Up.
 */
#include "platform/key_input.h"

#include <SDL_keyboard.h>
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "platform/sdl_keymap.h"

namespace {

using namespace platform;

TEST(KeyInput, StatesFollowTheKitsRulesPerUpdate) {
    KeyInput in;
    struct Step {
        const char* what;
        int change;  // 1 down, -1 up, 0 nothing
        int state;   // after the update
    } steps[] = {
        {"untouched", 0, kKeyUp},    {"pressed", 1, kKeyPressed},  {"still down", 0, kKeyHeld},
        {"still down", 0, kKeyHeld}, {"let go", -1, kKeyReleased}, {"stays up", 0, kKeyUp},
    };
    for (const Step& s : steps) {
        // A zero change sends nothing, so Update alone must turn Pressed into Held and Released
        // into Up.
        if (s.change) in.KeyChanged(keys::kSpace, s.change > 0);
        in.Update();
        EXPECT_EQ(s.state, in.GetKeyState(keys::kSpace)) << s.what;
    }
}

TEST(KeyInput, ClearAllMakesAHeldKeyReadAsPressedAgain) {
    KeyInput in;
    in.KeyChanged(keys::kEnter, true);
    in.Update();
    in.Update();
    EXPECT_EQ(kKeyHeld, in.GetKeyState(keys::kEnter));
    // This resets the reported state but not the fact that the key is down, so the next Update
    // sees a new press without another KeyChanged.
    in.ClearAll();
    EXPECT_EQ(kKeyUp, in.GetKeyState(keys::kEnter));
    in.Update();
    EXPECT_EQ(kKeyPressed, in.GetKeyState(keys::kEnter));  // how a held hot key repeats
}

TEST(KeyInput, ATapBetweenTwoUpdatesIsNotLost) {
    KeyInput in;
    in.KeyChanged(keys::kA + 15, true);  // "p"
    // The release comes before any Update has seen the press, so it is put off: Pressed, Released
    // and Up follow, one update each.
    in.KeyChanged(keys::kA + 15, false);
    in.Update();
    EXPECT_EQ(kKeyPressed, in.GetKeyState(keys::kA + 15));
    in.Update();
    EXPECT_EQ(kKeyReleased, in.GetKeyState(keys::kA + 15));
    in.Update();
    EXPECT_EQ(kKeyUp, in.GetKeyState(keys::kA + 15));
}

TEST(KeyInput, KeyEventsAndLostFocusReachItAsAnObserver) {
    KeyInput in;
    in.Observe(InputEvent::KeyChange(keys::kLeftCtrl, true), 0);
    in.Update();
    EXPECT_EQ(kKeyPressed, in.GetKeyState(keys::kLeftCtrl));
    // No key-up is sent here: losing the focus must itself let go of held keys, or Ctrl would stay
    // down.
    in.Observe(InputEvent::Simple(InputKind::FocusLost), 0);
    in.Update();
    EXPECT_EQ(kKeyReleased, in.GetKeyState(keys::kLeftCtrl));
}

TEST(KeyInput, CodesOutsideTheTableAreUp) {
    KeyInput in;
    in.KeyChanged(-1, true);
    // kCount is the first code past the end of the table, as -1 is the last one before it.
    in.KeyChanged(keys::kCount, true);
    in.Update();
    EXPECT_EQ(kKeyUp, in.GetKeyState(-1));
    EXPECT_EQ(kKeyUp, in.GetKeyState(keys::kCount));
}

TEST(SdlKeymap, KitCodesOfTheKeysTheHotKeysUse) {
    struct Case {
        SDL_Scancode scancode;
        int code;
    } cases[] = {
        {SDL_SCANCODE_TAB, 9},        {SDL_SCANCODE_RETURN, 13},
        {SDL_SCANCODE_ESCAPE, 27},    {SDL_SCANCODE_SPACE, 32},
        {SDL_SCANCODE_0, 48},         {SDL_SCANCODE_1, 49},
        {SDL_SCANCODE_9, 57},         {SDL_SCANCODE_A, 97},
        {SDL_SCANCODE_Q, 113},        {SDL_SCANCODE_Z, 122},
        {SDL_SCANCODE_LSHIFT, 128},   {SDL_SCANCODE_RSHIFT, 129},
        {SDL_SCANCODE_LCTRL, 130},    {SDL_SCANCODE_RCTRL, 131},
        {SDL_SCANCODE_LEFT, 134},     {SDL_SCANCODE_RIGHT, 135},
        {SDL_SCANCODE_UP, 136},       {SDL_SCANCODE_DOWN, 137},
        {SDL_SCANCODE_F1, 138},       {SDL_SCANCODE_F8, 145},
        {SDL_SCANCODE_F10, 147},      {SDL_SCANCODE_F11, 148},
        {SDL_SCANCODE_F12, 149},      {SDL_SCANCODE_PAGEUP, 154},
        {SDL_SCANCODE_PAGEDOWN, 155}, {SDL_SCANCODE_PRINTSCREEN, 175},
        {SDL_SCANCODE_CAPSLOCK, 0},
    };
    // Letters map to lower-case ASCII, so Q is 97 + 16 = 113, and the function keys run on from
    // F1, so F8 is 138 + 7 = 145.
    for (const Case& c : cases)
        EXPECT_EQ(c.code, KitKeyFromScancode(c.scancode)) << SDL_GetScancodeName(c.scancode);
}

}  // namespace
