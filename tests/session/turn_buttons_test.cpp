/*
 * Checks the choices made around a turn: whether the pass and play buttons are enabled, when a
 * pass is sent by itself, which guard warnings appear, how long the turn lasts, and which effect
 * or music a play brings. The functions take the trick state and a few plain values and return a
 * small result, so most tests are tables that vary these inputs. Some states are built by hand,
 * while one test takes its state from ApplyNextSeat to check that the button rules fit the flags
 * it really leaves.
 */
#include <gtest/gtest.h>

#include <string>

#include "card_notation.h"
#include "session/play_effect.h"
#include "session/trick_flags.h"
#include "session/turn_buttons.h"

using namespace session;
using card_notation::Cards;

namespace {

enum Opening { CONTINUED, FIRST_LEAD, NEW_TRICK, NEW_LEAD };

// A first lead sets m_bNewTurn and m_bNewTirl together, as NEXTSEAT_NEWTURN does in ApplyNextSeat.
// CONTINUED leaves all three opening flags off, and that is the only opening in which a pass can
// be allowed.
TrickState Turn(Opening opening, bool care) {
    TrickState t;
    t.m_bNewTurn = opening == FIRST_LEAD;
    t.m_bNewTirl = opening == FIRST_LEAD || opening == NEW_TRICK;
    t.m_bNewLead = opening == NEW_LEAD;
    t.m_bCareLastCard = care;
    return t;
}

}  // namespace

TEST(DecidePassButton, Cases) {
    struct Case {
        const char* name;
        Opening opening;
        int type;
        // Zero means that nothing in the hand beats the table. The nonzero values 1, 3 and 5 are
        // all treated alike, as "something does".
        int enable_flag;
        bool auto_play, paused, no_payall, care;
        bool enabled, auto_pass;
    };
    // The six bools in a row are auto_play, paused, no_payall and care, then the results enabled
    // and auto_pass. An automatic pass needs an enabled button, an enable_flag of 0 and auto-play
    // off. The leader with an empty hint shows why the flag alone is not enough: 0 there must not
    // pass for a player who has to lead.
    const Case cases[] = {
        {"follow, can beat", CONTINUED, NEXTSEAT_CONTINUE, 3, false, false, false, false, true,
         false},
        {"follow, nothing beats", CONTINUED, NEXTSEAT_CONTINUE, 0, false, false, false, false, true,
         true},
        {"nothing beats, auto-play on", CONTINUED, NEXTSEAT_CONTINUE, 0, true, false, false, false,
         true, false},
        {"first lead", FIRST_LEAD, NEXTSEAT_NEWTURN, 1, false, false, false, false, false, false},
        {"new trick", NEW_TRICK, NEXTSEAT_NEWTIRL, 1, false, false, false, false, false, false},
        {"new lead", NEW_LEAD, NEXTSEAT_NEWLEAD, 1, false, false, false, false, false, false},
        {"leader with an empty hint", NEW_LEAD, NEXTSEAT_NEWLEAD, 0, false, false, false, false,
         false, false},
        {"wait", CONTINUED, NEXTSEAT_WAIT, 0, false, false, false, false, false, false},
        // Guarding under RULE_NO_PAYALL: no pass while something can beat the table.
        {"guard, no pay-all, can beat", CONTINUED, NEXTSEAT_CONTINUE, 1, false, false, true, true,
         false, false},
        {"guard, no pay-all, nothing beats", CONTINUED, NEXTSEAT_CONTINUE, 0, false, false, true,
         true, true, true},
        {"guard, pay-all, can beat", CONTINUED, NEXTSEAT_CONTINUE, 1, false, false, false, true,
         true, false},
        {"no pay-all without guarding", CONTINUED, NEXTSEAT_CONTINUE, 1, false, false, true, false,
         true, false},
        // Paused: nothing is enabled and no pass is due until the pause ends.
        {"paused, nothing beats", CONTINUED, NEXTSEAT_CONTINUE, 0, false, true, false, false, false,
         false},
        {"paused, can beat", CONTINUED, NEXTSEAT_CONTINUE, 5, false, true, false, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PassButtonDecision d = DecidePassButton(
            Turn(c.opening, c.care), c.type, c.enable_flag, c.auto_play, c.paused, c.no_payall);
        EXPECT_EQ(c.enabled, d.enabled);
        EXPECT_EQ(c.auto_pass, d.auto_pass);
    }
}

TEST(DecidePassButton, FromTheTurnAsItOpened) {
    // The flags NextSeat leaves decide: a first lead may not pass.
    TrickState t;
    ApplyNextSeat(t, 0, 3, NEXTSEAT_NEWTURN, 0);
    EXPECT_FALSE(DecidePassButton(t, t.m_TurnType, 1, false, false, false).enabled);
    // The same state and the same enable_flag of 1 now allow a pass, because NEXTSEAT_CONTINUE has
    // cleared the opening flags of the first lead.
    ApplyNextSeat(t, 0, 3, NEXTSEAT_CONTINUE, 0);
    EXPECT_TRUE(DecidePassButton(t, t.m_TurnType, 1, false, false, false).enabled);
}

TEST(DecidePlayButton, Cases) {
    const DropCheck ok{true, DROP_OK};
    const DropCheck payall{true, DROP_GUARD_PAYALL};
    const DropCheck refused{false, DROP_GUARD_REFUSED};
    // Refused for a reason other than the guard: the play is not allowed, yet the reason stays
    // DROP_OK, so no guard notice may follow from the refusal alone.
    const DropCheck low{false, DROP_OK};
    struct Case {
        const char* name;
        int type;
        bool paused;
        DropCheck check;
        bool care;
        bool enabled, notice;
    };
    // The button needs an allowed play, no pause and a type other than wait. The notice explains a
    // guard refusal during my turn, so the same refusal under NEXTSEAT_WAIT stays silent.
    const Case cases[] = {
        {"playable", NEXTSEAT_CONTINUE, false, ok, false, true, false},
        {"too low", NEXTSEAT_CONTINUE, false, low, false, false, false},
        {"guard refused", NEXTSEAT_CONTINUE, false, refused, true, false, true},
        {"guard, pay-all", NEXTSEAT_CONTINUE, false, payall, true, true, false},
        {"wait", NEXTSEAT_WAIT, false, ok, false, false, false},
        {"wait, guard refused", NEXTSEAT_WAIT, false, refused, true, false, false},
        {"paused", NEXTSEAT_CONTINUE, true, ok, false, false, false},
        {"new lead", NEXTSEAT_NEWLEAD, false, ok, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayButtonDecision d = DecidePlayButton(c.type, c.paused, c.check, c.care);
        EXPECT_EQ(c.enabled, d.enabled);
        EXPECT_EQ(c.notice, d.guard_notice);
    }
}

TEST(GuardNotices, DropAndPass) {
    EXPECT_TRUE(NeedsGuardNotice({false, DROP_GUARD_REFUSED}, true));
    EXPECT_FALSE(NeedsGuardNotice({false, DROP_GUARD_REFUSED}, false));
    EXPECT_FALSE(NeedsGuardNotice({false, DROP_NEED_LOWEST}, true));
    // The warning goes with a play that is allowed but makes me pay for all, so it needs that
    // reason as well as the guard; the notice above goes with a play that is refused.
    EXPECT_TRUE(NeedsPayAllWarningOnDrop({true, DROP_GUARD_PAYALL}, true));
    EXPECT_FALSE(NeedsPayAllWarningOnDrop({true, DROP_OK}, true));
    EXPECT_FALSE(NeedsPayAllWarningOnDrop({true, DROP_GUARD_PAYALL}, false));

    struct Case {
        const char* name;
        bool care;
        int enable_flag;
        const char* table;
        int owner;
        bool warn;
    };
    const Case cases[] = {
        {"guarded seat's pair", true, 2, "9.0 9.1", 3, true},
        {"another seat's single", true, 2, "9.0", 1, true},
        {"another seat's pair", true, 2, "9.0 9.1", 1, false},
        {"could not have played", true, 0, "9.0", 3, false},
        {"not guarding", false, 2, "9.0", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrickState t;
        t.m_bCareLastCard = c.care;
        // Seat 3 is set even in the "not guarding" case, so m_bCareLastCard alone has to silence
        // that one.
        t.m_CareSeat = 3;
        t.m_LastDrop.SetCards(Cards(c.table));
        t.m_LastDrop.SetOwner(c.owner);
        EXPECT_EQ(c.warn, NeedsPayAllWarningOnPass(t, c.enable_flag));
    }
}

TEST(TurnTimes, CountdownAndAutoPass) {
    EXPECT_EQ(15, TurnSeconds(0, 15));
    // 2500 ms add two whole seconds, 15 + 2 = 17, and the remaining half second is dropped.
    EXPECT_EQ(17, TurnSeconds(2500, 15));
    EXPECT_EQ(3500, AutoPassDelayMs(0));
    // The delay stays in milliseconds and loses nothing: 3500 + 2500 = 6000.
    EXPECT_EQ(6000, AutoPassDelayMs(2500));
}

TEST(EffectOfPlay, EachKind) {
    struct Case {
        const char* cards;
        EffectType effect;
    };
    // A single two has its own effect in any suit, while the ace next to it gets the plain one.
    // Cards that form no play give EFFECT_NONE, and that includes four of a kind without a fifth
    // card.
    const Case cases[] = {
        {"2.0", EFFECT_SINGLE_TWO},
        {"2.3", EFFECT_SINGLE_TWO},
        {"A.3", EFFECT_SINGLE},
        {"3.0", EFFECT_SINGLE},
        {"2.0 2.1", EFFECT_PAIR},
        {"9.0 9.1 9.2", EFFECT_TRIO},
        {"3.0 4.1 5.2 6.3 7.0", EFFECT_STRAIGHT},
        {"3.1 5.1 8.1 10.1 K.1", EFFECT_FLUSH},
        {"K.0 K.1 K.2 4.0 4.1", EFFECT_FULLHOUSE},
        {"9.0 9.1 9.2 9.3 3.0", EFFECT_QUAD},
        {"3.2 4.2 5.2 6.2 7.2", EFFECT_FLUSHSTRAIGHT},
        {"3.0 9.0", EFFECT_NONE},
        {"3.0 3.1 3.2 3.3", EFFECT_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        CardCombo play;
        play.SetCards(Cards(c.cards));
        EXPECT_EQ(c.effect, EffectOfPlay(play));
    }
    EXPECT_EQ(EFFECT_NONE, EffectOfPlay(CardCombo()));
}

TEST(LastFiveMusic, SwitchesOnceAtFiveCardsOrFewer) {
    struct Case {
        bool normal;
        int remaining;
        bool switches;
    };
    const Case cases[] = {
        {true, 6, false}, {true, 5, true},   {true, 1, true},
        {true, 0, true},  {false, 5, false}, {false, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        // A copy, because the call switches the flag it is given and the cases are const.
        bool normal = c.normal;
        EXPECT_EQ(c.switches, TakeLastFiveMusicSwitch(normal, c.remaining));
        // The flag goes off exactly when the call returns true. With 6 cards left it stays on;
        // with 5 it goes off; and a flag already off stays off without another switch.
        EXPECT_EQ(c.normal && !c.switches, normal);
    }
    // Later plays of the same hand ask for the music that already plays: nothing happens.
    bool normal = true;
    EXPECT_TRUE(TakeLastFiveMusicSwitch(normal, 4));
    EXPECT_FALSE(TakeLastFiveMusicSwitch(normal, 3));
}
