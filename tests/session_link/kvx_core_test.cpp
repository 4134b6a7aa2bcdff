// The session wrapper against a session library of the test's own: loading and binding,
// login, join and create with their wait, the event switch with its boxes, the receive
// buffer, and what the destructor undoes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fake_kvx_library.h"
#include "session_test_rig.h"
#include "shell/kvx_exports.h"
#include "shell/kvx_texts.h"
#include "shell/session_start.h"

namespace {

using platform::BoxIcon;
using shell::CKVXCore;

class KvxCoreTest : public ::testing::Test {
  protected:
    // Puts a new wrapper over the same fake. After rig.Release() it can be called again, and the
    // fake keeps its recorded calls across both wrappers.
    void Make() { rig.Make(std::make_unique<FakeKvxLibrary>(fake)); }
    // Loaded, logged in and joining (or creating, by the mode).
    void Start() {
        Make();
        start = shell::StartSession(*rig.core);
        // A failing ASSERT returns from this helper alone; the test that called Start carries on.
        ASSERT_TRUE(start.ok);
    }
    bool Called(const std::string& name) const {
        return std::count(fake.calls.begin(), fake.calls.end(), name) > 0;
    }

    // Declared before rig so that it is destroyed after it: a wrapper still held by the rig calls
    // exports while it is torn down, and those need a living fake.
    FakeKvx fake;
    SessionRig rig;
    shell::SessionStart start;
};

// One row of the event table: the code the library reports, and the reaction expected from the
// sink, the message box and the 15-second wait.
struct EventCase {
    int code;
    const char* event;     // what the sink gets, "" for nothing
    const char* box_text;  // nullptr: no box
    const char* caption;
    BoxIcon icon;
    bool stops_wait;
};

// GoogleTest finds this by argument lookup and uses it in failure messages instead of dumping the
// struct's bytes.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << "code " << c.code;
}

class KvxEventTest : public KvxCoreTest, public ::testing::WithParamInterface<EventCase> {};

// Runs each row from the same state, a join request that is still waiting for its answer. One
// posted event goes through the loop, then the sink, the boxes, the wait and the two session flags
// are compared with the row. Code 103, for example, reaches the sink as "receive" but leaves the
// wait running, while 107 reaches it as "join" and ends the wait.
TEST_P(KvxEventTest, EachCodeHasItsReaction) {
    const EventCase& c = GetParam();
    Start();
    ASSERT_TRUE(rig.core->IsWaiting());
    fake.Post(c.code, "0130 data");
    rig.Pump();

    // An empty name in the row means that the sink must hear nothing, as for code 101.
    if (*c.event) {
        ASSERT_EQ(1u, rig.sink.events.size());
        EXPECT_EQ(c.event, rig.sink.events[0].name);
    } else {
        EXPECT_TRUE(rig.sink.events.empty());
    }
    if (c.box_text) {
        ASSERT_EQ(1u, rig.backend.boxes().size());
        const platform::BoxRequest& box = rig.backend.boxes()[0];
        EXPECT_EQ(c.box_text, box.text);
        EXPECT_EQ(c.caption, box.caption);
        EXPECT_EQ(c.icon, box.icon);
        EXPECT_EQ(platform::BoxButtons::Ok, box.buttons);
        EXPECT_TRUE(box.owned);
    } else {
        EXPECT_TRUE(rig.backend.boxes().empty());
    }
    // The wrapper's own flag and the loop's timer are checked separately, because they have to
    // change together: a timer left behind would still fire after the answer.
    EXPECT_EQ(!c.stops_wait, rig.core->IsWaiting());
    EXPECT_EQ(!c.stops_wait, rig.loop.HasTimer(shell::TIMER_SESSIONWAIT));
    // Codes other than these two must leave both flags false, including the ones that end the wait
    // with a failure.
    EXPECT_EQ(c.code == KVXEVENT_JOINED, rig.core->IsJoined());
    EXPECT_EQ(c.code == KVXEVENT_CREATED, rig.core->IsCreated());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, KvxEventTest,
    ::testing::Values(EventCase{100, "close", shell::kKvxTextNoMoreJoin, shell::kKvxCaptionStatus,
                                BoxIcon::Warning, true},
                      EventCase{102, "close", shell::kKvxTextTableFull, shell::kKvxCaptionStatus,
                                BoxIcon::Warning, true},
                      EventCase{103, "receive", nullptr, nullptr, BoxIcon::Plain, false},
                      EventCase{106, "disconnect", nullptr, nullptr, BoxIcon::Plain, true},
                      EventCase{107, "join", nullptr, nullptr, BoxIcon::Plain, true},
                      EventCase{108, "server-session", nullptr, nullptr, BoxIcon::Plain, true},
                      EventCase{109, "close", shell::kKvxTextCreateFailed, shell::kKvxCaptionError,
                                BoxIcon::Error, true},
                      EventCase{111, "close", shell::kKvxTextInitFailed, shell::kKvxCaptionError,
                                BoxIcon::Error, true},
                      EventCase{101, "", nullptr, nullptr, BoxIcon::Plain, false},
                      EventCase{104, "", nullptr, nullptr, BoxIcon::Plain, false},
                      EventCase{105, "", nullptr, nullptr, BoxIcon::Plain, false},
                      EventCase{110, "", nullptr, nullptr, BoxIcon::Plain, false},
                      EventCase{0, "", nullptr, nullptr, BoxIcon::Plain, false}),
    [](const ::testing::TestParamInfo<EventCase>& info) {
        // Gives names such as Code107. GoogleTest accepts letters, digits and underscores here and
        // needs each name to be unique, so a code may appear in one row only.
        return "Code" + std::to_string(info.param.code);
    });

TEST_F(KvxCoreTest, TheBoxTextsAreTheSystemsOwn) {
    // Spelled out once here, so that a changed text shows.
    EXPECT_STREQ("該局人數已滿，無法加入。", shell::kKvxTextTableFull);
    EXPECT_STREQ("無法再接受玩家加入，建議關閉重試。", shell::kKvxTextNoMoreJoin);
    EXPECT_STREQ("ROREDO - 狀況", shell::kKvxCaptionStatus);
}

TEST_F(KvxCoreTest, DataAndJoinEventsHandOverTheirData) {
    Start();
    // The explicit count keeps the NUL in the string: four digits and the NUL make 5. Built from
    // the literal alone, the string would end before it.
    fake.Post(KVXEVENT_JOINED, std::string("0130\0", 5));
    fake.Post(KVXEVENT_DATA, std::string("155 0 0\0", 8));
    rig.Pump();
    ASSERT_EQ(2u, rig.sink.events.size());
    EXPECT_EQ(std::string("0130\0", 5), rig.sink.events[0].data);
    EXPECT_EQ(std::string("155 0 0\0", 8), rig.sink.events[1].data);
    EXPECT_TRUE(rig.sink.events[1].terminated);
    EXPECT_EQ(CKVXCore::kReceiveCapacity, fake.received_capacity);
    // The dispatcher cut its own copy, not the wrapper's.
    EXPECT_STREQ("155 0 0", rig.core->LastData());
}

// The length that the library reports is not taken as it comes. Here 4095 letters and a NUL make
// 4096 bytes, the report says 1 << 20, and the wrapper must settle on 4096. The terminator it adds
// then sits at index 4096, so its buffer needs one byte more than the longest data.
TEST_F(KvxCoreTest, TheReportedLengthIsClampedAndTheCopyTerminated) {
    Start();
    const std::string line(4095, 'a');
    fake.reported_length = 1 << 20;
    fake.Post(KVXEVENT_DATA, line + '\0');
    rig.Pump();
    ASSERT_EQ(1u, rig.sink.events.size());
    EXPECT_EQ(4096u, rig.sink.events[0].data.size());
    EXPECT_TRUE(rig.sink.events[0].terminated);
    EXPECT_EQ(4096, rig.core->LastLength());
    EXPECT_EQ('\0', rig.core->LastData()[4096]);

    // A negative length counts as zero: the sink still gets its event, with empty but terminated
    // data. The script value stays set until it is changed, so it has to be replaced here rather
    // than left at 1 << 20.
    fake.reported_length = -5;
    fake.Post(KVXEVENT_DATA, "x");
    rig.Pump();
    ASSERT_EQ(2u, rig.sink.events.size());
    EXPECT_EQ("", rig.sink.events[1].data);
    EXPECT_TRUE(rig.sink.events[1].terminated);
}

// One lobby mode, the text shown when its wait runs out, and whether the mode creates a table
// rather than joining one.
struct WaitCase {
    const char* mode;
    const char* text;  // the box after 15 seconds
    bool creates;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.mode;
}

class KvxWaitTest : public KvxCoreTest, public ::testing::WithParamInterface<WaitCase> {};

// Steps over the limit on the rig's clock: at 14900 ms nothing may have happened, and at 15100 ms
// there must be one error box and one "close". The mode decides both which request goes out and
// which text the box has.
TEST_P(KvxWaitTest, NoAnswerIn15SecondsCloses) {
    fake.mode = GetParam().mode;
    Start();
    EXPECT_EQ(GetParam().creates, start.created_server_session);
    EXPECT_EQ(GetParam().creates, Called("Create_Server_Session"));
    EXPECT_EQ(!GetParam().creates, Called("EntrySession"));
    if (GetParam().creates) {
        // The note is recorded by Create_Server_Session alone, so it is checked just for the
        // creating modes.
        EXPECT_EQ("New", fake.note);
    }

    rig.Pass(14900);
    EXPECT_TRUE(rig.backend.boxes().empty());
    EXPECT_TRUE(rig.sink.events.empty());
    rig.Pass(200);
    ASSERT_EQ(1u, rig.backend.boxes().size());
    EXPECT_EQ(GetParam().text, rig.backend.boxes()[0].text);
    EXPECT_EQ(shell::kKvxCaptionError, rig.backend.boxes()[0].caption);
    EXPECT_EQ(BoxIcon::Error, rig.backend.boxes()[0].icon);
    EXPECT_EQ(std::vector<std::string>{"close"}, rig.sink.Names());
    EXPECT_FALSE(rig.loop.HasTimer(shell::TIMER_SESSIONWAIT));
    // Five more seconds would show a timer that was left to repeat, as a second box.
    rig.Pass(5000);
    EXPECT_EQ(1u, rig.backend.boxes().size());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, KvxWaitTest,
    ::testing::Values(WaitCase{"JoinSession", "已等待 15 秒尚未加入成功，建議關閉重試。", false},
                      WaitCase{"ServerSession", "已等待 15 秒尚未開局成功，建議關閉重試。", true},
                      WaitCase{"CreateSession", "已等待 15 秒尚未開局成功，建議關閉重試。", true}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.mode); });

// The answer comes after 3 seconds, and the following 30 seconds go well past the limit. No box
// and a single event show that the wait really ended and was not just put off.
TEST_F(KvxCoreTest, AnAnswerEndsTheWait) {
    fake.mode = "ServerSession";
    Start();
    rig.Pass(3000);
    fake.Post(KVXEVENT_CREATED);
    rig.Pass(30000);
    EXPECT_TRUE(rig.backend.boxes().empty());
    EXPECT_EQ(std::vector<std::string>{"server-session"}, rig.sink.Names());
}

// The mode text is compared exactly: "joinsession" in lower case is as unknown as an empty text,
// giving -1 and a box. Even then the user name stays available, because the information was
// fetched before the mode was judged.
TEST_F(KvxCoreTest, LoginReadsTheLobbyMode) {
    struct Case {
        const char* mode;
        int result;
    } cases[] = {{"CreateSession", CKVXCore::NOTHIMG},
                 {"JoinSession", CKVXCore::ACTION_JOIN_SESSION},
                 {"ServerSession", CKVXCore::ACTION_SERVER_SESSION},
                 {"joinsession", -1},
                 {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each round has its own fake, which makes itself current when it is built. Its destructor
        // leaves `current` null, so the pointer has to be restored after the loop.
        FakeKvx f;
        f.mode = c.mode;
        SessionRig r;
        r.Make(std::make_unique<FakeKvxLibrary>(f));
        EXPECT_EQ(c.result, r.core->LoginServer("zrvk0130", "ZUZIVuzu", "KVXZone"));
        EXPECT_EQ(c.result < 0 ? std::vector<std::string>{shell::kKvxTextModeUnknown}
                               : std::vector<std::string>{},
                  r.BoxTexts());
        // The user information is there in every case once fetched.
        std::string user;
        EXPECT_TRUE(r.core->GetUserName(user));
        EXPECT_EQ("alice", user);
        r.Release();
    }
    // The fixture's own fake is current again for the tear-down.
    FakeKvx::current = &fake;
}

// An empty second argument with a null third one selects KVXInit, where the other logins in these
// tests pass both and go through KVXInitDLL.
TEST_F(KvxCoreTest, LoginUsesTheLobbyFormOnlyWithAClass) {
    Make();
    EXPECT_EQ(CKVXCore::ACTION_JOIN_SESSION, rig.core->LoginServer("zrvk0130", "", nullptr));
    EXPECT_TRUE(Called("KVXInit"));
    EXPECT_FALSE(Called("KVXInitDLL"));
}

// A failed initialisation stops the login before GET_KVXINFO, so there is no user name to return
// afterwards. The teardown then skips KVXExit but still closes the library, which had been opened.
TEST_F(KvxCoreTest, ARefusedInitialisationShowsItsBox) {
    fake.init_result = KVX_FAILED;
    Make();
    const shell::SessionStart s = shell::StartSession(*rig.core);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(std::vector<std::string>{shell::kKvxTextInitFailed}, rig.BoxTexts());
    EXPECT_FALSE(Called("GET_KVXINFO"));
    std::string user;
    EXPECT_FALSE(rig.core->GetUserName(user));
    rig.Release();
    // Nothing was started, so nothing is ended but the library.
    EXPECT_FALSE(Called("KVXExit"));
    EXPECT_TRUE(fake.closed);
}

// The library itself starts here, yet the empty user gives the same box as a failed
// initialisation, and no session is requested.
TEST_F(KvxCoreTest, AnEmptyUserNameIsNoUser) {
    fake.user = "";
    Make();
    const shell::SessionStart s = shell::StartSession(*rig.core);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(std::vector<std::string>{shell::kKvxTextInitFailed}, rig.BoxTexts());
    EXPECT_FALSE(Called("EntrySession"));
}

TEST_F(KvxCoreTest, AnEmptyNicknameIsAllowed) {
    fake.nickname = "";
    Start();
    EXPECT_EQ("alice", start.self_id);
    EXPECT_EQ("", start.nickname);
}

// All three fields arrive as 80 bytes of 'x'. The wrapper has to end each one itself, which leaves
// 79 characters of the user name. The mode is cut in the same way and matches no known mode, hence
// the -1.
TEST_F(KvxCoreTest, TextsWithoutTheirNulAreCut) {
    fake.unterminated_info = true;
    Make();
    EXPECT_EQ(-1, rig.core->LoginServer("zrvk0130", "ZUZIVuzu", "KVXZone"));
    std::string user;
    ASSERT_TRUE(rig.core->GetUserName(user));
    EXPECT_EQ(std::string(79, 'x'), user);
}

// Here the request call itself fails, so there is nothing to wait for and no session to leave: no
// timer may run, and ExitSession must not be called at teardown. The box text depends on whether a
// join or a create was refused.
TEST_F(KvxCoreTest, ARefusedRequestShowsItsBox) {
    for (const char* mode : {"JoinSession", "ServerSession"}) {
        SCOPED_TRACE(mode);
        FakeKvx f;
        f.mode = mode;
        f.session_result = KVX_FAILED;
        SessionRig r;
        r.Make(std::make_unique<FakeKvxLibrary>(f));
        EXPECT_FALSE(shell::StartSession(*r.core).ok);
        EXPECT_EQ(std::vector<std::string>{std::string(mode) == "JoinSession"
                                               ? shell::kKvxTextJoinRefused
                                               : shell::kKvxTextCreateFailed},
                  r.BoxTexts());
        EXPECT_FALSE(r.loop.HasTimer(shell::TIMER_SESSIONWAIT));
        r.Release();
        EXPECT_EQ(0, std::count(f.calls.begin(), f.calls.end(), "ExitSession"));
    }
    FakeKvx::current = &fake;
}

TEST_F(KvxCoreTest, AMissingLibraryShowsTheLoadBox) {
    fake.open_ok = false;
    Make();
    EXPECT_FALSE(rig.core->IsLoaded());
    EXPECT_EQ(std::vector<std::string>{shell::kKvxTextLoadFailed}, rig.BoxTexts());
    EXPECT_FALSE(shell::StartSession(*rig.core).ok);
    // Still the one box from loading: starting a session on an unloaded wrapper fails quietly
    // instead of complaining again.
    EXPECT_EQ(1u, rig.backend.boxes().size());
    rig.Release();
    // A library that failed to open is not closed either.
    EXPECT_EQ(std::vector<std::string>{"open"}, fake.calls);
}

// Takes away one export at a time. Each name in the list must be enough on its own to make loading
// fail, and the library, already open by then, must be closed again.
TEST_F(KvxCoreTest, OnlyTheCalledExportsAreRequired) {
    const char* required[] = {"KVXInitDLL",          "GET_KVXINFO",           "KVXExit",
                              "EntrySession",        "Create_Server_Session", "ExitSession",
                              "Send_Data_To_Server", "Receive_Session_Data"};
    for (const char* name : required) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(shell::IsRequiredKvxExport(name));
        FakeKvx f;
        f.missing = {name};
        SessionRig r;
        r.Make(std::make_unique<FakeKvxLibrary>(f));
        EXPECT_FALSE(r.core->IsLoaded());
        EXPECT_TRUE(f.closed);
        r.Release();
    }
    FakeKvx::current = &fake;
    // KVXInit, GetADResult and the uncalled ones may be missing.
    fake.missing = {"KVXInit", "GetADResult"};
    Make();
    EXPECT_TRUE(rig.core->IsLoaded());
    // An advertisement notice without its export is ignored.
    ASSERT_TRUE(shell::StartSession(*rig.core).ok);
    // The notice still counts as the wrapper's own message, so true comes back although there is
    // no export to call.
    EXPECT_TRUE(rig.core->WindowProc({CKVXCore::WM_KVXADRESULT, 0, 0}));
}

TEST_F(KvxCoreTest, OneWrapperHoldsTheLibraryAtATime) {
    Make();
    ASSERT_TRUE(rig.core->IsLoaded());
    {
        // Building this fake makes it current, and its destructor clears the pointer. The first
        // fake must be current again before rig.Release(), whose teardown calls may reach the
        // exports.
        FakeKvx other;
        SessionRig second;
        second.Make(std::make_unique<FakeKvxLibrary>(other));
        EXPECT_FALSE(second.core->IsLoaded());
        EXPECT_EQ(std::vector<std::string>{shell::kKvxTextLoadFailed}, second.BoxTexts());
        second.Release();
    }
    FakeKvx::current = &fake;
    rig.Release();
    // Loading succeeds again once the first wrapper is gone, so the hold on the library ends with
    // its wrapper.
    Make();
    EXPECT_TRUE(rig.core->IsLoaded());
}

// The calls made while starting are cleared first, so that the comparison sees the teardown alone.
// Its order matters: leave the session, end the library, and close it last, because the exports
// cannot be called once it is unloaded.
TEST_F(KvxCoreTest, TheDestructorEndsWhatWasStarted) {
    Start();
    fake.calls.clear();
    rig.Release();
    EXPECT_EQ((std::vector<std::string>{"ExitSession", "KVXExit", "close"}), fake.calls);
    EXPECT_FALSE(rig.loop.HasTimer(shell::TIMER_SESSIONWAIT));
}

TEST_F(KvxCoreTest, TheDestructorOfAWrapperThatNeverLoggedIn) {
    Make();
    rig.Release();
    // Binding leaves no trace in the list, since Symbol records nothing. Without a login neither
    // ExitSession nor KVXExit is due.
    EXPECT_EQ((std::vector<std::string>{"open", "close"}), fake.calls);
}

// The result of WindowProc says whose message it was: true keeps it from the frame, false passes
// it on. 0x3624 is not one of the wrapper's, so it must reach the rig's handler when it comes
// through the loop.
TEST_F(KvxCoreTest, MessagesOfTheFrameAreNotTheWrappers) {
    Make();
    // Before the login the library's messages are taken but not acted on.
    EXPECT_TRUE(rig.core->WindowProc({CKVXCore::WM_KVXSESSION, 1, 0}));
    EXPECT_FALSE(Called("Receive_Session_Data"));
    EXPECT_FALSE(rig.core->WindowProc({0x3624, 0, 0}));
    rig.loop.Post(0x3624);
    rig.Pump();
    EXPECT_EQ(std::vector<std::uint32_t>{0x3624}, rig.handler.others);
}

TEST_F(KvxCoreTest, LinesGoToTheSessionWithTheirNul) {
    Make();
    // Length 4 is three digits and the NUL. Without a session the line is dropped, not kept for
    // later: after the new start below just one line has been sent.
    rig.core->SendToServer("135", 4);  // no session yet
    EXPECT_TRUE(fake.sent.empty());
    rig.Release();
    Start();
    rig.core->SendToServer("135", 4);
    ASSERT_EQ(1u, fake.sent.size());
    EXPECT_EQ(std::string("135\0", 4), fake.sent[0]);
    EXPECT_EQ(fake.session_result, fake.sent_sessions[0]);
}

TEST_F(KvxCoreTest, AnAdvertisementNoticeFetchesTheRecord) {
    Start();
    rig.loop.Post(CKVXCore::WM_KVXADRESULT);
    rig.Pump();
    EXPECT_TRUE(Called("GetADResult"));
    EXPECT_TRUE(rig.handler.others.empty());
}

}  // namespace
