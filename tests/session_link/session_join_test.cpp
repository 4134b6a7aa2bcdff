// What the frame does at the join, checked against the lines the session library is
// handed: the version check, the login line, the creator's lines byte for byte, the
// keep-alive and the lobby watch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fake_kvx_library.h"
#include "platform/paths.h"
#include "session_test_rig.h"
#include "shell/app_texts.h"
#include "shell/kvx_texts.h"
#include "shell/session_join.h"
#include "shell/session_start.h"
#include "temp_folder.h"

namespace {

using shell::CreatorOptions;

// A line as it is handed to the session: its text and its NUL.
std::string Line(const std::string& text) {
    // The NUL is appended as a counted character, so a comparison fails if the session is handed a
    // line without its terminator: "135" has to arrive as four bytes.
    return text + '\0';
}

class SessionJoinTest : public ::testing::Test {
  protected:
    // The core owns the library object, while the test keeps the fake and reads from it what was
    // sent. A failed start is fatal here, so no test body runs without a session.
    void SetUp() override {
        rig.Make(std::make_unique<FakeKvxLibrary>(fake));
        ASSERT_TRUE(shell::StartSession(*rig.core).ok);
    }

    // Options with every field different, so that a field out of place shows.
    static CreatorOptions Options() {
        // With an editable stake, money is a position in stakes: 2 picks 50. The blank in the
        // table name and the 7 in the last rule are there because neither goes out as it stands.
        CreatorOptions o;
        o.game_type = 1;
        o.stake_editable = true;
        o.stakes = {10, 20, 50};
        o.money = 2;
        o.rounds = 2;
        o.move_seconds = 20;
        o.net_option = 3;
        o.viewers = 1;
        o.multipliers = {2, 4, 14};
        o.table_name = "a b";
        o.rules = {0, 0, 0, 0, 1, 0, 0, 0, 7};
        return o;
    }

    // Declared before the rig, so it is destroyed after it: the library inside the rig's core was
    // made with this object.
    FakeKvx fake;
    SessionRig rig;
    shell::MsgBuffer buffer;
};

TEST(SessionVersion, TheFirstTokenIsTheServersVersion) {
    struct Case {
        std::string data;
        int length;
        bool ok;
    } cases[] = {
        {std::string("0130\0", 5), 5, true},
        {"0130", 4, true},
        {"0130 more fields", 16, true},
        {"  0130", 6, true},
        {"0131", 4, false},
        {"01300", 5, false},
        {"013", 3, false},
        {"0130", 3, false},  // the length given is what counts
        {"", 0, false},
        {"   ", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // The token ends at a blank, a NUL or the given length, and has to match as a whole: 01300
        // fails although it begins with 0130, and 0130 with length 3 is read as 013.
        EXPECT_EQ(c.ok, shell::IsClientVersion(c.data.data(), c.length));
    }
    EXPECT_FALSE(shell::IsClientVersion(nullptr, 4));
}

TEST(SessionVersion, AMismatchDeletesThePatchScriptAndWarns) {
    TempFolder root;
    // The game folder is one setting for the whole process, so it is put back at the end for the
    // tests that run later.
    const std::string saved = platform::GameFolder();
    std::filesystem::create_directories(root / "game");
    std::filesystem::create_directories(root / "patch");
    platform::SetGameFolder(root / "game");
    const std::string patch = root / "patch/patch.scp";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // first check. It lies in a folder beside the game folder, not inside it.
    std::ofstream(patch) << "x";

    platform::HeadlessBackend backend;
    // The matching version goes first on the same backend: it must leave the script and show no
    // box, so the single box counted below can only come from the mismatch.
    EXPECT_TRUE(shell::CheckJoinVersion("0130", 4, backend));
    EXPECT_TRUE(std::filesystem::exists(patch));
    EXPECT_TRUE(backend.boxes().empty());

    EXPECT_FALSE(shell::CheckJoinVersion("0131", 4, backend));
    EXPECT_FALSE(std::filesystem::exists(patch));
    ASSERT_EQ(1u, backend.boxes().size());
    EXPECT_EQ(std::string("版本不正確，請關閉大廳再啟動，以便更新遊戲。"), backend.boxes()[0].text);
    EXPECT_EQ(shell::kAppDisplayTitle, backend.boxes()[0].caption);
    EXPECT_EQ(platform::BoxIcon::Warning, backend.boxes()[0].icon);
    platform::SetGameFolder(saved);
}

TEST_F(SessionJoinTest, TheLoginLineCarriesTheIdentity) {
    ASSERT_TRUE(shell::SendLoginLine(*rig.core, buffer, "ENC0DED=id"));
    ASSERT_EQ(1u, fake.sent.size());
    EXPECT_EQ(Line("108 0 ENC0DED=id"), fake.sent[0]);
}

TEST_F(SessionJoinTest, TheCreatorsLinesByteForByte) {
    ASSERT_TRUE(shell::SendCreatorLines(*rig.core, buffer, Options()));
    ASSERT_EQ(2u, fake.sent.size());
    // The stake goes out as the amount 50, rounds 2 as 3, and the blank in the name as byte 3 so
    // that it does not split the field. The literal is cut after \x03 because the b that follows
    // would be read as another hex digit.
    EXPECT_EQ(Line("105 1 50 3 20 3 1 2 4 14 a\x03"
                   "b"),
              fake.sent[0]);
    // After the count of nine, each rule is sent as 0 or 1, so the 7 becomes 1.
    EXPECT_EQ(Line("106 9 0 0 0 0 1 0 0 0 1"), fake.sent[1]);
}

TEST_F(SessionJoinTest, AnUnnamedTableAndAFixedStake) {
    CreatorOptions o = Options();
    o.table_name.clear();
    o.stake_editable = false;
    o.stakes.clear();
    // With a fixed stake, money is the amount itself: 300 is sent as it is and the empty stake
    // list does no harm.
    o.money = 300;
    o.rules = {};
    ASSERT_TRUE(shell::SendCreatorLines(*rig.core, buffer, o));
    ASSERT_EQ(2u, fake.sent.size());
    const std::string unnamed = "無名";
    EXPECT_EQ(Line("105 1 300 3 20 3 1 2 4 14 " + unnamed), fake.sent[0]);
    EXPECT_EQ(Line("106 9 0 0 0 0 0 0 0 0 0"), fake.sent[1]);
}

TEST_F(SessionJoinTest, AStakePositionOutsideTheListSendsNothing) {
    // Three stakes allow the positions 0 to 2, so 3 is the first one past the end.
    for (int money : {-1, 3, 1000}) {
        SCOPED_TRACE(money);
        CreatorOptions o = Options();
        o.money = money;
        EXPECT_FALSE(shell::CreatorNote(o).has_value());
        EXPECT_FALSE(shell::SendCreatorLines(*rig.core, buffer, o));
    }
    CreatorOptions empty = Options();
    // With no stakes at all, even position 0 is outside the list.
    empty.stakes.clear();
    empty.money = 0;
    EXPECT_FALSE(shell::SendCreatorLines(*rig.core, buffer, empty));
    // A name too long for a line: neither line goes.
    CreatorOptions huge = Options();
    huge.table_name.assign(5000, 'n');
    EXPECT_FALSE(shell::SendCreatorLines(*rig.core, buffer, huge));
    EXPECT_TRUE(fake.sent.empty());
}

TEST(SessionCreator, OnlyATableCreatorSendsTheOptions) {
    using shell::StartSwitch;
    EXPECT_TRUE(shell::SendsCreatorLines(true, StartSwitch::Create));
    EXPECT_FALSE(shell::SendsCreatorLines(true, StartSwitch::Join));
    EXPECT_FALSE(shell::SendsCreatorLines(true, StartSwitch::Match));
    EXPECT_FALSE(shell::SendsCreatorLines(false, StartSwitch::Create));
}

TEST_F(SessionJoinTest, KeepAliveAndLobbyWatchRunOnTheirTimers) {
    // Steps of 50 ms meet each 250 ms tick exactly: 250, 500, 750 and 1000 give four keep-alives.
    // The lobby watch first comes due at 5000, which the second pass reaches.
    shell::StartSessionTimers(rig.loop, {250, 5000});
    rig.Pass(1000, 50);
    EXPECT_EQ(4, std::count(rig.handler.timers.begin(), rig.handler.timers.end(),
                            shell::TIMER_KEEPALIVE));
    EXPECT_EQ(0, std::count(rig.handler.timers.begin(), rig.handler.timers.end(),
                            shell::TIMER_LOBBYWATCH));
    rig.Pass(4000, 50);
    EXPECT_EQ(1, std::count(rig.handler.timers.begin(), rig.handler.timers.end(),
                            shell::TIMER_LOBBYWATCH));
    shell::StopSessionTimers(rig.loop);
    EXPECT_FALSE(rig.loop.HasTimer(shell::TIMER_KEEPALIVE));
    EXPECT_FALSE(rig.loop.HasTimer(shell::TIMER_LOBBYWATCH));

    // The rig's handler only notes timer ids, so the ticks above sent nothing and this call
    // accounts for the one line.
    ASSERT_TRUE(shell::SendKeepAlive(*rig.core, buffer));
    ASSERT_EQ(1u, fake.sent.size());
    EXPECT_EQ(Line("135"), fake.sent[0]);
}

TEST(SessionLobbyWatch, TheClientClosesWhenTheLobbyIsGone) {
    bool lobby = true;
    const auto exists = [&] { return lobby; };
    EXPECT_FALSE(shell::LobbyGone(exists));
    lobby = false;
    EXPECT_TRUE(shell::LobbyGone(exists));
    // With no function to ask, the lobby counts as gone.
    EXPECT_TRUE(shell::LobbyGone({}));
}

TEST(SessionTimerPeriods, TheDefaultsAreAMinuteAndFiveSeconds) {
    const shell::SessionTimerPeriods periods;
    EXPECT_EQ(60000u, periods.keep_alive_ms);
    EXPECT_EQ(5000u, periods.lobby_watch_ms);
}

}  // namespace
