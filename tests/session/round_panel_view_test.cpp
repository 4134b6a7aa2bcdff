/*
 * Checks the numbers behind the round panel: which hand it shows, how many hands a table plays,
 * and what the table-info and next-game lines say about the coming hand. Hand numbers run from 1
 * to 20, and the line readers return 0 when there is no such hand to show.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "read_line.h"
#include "session/round_panel_view.h"

using namespace session;

TEST(RoundPanelView, StartsBlankAndShowsHandsOneToTwenty) {
    RoundPanelView view;
    for (const std::string& label : view.settings) EXPECT_EQ(label, " ");
    for (const std::string& label : view.rules) EXPECT_EQ(label, " ");
    view.SetTurn(3, 10);
    EXPECT_EQ(view.hand, 3);
    EXPECT_EQ(view.total, 10);
    // A hand outside 1 to 20 leaves the total alone too, so 99 must not appear.
    for (int ignored : {0, 21, -1}) {
        view.SetTurn(ignored, 99);
        EXPECT_EQ(view.hand, 3) << ignored;
        EXPECT_EQ(view.total, 10) << ignored;
    }
    view.SetTurn(20, 20);
    EXPECT_EQ(view.hand, 20);
}

TEST(RoundPanelView, TotalHandsStaysWithinInt) {
    // A round is five hands; products beyond int stay at its limits.
    EXPECT_EQ(TotalHands(2), 10);
    EXPECT_EQ(TotalHands(0), 0);
    EXPECT_EQ(TotalHands(INT_MAX), INT_MAX);
    EXPECT_EQ(TotalHands(INT_MIN), INT_MIN);
}

TEST(RoundPanelView, TableInfoAndNextGameLines) {
    struct Case {
        const char* line;
        int hand_number;
        std::vector<int> history;
    };
    // Field 1 is the last hand number and the result is one more; field 2 counts the cards that
    // follow. A bare "204" gives 0 while "233 0 0" gives 1, so a missing field is not taken as
    // hand 0.
    const Case cases[] = {
        {"204 2 2 12 29", 3, {12, 29}},
        {"233 0 0", 1, {}},
        {"204 4 9 1 2", 5, {1, 2}},       // the count clamped to the values present
        {"204 1 4 0 14 64 61", 2, {61}},  // no card of the deck: dropped
        {"204 1 -3 5", 2, {}},
        {"204 19 0", 20, {}},
        {"204 20 0", 0, {}},  // hand 21 cannot be shown
        {"204 -1 1 5", 0, {5}},
        {"204", 0, {}},
    };
    for (const Case& c : cases) {
        const TableInfoRead read = ReadTableInfo(Read(c.line));
        EXPECT_EQ(read.hand_number, c.hand_number) << c.line;
        EXPECT_EQ(read.history, c.history) << c.line;
    }
    EXPECT_EQ(NextGameHandNumber(Read("147 4")), 5);
    // Adding one here would overflow, so the range has to be checked before the sum.
    EXPECT_EQ(NextGameHandNumber(Read("147 2147483647")), 0);
    EXPECT_EQ(NextGameHandNumber(Read("147")), 0);
}
