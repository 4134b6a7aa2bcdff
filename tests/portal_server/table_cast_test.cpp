// Who is at the table: guests the server plays (joining, approved or turned away by a
// private table's chief, continuing after a game), a guest chief, and a watching person.
#include <algorithm>

#include "line_shape.h"
#include "server_fixture.h"
#include "session/card_code.h"
#include "table_view.h"

namespace {

using zorvik_server::TableOptions;

class TableCastTest : public ServerTest {
  protected:
    static TableOptions CastOptions(int guests) {
        TableOptions options = FastOptions();
        options.cast.guests = guests;
        return options;
    }

    // The lines that come before the echo of a chat line sent now (the opening's own
    // record lines would end a medal query's wait too early).
    std::vector<std::string> Settle(TestClient& client, const std::string& uid) {
        std::vector<std::string> lines;
        const std::string echo = "166 " + uid + " sync " + std::to_string(++m_Syncs);
        client.Send("120 sync " + std::to_string(m_Syncs));
        const auto found = WaitFor(client, [&](const std::string& line) {
            if (line == echo) return true;
            lines.push_back(line);
            return false;
        });
        EXPECT_TRUE(found) << "no echo of the chat line";
        return lines;
    }

    // The opening, checked for its shape.
    std::vector<std::string> Opening(TestClient& client, const std::string& uid = "tester") {
        JoinAndLogin(client, uid);
        std::vector<std::string> lines = Settle(client, uid);
        for (const auto& line : lines) EXPECT_EQ(LineShapeError(line), "") << line;
        return lines;
    }

    // Moves the clock by `ms` and returns what came meanwhile.
    std::vector<std::string> After(TestClient& client, int64_t ms,
                                   const std::string& uid = "tester") {
        clock.Advance(ms);
        server->RunOnce(0);  // what is due now goes out before the chat line is read
        std::vector<std::string> lines = Settle(client, uid);
        for (const auto& line : lines) EXPECT_EQ(LineShapeError(line), "") << line;
        return lines;
    }

    static std::string UidOfJoin(const std::string& line) {
        return std::string(Parsed(line).Text(1));
    }

  private:
    int m_Syncs = 0;
};

TEST_F(TableCastTest, GuestsJoinTwoSecondsApartAndTheChiefOfAFullTableStartsTheGame) {
    StartServer(CastOptions(3));
    TestClient client;
    const std::vector<std::string> opening = Opening(client);
    ASSERT_EQ(KindsOf(opening), (std::vector<int>{155, 141, 142, 156, 150, 157, 160, 158}));
    EXPECT_EQ(opening[3], "156 tester");
    EXPECT_EQ(opening[4], "150 1 0 0 tester tester");

    std::vector<std::string> uids;
    EXPECT_TRUE(After(client, 1999).empty());
    for (int guest = 0; guest < 3; ++guest) {
        const std::vector<std::string> join = After(client, guest == 0 ? 1 : 2000);
        ASSERT_EQ(KindsOf(join), (std::vector<int>{151, 157, 160, 158})) << guest;
        const session::ProtocolLine line = Parsed(join[0]);
        EXPECT_EQ(line.Int(3), 0) << join[0];  // a seated player
        uids.emplace_back(line.Text(1));
        EXPECT_EQ(join[1].rfind("157 " + uids.back() + " 1 ", 0), 0u) << join[1];
        if (guest < 2) {
            EXPECT_TRUE(After(client, 1999).empty());
        }
    }
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), 3u);

    // A full table of players waits for its chief's start.
    EXPECT_TRUE(After(client, 600000).empty());
    client.Send("109");
    const auto deal = WaitForKind(client, session::SC_DEALCARD);
    ASSERT_TRUE(deal);
    std::vector<int> kinds = KindsOf(client.received);
    EXPECT_EQ(std::vector<int>(kinds.end() - 4, kinds.end()),
              (std::vector<int>{146, 172, 170, 174}));
    // The draw seats every guest and the person.
    const session::ProtocolLine assign = Parsed(client.received[client.received.size() - 3]);
    std::vector<std::string> seated;
    for (int seat = 0; seat < 4; ++seat) seated.emplace_back(assign.Text(1 + 2 * seat));
    std::sort(seated.begin(), seated.end());
    uids.push_back("tester");
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(seated, uids);
}

TEST_F(TableCastTest, APrivateChiefApprovesGuestsAndATurnedAwayGuestMakesRoomForANewOne) {
    TableOptions options = CastOptions(2);
    options.settings.game_type = 1;
    StartServer(options);
    TestClient client;
    const std::vector<std::string> opening = Opening(client);
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening[4].rfind("150 1 0 1 tester tester cpu_", 0), 0u) << opening[4];

    const std::vector<std::string> first = After(client, 2000);
    ASSERT_EQ(KindsOf(first), (std::vector<int>{151, 157, 160, 158}));
    const std::string rejected = UidOfJoin(first[0]);
    // Reject and kick: the guest leaves once; the kick that follows finds nobody.
    client.Send("104 " + rejected);
    client.Send("113 " + rejected);
    EXPECT_EQ(Settle(client, "tester"), std::vector<std::string>{"152 " + rejected});
    EXPECT_NE(LogText().find("ignored (no guest of that uid): 113 " + rejected + "\n"),
              std::string::npos);

    // The second guest, then the one in the place of the rejected one.
    std::vector<std::string> applicants;
    for (int i = 0; i < 2; ++i) {
        const std::vector<std::string> join = After(client, 2000);
        ASSERT_EQ(KindsOf(join), (std::vector<int>{151, 157, 160, 158})) << i;
        applicants.push_back(UidOfJoin(join[0]));
        EXPECT_NE(applicants.back(), rejected);
    }
    EXPECT_NE(applicants[0], applicants[1]);

    // Nothing starts before every applicant is approved; nobody else approves.
    EXPECT_TRUE(After(client, 600000).empty());
    client.Send("103 cpu_east");
    client.Send("103 " + applicants[0]);
    client.Send("103 " + applicants[0]);
    client.Send("109");  // not every applicant is approved
    EXPECT_TRUE(After(client, 600000).empty());
    const std::string log = LogText();
    EXPECT_NE(log.find("ignored (no applicant of that uid): 103 cpu_east\n"), std::string::npos);
    EXPECT_NE(log.find("ignored (approved already): 103 " + applicants[0] + "\n"),
              std::string::npos);
    EXPECT_NE(log.find("ignored (not everyone sits and is approved): 109\n"), std::string::npos);
    client.Send("103 " + applicants[1]);
    EXPECT_TRUE(WaitForKind(client, session::SC_STARTGAME));
}

TEST_F(TableCastTest, AGuestChiefApprovesThePersonAfterThreeSeconds) {
    TableOptions options = CastOptions(2);
    options.settings.game_type = 1;
    options.cast.guest_chief = true;
    StartServer(options);
    TestClient client;
    const std::vector<std::string> opening = Opening(client);
    ASSERT_GE(opening.size(), 5u);
    EXPECT_EQ(opening[0], "155 0 0");
    const std::string chief(Parsed(opening[3]).Text(1));
    EXPECT_EQ(chief.rfind("guest_", 0), 0u) << opening[3];
    // The chief sits from the start, in the list before the person's... after it.
    EXPECT_EQ(opening[4].rfind("150 2 0 1 tester tester " + chief + " ", 0), 0u) << opening[4];

    EXPECT_EQ(KindsOf(After(client, 2000)), (std::vector<int>{151, 157, 160, 158}));
    EXPECT_TRUE(After(client, 999).empty());
    // The chief's own table starts by itself once the person is approved, and asks no
    // start of the person.
    const std::vector<std::string> approved = After(client, 1);
    ASSERT_EQ(KindsOf(approved), (std::vector<int>{144, 146, 172, 170, 174}));
    EXPECT_EQ(approved[0], "144 1");
    client.Send("109");
    Settle(client, "tester");
    EXPECT_NE(LogText().find("ignored (not now): 109\n"), std::string::npos);
}

TEST_F(TableCastTest, AfterAGameEverySeatedPlayersContinueBringsAllContinue) {
    StartServer(CastOptions(3));
    TestClient client;
    Opening(client);
    for (int guest = 0; guest < 3; ++guest) After(client, 2000);
    client.Send("109");
    TableView view;
    ASSERT_TRUE(PlayUntil(client, view,
                          [](const std::string& l) { return KindOf(l) == session::SC_ENDGAME; }));
    EXPECT_TRUE(view.errors.empty()) << view.errors.front();
    EXPECT_EQ(view.hand_totals, std::vector<int>(5, 52));
    client.Send("109");  // not now: the game is over
    client.Send("129");
    EXPECT_EQ(Settle(client, "tester"), std::vector<std::string>{"190"});
    client.Send("129");
    EXPECT_TRUE(After(client, 5999).empty());  // two guests of three have continued
    EXPECT_EQ(After(client, 1), std::vector<std::string>{"218"});
    client.Send("109");
    EXPECT_EQ(WaitForKind(client, session::SC_STARTGAME), std::optional<std::string>("146"));
    const std::string log = LogText();
    EXPECT_NE(log.find("ignored (continued already): 129\n"), std::string::npos);
    EXPECT_NE(log.find("ignored (not now): 109\n"), std::string::npos);
}

TEST_F(TableCastTest, AWatcherSeesBacksItsLinesDoNotCountAndALaterOneGetsTheRunningGame) {
    TableOptions options = CastOptions(1);
    options.cast.viewer = true;
    options.timing.guest_pause = 5000;
    options.timing.bot_delay = 100;
    options.timing.start_delay = 1000;
    StartServer(options);
    TestClient first;
    const std::vector<std::string> opening = Opening(first, "watcher");
    ASSERT_GE(opening.size(), 5u);
    EXPECT_EQ(opening[0], "155 1 0");
    const std::string chief(Parsed(opening[3]).Text(1));
    EXPECT_EQ(chief.rfind("guest_", 0), 0u) << opening[3];
    EXPECT_EQ(opening[4].rfind("150 1 1 3 " + chief + " ", 0), 0u) << opening[4];
    EXPECT_NE(opening[4].find(" watcher watcher cpu_"), std::string::npos) << opening[4];

    const std::vector<std::string> start = After(first, 1000, "watcher");
    ASSERT_EQ(KindsOf(start), (std::vector<int>{146, 172, 170, 174}));
    EXPECT_EQ(start[3], "174 0 1 1 1 1 1 1 1 1 1 1 1 1 1");
    first.Send("121 0");
    first.Send("128");
    first.Send("130");
    EXPECT_TRUE(After(first, 4999, "watcher").empty());
    const std::string log = LogText();
    for (const char* line : {"121 0", "128", "130"})
        EXPECT_NE(log.find("ignored (a watcher's line does not count): " + std::string(line)),
                  std::string::npos)
            << line;
    // The seats' own end of the deal, then the turns.
    EXPECT_EQ(KindOf(After(first, 1, "watcher").at(0)), session::SC_NEXTSEAT);

    // A second watcher comes to the running game; the first hears of it.
    TestClient second;
    const std::vector<std::string> later = Opening(second, "late");
    ASSERT_GE(later.size(), 2u);
    EXPECT_EQ(later[0], "155 1 0");
    const session::ProtocolLine seats = Parsed(later[later.size() - 2]);
    ASSERT_EQ(seats.Kind(), session::SC_LISTSEAT) << later[later.size() - 2];
    EXPECT_EQ(seats.Int(1), 1);
    const std::string round = later.back();
    ASSERT_EQ(KindOf(round), session::SC_TABLEINFO) << round;
    EXPECT_EQ(Parsed(round).Int(1), 0);
    EXPECT_EQ(Parsed(round).Int(2), 1);
    std::vector<std::string> heard;
    for (const std::string& line : Settle(first, "watcher")) {
        if (KindOf(line) == session::SC_PLAYERJOIN || KindOf(line) == session::SC_USERBASIC)
            heard.push_back(line);
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], "151 late late 1");

    // The watcher who leaves is gone for the other; the table plays on.
    second.Close();
    const auto leave = WaitFor(first, [](const std::string& l) { return l == "152 late"; });
    EXPECT_TRUE(leave);
}

TEST_F(TableCastTest, AWatchedTableOfComputersIsChairedByOneAndPlaysGameAfterGame) {
    TableOptions options = CastOptions(0);
    options.cast.viewer = true;
    options.timing.guest_pause = 1000;
    StartServer(options);
    advance_per_round = 500;
    TestClient client;
    JoinAndLogin(client, "watcher");
    // Two games: the second starts by itself after the first's result, without the
    // guests' SC_ALLCONTINUE, and nothing the watcher sends counts.
    int starts = 0;
    const auto second = WaitFor(
        client,
        [&](const std::string& line) {
            EXPECT_EQ(LineShapeError(line), "") << line;
            if (KindOf(line) == session::SC_DEALCARD) client.Send("121 0");
            if (KindOf(line) == session::SC_MONEY) client.Send("128");
            if (KindOf(line) == session::SC_ENDGAME) client.Send("129");
            return KindOf(line) == session::SC_STARTGAME && ++starts == 2;
        },
        400000);
    ASSERT_TRUE(second);
    const std::vector<int> kinds = KindsOf(client.received);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), session::SC_ALLCONTINUE), 0);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), session::SC_MONEY), 5);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), session::SC_RESTART), 0);
    ASSERT_GE(client.received.size(), 5u);
    EXPECT_EQ(client.received[1], "155 1 0");
    EXPECT_EQ(client.received[4], "156 cpu_east");
    EXPECT_EQ(client.received[5].rfind("150 0 1 4 watcher watcher cpu_east ", 0), 0u)
        << client.received[5];
    EXPECT_NE(LogText().find("ignored (a watcher's line does not count): 129\n"),
              std::string::npos);
}

}  // namespace
