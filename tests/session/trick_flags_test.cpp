/*
 * Checks how a TrickState changes as seat announcements, plays, passes and sent actions are
 * applied to it. The event tables run each event from a state with the four flags all on and again
 * with them all off, because only the two results together tell a flag the event writes from one
 * it leaves alone. Later tests chain calls on one state, where order matters: the turn, the
 * pending action and the last-card guard carry over from call to call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_notation.h"
#include "session/trick_flags.h"

using namespace session;
using card_notation::Card;
using card_notation::Cards;

namespace {

// The four trick flags and the size of the table's play, as one comparable value.
struct Flags {
    // The brace lists in the tables depend on this order: {1, 1, 0, 1} means new turn, new tirl,
    // no new lead, and the club 3 check on.
    bool new_turn, new_tirl, new_lead, check_club3;
    bool operator==(const Flags&) const = default;
};

Flags FlagsOf(const TrickState& t) {
    return {t.m_bNewTurn, t.m_bNewTirl, t.m_bNewLead, t.m_bCheckClub3};
}

// Seat 3's two eights and the guard on seat 3 are there whatever `on` is, so a case can also see
// whether an event wipes the table's play or the guard.
TrickState WithFlags(bool on) {
    TrickState t;
    t.m_bNewTurn = t.m_bNewTirl = t.m_bNewLead = t.m_bCheckClub3 = on;
    t.m_LastDrop.SetCards(Cards("8.0 8.1"));
    t.m_LastDrop.SetOwner(3);
    t.m_bCareLastCard = true;
    t.m_CareSeat = 3;
    return t;
}

constexpr int kSelf = 1;
constexpr int kOther = 2;

}  // namespace

struct EventCase {
    const char* name;
    int next_seat_type;  // -100: not a NextSeat event, see `event`
    TrickEvent event;
    // The flags after the event, from all on and from all off.
    Flags from_on;
    // Read together with from_on. The same bit in both means the event writes the flag; 1 there
    // and 0 here means it keeps the earlier value, as the wait rows do for all four.
    Flags from_off;
    bool last_drop_cleared;
    bool guard_cleared;
    bool piles_emptied;
};

TEST(TrickFlags, EachNextSeatType) {
    // A type with no event of its own, such as 3 or 99, maps to TRICK_WAIT, so it must leave the
    // flags, the table and the guard as they were.
    const EventCase cases[] = {
        {"new turn", NEXTSEAT_NEWTURN, TRICK_NEWTURN, {1, 1, 0, 1}, {1, 1, 0, 1}, true, true, true},
        {"new trick",
         NEXTSEAT_NEWTIRL,
         TRICK_NEWTIRL,
         {0, 1, 0, 0},
         {0, 1, 0, 0},
         true,
         false,
         true},
        {"continue",
         NEXTSEAT_CONTINUE,
         TRICK_CONTINUE,
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         false,
         false,
         false},
        {"new lead",
         NEXTSEAT_NEWLEAD,
         TRICK_NEWLEAD,
         {0, 0, 1, 0},
         {0, 0, 1, 0},
         true,
         false,
         true},
        {"wait", NEXTSEAT_WAIT, TRICK_WAIT, {1, 1, 1, 1}, {0, 0, 0, 0}, false, false, false},
        {"unknown 3", 3, TRICK_WAIT, {1, 1, 1, 1}, {0, 0, 0, 0}, false, false, false},
        {"unknown 5", 5, TRICK_WAIT, {1, 1, 1, 1}, {0, 0, 0, 0}, false, false, false},
        {"unknown -1", -1, TRICK_WAIT, {1, 1, 1, 1}, {0, 0, 0, 0}, false, false, false},
        {"unknown 99", 99, TRICK_WAIT, {1, 1, 1, 1}, {0, 0, 0, 0}, false, false, false},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.event, TrickEventOfNextSeat(c.next_seat_type));
        for (bool on : {true, false}) {
            TrickState t = WithFlags(on);
            // Whether the piles are emptied is told by the returned row and not by the state, so
            // the row is kept for the check below.
            const TrickFlagRow& row = ApplyNextSeat(t, kSelf, kOther, c.next_seat_type, kSelf);
            EXPECT_EQ(on ? c.from_on : c.from_off, FlagsOf(t));
            EXPECT_EQ(c.last_drop_cleared, t.m_LastDrop.GetCards().empty());
            EXPECT_EQ(c.guard_cleared, !t.m_bCareLastCard);
            // WithFlags put the guard on seat 3, so 3 here means the event did not touch it.
            EXPECT_EQ(c.guard_cleared ? kNoSeat : 3, t.m_CareSeat);
            EXPECT_EQ(c.piles_emptied, row.empties_piles);
            // Both seats and the type are stored for every type, wait and unknown ones included.
            // For type 99 the event is TRICK_WAIT, yet m_TurnType still holds 99.
            EXPECT_EQ(kSelf, t.m_TurnSeat);
            EXPECT_EQ(kOther, t.m_PrevTurnSeat);
            EXPECT_EQ(c.next_seat_type, t.m_TurnType);
        }
    }
}

TEST(TrickFlags, DealActionsPlaysAndPasses) {
    struct Case {
        const char* name;
        TrickEvent event;
        Flags from_on;
        Flags from_off;
        bool last_drop_cleared;
    };
    // The deal row, {1, 1, 1, 1} against {0, 0, 0, 1}, says that a deal sets m_bCheckClub3 and
    // keeps the other three. Sending my play does the reverse for that flag and clears it alone,
    // while a pass clears all four.
    const Case cases[] = {
        {"deal", TRICK_DEALCARD, {1, 1, 1, 1}, {0, 0, 0, 1}, true},
        {"my play sent", TRICK_ACTIONDROP, {1, 1, 1, 0}, {0, 0, 0, 0}, false},
        {"pass", TRICK_PASS, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool on : {true, false}) {
            TrickState t = WithFlags(on);
            ApplyTrickEvent(t, c.event);
            EXPECT_EQ(on ? c.from_on : c.from_off, FlagsOf(t));
            EXPECT_EQ(c.last_drop_cleared, t.m_LastDrop.GetCards().empty());
            EXPECT_TRUE(t.m_bCareLastCard);  // only a new turn and the new-game resets clear it
        }
    }
    // A play takes the table and clears the four flags.
    for (bool on : {true, false}) {
        TrickState t = WithFlags(on);
        ApplyDropCard(t, kOther, Cards("9.3 9.0"), kSelf);
        EXPECT_EQ((Flags{0, 0, 0, 0}), FlagsOf(t));
        // The play is written with 9.3 first and the expectation with 9.0 first, so the result
        // must not depend on the order in which the cards are given.
        EXPECT_EQ(Cards("9.0 9.3"), t.m_LastDrop.GetCards());
        EXPECT_EQ(COMBO_PAIR, t.m_LastDrop.GetType());
        EXPECT_EQ(kOther, t.m_LastDrop.GetOwner());
    }
}

// Each row's event must equal its position, which catches a swapped or missing row. The count
// after the loop ties the table's end to TRICK_PASS, so an event added behind it needs both a row
// and a new bound here.
TEST(TrickFlags, RowsAreInEventOrder) {
    int i = 0;
    for (const TrickFlagRow& row : kTrickFlagRows) EXPECT_EQ(i++, row.event);
    EXPECT_EQ(TRICK_PASS + 1, i);
}

TEST(TrickFlags, MyTurnComesAndGoes) {
    TrickState t;
    ApplyNextSeat(t, kSelf, kOther, NEXTSEAT_CONTINUE, kSelf);
    EXPECT_TRUE(t.m_bMyTurn);
    ApplyActionDropSent(t);
    EXPECT_FALSE(t.m_bMyTurn);
    EXPECT_TRUE(t.m_bActed);
    ApplyNextSeat(t, kSelf, kOther, NEXTSEAT_CONTINUE, kSelf);
    ApplyActionPassSent(t);
    EXPECT_FALSE(t.m_bMyTurn);
    // Gives the turn back first. After the pass above m_bMyTurn is already false, and the last
    // check would hold even if another seat's turn did not clear it.
    ApplyNextSeat(t, kSelf, kOther, NEXTSEAT_CONTINUE, kSelf);
    ApplyNextSeat(t, kOther, kSelf, NEXTSEAT_CONTINUE, kSelf);
    EXPECT_FALSE(t.m_bMyTurn);
}

TEST(TrickFlags, TheGuardRule) {
    struct Case {
        const char* name;
        int cards_left;
        int guard_seat;
        bool on;
    };
    // The guard goes on only for exactly one card left and my own seat as the guard. Zero and -1
    // must not count as "few enough"; -1 is what ReadDropCardLine gives when the line lacks the
    // number.
    const Case cases[] = {
        {"one card left, I guard", 1, kSelf, true}, {"two cards left", 2, kSelf, false},
        {"no cards left", 0, kSelf, false},         {"another seat guards", 1, kOther, false},
        {"no guard seat", 1, kNoSeat, false},       {"cards left missing", -1, kSelf, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrickState t;
        EXPECT_EQ(c.on, ApplyGuardRule(t, 3, c.cards_left, c.guard_seat, kSelf));
        EXPECT_EQ(c.on, t.m_bCareLastCard);
        EXPECT_EQ(c.on ? 3 : kNoSeat, t.m_CareSeat);
    }
    // Once on, a later play keeps it; a new turn clears it.
    TrickState t;
    ApplyGuardRule(t, 3, 1, kSelf, kSelf);
    // This call fails the rule twice, with five cards left and another seat guarding, but failing
    // must not undo the guard already set for seat 3.
    ApplyGuardRule(t, 0, 5, kOther, kSelf);
    ApplyDropCard(t, 0, Cards("5.0"), kSelf);
    EXPECT_TRUE(t.m_bCareLastCard);
    EXPECT_EQ(3, t.m_CareSeat);
    ApplyNextSeat(t, kSelf, 0, NEXTSEAT_NEWTURN, kSelf);
    EXPECT_FALSE(t.m_bCareLastCard);
    EXPECT_EQ(kNoSeat, t.m_CareSeat);
}

TEST(TrickFlags, MyEffectShowsOnce) {
    // My own play shows its effect at the click, not again at the echo.
    TrickState t;
    // Sending the play sets m_bActed, and my next echo uses it up: that echo returns false and
    // clears the flag, so a second play of mine without a click returns true again.
    ApplyActionDropSent(t);
    EXPECT_FALSE(ApplyDropCard(t, kSelf, {Card("5.0")}, kSelf));
    EXPECT_FALSE(t.m_bActed);
    // A play the server made for me (auto-play) shows it at the echo, as does any other seat's.
    EXPECT_TRUE(ApplyDropCard(t, kSelf, {Card("6.0")}, kSelf));
    EXPECT_TRUE(ApplyDropCard(t, kOther, {Card("7.0")}, kSelf));

    // Passes alike; another seat's pass leaves my pending action alone.
    ApplyActionPassSent(t);
    EXPECT_TRUE(ApplyPass(t, kOther, 1, kSelf));
    EXPECT_TRUE(t.m_bActed);
    EXPECT_FALSE(ApplyPass(t, kSelf, 2, kSelf));
    EXPECT_FALSE(t.m_bActed);
    EXPECT_TRUE(ApplyPass(t, kSelf, 3, kSelf));
}

TEST(TrickFlags, AnEmptyPlayKeepsTheTable) {
    TrickState t = WithFlags(false);
    // Neither half of the last play may change: with only the cards kept, seat 3's eights would be
    // credited to kOther.
    ApplyDropCard(t, kOther, {}, kSelf);
    EXPECT_EQ(Cards("8.0 8.1"), t.m_LastDrop.GetCards());
    EXPECT_EQ(3, t.m_LastDrop.GetOwner());
}

TEST(TrickFlags, RestoredTable) {
    TrickState t = WithFlags(false);
    ApplyRestoredTable(t, Cards("9.3 9.0"));
    EXPECT_EQ(Cards("9.0 9.3"), t.m_LastDrop.GetCards());
    EXPECT_EQ(COMBO_PAIR, t.m_LastDrop.GetType());
    EXPECT_EQ(Card("9.3"), t.m_LastDrop.GetKeyCard());
    EXPECT_EQ(3, t.m_LastDrop.GetOwner());  // not set by the restore
    // An empty list does clear the table here, unlike in ApplyDropCard, because a restore states
    // what lies on the table now.
    ApplyRestoredTable(t, {});
    EXPECT_TRUE(t.m_LastDrop.GetCards().empty());
    EXPECT_EQ(COMBO_NONE, t.m_LastDrop.GetType());
}
