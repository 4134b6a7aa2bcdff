/*
 * Checks who may send a play or a pass, and how the auto-play toggle (pinch) and the pause toggle
 * look on and off the player's turn. On the turn both are drawn released, and the pause and the
 * table's features decide which can be pressed. Off the turn each look follows its session flag,
 * after TogglesOffMyTurn has cleared the flags the table forbids, so that call changes the
 * SessionFlags it is given.
 */
#include <gtest/gtest.h>

#include "session/table_features.h"
#include "session/turn_toggles.h"
#include "session/zorvik_player.h"

using namespace session;

namespace {

// The flags are only switched on here, so a false argument relies on SessionFlags starting with
// both off.
SessionFlags Flags(bool auto_play, bool paused) {
    SessionFlags f;
    if (auto_play) f.m_fAutoPlay.on();
    if (paused) f.m_fPaused.on();
    return f;
}

constexpr int kNone = 0;
// The features are bits, so a case can forbid both with kNoAuto | kNoPause.
constexpr int kNoAuto = FEATURE_NO_AUTOPLAY;
constexpr int kNoPause = FEATURE_NO_PAUSE;

}  // namespace

TEST(TurnToggles, WhoMayAct) {
    struct Case {
        const char* name;
        bool my_turn, auto_play, paused;
        int type;
        bool drop, pass;
    };
    // Both actions need my turn, no pause and a GAMER; a viewer or game master is refused even
    // with m_bMyTurn set. Auto-play blocks a play of my own but still lets a pass through.
    const Case cases[] = {
        {"my turn", true, false, false, ZorvikPlayer::GAMER, true, true},
        {"not my turn", false, false, false, ZorvikPlayer::GAMER, false, false},
        {"paused", true, false, true, ZorvikPlayer::GAMER, false, false},
        {"auto-play: pass only", true, true, false, ZorvikPlayer::GAMER, false, true},
        {"viewer", true, false, false, ZorvikPlayer::VIEWER, false, false},
        {"game master", true, false, false, ZorvikPlayer::GM, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrickState t;
        t.m_bMyTurn = c.my_turn;
        const SessionFlags f = Flags(c.auto_play, c.paused);
        EXPECT_EQ(c.drop, MayActionDrop(t, f, c.type));
        EXPECT_EQ(c.pass, MayActionPass(t, f, c.type));
    }
}

TEST(TurnToggles, OnMyTurn) {
    struct Case {
        const char* name;
        bool paused;
        int features;
        bool restoring;
        bool pinch_enabled, pause_enabled;
    };
    // Pinch needs an unpaused game and a table that allows auto-play. Pause depends on its feature
    // alone and stays enabled while paused, so the player can end the pause. Restoring lifts the
    // feature limits but not the effect of the pause: the last row still has pinch disabled.
    const Case cases[] = {
        {"free table", false, kNone, false, true, true},
        {"no auto-play", false, kNoAuto, false, false, true},
        {"no pause", false, kNoPause, false, true, false},
        {"paused", true, kNone, false, false, true},
        {"restoring ignores the features", false, kNoAuto | kNoPause, true, true, true},
        {"restoring while paused", true, kNone, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TurnToggles looks = TogglesOnMyTurn(Flags(false, c.paused), c.features, c.restoring);
        EXPECT_EQ(c.pinch_enabled, looks.pinch.enabled);
        EXPECT_EQ(c.pause_enabled, looks.pause.enabled);
        EXPECT_FALSE(looks.pinch.pressed);
        EXPECT_FALSE(looks.pause.pressed);
    }
}

TEST(TurnToggles, OffMyTurn) {
    struct Case {
        const char* name;
        bool auto_play, paused;
        int features;
        bool restoring;
        bool auto_after, paused_after;
    };
    // With both flags on and kNoAuto, auto-play goes off and the pause stays: each feature clears
    // only its own flag. While restoring, both flags survive even with both features set.
    const Case cases[] = {
        {"nothing on", false, false, kNone, false, false, false},
        {"auto-play on", true, false, kNone, false, true, false},
        {"paused", false, true, kNone, false, false, true},
        {"forbidden auto-play cleared", true, true, kNoAuto, false, false, true},
        {"forbidden pause cleared", true, true, kNoPause, false, true, false},
        {"restoring clears nothing", true, true, kNoAuto | kNoPause, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionFlags f = Flags(c.auto_play, c.paused);
        // `f` must be a named, writable object, since the flags checked next are the ones this
        // call leaves behind.
        const TurnToggles looks = TogglesOffMyTurn(f, c.features, c.restoring);
        EXPECT_EQ(c.auto_after, f.m_fAutoPlay.be_on());
        EXPECT_EQ(c.paused_after, f.m_fPaused.be_on());
        EXPECT_EQ(c.auto_after, looks.pinch.pressed);
        // Off the turn a toggle can be pressed only to switch off what is on, so enabled and
        // pressed both equal the flag after clearing.
        EXPECT_EQ(c.auto_after, looks.pinch.enabled);
        EXPECT_EQ(c.paused_after, looks.pause.pressed);
        EXPECT_EQ(c.paused_after, looks.pause.enabled);
    }
}
