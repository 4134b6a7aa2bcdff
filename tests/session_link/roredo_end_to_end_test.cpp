// The stand-in session library, loaded as the client loads it, against the scripted game
// server: the session handshake, the first lines of a joiner and of a creator, the
// keep-alive, server lines in order, refusals and the loss of the server.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include "platform/headless_backend.h"
#include "platform/program_folder.h"
#include "scripted_game_server.h"
#include "shell/app_texts.h"
#include "shell/kvx_core_ex.h"
#include "shell/kvx_exports.h"
#include "shell/kvx_texts.h"
#include "shell/session_join.h"
#include "shell/session_start.h"

namespace {

// A headless backend whose waits are real: the library's thread wakes it. The virtual
// clock moves only when the test lets time pass.
class NetworkBackend : public platform::HeadlessBackend {
  public:
    // Waits at most 50 ms of real time, whatever timeout is asked for. The woken_ flag remembers a
    // Wake that came before the wait began, which the condition variable alone would lose; it is
    // cleared so that the next wait blocks again.
    void WaitForEvents(std::uint32_t) override {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, std::chrono::milliseconds(50), [this] { return woken_; });
        woken_ = false;
    }
    void Wake() override {
        // The flag is set under the mutex because Wake comes from the library's thread while the
        // loop's thread may be testing it.
        std::lock_guard<std::mutex> lock(mutex_);
        woken_ = true;
        cv_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool woken_ = false;
};

// The frame as far as the session link goes: join handler, keep-alive timer, event log.
class MiniFrame : public platform::LoopHandler, public shell::SessionEventSink {
  public:
    explicit MiniFrame(shell::StartSwitch start) : start_switch(start) { loop.SetHandler(this); }
    // The wrapper reports to this object as its sink, so it goes while the whole frame still
    // exists. Left to the members' own order, `events` would be destroyed before it.
    ~MiniFrame() override { core.reset(); }

    bool Start() {
        core = std::make_unique<shell::CKVXCoreEx>(
            loop, std::make_unique<shell::SharedKvxLibrary>(ZORVIK_ROREDO_PATH), *this);
        session = shell::StartSession(*core);
        return session.ok;
    }
    // Runs the loop until `done` holds, waiting for the library; false after 10 s.
    bool RunUntil(const std::function<bool()>& done) {
        // Measured on the real clock: the backend's virtual clock stands still here and would
        // never reach a deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Waits only when the loop had nothing to dispatch. The condition is tested again
            // after each message, so the run stops as soon as it holds and later messages stay
            // queued.
            if (!loop.DispatchOne()) backend.WaitForEvents(50);
        }
        return true;
    }
    void Pump() {
        while (loop.DispatchOne()) {
        }
    }
    bool Has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    // --- platform::LoopHandler ---
    void OnPosted(const platform::PostedMessage& m) override {
        // Messages can still be dispatched when there is no wrapper, before Start or after a test
        // has reset it.
        if (core && core->WindowProc(m)) return;
    }
    void OnInput(const platform::InputEvent&) override {}
    void OnPaint() override {}
    void OnTimer(std::uint32_t id) override {
        if (id == shell::TIMER_KEEPALIVE) shell::SendKeepAlive(*core, buffer);
    }

    // --- shell::SessionEventSink ---
    void OnServerSession() override { events.push_back("server-session"); }
    // Logs the event first, so that a refused version still shows in `events`. The version check
    // comes before everything else: if it fails, no timer starts and no line is sent. After it
    // come the timers, then the login line, then the creator's lines. The join arrives through the
    // loop, after Start has filled `session`, which the last step reads.
    void OnJoin(char* data, int length) override {
        events.push_back(std::string("join ") + data);
        if (!shell::CheckJoinVersion(data, length, backend)) return;
        shell::StartSessionTimers(loop, periods);
        shell::SendLoginLine(*core, buffer, "ID-alice");
        if (shell::SendsCreatorLines(session.created_server_session, start_switch))
            shell::SendCreatorLines(*core, buffer, options);
    }
    void OnDisconnect() override {
        events.push_back("disconnect");
        shell::ShowDisconnectBox(backend);
    }
    void OnSessionClose() override { events.push_back("close"); }
    void OnReceive(char* data, int length) override {
        // The logged length counts the NUL but the text stops at it: "155 0 0" has 7 characters
        // and is logged as "receive 8 155 0 0".
        events.push_back("receive " + std::to_string(length) + " " + data);
    }

    NetworkBackend backend;
    platform::EventLoop loop{backend};
    shell::MsgBuffer buffer;
    shell::StartSwitch start_switch;
    shell::SessionTimerPeriods periods{500, 5000};
    shell::CreatorOptions options;
    shell::SessionStart session;
    std::unique_ptr<shell::CKVXCoreEx> core;
    std::vector<std::string> events;
};

class RoredoEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        Environment("JoinSession");
    }
    void Environment(const char* mode) {
        // The library takes its server, user and mode from the environment, so these must be set
        // before a frame starts. The 1 overwrites what an earlier test in the same process left
        // behind.
        setenv("KVX_SERVER", server.address().c_str(), 1);
        setenv("KVX_USER", "alice", 1);
        setenv("KVX_NICK", "Alice", 1);
        setenv("KVX_MODE", mode, 1);
    }

    ScriptedGameServer server;
};

// Covers the whole joiner's path: the handshake line, the login line after the accepted version,
// two server lines in order, then the keep-alive once its 500 ms have passed.
TEST_F(RoredoEndToEnd, AJoinerLogsInAndKeepsAlive) {
    server.AcceptSession().Await("108 0 ").Send("155 0 0").Send("156 alice");
    ASSERT_TRUE(server.Start());
    MiniFrame frame(shell::StartSwitch::Join);
    ASSERT_TRUE(frame.Start());
    EXPECT_EQ("alice", frame.session.self_id);
    EXPECT_EQ("Alice", frame.session.nickname);

    ASSERT_TRUE(frame.RunUntil([&] { return frame.events.size() >= 3; }));
    EXPECT_EQ((std::vector<std::string>{"join 0130", "receive 8 155 0 0", "receive 10 156 alice"}),
              frame.events);
    const std::vector<std::string> lines = server.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ("KVX JOIN alice", lines[0]);
    EXPECT_EQ("108 0 ID-alice", lines[1]);

    // The keep-alive's period passes on the virtual clock.
    frame.backend.Advance(500);
    frame.Pump();
    EXPECT_EQ(2, server.WaitForLine("135", 2));
    EXPECT_TRUE(frame.backend.boxes().empty());
}

// The creator's path adds two lines after the login. In the 105 line the space in "my table" goes
// out as byte 3, so the name holds none of the spaces that separate the fields. The 106 line gives
// the number of rules first, 9, and then the nine values.
TEST_F(RoredoEndToEnd, ACreatorSendsTheTableOptions) {
    Environment("ServerSession");
    server.AcceptSession().Await("106 ");
    ASSERT_TRUE(server.Start());
    MiniFrame frame(shell::StartSwitch::Create);
    frame.options.game_type = 0;
    frame.options.money = 100;
    frame.options.rounds = 1;
    frame.options.move_seconds = 15;
    frame.options.viewers = 1;
    frame.options.multipliers = {2, 3, 4};
    frame.options.table_name = "my table";
    frame.options.rules = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    ASSERT_TRUE(frame.Start());
    ASSERT_TRUE(frame.RunUntil([&] { return frame.events.size() >= 2; }));
    EXPECT_EQ((std::vector<std::string>{"server-session", "join 0130"}), frame.events);
    // Waits until the server has seen the "106 " line, because the sink's events say nothing about
    // what has already arrived on the other side.
    ASSERT_TRUE(server.WaitForScriptEnd());
    EXPECT_EQ((std::vector<std::string>{"KVX CREATE alice New", "108 0 ID-alice",
                                        "105 0 100 2 15 0 1 2 3 4 my\x03table",
                                        "106 9 1 0 0 0 0 0 0 0 1"}),
              server.Lines());
}

// The session is created as in the test before, but the Match switch holds back the 105 and 106
// lines, so StartSwitch matters as well as created_server_session.
TEST_F(RoredoEndToEnd, AMatchedCreatorSendsOnlyTheLogin) {
    Environment("ServerSession");
    server.AcceptSession().Await("108 0 ");
    ASSERT_TRUE(server.Start());
    MiniFrame frame(shell::StartSwitch::Match);
    ASSERT_TRUE(frame.Start());
    ASSERT_TRUE(frame.RunUntil([&] { return frame.Has("join 0130"); }));
    ASSERT_TRUE(server.WaitForScriptEnd());
    frame.core.reset();  // the connection closes: nothing else was sent
    // Once the server has seen the connection end, no further line can arrive, and the exact
    // comparison below also proves that nothing extra was sent.
    ASSERT_TRUE(server.WaitForClientGone());
    EXPECT_EQ((std::vector<std::string>{"KVX CREATE alice New", "108 0 ID-alice"}), server.Lines());
}

TEST_F(RoredoEndToEnd, TheServerGoingAwayIsADisconnect) {
    server.AcceptSession().Await("108 0 ");
    ASSERT_TRUE(server.Start());
    MiniFrame frame(shell::StartSwitch::Join);
    ASSERT_TRUE(frame.Start());
    ASSERT_TRUE(frame.RunUntil([&] { return frame.Has("join 0130"); }));
    // The server is stopped only after it has read the login line, so the loss falls in an
    // established session and not in the middle of the handshake.
    ASSERT_TRUE(server.WaitForScriptEnd());
    server.Stop();
    ASSERT_TRUE(frame.RunUntil([&] { return frame.Has("disconnect"); }));
    EXPECT_EQ((std::vector<std::string>{"join 0130", "disconnect"}), frame.events);
    ASSERT_EQ(1u, frame.backend.boxes().size());
    EXPECT_EQ(std::string("與伺服器中斷連線。"), frame.backend.boxes()[0].text);
    EXPECT_EQ(shell::kAppDisplayTitle, frame.backend.boxes()[0].caption);
    EXPECT_EQ(platform::BoxIcon::Information, frame.backend.boxes()[0].icon);
}

// Start succeeds, since the request itself went through; the refusal comes later as event 102 and
// brings the "table full" box.
TEST_F(RoredoEndToEnd, ARefusalShowsItsBoxAndNothingFollows) {
    server.RefuseSession(102).Drop();
    ASSERT_TRUE(server.Start());
    MiniFrame frame(shell::StartSwitch::Join);
    ASSERT_TRUE(frame.Start());
    ASSERT_TRUE(frame.RunUntil([&] { return frame.Has("close"); }));
    ASSERT_EQ(1u, frame.backend.boxes().size());
    EXPECT_EQ(shell::kKvxTextTableFull, frame.backend.boxes()[0].text);
    // The dropped connection after a refusal is no disconnect.
    frame.backend.Advance(20000);
    frame.Pump();
    EXPECT_EQ(std::vector<std::string>{"close"}, frame.events);
}

// The server answers with 0131 where the other tests get 0130. The session counts as joined for
// the library; it is the frame's version check that shows the box and stops before the login.
TEST_F(RoredoEndToEnd, AnOldServerVersionIsRefusedByTheClient) {
    server.AcceptSession("0131");
    ASSERT_TRUE(server.Start());
    MiniFrame frame(shell::StartSwitch::Join);
    ASSERT_TRUE(frame.Start());
    ASSERT_TRUE(frame.RunUntil([&] { return frame.Has("join 0131"); }));
    ASSERT_EQ(1u, frame.backend.boxes().size());
    EXPECT_EQ(shell::kTextVersionWrong, frame.backend.boxes()[0].text);
    EXPECT_EQ(1u, server.Lines().size());  // no login line
}

// Of 5000 letters 4095 are kept, and the NUL makes 4096. The rest of the line is thrown away
// instead of arriving as another event, which is why "149 next" must follow directly, with 8
// characters and the NUL making 9.
TEST_F(RoredoEndToEnd, AnOverlongServerLineIsCutToOneLine) {
    server.AcceptSession().Send(std::string(5000, 'z')).Send("149 next");
    ASSERT_TRUE(server.Start());
    MiniFrame frame(shell::StartSwitch::Join);
    ASSERT_TRUE(frame.Start());
    ASSERT_TRUE(frame.RunUntil([&] { return frame.events.size() >= 3; }));
    EXPECT_EQ("receive 4096 " + std::string(4095, 'z'), frame.events[1]);
    EXPECT_EQ("receive 9 149 next", frame.events[2]);
}

TEST_F(RoredoEndToEnd, ManyServerLinesArriveInOrder) {
    server.AcceptSession();
    for (int i = 0; i < 300; ++i) server.Send("149 " + std::to_string(i));
    ASSERT_TRUE(server.Start());
    MiniFrame frame(shell::StartSwitch::Join);
    ASSERT_TRUE(frame.Start());
    ASSERT_TRUE(frame.RunUntil([&] { return frame.events.size() >= 301; }));
    for (int i = 0; i < 300; ++i) {
        const std::string text = "149 " + std::to_string(i);
        EXPECT_EQ("receive " + std::to_string(text.size() + 1) + " " + text, frame.events[i + 1]);
    }
}

// The address is still set but nobody answers there, so the join request itself fails: Start
// returns false and the box appears without the loop having run.
TEST_F(RoredoEndToEnd, NoServerListeningRefusesTheJoin) {
    server.Stop();
    MiniFrame frame(shell::StartSwitch::Join);
    EXPECT_FALSE(frame.Start());
    ASSERT_EQ(1u, frame.backend.boxes().size());
    EXPECT_EQ(shell::kKvxTextJoinRefused, frame.backend.boxes()[0].text);
}

TEST_F(RoredoEndToEnd, WithoutAServerAddressTheLibraryDoesNotStart) {
    // Removes one variable that SetUp had set. Initialisation then fails before a session is
    // requested, so the box differs from the one for a server that cannot be reached. The next
    // SetUp sets the variable again.
    unsetenv("KVX_SERVER");
    MiniFrame frame(shell::StartSwitch::Join);
    EXPECT_FALSE(frame.Start());
    ASSERT_EQ(1u, frame.backend.boxes().size());
    EXPECT_EQ(shell::kKvxTextInitFailed, frame.backend.boxes()[0].text);
}

TEST_F(RoredoEndToEnd, TheLibraryIsFoundInTheProgramsFolder) {
    const std::string path = shell::SessionLibraryPath();
    // rfind with position 0 can match only at the very start, so this tests for the prefix: the
    // path must begin with the program's folder and a slash.
    EXPECT_EQ(0u, path.rfind(platform::ProgramFolder() + "/", 0)) << path;
    EXPECT_EQ("ROREDO.so", path.substr(path.rfind('/') + 1));
}

}  // namespace

namespace {

// Binds against the built library itself, without a wrapper or a server. If an export that binding
// requires is absent, its name is printed with the failure.
TEST(RoredoExports, EveryNameTheClientBindsIsThere) {
    platform::SharedLibrary library;
    ASSERT_TRUE(library.Open(ZORVIK_ROREDO_PATH)) << library.Error();
    shell::KvxExports exports;
    std::string missing;
    ASSERT_TRUE(shell::BindKvxExports([&](const char* name) { return library.Symbol(name); },
                                      exports, &missing))
        << missing;
    // The ones the client never calls are there too, as stubs.
    EXPECT_NE(nullptr, exports.KVXInit);
    EXPECT_NE(nullptr, exports.Update_Session_Note);
    EXPECT_NE(nullptr, exports.Send_Data_To_Lobby);
    EXPECT_NE(nullptr, exports.GetADResult);
    // Calls one of the stubs instead of just finding it: it must return KVX_FAILED even though no
    // session was ever started.
    EXPECT_EQ(KVX_FAILED, exports.Kick_Session(1, "bob"));
}

}  // namespace
