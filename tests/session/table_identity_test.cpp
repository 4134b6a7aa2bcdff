/*
 * Checks who sits where and where they are drawn. ViewUid picks the player whose view is shown,
 * SeatOfUid finds that player's seat, and ShowSeatAtBottom turns the table so that this seat is at
 * the bottom; PosOfSeat and PosOfUid then read the resulting m_SeatToPos. The lookups therefore
 * depend on the last successful turn. Start values of the session flags and the trick state are
 * checked as well.
 */
#include <gtest/gtest.h>

#include <array>

#include "session/session_flags.h"
#include "session/table_identity.h"
#include "session/trick_state.h"

using namespace session;

namespace {

// Four seated players a, b, c, d at seats 0..3, a viewer v and a game master g.
TableIdentity FourSeats() {
    // v and g get a role but no seat, which is what sends their position lookup to the chief. The
    // self seat keeps its start value 0 until a test turns the table.
    TableIdentity t;
    t.m_SeatToID = {"a", "b", "c", "d"};
    for (const char* uid : {"a", "b", "c", "d"}) t.m_IDToRole[uid] = ROLE_SEATED;
    t.m_IDToRole["v"] = ROLE_VIEWER;
    t.m_IDToRole["g"] = ROLE_GM;
    return t;
}

}  // namespace

TEST(TableState, StartValues) {
    const TableIdentity t;
    EXPECT_EQ(0, t.m_SelfSeat);
    EXPECT_EQ((std::array<int, 4>{0, 1, 2, 3}), t.m_SeatToPos);
    EXPECT_EQ(ZorvikPlayer::GAMER, t.m_PlayerType);

    const SessionFlags f;
    EXPECT_TRUE(f.m_bDisconnectNotice);
    EXPECT_TRUE(f.m_fBetweenGames.be_on());
    for (const SwitchFlag* off :
         {&f.m_fJoined, &f.m_fMatchTable, &f.m_fInputLocked, &f.m_fInGame, &f.m_fLeaving,
          &f.m_fQuanOverExit, &f.m_fAlreadyAccept, &f.m_fShowPrivateDlg, &f.m_fContinued,
          &f.m_fAssignSeat, &f.m_fCutDouble, &f.m_fExchangePhase, &f.m_fPaused, &f.m_fAutoPlay}) {
        EXPECT_FALSE(off->be_on());
    }
    EXPECT_FALSE(f.m_bChiefGone);

    const TrickState trick;
    EXPECT_FALSE(trick.m_bMyTurn || trick.m_bNewTurn || trick.m_bNewTirl || trick.m_bNewLead ||
                 trick.m_bCheckClub3 || trick.m_bCareLastCard || trick.m_bActed);
    // Seat 0 is a real seat, so "nobody" needs its own value.
    EXPECT_EQ(kNoSeat, trick.m_CareSeat);
    EXPECT_TRUE(trick.m_LastDrop.GetCards().empty());
}

TEST(SwitchFlag, OnOffBeOn) {
    SwitchFlag flag;
    EXPECT_FALSE(flag.be_on());
    flag.on();
    EXPECT_TRUE(flag.be_on());
    flag.off();
    EXPECT_FALSE(flag.be_on());
    EXPECT_TRUE(SwitchFlag(true).be_on());
}

TEST(SeatToPos, EachSeatAtTheBottom) {
    // pos[seat]: the seat at the bottom, then the next seats right, top and left.
    const std::array<int, 4> expected[] = {
        {0, 1, 2, 3},
        {3, 0, 1, 2},
        {2, 3, 0, 1},
        {1, 2, 3, 0},
    };
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        TableIdentity t = FourSeats();
        ASSERT_TRUE(ShowSeatAtBottom(t, seat));
        EXPECT_EQ(seat, t.m_SelfSeat);
        EXPECT_EQ(expected[seat], t.m_SeatToPos);
        EXPECT_EQ(POS_BOTTOM, PosOfSeat(t, seat));
        EXPECT_EQ(POS_RIGHT, PosOfSeat(t, (seat + 1) % 4));
    }
}

TEST(SeatToPos, ViewerSeesTheChiefsSeatAtTheBottom) {
    TableIdentity t = FourSeats();
    t.m_szSelfID = "v";
    t.m_PlayerType = ZorvikPlayer::VIEWER;
    t.m_szChielfID = "c";  // seat 2
    EXPECT_EQ("c", ViewUid(t));
    // The viewer has no seat of its own, so the chief's uid is looked up instead: "c" gives seat
    // 2, and seat 2 goes to the bottom.
    ASSERT_TRUE(ShowSeatAtBottom(t, SeatOfUid(t, ViewUid(t))));
    EXPECT_EQ(POS_BOTTOM, t.m_SeatToPos[2]);
    EXPECT_EQ(POS_RIGHT, t.m_SeatToPos[3]);
    EXPECT_EQ(POS_TOP, t.m_SeatToPos[0]);
    EXPECT_EQ(POS_LEFT, t.m_SeatToPos[1]);
    // The viewer and the game master are drawn where the chief is.
    EXPECT_EQ(POS_BOTTOM, PosOfUid(t, "v"));
    EXPECT_EQ(POS_BOTTOM, PosOfUid(t, "g"));
    EXPECT_EQ(POS_TOP, PosOfUid(t, "a"));
    EXPECT_EQ(POS_LEFT, PosOfUid(t, "b"));
}

TEST(SeatToPos, ASeatThatWasNotFoundIsRefused) {
    for (int bad : {kNoSeat, 4, -5, 1000}) {
        SCOPED_TRACE(bad);
        TableIdentity t = FourSeats();
        // Seat 1 is shown first so that an unchanged view differs from the start values; a refusal
        // that reset the table would be caught.
        ASSERT_TRUE(ShowSeatAtBottom(t, 1));
        const auto before = t.m_SeatToPos;
        EXPECT_FALSE(ShowSeatAtBottom(t, bad));
        EXPECT_EQ(1, t.m_SelfSeat);
        EXPECT_EQ(before, t.m_SeatToPos);
        EXPECT_EQ(kNoPos, PosOfSeat(t, bad));
    }
    // A viewer whose chief has no seat keeps the view it had.
    TableIdentity t = FourSeats();
    t.m_PlayerType = ZorvikPlayer::VIEWER;
    t.m_szChielfID = "nobody";
    // SeatOfUid returns kNoSeat for "nobody", and ShowSeatAtBottom must take that value and refuse
    // it, since callers pass the result on unchecked.
    EXPECT_FALSE(ShowSeatAtBottom(t, SeatOfUid(t, ViewUid(t))));
    EXPECT_EQ(0, t.m_SelfSeat);
}

TEST(SeatOfUid, ExactBytesAndNoEmptySeat) {
    TableIdentity t = FourSeats();
    // An empty seat holds an empty uid, so a plain comparison would find seat 3 for "" below.
    t.m_SeatToID[3] = "";  // an empty seat
    EXPECT_EQ(0, SeatOfUid(t, "a"));
    EXPECT_EQ(2, SeatOfUid(t, "c"));
    EXPECT_EQ(kNoSeat, SeatOfUid(t, "A"));   // case-sensitive
    EXPECT_EQ(kNoSeat, SeatOfUid(t, "a "));  // byte-wise
    EXPECT_EQ(kNoSeat, SeatOfUid(t, ""));
    EXPECT_EQ(kNoSeat, SeatOfUid(t, "zz"));
}

TEST(PosOfUid, SeatedPlayersUnknownsAndComputers) {
    TableIdentity t = FourSeats();
    t.m_szSelfID = "b";
    t.m_szChielfID = "a";
    // Seat 1 is at the bottom, so c in seat 2 is right and the chief in seat 0 is left.
    ASSERT_TRUE(ShowSeatAtBottom(t, SeatOfUid(t, ViewUid(t))));
    EXPECT_EQ(POS_BOTTOM, PosOfUid(t, "b"));
    EXPECT_EQ(POS_RIGHT, PosOfUid(t, "c"));
    EXPECT_EQ(POS_LEFT, PosOfUid(t, "a"));
    EXPECT_EQ(POS_LEFT, PosOfUid(t, "v"));  // a viewer: the chief's panel
    // A uid without a role gets no position, unlike a viewer, who falls back to the chief.
    EXPECT_EQ(kNoPos, PosOfUid(t, "stranger"));
    t.m_IDToRole["d"] = ROLE_COMPUTER;  // a computer took the seat: not looked up as itself
    // By its seat d would be at the top, (3 - 1) % 4 = 2; the computer role leads to the chief's
    // place instead.
    EXPECT_EQ(POS_LEFT, PosOfUid(t, "d"));
}

TEST(IsDigitString, Cases) {
    // An empty text has no byte that is not a digit, so it passes; callers that need a number must
    // check for empty themselves. Null is refused.
    EXPECT_TRUE(IsDigitString(""));
    EXPECT_TRUE(IsDigitString("0123456789"));
    EXPECT_FALSE(IsDigitString("12a"));
    EXPECT_FALSE(IsDigitString(" 12"));
    EXPECT_FALSE(IsDigitString("-1"));
    EXPECT_FALSE(IsDigitString(nullptr));
}
