/*
 * Feeds key states by hand to HotKeys and compares the actions it calls with an expected log. The
 * test passes the time to each poll, so the waits between looks are checked to the millisecond
 * without a clock. The rig connects the actions to the log and the guard questions to plain fields
 * that a test can change between presses. The last test leaves the keyboard aside and checks the
 * cycle that Space uses to walk through the kinds.
 */
#include "shell/hot_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/key_input.h"

namespace {

namespace keys = platform::keys;
using Log = std::vector<std::string>;
using shell::HotKeys;

// The hot keys over key states fed by hand, every action written into the log.
struct KeyRig {
    KeyRig() {
        // Each action holds its own copy of `put`, and with it this rig's address, so a rig must
        // not be copied or moved.
        auto put = [this](std::string s) { log.push_back(std::move(s)); };
        auto& a = hot.actions;
        a.enter = [put] { put("enter"); };
        a.space = [put] { put("space"); };
        a.left = [put] { put("left"); };
        a.right = [put] { put("right"); };
        a.combination = [put](int n) { put("combination " + std::to_string(n)); };
        a.emotion = [put](int e) { put("emotion " + std::to_string(e)); };
        a.pass = [put] { put("pass"); };
        a.clear_selection = [put] { put("clear"); };
        a.phrase = [put](int g, int i) {
            put("phrase " + std::to_string(g) + " " + std::to_string(i));
        };
        a.open_screenshot_folder = [put] { put("folder"); };
        a.take_screenshot = [put] { put("screenshot"); };
        hot.window_focused = [this] { return focused; };
        hot.box_up = [this] { return box; };
        hot.input_locked = [this] { return locked; };
        hot.focus_id = [this] { return focus_id; };
        // Input starts at time 0 while the tests first press at 1000 or later, so the wait after a
        // start is over unless a test starts the input again.
        hot.Start(&input, 0);
    }
    // Keys held down at `now`, then one poll.
    Log Press(std::vector<int> codes, std::uint32_t now) {
        for (int c : codes) input.KeyChanged(c, true);
        hot.ProcessKeyboard(now);
        for (int c : codes) input.KeyChanged(c, false);
        hot.ProcessKeyboard(now + 1);  // the releases: never an action
        // Hands the log over and leaves it empty, so the next press is compared on its own.
        return std::exchange(log, {});
    }

    // `hot` is given the address of `input`; declared first, `input` is destroyed last.
    platform::KeyInput input;
    HotKeys hot;
    Log log;
    bool focused = true;
    bool box = false;
    bool locked = false;
    int focus_id = 0;
};

struct KeyCase {
    const char* name;
    std::vector<int> keys;
    Log expected;
};

TEST(HotKeysTest, TheTable) {
    const int ctrl = keys::kLeftCtrl;
    // The phrase cases fit one rule: counting F1 as 0, the group is the number divided by 4, plus
    // 2 with Shift, and the index is the remainder. F6 is 5, giving 1 and 1; Shift+F8 is 7, giving
    // 1 + 2 = 3 and 3. Ctrl turns digits and some letters into emotions, so `r` clears alone but
    // gives 13 with Ctrl.
    const std::vector<KeyCase> cases = {
        {"Enter", {keys::kEnter}, {"enter"}},
        {"Space", {keys::kSpace}, {"space"}},
        {"Left, Right", {keys::kLeft}, {"left"}},
        {"Right", {keys::kRight}, {"right"}},
        {"digit 1: singles", {'1'}, {"combination 1"}},
        {"digit 8: straight flush", {'8'}, {"combination 8"}},
        {"digits 9 and 0 do nothing", {'9'}, {}},
        {"0", {'0'}, {}},
        {"Ctrl+1: emotion 0", {ctrl, '1'}, {"emotion 0"}},
        {"Ctrl+0: emotion 9", {keys::kRightCtrl, '0'}, {"emotion 9"}},
        {"Ctrl+q: emotion 10", {ctrl, 'q'}, {"emotion 10"}},
        {"Ctrl+w: 11", {ctrl, 'w'}, {"emotion 11"}},
        {"Ctrl+e: 12", {ctrl, 'e'}, {"emotion 12"}},
        {"Ctrl+r: 13", {ctrl, 'r'}, {"emotion 13"}},
        {"p passes", {'p'}, {"pass"}},
        {"r clears the selection", {'r'}, {"clear"}},
        {"other letters do nothing", {'a'}, {}},
        {"F1: group 0 index 0", {keys::kF1}, {"phrase 0 0"}},
        {"F6: group 1 index 1", {keys::kF1 + 5}, {"phrase 1 1"}},
        {"Shift+F8: group 3 index 3", {keys::kLeftShift, keys::kF1 + 7}, {"phrase 3 3"}},
        {"F11", {keys::kF11}, {"folder"}},
        {"F12", {keys::kF12}, {"screenshot"}},
        {"Print Screen", {keys::kPrintScreen}, {"screenshot"}},
        {"the first key of the table wins", {'p', keys::kEnter, keys::kF12}, {"enter"}},
    };
    // A fresh rig for each case keeps the wait after one key from swallowing the next.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        KeyRig rig;
        EXPECT_EQ(rig.Press(c.keys, 1000), c.expected);
    }
}

TEST(HotKeysTest, TheGuards) {
    {
        SCOPED_TRACE("typing in the chat box: digits, letters, Enter and Space are text");
        KeyRig rig;
        rig.focus_id = shell::kChatEditId;
        EXPECT_EQ(rig.Press({'1'}, 1000), Log{});
        // Presses within a guard block are 1000 ms apart, so an empty log comes from the guard and
        // not from the wait after the press before.
        EXPECT_EQ(rig.Press({keys::kEnter}, 2000), Log{});
        EXPECT_EQ(rig.Press({keys::kF12}, 3000), Log{"screenshot"});
    }
    {
        SCOPED_TRACE("locked input: no table keys, no phrases");
        KeyRig rig;
        rig.locked = true;
        EXPECT_EQ(rig.Press({keys::kSpace}, 1000), Log{});
        EXPECT_EQ(rig.Press({keys::kF1}, 2000), Log{});
        // The lock does not reach the arrow keys: Left still acts.
        EXPECT_EQ(rig.Press({keys::kLeft}, 3000), Log{"left"});
    }
    {
        SCOPED_TRACE("no focus, or a box up: no key at all");
        KeyRig rig;
        rig.focused = false;
        EXPECT_EQ(rig.Press({keys::kF12}, 1000), Log{});
        rig.focused = true;
        rig.box = true;
        EXPECT_EQ(rig.Press({keys::kF12}, 2000), Log{});
    }
    {
        SCOPED_TRACE("nothing before the input start");
        KeyRig rig;
        // Takes back the start made by the rig's constructor.
        rig.hot.Stop();
        EXPECT_EQ(rig.Press({keys::kF12}, 1000), Log{});
    }
    {
        SCOPED_TRACE("keys are looked at 80 ms after the last look at the soonest");
        for (std::uint32_t now : {1079u, 1080u}) {
            KeyRig rig;
            rig.hot.Start(&rig.input, 1000);
            // At 1079 only 79 ms have passed and the key is ignored. The second poll inside Press
            // comes at 1080, when looking is allowed again, but the key is up by then, so the log
            // stays empty.
            EXPECT_EQ(rig.Press({keys::kF12}, now), now < 1080 ? Log{} : Log{"screenshot"});
        }
    }
}

TEST(HotKeysTest, AHeldKeyRepeatsEvery280MsAndItsReleaseDoesNothing) {
    KeyRig rig;
    rig.input.KeyChanged(keys::kSpace, true);
    std::vector<std::uint32_t> acted;
    // Polls come every 40 ms, and just every seventh one acts: 7 * 40 = 280. The next repeat would
    // fall at 2120, after the loop ends.
    for (std::uint32_t now = 1000; now <= 2000; now += 40) {
        rig.hot.ProcessKeyboard(now);
        if (!rig.log.empty()) acted.push_back(now);
        rig.log.clear();
    }
    EXPECT_EQ(acted, (std::vector<std::uint32_t>{1000, 1280, 1560, 1840}));
    rig.input.KeyChanged(keys::kSpace, false);
    rig.hot.ProcessKeyboard(3000);
    EXPECT_EQ(rig.log, Log{});
    // A key found without an action holds the next look off too.
    rig.input.KeyChanged(keys::kEsc, true);
    rig.hot.ProcessKeyboard(4000);
    // The guard is set 200 ms ahead of the look. With the 80 ms wait after it the next look comes
    // at 4280, the same 280 ms as the repeat of a held key.
    EXPECT_EQ(rig.hot.GuardTime(), 4200u);
}

TEST(HotKeysTest, TheSpaceCycleLooksAtEachKindOnce) {
    shell::SpaceCycle cycle;
    // Starting at 6 makes the search run over the end of the kinds 0 to 7. A search that matches
    // nothing gives up with -1 after one full round.
    cycle.index = 6;
    int looked = 0;
    EXPECT_EQ(cycle.Find([&](int) {
        ++looked;
        return false;
    }),
              -1);
    EXPECT_EQ(looked, 8);
    EXPECT_EQ(cycle.Find([](int kind) { return kind == 1; }), 1);  // wraps past 7
    // With false the position stays at 6; with true it moves one past the given kind, so 7 goes
    // round to 0.
    cycle.AfterSpace(1, false);
    EXPECT_EQ(cycle.index, 6);
    cycle.AfterSpace(7, true);
    EXPECT_EQ(cycle.index, 0);
    // Unlike AfterSpace, false here moves the position to the button's own kind; true again goes
    // one past it.
    cycle.AfterButton(3, false);
    EXPECT_EQ(cycle.index, 3);
    cycle.AfterButton(3, true);
    EXPECT_EQ(cycle.index, 4);
    // The button ids run against the kinds: both checks fit 408 minus the kind.
    EXPECT_EQ(shell::SpaceCycle::ButtonId(0), 408);
    EXPECT_EQ(shell::SpaceCycle::ButtonId(7), 401);
}

}  // namespace
