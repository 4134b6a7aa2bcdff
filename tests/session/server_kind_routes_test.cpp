#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "session/protocol_kinds.h"
#include "session/server_kind_routes.h"

using namespace session;

namespace {

const ServerKindRoute* Route(const std::string& text, bool joined, ProtocolLine& line) {
    return RouteServerLine(text.data(), text.size(), joined, line);
}

}  // namespace

TEST(ServerKindRoutes, EveryHandledKindOnceInOrder) {
    ASSERT_EQ(std::size(kServerKinds), std::size(kServerKindRoutes));
    for (std::size_t i = 0; i < std::size(kServerKinds); ++i) {
        EXPECT_EQ(kServerKinds[i].kind, kServerKindRoutes[i].kind) << kServerKinds[i].name;
    }
    for (int kind : kIgnoredServerKinds) EXPECT_EQ(nullptr, FindServerKindRoute(kind)) << kind;
    for (int kind : {0, 140, 236, -1, 103, 125}) EXPECT_EQ(nullptr, FindServerKindRoute(kind));
}

TEST(ServerKindRoutes, JoinedGate) {
    const std::set<int> gated = {146, 147, 148, 172, 173, 174, 175, 176, 179, 182, 184,
                                 189, 190, 191, 192, 195, 204, 219, 222, 223, 233, 235};
    for (const ServerKindRoute& route : kServerKindRoutes) {
        SCOPED_TRACE(route.kind);
        const bool is_gated = gated.count(route.kind) != 0;
        EXPECT_EQ(is_gated, route.joined_only);
        EXPECT_EQ(is_gated ? nullptr : &route, RouteServerKind(route.kind, false));
        EXPECT_EQ(&route, RouteServerKind(route.kind, true));
    }
}

TEST(ServerKindRoutes, GroupsOfTheMainRoad) {
    for (int kind : {SC_NEXTSEAT, SC_NEXTSEAT_RE, SC_PASS, SC_DROPCARD}) {
        EXPECT_EQ(GROUP_TURNS, FindServerKindRoute(kind)->group) << kind;
    }
    for (int kind : {SC_SHOWCARD, SC_HANDCARD, SC_HANDCARD_RE, SC_TRELCOUNT, SC_TRELCOUNT_RE}) {
        EXPECT_EQ(GROUP_SHOWN_CARDS, FindServerKindRoute(kind)->group) << kind;
    }
    EXPECT_EQ(GROUP_GAME_START, FindServerKindRoute(SC_DEALCARD)->group);
    EXPECT_EQ(GROUP_MONEY, FindServerKindRoute(SC_MONEY)->group);
    EXPECT_EQ(GROUP_ENTERING, FindServerKindRoute(SC_PLAYERTYPE)->group);
}

TEST(ServerKindRoutes, WholeRestKindsKeepTheirText) {
    const std::set<int> whole = {SC_ANNOUNCE, SC_LIMITOUT, SC_KICKOUT, SC_CHAT, SC_EMOTION};
    for (const ServerKindRoute& route : kServerKindRoutes) {
        EXPECT_EQ(whole.count(route.kind) != 0, route.whole_rest) << route.kind;
        // The line reader keeps the text field of each of them whole.
        if (route.whole_rest) EXPECT_GT(TextFieldOf(route.kind), 0) << route.kind;
    }
}

TEST(RouteServerLine, GateSplitAndCopy) {
    ProtocolLine line;
    // Gated kinds are dropped before the join and act after it.
    EXPECT_EQ(nullptr, Route("146", false, line));
    EXPECT_EQ(SC_STARTGAME, Route("146", true, line)->kind);
    EXPECT_EQ(nullptr, Route("179 1 1 5 12 -1", false, line));
    // SC_PASS and SC_MONEY act before the join.
    EXPECT_EQ(SC_PASS, Route("178 2 1", false, line)->kind);
    EXPECT_EQ(SC_MONEY, Route("188 1 2 3", false, line)->kind);
    // Ignored kinds and kinds outside the server range are dropped, joined or not.
    EXPECT_EQ(nullptr, Route("143 1", true, line));
    EXPECT_EQ(nullptr, Route("236 1", true, line));
    EXPECT_EQ(nullptr, Route("abc 1", true, line));
    EXPECT_EQ(nullptr, Route("", true, line));

    // A chat line keeps its text whole; a table-settings line is split.
    const ServerKindRoute* chat = Route("166 u7 hello  there  you", false, line);
    ASSERT_NE(nullptr, chat);
    EXPECT_TRUE(chat->whole_rest);
    ASSERT_EQ(2, line.Count());
    EXPECT_STREQ("u7", line.Text(1));
    EXPECT_STREQ("hello  there  you", line.Text(2));
    ASSERT_NE(nullptr, Route("141 0 100 2 15 0 1 1 2 3 my\x03table room 5", false, line));
    EXPECT_EQ(12, line.Count());
    EXPECT_STREQ("my table", line.Text(10));

    // The line is the call's own copy: the delivered block may change afterwards.
    std::string block = "175 2 0 1";
    ASSERT_NE(nullptr, Route(block, true, line));
    block.assign(block.size(), 'x');
    EXPECT_EQ(2, line.Int(1));
    EXPECT_EQ(1, line.Int(3));

    // A block too long to read whole is dropped, never read cut.
    const std::string longer = "166 u " + std::string(ProtocolLine::kMaxLength, 'a');
    EXPECT_EQ(nullptr, Route(longer, true, line));
}
