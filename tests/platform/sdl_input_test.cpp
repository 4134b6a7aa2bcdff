// The real backend's input, fed with SDL events (the dummy video driver needs no display).
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <vector>

#include "platform/key_codes.h"
#include "platform/sdl_backend.h"

namespace {

using platform::InputEvent;
using platform::InputKind;

// Runs the backend on SDL's dummy video driver. Tests push events into SDL's own queue, then one
// PollInput call turns them into the InputEvent list that they check.
class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL chooses its driver when video starts, so the variable must be set before StartVideo.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(backend.StartVideo()) << SDL_GetError();
        backend.PollInput(events);  // whatever the start left behind
        events.clear();
    }
    void PushButton(Uint32 type, Uint8 button, Uint8 clicks, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&e);
    }
    platform::SdlBackend backend;
    std::vector<InputEvent> events;
};

TEST_F(SdlInputTest, ADoubleClickReadsDownUpDoubleUp) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 10, 20);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 10, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 10, 20);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 10, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 5, 6);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 5, 6);
    backend.PollInput(events);
    // Six pushed events give five inputs. The second left press carries a click count of 2 and
    // arrives as a double click in place of a plain press; the right press gives nothing, only its
    // release does.
    const std::vector<InputKind> kinds = {InputKind::LButtonDown, InputKind::LButtonUp,
                                          InputKind::LButtonDblClk, InputKind::LButtonUp,
                                          InputKind::RButtonUp};
    ASSERT_EQ(kinds.size(), events.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(kinds[i], events[i].kind) << i;
    EXPECT_EQ(10, events[2].x);
    EXPECT_EQ(20, events[2].y);
}

TEST_F(SdlInputTest, TypedTextArrivesAsBig5BytesOneEventEach) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // In UTF-8 this text takes 1 + 3 bytes, in Big5 1 + 2, so the count of three events below
    // shows that the conversion took place.
    std::strcpy(e.text.text, reinterpret_cast<const char*>(u8"a大"));
    SDL_PushEvent(&e);
    backend.PollInput(events);
    const std::string big5 = "a大";  // narrow literals are Big5
    ASSERT_EQ(3u, big5.size());
    ASSERT_EQ(3u, events.size());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(InputKind::Char, events[i].kind);
        // Big5 lead bytes lie above 0x7F and are negative where char is signed; the cast compares
        // them as 0 to 255.
        EXPECT_EQ(static_cast<unsigned char>(big5[i]), events[i].ch);
    }
}

TEST_F(SdlInputTest, KeysChangeTheirStateAndEnterAlsoTypesACharacter) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = SDL_SCANCODE_RETURN;
    down.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&down);
    // A held key is a second key-down with the repeat flag set. It adds a character but no new Key
    // event, so three pushed events give four inputs: Key down, Char, Char, Key up.
    SDL_Event repeat = down;
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    SDL_PushEvent(&up);
    backend.PollInput(events);
    ASSERT_EQ(4u, events.size());
    EXPECT_EQ(InputKind::Key, events[0].kind);
    EXPECT_EQ(platform::keys::kEnter, events[0].key);
    EXPECT_TRUE(events[0].down);
    EXPECT_EQ(InputKind::Char, events[1].kind);
    EXPECT_EQ(13, events[1].ch);
    EXPECT_EQ(InputKind::Char, events[2].kind);  // the repeat types again
    EXPECT_EQ(InputKind::Key, events[3].kind);
    EXPECT_FALSE(events[3].down);
}

TEST_F(SdlInputTest, AWakeEndsTheWaitAndIsNoInput) {
    // A wake that comes before the wait ends it at once.
    backend.Wake();
    // The wait has no time limit, so a lost wake would show as a hang here and not as a failed
    // check.
    backend.WaitForEvents(platform::Backend::kWaitForever);
    backend.PollInput(events);
    EXPECT_TRUE(events.empty());  // the wake event is no input
}

}  // namespace
