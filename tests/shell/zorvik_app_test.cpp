/*
 * Takes CZorvikApp through start, idle loop, message dispatch and shutdown on a HeadlessBackend,
 * whose clock moves only as the test or the loop's sleeping moves it. FakeFrame writes the calls
 * it gets into a Log owned by the fixture, so tests can compare their order and still read them
 * once the app has destroyed the frame. A running app is tied to its instance folder: a second
 * start there hands a request to the first one's loop and ends. That is tested once within this
 * process and once with a child process that runs this same binary.
 */
#include "shell/zorvik_app.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/headless_backend.h"
#include "shell/app_texts.h"
#include "temp_folder.h"

// POSIX leaves this declaration to the program. The last test copies the list to build its child's
// environment.
extern char** environ;

namespace {

using platform::BoxIcon;
using platform::HeadlessBackend;
using shell::CZorvikApp;

// The frame as the application sees it.
class FakeFrame : public shell::AppFrame {
  public:
    // Ticks are kept apart from `calls`, so idle ticks that fall between messages don't disturb
    // the expected call lists. `load_result` is what LoadFrame answers and must be set before
    // InitInstance.
    struct Log {
        std::vector<std::string> calls;
        std::vector<std::uint32_t> ticks;
        bool load_result = true;
    };
    explicit FakeFrame(Log& log) : log_(log) {}
    void SetStartSwitch(shell::StartSwitch s) override {
        log_.calls.push_back("switch " + std::to_string(static_cast<int>(s)));
    }
    void SetRoomName(std::string_view room) override {
        log_.calls.push_back("room " + std::string(room));
    }
    bool LoadFrame() override {
        log_.calls.push_back("load");
        return log_.load_result;
    }
    void HideWindow() override { log_.calls.push_back("hide"); }
    void BringToFront() override { log_.calls.push_back("front"); }
    void UpdateFrame(std::uint32_t now) override { log_.ticks.push_back(now); }
    void OnPosted(const platform::PostedMessage& m) override {
        log_.calls.push_back("post " + std::to_string(m.id));
    }
    void OnInput(const platform::InputEvent&) override { log_.calls.push_back("input"); }
    void OnPaint() override { log_.calls.push_back("paint"); }
    void OnTimer(std::uint32_t id) override { log_.calls.push_back("timer " + std::to_string(id)); }

  private:
    Log& log_;
};

class AppTest : public ::testing::Test {
  protected:
    // Builds an app on the fixture's folder, backend and log. `run_file` is captured by value
    // because the reader can be called after this method has returned, while `sockets_ok` is read
    // through `this` at the moment the app asks. The app refers back into the fixture, so it must
    // be destroyed first, as a local of the test body is.
    std::unique_ptr<CZorvikApp> MakeApp(std::string command_line, std::string run_file = "") {
        shell::AppOptions o;
        o.command_line = std::move(command_line);
        o.instance_folder = dir.path();
        o.config_folder = dir / "config";
        o.read_run_file = [run_file] { return run_file; };
        o.start_sockets = [this] { return sockets_ok; };
        return std::make_unique<CZorvikApp>(backend, std::move(o), [this](CZorvikApp&) {
            ++frames_made;
            return std::make_unique<FakeFrame>(log);
        });
    }

    TempFolder dir;
    HeadlessBackend backend;
    FakeFrame::Log log;
    bool sockets_ok = true;
    int frames_made = 0;
};

TEST_F(AppTest, AValidStartCreatesTheFrameHiddenWithItsStartValues) {
    auto app = MakeApp("\"/usr/bin/zorvik\" -create -room 高手區01");
    ASSERT_TRUE(app->InitInstance());
    // `-create` reaches the frame as switch 2. Switch and room must be set before the load, and
    // the window is hidden only after the load has succeeded.
    const std::vector<std::string> expected = {"switch 2", "room 高手區01", "load", "hide"};
    EXPECT_EQ(expected, log.calls);
    EXPECT_TRUE(backend.boxes().empty());
    EXPECT_EQ(dir / "config/Zorvik/Zorvik.ini", app->profile().path());
    EXPECT_EQ(0, app->ExitCode());
}

TEST_F(AppTest, EachRefusedStartShowsItsBoxAndEndsWithAFailureStatus) {
    // Each row leaves one thing wrong, so the box can be tied to that cause. `-Join` is not taken
    // for `-join`, and the run file beside it holds only a room: there is text to look at but no
    // valid switch, which gives another box than no text at all.
    struct Case {
        const char* what;
        std::string command_line;
        std::string run_file;
        bool video, audio, sockets;
        const char* text;
        BoxIcon icon;
    } cases[] = {
        {"no window system", "-join -room R", "", false, true, true, shell::kTextNeedDirectX,
         BoxIcon::Warning},
        {"no sound system", "-join -room R", "", true, false, true, shell::kTextNeedDirectX,
         BoxIcon::Warning},
        {"no sockets", "-join -room R", "", true, true, false, shell::kTextSocketsFailed,
         BoxIcon::Warning},
        {"no switch anywhere", "", "", true, true, true, "Command-Line is Null!!", BoxIcon::Error},
        {"no valid switch", "\"/x\" -Join -room R", "-room R", true, true, true,
         "Command-Line Format is wrong", BoxIcon::Error},
        {"no -room", "-match R", "", true, true, true, "There is No ROOM NAME in command!!",
         BoxIcon::Error},
    };
    for (const Case& c : cases) {
        // A folder and a backend per case keep one case's boxes and instance lock from showing up
        // in the next.
        TempFolder own;
        HeadlessBackend b;
        b.video_ok = c.video;
        b.audio_ok = c.audio;
        shell::AppOptions o;
        o.command_line = c.command_line;
        o.instance_folder = own.path();
        o.config_folder = own.path();
        o.read_run_file = [&] { return c.run_file; };
        o.start_sockets = [&] { return c.sockets; };
        int made = 0;
        CZorvikApp app(b, std::move(o), [&](CZorvikApp&) {
            ++made;
            return std::make_unique<FakeFrame>(log);
        });
        // InitInstance is not called first: Run makes the start itself and hands back the failure
        // status.
        EXPECT_EQ(CZorvikApp::kExitFailure, app.Run()) << c.what;  // no loop after a refusal
        EXPECT_EQ(CZorvikApp::kExitFailure, app.ExitCode()) << c.what;
        ASSERT_EQ(1u, b.boxes().size()) << c.what;
        EXPECT_EQ(c.text, b.boxes()[0].text) << c.what;
        EXPECT_EQ(shell::kAppDisplayTitle, b.boxes()[0].caption) << c.what;
        EXPECT_EQ(c.icon, b.boxes()[0].icon) << c.what;
        EXPECT_FALSE(b.boxes()[0].owned) << c.what;
        EXPECT_EQ(0, made) << c.what;
    }
}

TEST_F(AppTest, AFrameThatRefusesToLoadEndsTheStartWithoutABox) {
    log.load_result = false;
    auto app = MakeApp("-join -room R");
    EXPECT_FALSE(app->InitInstance());
    EXPECT_EQ(CZorvikApp::kExitFailure, app->ExitCode());
    EXPECT_TRUE(backend.boxes().empty());
    EXPECT_EQ(nullptr, app->frame());
    // `-join` is switch 0. The list stops at "load", so a frame that refused is not hidden as
    // well; it is simply given up.
    EXPECT_EQ((std::vector<std::string>{"switch 0", "room R", "load"}), log.calls);
}

TEST_F(AppTest, IdleTicksTheFrameAfterMoreThan40MsAndSleeps5MsEachCall) {
    auto app = MakeApp("-join -room R");
    ASSERT_TRUE(app->InitInstance());
    constexpr int kIdleCalls = 200;
    // With nothing queued, each pass takes the idle path and sleeps 5 ms, which is what moves the
    // clock. 200 passes cover 1000 ms, and at one tick per 45 ms that makes 22 ticks, so the lower
    // bound of 20 leaves some room.
    for (int i = 0; i < kIdleCalls; ++i) app->loop().RunOnce(false);
    EXPECT_EQ(kIdleCalls, backend.sleep_calls());
    EXPECT_EQ(5u * kIdleCalls, backend.slept_ms());
    ASSERT_GE(log.ticks.size(), 20u);
    EXPECT_EQ(45u, log.ticks[0]);  // 0, 5, ... 40 are not more than 40 ms after 0
    for (size_t i = 1; i < log.ticks.size(); ++i) EXPECT_EQ(45u, log.ticks[i] - log.ticks[i - 1]);
}

TEST_F(AppTest, IdleTicksKeepTheirPeriodAcrossTheClocksWrap) {
    // The clock starts 256 ms before its 32-bit wrap, so the wrap falls within the 1000 ms that
    // the loop below covers. The period holds only if elapsed time is taken as an unsigned 32-bit
    // difference: 14 - 0xFFFFFFE1, for example, is 45.
    HeadlessBackend late(0xFFFFFF00u);
    shell::AppOptions o;
    o.command_line = "-join -room R";
    o.instance_folder = dir.path();
    o.config_folder = dir.path();
    CZorvikApp app(late, std::move(o),
                   [&](CZorvikApp&) { return std::make_unique<FakeFrame>(log); });
    ASSERT_TRUE(app.InitInstance());
    for (int i = 0; i < 200; ++i) app.loop().RunOnce(false);
    ASSERT_GE(log.ticks.size(), 20u);
    for (size_t i = 1; i < log.ticks.size(); ++i)
        EXPECT_EQ(45u, static_cast<std::uint32_t>(log.ticks[i] - log.ticks[i - 1]));
}

TEST_F(AppTest, TheLoopsMessagesReachTheFrameAndTheFrameEndsTheLoop) {
    auto app = MakeApp("-join -room R");
    ASSERT_TRUE(app->InitInstance());
    // Drops the calls made by the start, so the list below holds only what the loop delivers.
    log.calls.clear();
    app->loop().SetTimer(114, 60000);
    app->loop().Post(0x3624);
    app->loop().RequestPaint();
    backend.QueueInput(platform::InputEvent::Mouse(platform::InputKind::LButtonDown, 1, 1));
    backend.Advance(60000);
    // One message is delivered per pass, so four passes empty the loop. The order is the loop's
    // own and not that of the requests: the timer was set first but comes last. 0x3624 is 13860 in
    // decimal.
    for (int i = 0; i < 4; ++i) app->loop().RunOnce(false);
    EXPECT_EQ((std::vector<std::string>{"post 13860", "input", "paint", "timer 114"}), log.calls);
    app->loop().Post(7);
    app->loop().Quit(4);
    // Run returns the code handed to Quit.
    EXPECT_EQ(4, app->Run());
    EXPECT_EQ(nullptr, app->frame());  // destroyed once the loop ended
}

TEST_F(AppTest, ASecondStartInTheSameFolderRaisesTheFirst) {
    auto first = MakeApp("-join -room R");
    ASSERT_TRUE(first->InitInstance());
    log.calls.clear();

    // The second start gets its own backend, so its box is counted apart from the first one's. The
    // two are linked through the shared instance folder alone.
    HeadlessBackend second_backend;
    shell::AppOptions o;
    o.command_line = "-join -room R";
    o.instance_folder = dir.path();
    o.config_folder = dir.path();
    int second_frames = 0;
    CZorvikApp second(second_backend, std::move(o), [&](CZorvikApp&) {
        ++second_frames;
        return std::make_unique<FakeFrame>(log);
    });
    EXPECT_FALSE(second.InitInstance());
    // InitInstance returns false here as it does for a refusal, but the status is 0: handing over
    // to the running copy counts as success.
    EXPECT_EQ(0, second.ExitCode());
    EXPECT_EQ(0, second_frames);
    ASSERT_EQ(1u, second_backend.boxes().size());
    EXPECT_EQ("Previous version detected, will now restore it", second_backend.boxes()[0].text);

    // The second start ended only once the first had taken its request: the first's
    // loop holds it now.
    EXPECT_TRUE(first->loop().DispatchOne());
    EXPECT_EQ((std::vector<std::string>{"front"}), log.calls);
}

TEST_F(AppTest, AStartWhoseLockCannotBeMadeStillRuns) {
    shell::AppOptions o;
    o.command_line = "-join -room R";
    // The folder does not exist, so no lock can be created in it. The app takes that as no reason
    // to refuse the start or to show a box.
    o.instance_folder = dir / "no/such/folder";
    o.config_folder = dir.path();
    CZorvikApp app(backend, std::move(o),
                   [&](CZorvikApp&) { return std::make_unique<FakeFrame>(log); });
    EXPECT_TRUE(app.InitInstance());
    EXPECT_TRUE(backend.boxes().empty());
}

// The second start of the client, in the process of its own that the next test starts.
// It is registered only in that process, so it is no test case of its own.
class RunsAsTheSecondCopy : public ::testing::Test {
  public:
    explicit RunsAsTheSecondCopy(std::string folder) : folder_(std::move(folder)) {}
    // The checks are ASSERTs because a fatal failure leaves this body at once: second.txt is then
    // never written, and the parent sees the failure in the missing text as well as in the exit
    // status.
    void TestBody() override {
        const char* folder = folder_.c_str();
        HeadlessBackend backend;
        shell::AppOptions o;
        o.command_line = "-join -room R";
        o.instance_folder = folder;
        o.config_folder = folder;
        int frames = 0;
        // The factory is there only to be counted, as a second start has to end before it asks for
        // a frame.
        CZorvikApp app(backend, std::move(o), [&](CZorvikApp&) -> std::unique_ptr<shell::AppFrame> {
            ++frames;
            return nullptr;
        });
        ASSERT_FALSE(app.InitInstance());
        ASSERT_EQ(0, app.ExitCode());
        ASSERT_EQ(0, frames);
        ASSERT_EQ(1u, backend.boxes().size());
        std::ofstream(std::string(folder) + "/second.txt") << backend.boxes()[0].text << "\n";
    }

  private:
    std::string folder_;
};

// This initializer runs before RUN_ALL_TESTS, by which time googletest needs its tests registered.
// Without the variable nothing is registered. The folder is copied into `f` because the factory is
// called later, when the test is run; googletest deletes the object it returns.
const bool kSecondCopyRegistered = [] {
    const char* folder = std::getenv("ZORVIK_SECOND_START_FOLDER");
    if (!folder) return false;
    const std::string f = folder;
    ::testing::RegisterTest("SecondStartHelper", "RunsAsTheSecondCopy", nullptr, nullptr, __FILE__,
                            __LINE__,
                            [f]() -> ::testing::Test* { return new RunsAsTheSecondCopy(f); });
    return true;
}();

TEST_F(AppTest, ASecondProcessRaisesTheFirstAndEnds) {
    auto first = MakeApp("-join -room R");
    ASSERT_TRUE(first->InitInstance());
    log.calls.clear();

    // `envp` will point into this string, so it has to live until posix_spawn has returned. The
    // variable goes into the child's list only; this process's own environment stays as it is.
    const std::string env = "ZORVIK_SECOND_START_FOLDER=" + dir.path();
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(const_cast<char*>(env.c_str()));
    // posix_spawn finds the end of the list by this null pointer.
    envp.push_back(nullptr);
    const char* argv[] = {"shell_tests", "--gtest_filter=SecondStartHelper.RunsAsTheSecondCopy",
                          nullptr};
    pid_t pid = 0;
    // /proc/self/exe is the running test binary itself, so the child holds the same tests, and the
    // filter limits it to the helper.
    ASSERT_EQ(0, posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(argv),
                             envp.data()));
    int status = 0;
    // This thread blocks here without pumping the first app's loop, so the child can end only if
    // the first copy takes its request outside that loop.
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    // By default googletest also exits with 0 when a filter matches no test, so the text in this
    // file is what proves that the helper really ran.
    std::ifstream in(dir / "second.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ("Previous version detected, will now restore it\n", text.str());

    // The second start ended only once the first had taken its request: the first's
    // loop holds it now.
    EXPECT_TRUE(first->loop().DispatchOne());
    EXPECT_EQ((std::vector<std::string>{"front"}), log.calls);
}

}  // namespace
