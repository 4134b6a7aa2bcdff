// The lines of a game's hands, scores, result and restart, and the players' records, as a
// client sees them; records and scores are read back with the client's own readers.
#include <algorithm>
#include <map>

#include "line_shape.h"
#include "server_fixture.h"
#include "session/card_code.h"
#include "session/hand_score.h"
#include "session/medal_record.h"
#include "session/zorvik_db.h"
#include "table_view.h"

namespace {

using zorvik_server::TableOptions;

class GameLinesTest : public ServerTest {
  protected:
    // Follows every line with `view`; `answer` may replace the view's answer (return
    // false to send nothing). Stops when `until` accepts a line.
    std::optional<std::string> Play(
        TestClient& client, TableView& view, const std::function<bool(const std::string&)>& until,
        const std::function<bool(const std::string&, std::string&)>& answer = nullptr) {
        return WaitFor(
            client,
            [&](const std::string& line) {
                EXPECT_EQ(LineShapeError(line), "") << line;
                // The view follows the line before `until` is asked, so on return it already
                // includes the accepted line. The reply to that line is dropped: a test that wants
                // play to go on must send it itself.
                std::string reply = view.Follow(line);
                if (until(line)) return true;
                // `answer` sees only lines that `until` turned down. It gets the reply by
                // reference, so it can rewrite it as well as hold it back.
                if (answer && !answer(line, reply)) return false;
                if (!reply.empty()) client.Send(reply);
                return false;
            },
            400000);
    }
    static bool Is(const std::string& line, int kind) { return KindOf(line) == kind; }
};

// Sets a person's profile in the options and checks that the same values come out of the record
// lines sent after the login.
TEST_F(GameLinesTest, RecordsOfThePersonAndTheComputersReadBackWithTheClientsReaders) {
    TableOptions options = FastOptions();
    options.person.face = 7;
    options.person.clothing = 42;
    options.person.kvxnum = 1002;
    options.person.money = 54321;
    options.person.title = "高手";
    options.person.last_ten = "1213";
    // Given out of order, while the check further down expects them ascending, from 101 to 112.
    options.person.medals = {112, 103, 101, 107, 104, 108};
    StartServer(options);
    TestClient client;
    JoinAndLogin(client);
    // The seat line comes after the players' records, so once it is here client.received holds the
    // complete set.
    ASSERT_TRUE(WaitForKind(client, session::SC_ASSIGNSEAT));

    // Keyed by uid, because the lines of the four players arrive one after another. The basic and
    // the game record of a player fill the same entry, which is why both of its flags can be
    // checked later.
    std::map<std::string, session::ZorvikDB> records;
    std::map<std::string, session::MedalRecord> medals;
    std::vector<std::string> order;
    for (const std::string& text : client.received) {
        const session::ProtocolLine line = Parsed(text);
        const int kind = line.Kind();
        if (kind == session::SC_USERBASIC) {
            const std::string uid(session::RecordLineUid(line, session::kUserBasicFollows));
            ASSERT_FALSE(uid.empty()) << text;
            session::ReadUserBasic(line, records[uid]);
            // A line without a tone yields -1 here and fails the check, just as a negative tone
            // does.
            EXPECT_EQ(session::ReadUserTone(line).value_or(-1) >= 0, true);
            order.push_back("157 " + uid);
        } else if (kind == session::SC_USERRECORD) {
            const std::string uid(session::RecordLineUid(line, session::kUserRecordFollows));
            ASSERT_FALSE(uid.empty()) << text;
            session::ReadUserRecord(line, records[uid]);
            order.push_back("158 " + uid);
        } else if (kind == session::SC_USERMEDAL) {
            const std::string uid(session::RecordLineUid(line, session::kUserMedalFollows));
            ASSERT_FALSE(uid.empty()) << text;
            session::ReadUserMedal(line, medals[uid]);
            order.push_back("160 " + uid);
        }
    }
    // After the list: each player's basic record, medals and game record, the person first.
    const std::vector<std::string> expected = {"157 tester",    "160 tester",    "158 tester",
                                               "157 cpu_east",  "160 cpu_east",  "158 cpu_east",
                                               "157 cpu_north", "160 cpu_north", "158 cpu_north",
                                               "157 cpu_west",  "160 cpu_west",  "158 cpu_west"};
    EXPECT_EQ(order, expected);

    const session::ZorvikDB& me = records["tester"];
    EXPECT_EQ(me.BasicRecord.nickname, "tester");
    EXPECT_EQ(me.BasicRecord.uid, "tester");
    EXPECT_EQ(me.BasicRecord.face, 7);
    EXPECT_EQ(me.BasicRecord.clothe, 42);
    EXPECT_EQ(me.BasicRecord.kvxnum, 1002);
    EXPECT_EQ(me.Record.money, 54321);
    EXPECT_EQ(me.Record.title, "高手");
    EXPECT_EQ(me.Record.winlose_10, "1213");
    // No option sets this number; it has to come out of reading the record lines, with "1213" as
    // the last results.
    EXPECT_EQ(me.CurrWIN, 2);
    EXPECT_EQ(medals["tester"].ids, (std::vector<int>{101, 103, 104, 107, 108, 112}));

    // Six medals by default, two of them animated (103 and 107 in the library's data).
    zorvik_server::PersonProfile profile;
    EXPECT_EQ(profile.medals.size(), 6u);
    EXPECT_EQ(std::count_if(profile.medals.begin(), profile.medals.end(),
                            [](int id) { return id == 103 || id == 107 || id == 110; }),
              2);

    // Every computer player has a record; the one with 40 games, 8 of them left early,
    // earns the client's mark 9999.
    for (const char* uid : {"cpu_east", "cpu_north", "cpu_west"}) {
        ASSERT_TRUE(records[uid].fRecord && records[uid].fBasic) << uid;
        EXPECT_GT(records[uid].Record.games, 0) << uid;
        // A copy, so whatever the marking does to it stays out of the map.
        session::MedalRecord m = medals[uid];
        EXPECT_EQ(session::ApplyMark9999(records[uid], m), std::string(uid) == "cpu_north") << uid;
    }
    EXPECT_EQ(records["cpu_north"].Record.games, 40);
    EXPECT_EQ(records["cpu_north"].Record.disconnect, 8);
}

TEST_F(GameLinesTest, AHandBeginsWithTheDrawOrTheNextHandAndPlayWaitsForTheEndOfTheDeal) {
    TableOptions options = FastOptions();
    // 60000 ms is reached below in two steps, 59999 and then 1, which pins the time-out to the
    // exact millisecond.
    options.timing.deal_timeout = 60000;
    StartServer(options);
    TestClient client;
    JoinAndLogin(client);
    TableView view;
    const auto deal =
        Play(client, view, [](const std::string& l) { return Is(l, session::SC_DEALCARD); });
    ASSERT_TRUE(deal);
    // Play stopped at the deal, so the deal is the last line received and the three before it are
    // the start of the game, the seats and the cut.
    std::vector<std::string> lines(client.received.end() - 4, client.received.end());
    EXPECT_EQ(KindOf(lines[0]), session::SC_STARTGAME);
    EXPECT_EQ(KindOf(lines[1]), session::SC_ASSIGNSEAT);
    EXPECT_EQ(KindOf(lines[2]), session::SC_CUTONECARD);
    EXPECT_EQ(lines[3].rfind("174 0 ", 0), 0u) << lines[3];
    EXPECT_EQ(Parsed(lines[3]).Cards(2, 13).size(), 13u);
    ASSERT_GE(view.seat, 0);

    // No turn before the end of the deal: not for another seat's 121, not at 59.999 s.
    client.Send("121 " + std::to_string((view.seat + 1) % 4));
    EXPECT_TRUE(Sync(client).empty());
    clock.Advance(59999);
    EXPECT_TRUE(Sync(client).empty());
    clock.Advance(1);
    const auto turn = WaitForKind(client, session::SC_NEXTSEAT);
    ASSERT_TRUE(turn);
    EXPECT_NE(LogText().find("no end of the deal in time"), std::string::npos);
    // WaitForKind took this line, not Play, so the view has to be given it by hand. If the turn is
    // the person's, the move must be sent here too, or the hand would wait for it.
    view.Follow(*turn);
    if (view.my_turn) client.Send(view.Move());

    // The next hand: 147 1 0 0, the cut, then the deal only.
    const size_t before = client.received.size();
    ASSERT_TRUE(
        Play(client, view, [](const std::string& l) { return Is(l, session::SC_DEALCARD); }));
    std::vector<std::string> next;
    // Play stopped at the next deal, so the tail copied from the next-hand line ends with that
    // deal: three lines in all.
    for (size_t i = before; i < client.received.size(); ++i) {
        if (Is(client.received[i], session::SC_NEXTGAME))
            next.assign(client.received.begin() + i, client.received.end());
    }
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0], "147 1 0 0");
    EXPECT_EQ(KindOf(next[1]), session::SC_CUTONECARD);
    // The number after 174 was 0 for the first hand and is 1 here. It is no hand count: the
    // doubling test expects 1 after a doubled cut in whichever hand it falls.
    EXPECT_EQ(next[2].rfind("174 1 ", 0), 0u);
}

TEST_F(GameLinesTest, RuleTwoDoublesAHandWhoseCutRepeatsTheFaceValueAndItsPaymentsDouble) {
    TableOptions options = FastOptions();
    options.rules[2] = 1;
    options.settings.rounds = 6;
    options.settings.stake = 10;
    // The seed decides the cuts. The last check of the test fails if six rounds with this seed
    // bring no repeated face value.
    StartServer(options, 5);
    TestClient client;
    JoinAndLogin(client);
    TableView view;
    ASSERT_TRUE(
        Play(client, view, [](const std::string& l) { return Is(l, session::SC_ENDGAME); }));
    // -1 means that no cut has been seen in this game, so its first hand can't count as a repeat.
    int previous = -1;
    bool doubled = false;
    int doubled_hands = 0;
    for (size_t i = 0; i < client.received.size(); ++i) {
        const std::string& text = client.received[i];
        const session::ProtocolLine line = Parsed(text);
        if (line.Kind() == session::SC_CUTONECARD) {
            const int cut = line.Int(1);
            // The test for -1 comes first, so CARD_REAL_NUM is never given it. Only face values
            // are compared, so two different cards of one value count as a repeat.
            const bool repeats =
                previous >= 0 && session::CARD_REAL_NUM(previous) == session::CARD_REAL_NUM(cut);
            previous = cut;
            ASSERT_LT(i + 1, client.received.size());
            // The doubling line must follow its cut directly. The flag then stays set until the
            // next cut, so the money line of the same hand is judged by it.
            doubled = Is(client.received[i + 1], session::SC_CUTDOUBLE);
            EXPECT_EQ(doubled, repeats) << text;
            if (doubled) {
                ++doubled_hands;
                EXPECT_EQ(client.received[i + 2].rfind("174 1 ", 0), 0u);
            }
        } else if (line.Kind() == session::SC_MONEY) {
            const session::HandScore score = session::ReadHandScore(line);
            EXPECT_EQ(score.factor, doubled ? 2.0 : 1.0) << text;
            // When one seat pays for all, the formula for a single loser doesn't hold, and only
            // the zero sum of the hand is checked.
            const bool pays_all =
                std::count(score.seat_flags.begin(), score.seat_flags.end(), 1) > 0;
            long long sum = 0;
            for (int seat = 0; seat < 4; ++seat) {
                sum += score.money_change[seat];
                if (pays_all || score.items[seat][0] == 0) continue;
                // With 3 cards left, multiplier 2 and factor 2 a loser's change is -10 * 3 * 2 * 2
                // = -120. A multiplier of 0 counts as 1. A seat with no cards left is the winner
                // and is skipped above.
                EXPECT_EQ(score.money_change[seat], -10 * score.items[seat][0] *
                                                        std::max(score.items[seat][1], 1) *
                                                        static_cast<int>(score.factor))
                    << text;
            }
            EXPECT_EQ(sum, 0) << text;
        } else if (line.Kind() == session::SC_STARTGAME) {
            // A new game forgets the last cut, so a repeat is not carried over from one game to
            // the next.
            previous = -1;
        }
    }
    EXPECT_GT(doubled_hands, 0) << "no doubled hand with this seed";
}

TEST_F(GameLinesTest, OneScoreOverEndsTheScoreDisplayAndASecondIsIgnored) {
    TableOptions options = FastOptions();
    options.timing.score_timeout = zorvik_server::TableTiming{}.score_timeout;  // the default
    // The steps of 39999 and 1 ms at the end of the test rest on this default.
    ASSERT_EQ(options.timing.score_timeout, 40000);
    StartServer(options);
    TestClient client;
    JoinAndLogin(client);
    TableView view;
    const auto is_money = [](const std::string& l) { return Is(l, session::SC_MONEY); };
    // Play holds back the view's answer to the money line, so the two lines sent below are the
    // only score-overs the server gets for this hand.
    ASSERT_TRUE(Play(client, view, is_money));
    client.Send("128");
    client.Send("128");
    const auto next = WaitForKind(client, session::SC_NEXTGAME);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, "147 1 0 0");
    view.Follow(*next);
    // Sync takes these lines off the client, so Play will not see them. They are followed and
    // answered here to keep the view in step for the second hand.
    for (const auto& line : Sync(client)) {
        const std::string reply = view.Follow(line);
        if (!reply.empty()) client.Send(reply);
    }
    EXPECT_NE(LogText().find("ignored (not now): 128\n"), std::string::npos);

    // Without a score-over the next hand waits 40 s, not a millisecond less.
    ASSERT_TRUE(Play(client, view, is_money,
                     [](const std::string&, std::string& reply) { return reply != "128"; }));
    // The callback above drops the view's 128, so the time-out alone can end this display: 39999
    // ms must bring nothing, and one more makes 40000.
    clock.Advance(39999);
    for (const auto& line : Sync(client)) EXPECT_NE(KindOf(line), session::SC_NEXTGAME) << line;
    clock.Advance(1);
    EXPECT_EQ(WaitForKind(client, session::SC_NEXTGAME), std::optional<std::string>("147 2 0 0"));
}

TEST_F(GameLinesTest, TheLastHandBringsTheResultAndTheEndOfGameAndContinueANewGame) {
    for (int kind : {0, 1, 2}) {
        TableOptions options = FastOptions();
        options.result_kind = kind;
        // Each kind of result gets a server and a seed of its own: 3, 4 and 5.
        StartServer(options, 3 + kind);
        TestClient client;
        JoinAndLogin(client);
        TableView view;
        ASSERT_TRUE(
            Play(client, view, [](const std::string& l) { return Is(l, session::SC_ENDGAME); }));
        const auto& got = client.received;
        const auto result = std::find_if(
            got.begin(), got.end(), [](const std::string& l) { return Is(l, session::SC_RESULT); });
        ASSERT_NE(result, got.end());
        EXPECT_EQ(*(result + 1), "148");
        const session::ProtocolLine line = Parsed(*result);
        EXPECT_EQ(line.Int(1), kind);
        // After the line's kind come the result kind, four points and four outcomes, which makes 9
        // fields. Kind 0 adds the four money totals for 13.
        EXPECT_EQ(line.Count(), kind == 0 ? 13 : 9);
        // Game totals from the hands' money changes.
        std::array<long long, 4> money{};
        for (const auto& text : got) {
            if (!Is(text, session::SC_MONEY)) continue;
            const session::HandScore score = session::ReadHandScore(Parsed(text));
            for (int s = 0; s < 4; ++s) money[s] += score.money_change[s];
        }
        // Every seat that reaches the best total is expected to win, so a tie gives more than one
        // winner.
        const long long best = *std::max_element(money.begin(), money.end());
        for (int s = 0; s < 4; ++s) {
            // Kind 2 reports no points and a draw for each seat, whatever the money was.
            if (kind == 2) {
                EXPECT_EQ(line.Int(2 + s), 0);
                EXPECT_EQ(line.Int(6 + s), session::RESULT_DRAW);
                continue;
            }
            EXPECT_EQ(line.Int(6 + s),
                      money[s] == best ? session::RESULT_WIN : session::RESULT_LOSS)
                << *result;
            // The points are the money in units of the stake: at a stake of 10, a total of -120
            // would be sent as -12.
            EXPECT_EQ(line.Int(2 + s) * FastOptions().settings.stake, money[s]) << *result;
            if (kind == 0) EXPECT_EQ(line.Int(10 + s), money[s]) << *result;
        }

        // The server booked the result as the client books it.
        session::ZorvikDB mine;
        client.Send("114 tester 20");
        const auto record = WaitForKind(client, session::SC_USERRECORD);
        ASSERT_TRUE(record);
        session::ReadUserRecord(Parsed(*record), mine);
        session::ZorvikDB expected;
        // The first such line is the record sent at the opening, before the game was booked. `got`
        // refers to the live list, which by now also holds the answer to the 114, so the loop must
        // stop at the first match.
        for (const auto& text : got) {
            if (text.rfind("158 tester ", 0) == 0) {
                session::ReadUserRecord(Parsed(text), expected);
                break;
            }
        }
        expected.Record.games += 1;
        // The outcome is the one the result line gives for the person's seat. The win and loss
        // counts are not changed here directly, so any change in them comes from this call.
        session::UpdateLast10(expected, line.Int(6 + view.seat));
        expected.Record.money += static_cast<int>(money[view.seat]);
        EXPECT_EQ(mine.Record.winlose_10, expected.Record.winlose_10);
        EXPECT_EQ(mine.Record.games, expected.Record.games);
        EXPECT_EQ(mine.Record.win, expected.Record.win);
        EXPECT_EQ(mine.Record.lose, expected.Record.lose);
        EXPECT_EQ(mine.Record.money, expected.Record.money);

        // Continue: restart, a new game from its seat draw.
        const size_t before = client.received.size();
        client.Send("129");
        ASSERT_TRUE(WaitForKind(client, session::SC_DEALCARD));
        std::vector<int> kinds;
        for (size_t i = before; i < client.received.size(); ++i)
            kinds.push_back(KindOf(client.received[i]));
        // The restart is followed straight by the new seat draw, cut and deal; the records are not
        // sent again.
        EXPECT_EQ(kinds, (std::vector<int>{190, 146, 172, 170, 174})) << kind;
        client.Close();
        Drain(client, 5);
        // Called by hand so that the next pass can start a fresh server. The framework calls it
        // again after the test, so it has to bear a second call.
        TearDown();
    }
}

TEST_F(GameLinesTest, TheSameSeedDrawsTheSameSeatsCutsAndHands) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        StartServer(FastOptions(), 11);
        TestClient client;
        JoinAndLogin(client);
        ASSERT_TRUE(WaitForKind(client, session::SC_DEALCARD));
        // The seats, the cut and the deal are the last three lines at this point. They are
        // compared as whole texts, so a single different card would show.
        runs.emplace_back(client.received.end() - 3, client.received.end());
        client.Close();
        Drain(client, 5);
        TearDown();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
