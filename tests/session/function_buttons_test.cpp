/*
 * Checks how a table's feature bits become drawer button ids to forbid, and on/off states for the
 * buttons shown when a game starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "session/function_buttons.h"
#include "session/table_features.h"

using namespace session;

TEST(FunctionButtons, TheDrawersTheTableForbids) {
    struct Case {
        int bits;
        std::vector<int> ids;
    };
    // The lists are compared in order as well as content. A forbidding bit with a drawer adds two
    // ids, five apart, such as 501 and 506.
    const Case cases[] = {
        {0, {}},
        // Auto-play, pause and chat have no drawer.
        {FEATURE_NO_AUTOPLAY | FEATURE_NO_PAUSE | FEATURE_NO_CHAT, {}},
        {FEATURE_NO_MIRACLE, {501, 506}},
        {FEATURE_NO_PHRASE, {502, 507}},
        {FEATURE_NO_EMOTION, {504, 509}},
        {0x3F, {501, 506, 502, 507, 504, 509}},
    };
    for (const Case& c : cases) EXPECT_EQ(ForbiddenDrawerButtons(c.bits), c.ids) << c.bits;
}

// For a player, a forbidden button stays in the list with false instead of being left out, so its
// earlier state is overwritten.
TEST(FunctionButtons, TheStartOfAGame) {
    using B = std::vector<FunctionButtonState>;
    EXPECT_EQ(GameStartButtons(0, true), (B{{504, true}, {501, true}, {502, true}, {500, true}}));
    EXPECT_EQ(GameStartButtons(FEATURE_NO_EMOTION | FEATURE_NO_PHRASE, true),
              (B{{504, false}, {501, true}, {502, false}, {500, true}}));
    EXPECT_EQ(GameStartButtons(FEATURE_NO_MIRACLE, true),
              (B{{504, true}, {501, false}, {502, true}, {500, true}}));
    // A watcher gets the member list only, whatever the table forbids.
    EXPECT_EQ(GameStartButtons(0x3F, false), (B{{500, true}, {505, true}}));
}
