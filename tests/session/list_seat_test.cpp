/*
 * Checks how a seat list line is read and how seats are then turned into places on the screen.
 * Reading gives a flag, four uids and four states, and fills in whatever the line lacks. The
 * mapping test does not use that result: it fills a TableIdentity by hand, because the seats, the
 * player type, my uid and the chief's uid must be in the table before MapListSeatView runs.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "read_line.h"
#include "session/list_seat.h"

using namespace session;

TEST(ListSeatRead, ListsPairsAndReadsWhatIsMissingAsEmpty) {
    // The number after the kind decides: 0 means not listed even when all four pairs follow, and a
    // line that ends before it is not listed either.
    EXPECT_FALSE(ReadListSeat(Read("173 0 a 1 b 0 c 0 d 0")).listed);
    EXPECT_FALSE(ReadListSeat(Read("173")).listed);

    const ListSeatRead full = ReadListSeat(Read("222 4 a 1 b 0 c 666 d 7"));
    EXPECT_TRUE(full.listed);
    EXPECT_EQ(full.uids, (std::array<std::string, 4>{"a", "b", "c", "d"}));
    EXPECT_EQ(full.states, (std::array<int, 4>{1, 0, 666, 7}));

    // Seat 2 has a uid but no state, and seat 3 has neither, so the gaps read as state 0 and an
    // empty uid.
    const ListSeatRead short_line = ReadListSeat(Read("173 4 a 1 b 0 c"));
    EXPECT_EQ(short_line.uids, (std::array<std::string, 4>{"a", "b", "c", ""}));
    EXPECT_EQ(short_line.states, (std::array<int, 4>{1, 0, 0, 0}));
}

// Who is drawn at the bottom: SC_LISTSEAT maps from the chief's seat (a watcher then watches
// from it); SC_LISTSEAT_RE from the seat of the uid drawn at the bottom (mine when seated).
TEST(ListSeatView, SeatMapsOfBothKinds) {
    using Pos = std::array<int, 4>;
    struct Case {
        const char* name;
        bool restoring;
        int type;
        const char* self;
        const char* chief;
        bool mapped;
        int self_seat;  // m_SelfSeat after; it starts at 2
        Pos pos;        // m_SeatToPos after; it starts at {0, 1, 2, 3}
    };
    const Pos start{0, 1, 2, 3};
    // The map puts the base seat at place 0 and counts on from it: place = (seat - base + 4) % 4.
    // Base 3 gives {1, 2, 3, 0} and base 1 gives {3, 0, 1, 2}. When no base is found the call
    // returns false; the plain call then leaves m_SelfSeat at 2, while the restoring call sets it
    // to 0.
    const Case cases[] = {
        {"viewer: the chief's seat 3 at the bottom",
         false,
         ZorvikPlayer::VIEWER,
         "me",
         "d",
         true,
         3,
         {1, 2, 3, 0}},
        {"game master: the chief's seat 1",
         false,
         ZorvikPlayer::GM,
         "me",
         "b",
         true,
         1,
         {3, 0, 1, 2}},
        {"seated: mapped from the chief, my seat stays",
         false,
         ZorvikPlayer::GAMER,
         "b",
         "d",
         true,
         2,
         {1, 2, 3, 0}},
        {"no seat holds the chief: nothing", false, ZorvikPlayer::VIEWER, "me", "x", false, 2,
         start},
        {"an empty chief is on no empty seat", false, ZorvikPlayer::VIEWER, "me", "", false, 2,
         start},
        {"restoring, seated: from my own seat",
         true,
         ZorvikPlayer::GAMER,
         "b",
         "d",
         true,
         1,
         {3, 0, 1, 2}},
        {"restoring, viewer: from the chief's seat",
         true,
         ZorvikPlayer::VIEWER,
         "me",
         "a",
         true,
         0,
         {0, 1, 2, 3}},
        {"restoring, seated but not listed: seat 0", true, ZorvikPlayer::GAMER, "me", "d", false, 0,
         start},
        {"restoring, viewer without the chief: seat 0", true, ZorvikPlayer::VIEWER, "me", "x",
         false, 0, start},
    };
    for (const Case& c : cases) {
        TableIdentity table;
        table.m_SeatToID = {"a", "b", "", "d"};  // seat 2 is empty
        table.m_PlayerType = c.type;
        table.m_szSelfID = c.self;
        table.m_szChielfID = c.chief;
        table.m_SelfSeat = 2;
        EXPECT_EQ(MapListSeatView(table, c.restoring), c.mapped) << c.name;
        EXPECT_EQ(table.m_SelfSeat, c.self_seat) << c.name;
        EXPECT_EQ(table.m_SeatToPos, c.pos) << c.name;
    }
}
