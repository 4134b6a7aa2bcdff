// The local game server against a test client that plays as the table client would.
#include <sys/wait.h>

#include <algorithm>

#include "line_shape.h"
#include "server_fixture.h"
#include "session/card_code.h"
#include "table_view.h"

namespace {

using zorvik_server::TableOptions;

// Drives the server through the opening, whole games, refused input, time-outs, chat, pauses and
// new arrivals, as a person at the table would. A test starts the server, joins, and then either
// sends lines by hand or lets PlayUntil answer through a TableView until a wanted line comes. What
// the server sent is checked in client.received, and what it read or ignored in the log text. The
// tests share the fixture's clock, which decides when computer players move and time-outs fall
// due. The last test stands apart and runs the built program as a child process.
class GameServerTest : public ServerTest {
  protected:
    // Plays until it is the person's turn (the answer to that turn is not sent).
    void PlayToMyTurn(TestClient& client, TableView& view) {
        // A failed ASSERT leaves only this helper, not the test that called it. The condition
        // reads view.my_turn, so the view must have followed the line by the time it is asked.
        ASSERT_TRUE(PlayUntil(client, view, [&](const std::string& line) {
            return KindOf(line) == session::SC_NEXTSEAT && view.my_turn;
        }));
    }
};

TEST_F(GameServerTest, OpeningLinesComeInTheOrderTheClientNeeds) {
    StartServer(FastOptions());
    TestClient client;
    JoinAndLogin(client);
    ASSERT_TRUE(WaitForKind(client, session::SC_DEALCARD));
    // Leaves out the first line received, which answers the join and belongs to the session, not
    // to the game.
    std::vector<std::string> lines(client.received.begin() + 1, client.received.end());
    for (const auto& line : lines) EXPECT_EQ(LineShapeError(line), "") << line;
    // After the player list come four groups of 157, 160 and 158, one for each player, and then
    // the start, the seats, the cut and the deal.
    const std::vector<int> expected = {155, 141, 142, 156, 150, 157, 160, 158, 157, 160, 158,
                                       157, 160, 158, 157, 160, 158, 146, 172, 170, 174};
    EXPECT_EQ(KindsOf(lines), expected);
    EXPECT_EQ(lines[0], "155 0 0");
    EXPECT_EQ(lines[3], "156 tester");
    EXPECT_EQ(lines[4].rfind("150 1 0 3 tester tester ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5].rfind("157 tester 1 ", 0), 0u);

    // The turn waits for the end of the deal, then goes to the holder of card code 1.
    EXPECT_TRUE(Sync(client).empty());
    TableView view;
    // The lines were only collected so far. The view has to go through them now to know the
    // person's seat and hand.
    for (const auto& line : lines) view.Follow(line);
    client.Send("121 " + std::to_string(view.seat));
    const auto turn = WaitForKind(client, session::SC_NEXTSEAT);
    ASSERT_TRUE(turn);
    session::ProtocolLine next;
    next.Parse(turn->data(), turn->size());
    EXPECT_EQ(next.Int(2), 0);  // a new turn
    const bool holds_lowest = std::count(view.hand.begin(), view.hand.end(), 1) == 1;
    // Compared as two truths, so the check works for any deal: with card 1 the turn must be the
    // person's, without it the turn must be another seat's.
    EXPECT_EQ(next.Int(1) == view.seat, holds_lowest);
}

TEST_F(GameServerTest, AWholeGameIsPlayedToItsResultAndEveryLineIsLogged) {
    StartServer(FastOptions());
    TestClient client;
    JoinAndLogin(client);
    TableView view;
    ASSERT_TRUE(PlayUntil(
        client, view, [](const std::string& line) { return KindOf(line) == session::SC_ENDGAME; }));
    EXPECT_TRUE(view.errors.empty()) << view.errors.front();
    // Five hands were played, and the view's total for each is 52.
    EXPECT_EQ(view.hand_totals, std::vector<int>(5, 52));

    const std::vector<int> kinds = KindsOf(client.received);
    const auto result = std::find(kinds.begin(), kinds.end(), session::SC_RESULT);
    ASSERT_NE(result, kinds.end());
    EXPECT_EQ(*(result + 1), session::SC_ENDGAME);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), session::SC_MONEY), 5);
    // The first hand opens with the start of the game, so five hands have only four next-hand
    // lines between them.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), session::SC_NEXTGAME), 4);

    // Each loser pays the stake per card left, times its multiplier, to the winner (unless
    // one seat pays for all); the changes of a hand sum to zero.
    const int stake = FastOptions().settings.stake;
    // In a money line, fields 1 to 4 are the cards left, 5 to 8 the multipliers, the even fields
    // 20 to 26 the money changes and 28 to 31 the pays-for-all flags. Seat 2, for example, is read
    // from fields 3, 7, 24 and 30. With 5 cards left and multiplier 0, it must lose 5 stakes.
    for (const auto& line : client.received) {
        if (KindOf(line) != session::SC_MONEY) continue;
        session::ProtocolLine money;
        money.Parse(line.data(), line.size());
        EXPECT_EQ(money.Int(20) + money.Int(22) + money.Int(24) + money.Int(26), 0) << line;
        const bool pays_all = money.Int(28) + money.Int(29) + money.Int(30) + money.Int(31) > 0;
        for (int seat = 0; seat < 4 && !pays_all; ++seat) {
            const int left = money.Int(1 + seat);
            if (left == 0) continue;  // the winner
            const int multiplier = std::max(1, money.Int(5 + seat));
            EXPECT_EQ(money.Int(20 + 2 * seat), -left * multiplier * stake) << line;
        }
    }

    const std::string log = LogText();
    // The newline is part of the search, so a line cut short or with something added in the log
    // doesn't match.
    for (const auto& line : client.received)
        EXPECT_NE(log.find("OUT " + line + "\n"), std::string::npos) << line;
    EXPECT_NE(log.find("IN 108 0 identity-text\n"), std::string::npos);
}

TEST_F(GameServerTest, BadPlaysPassesAndLinesAreIgnoredAndLogged) {
    // The computer players wait for the clock, so the person's turn stays put.
    TableOptions options = FastOptions();
    options.timing.bot_delay = 1000;
    // Far beyond the time this test lets pass, so the server doesn't move for the person while the
    // bad lines are sent.
    options.timing.move_timeout = 1000000000;
    StartServer(options);
    // The computer players move only once 1000 ms have passed. Letting the clock run by that much
    // per round keeps the game going until the wanted turn.
    advance_per_round = 1000;
    TestClient client;
    JoinAndLogin(client);
    TableView view;
    // Play until the person leads a trick that is not the first of the hand.
    ASSERT_TRUE(PlayUntil(client, view, [&](const std::string& line) {
        return KindOf(line) == session::SC_NEXTSEAT && view.my_turn && view.leading &&
               !view.first_lead && view.hand.size() >= 2 &&
               session::CardRank(*std::min_element(view.hand.begin(), view.hand.end(),
                                                   session::CardRankOrder())) !=
                   session::CardRank(*std::max_element(view.hand.begin(), view.hand.end(),
                                                       session::CardRankOrder()));
    }));
    const std::string me = std::to_string(view.seat);
    const std::string other = std::to_string((view.seat + 1) % 4);
    std::vector<int> sorted = view.hand;
    std::sort(sorted.begin(), sorted.end(), session::CardRankOrder());
    // The lowest valid code that the hand lacks. The codes have gaps, so each is checked before it
    // is used.
    const int not_mine = [&] {
        for (int c = 1; c < 62; ++c) {
            if (session::IsValidCard(c) && std::count(view.hand.begin(), view.hand.end(), c) == 0)
                return c;
        }
        return 0;
    }();
    // Each play is wrong in one way and built from cards really held where that matters, so it
    // can't be refused for another reason. The one without a note names one card but lists two.
    const std::vector<std::string> refused = {
        "124 " + me + " 0",                                  // a leader cannot pass
        "125 " + other + " 1 " + std::to_string(sorted[0]),  // not the person's seat
        "125 " + me + " 1 " + std::to_string(not_mine),      // a card not in the hand
        "125 " + me + " 2 " + std::to_string(sorted[0]) + " " +
            std::to_string(sorted.back()),                // no combination
        "125 " + me + " 2 " + std::to_string(sorted[0]),  // fewer cards than said
        "125 " + me + " 1 " + std::to_string(sorted[0]) + " " + std::to_string(sorted[0]),
        "abc",        // malformed
        "",           // empty
        "999 1 2 3",  // no such kind
        "128",        // not now
    };
    for (const auto& line : refused) client.Send(line);
    // The zero byte ends the line. Its 5000 characters are over the limit of 4095, and the log is
    // expected to note the length.
    client.SendRaw(std::string(5000, '7') + '\0');  // longer than a line may be
    // None of these lines may be answered, so whatever arrives here is a failure.
    for (const auto& line : Sync(client)) ADD_FAILURE() << "answered: " << line;
    const std::string log = LogText();
    // In the log the ignored line follows a reason in brackets. This form also finds the empty
    // line, as "): " and a newline.
    for (const auto& line : refused)
        EXPECT_NE(log.find("): " + line + "\n"), std::string::npos) << "not logged: " << line;
    EXPECT_NE(log.find("ignored: a line longer than 4095 bytes"), std::string::npos);

    // A play out of turn is ignored as well.
    advance_per_round = 0;
    client.Send(view.Move());
    const auto echo = WaitForKind(client, session::SC_DROPCARD);
    ASSERT_TRUE(echo);
    EXPECT_EQ(KindOf(*echo), session::SC_DROPCARD);
    // The echo is followed first, so the next card is picked from the hand as it stands after the
    // play. Only the turn is wrong then, not the card.
    view.Follow(*echo);
    client.Send("125 " + me + " 1 " + std::to_string(view.hand[0]));
    // The one line to arrive is the next turn that the good play brought. An echo of the second
    // play would show up here.
    EXPECT_EQ(KindsOf(Sync(client)), std::vector<int>{session::SC_NEXTSEAT});
    EXPECT_NE(LogText().find("(out of turn)"), std::string::npos);
}

TEST_F(GameServerTest, AMoveTimeOutPassesOrLeadsForTheSeat) {
    StartServer(FastOptions());
    TestClient client;
    JoinAndLogin(client);
    TableView view;
    bool led = false;
    bool passed = false;
    // Runs until the time has once run out on a lead and once on a pass. How many turns that takes
    // depends on the cards.
    while (!(led && passed)) {
        PlayToMyTurn(client, view);
        const bool leading = view.leading;
        // This case has been seen already, so the person plays normally to reach the other one.
        if ((leading && led) || (!leading && passed)) {
            client.Send(view.Move());
            continue;
        }
        EXPECT_TRUE(Sync(client).empty());  // nothing before the time is up
        clock.Advance(30000);
        const std::string me = std::to_string(view.seat);
        // Takes either kind of move by the person's seat; the checks below decide which one was
        // right. The blank after the seat makes it match as a whole field.
        const auto move = WaitFor(client, [&](const std::string& line) {
            return line.rfind("179 " + me + " ", 0) == 0 || line.rfind("178 " + me + " ", 0) == 0;
        });
        ASSERT_TRUE(move);
        if (leading) {
            EXPECT_EQ(KindOf(*move), session::SC_DROPCARD) << *move;
            led = true;
        } else {
            EXPECT_EQ(KindOf(*move), session::SC_PASS) << *move;
            passed = true;
        }
        // The server made this move and WaitFor took the line, so the view must be told or it
        // would go on with an outdated hand.
        view.Follow(*move);
    }
    EXPECT_NE(LogText().find("move time-out of seat"), std::string::npos);
}

TEST_F(GameServerTest, ChatIsEchoedToTheSenderWithItsBlanks) {
    StartServer(FastOptions());
    TestClient client;
    JoinAndLogin(client);
    // The two blanks inside and the one at the end must come back as they were, so the text can't
    // be split into words and joined again.
    client.Send("120 hello  world ");
    EXPECT_EQ(WaitForKind(client, session::SC_CHAT),
              std::optional<std::string>("166 tester hello  world "));
}

TEST_F(GameServerTest, AutoPlayAndPauseAreAnswered) {
    StartServer(FastOptions());
    TestClient client;
    JoinAndLogin(client);
    TableView view;
    PlayToMyTurn(client, view);
    const std::string me = std::to_string(view.seat);

    // The last number in the answer tells the state: 1 when the pause begins and 0 when it ends
    // after 60000 ms. A second request gets 3 instead of 1.
    client.Send("131");
    EXPECT_EQ(WaitForKind(client, session::SC_PUASE),
              std::optional<std::string>("192 " + me + " 1"));
    clock.Advance(60000);  // the pause ends by itself
    EXPECT_EQ(WaitForKind(client, session::SC_PUASE),
              std::optional<std::string>("192 " + me + " 0"));
    client.Send("131");
    EXPECT_EQ(WaitForKind(client, session::SC_PUASE),
              std::optional<std::string>("192 " + me + " 3"));

    client.Send("130");
    EXPECT_EQ(WaitForKind(client, session::SC_AUTO),
              std::optional<std::string>("191 " + me + " 1"));
    // Under auto-play the server moves for the seat without waiting for the time-out.
    EXPECT_TRUE(WaitFor(client, [&](const std::string& line) {
        return line.rfind("179 " + me + " ", 0) == 0 || line.rfind("178 " + me + " ", 0) == 0;
    }));
}

TEST_F(GameServerTest, ASecondPersonAndBadSessionLinesAreRefused) {
    StartServer(FastOptions());
    TestClient first;
    JoinAndLogin(first);
    // One first line of a new connection and the answer it must get. A missing name and an unknown
    // word are both answered with 100.
    struct Case {
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {"KVX JOIN other", "KVX REFUSE 102"},
        {"KVX CREATE other New", "KVX REFUSE 109"},
        {"KVX JOIN", "KVX REFUSE 100"},
        {"HELLO", "KVX REFUSE 100"},
    };
    for (const Case& c : cases) {
        // A new connection for each case, while the first person stays at the table. The wait
        // accepts any line, so the very first answer is the one compared.
        TestClient second;
        ASSERT_TRUE(second.Connect(server->Port()));
        second.Send(c.line);
        EXPECT_EQ(WaitFor(second, [](const std::string&) { return true; }),
                  std::optional<std::string>(c.answer))
            << c.line;
    }
    // Once the person has gone, the table takes the next one.
    first.Close();
    // Gives the server rounds to notice the closed connection. The next person can join only after
    // the seat is free.
    Drain(first, 10);
    TestClient next;
    JoinAndLogin(next, "next");
    EXPECT_EQ(WaitForKind(next, session::SC_CHIEF), std::optional<std::string>("156 next"));
}

TEST_F(GameServerTest, ACreatorsOptionsAndRulesSetTheTable) {
    StartServer(FastOptions());
    TestClient client;
    // Joined by hand, because this client opens with CREATE and a name of its own.
    ASSERT_TRUE(client.Connect(server->Port()));
    client.Send("KVX CREATE boss New");
    ASSERT_EQ(WaitFor(client, [](const std::string&) { return true; }),
              std::optional<std::string>("KVX JOINED 0130"));
    client.Send("108 0 id");
    EXPECT_TRUE(Sync(client, "boss").empty());  // the opening waits for the options
    // The hex escape ends before the "t", which is no hex digit, so the byte 3 stays a character
    // of its own inside the name. The fields come back in the 141 line in the same order, with the
    // place and a 0 added.
    client.Send("105 0 50 2 20 0 1 7 9 14 my\x03table");
    // The leading 9 is the number of values that follow. The answer, 142, carries the nine values
    // without it.
    client.Send("106 9 0 1 0 0 1 0 0 0 0");
    EXPECT_EQ(WaitForKind(client, session::SC_SERVERINFO),
              std::optional<std::string>("141 0 50 2 20 0 1 7 9 14 my\x03table "
                                         "練習區休閒廳 0"));
    EXPECT_EQ(WaitForKind(client, session::SC_RULEOPTIONINFO),
              std::optional<std::string>("142 0 1 0 0 1 0 0 0 0"));
    EXPECT_EQ(WaitForKind(client, session::SC_CHIEF), std::optional<std::string>("156 boss"));
}

TEST_F(GameServerTest, TheLogHoldsEveryLineInAndOut) {
    StartServer(FastOptions());
    TestClient client;
    JoinAndLogin(client);
    // The log is searched for this line below, so it shows that what the client sends is written
    // down too.
    client.Send("135");
    ASSERT_TRUE(WaitForKind(client, session::SC_DEALCARD));
    // Lets the exchange settle before the log is read and compared with what was received.
    Sync(client);
    const std::string log = LogText();
    EXPECT_NE(log.find("IN KVX JOIN tester\n"), std::string::npos);
    EXPECT_NE(log.find("OUT KVX JOINED 0130\n"), std::string::npos);
    EXPECT_NE(log.find("IN 135\n"), std::string::npos);
    for (const auto& line : client.received)
        EXPECT_NE(log.find("OUT " + line + "\n"), std::string::npos) << line;
}

TEST(GameServerProgram, ListensWritesItsPortAndExitsWhenThePersonLeaves) {
    TempFolder temp;
    const std::string port_file = temp / "port";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string log = temp / "log";
        // Port 0 asks the system for a free port, so the real number is known only from the port
        // file. The program ends by itself after one person because of --once.
        execl(ZORVIK_SERVER_PROGRAM, "zorvik_server", "--port", "0", "--port-file",
              port_file.c_str(), "--log", log.c_str(), "--once", "--seed", "3", nullptr);
        // Reached only if the program could not be started. _exit skips the clean-up handlers that
        // the child copied from the test process.
        _exit(127);
    }
    int port = 0;
    // Up to 500 tries with 10 ms between them, about 5 seconds of real time. The file may exist
    // before its number is in it, so a failed read leaves the port at 0 and the loop tries again.
    for (int i = 0; i < 500 && port == 0; ++i) {
        std::FILE* in = std::fopen(port_file.c_str(), "r");
        if (in != nullptr) {
            if (std::fscanf(in, "%d", &port) != 1) port = 0;
            std::fclose(in);
        }
        if (port == 0) usleep(10000);
    }
    int status = 0;
    if (port == 0) {
        // The child has to be stopped and reaped first, since FAIL leaves the test at once.
        kill(child, SIGTERM);
        waitpid(child, &status, 0);
        FAIL() << "no port file";
    }
    {
        TestClient client;
        ASSERT_TRUE(client.Connect(port));
        client.Send("KVX JOIN tester");
        std::optional<std::string> answer;
        // The child process runs on real time and the fixture's clock doesn't reach it, so the
        // answer is polled for with short sleeps.
        for (int i = 0; i < 500 && !answer; ++i) {
            client.Read();
            answer = client.Take();
            if (!answer) usleep(10000);
        }
        EXPECT_EQ(answer, std::optional<std::string>("KVX JOINED 0130"));
    }
    pid_t done = 0;
    for (int i = 0; i < 500 && done == 0; ++i) {
        // With WNOHANG the result is 0 while the child still runs. It becomes the child's pid once
        // it has ended, and `status` is filled in then.
        done = waitpid(child, &status, WNOHANG);
        if (done == 0) usleep(10000);
    }
    if (done == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the server did not exit after the person left";
    }
    // A normal exit with code 0 is required. Death by a signal fails the first half, and the 127
    // of a program that could not be started fails the second.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
