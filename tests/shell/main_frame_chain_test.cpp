// The client's start-up chain against a lobby on the real socket, on the headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame_test_support.h"
#include "shell/frame_texts.h"

namespace {

using platform::BoxIcon;

// A creator's command line: it carries -create where the joining tests use kJoin. The room name is
// not ASCII, so it also has to come through the command line unharmed.
constexpr char kCreate[] = "\"zorvik\" -create -room 休閒區一廳";

// The six requests, as id and payload, that open a start for creators and joiners alike. The
// comparisons are on whole vectors, so a changed order, a repeat or an extra request fails the
// tests.
std::vector<LobbyRequest> StartRequests() {
    return {{27, ""}, {25, ""}, {12, ""}, {22, ""}, {23, ""}, {33, "2"}};
}

// A joiner gets past the table step and goes on to loading, which adds fourteen requests with id
// 30 and payloads "0" to "13", twenty requests in all. The answer to payload "0" ends up in
// emotions[0] as "emotion1".
std::vector<LobbyRequest> JoinerRequests() {
    std::vector<LobbyRequest> r = StartRequests();
    for (int i = 0; i < 14; ++i) r.push_back({30, std::to_string(i)});
    return r;
}

using ChainTest = FrameFixture;

TEST_F(ChainTest, AJoinerAsksTheLobbyInOrderAndStopsAtTheSessionStepWithItsBox) {
    backend.frame = {3, 22, 3, 3};  // a window of 806 x 625 around its 800 x 600
    ASSERT_TRUE(Start(kJoin));
    RunToEnd();

    EXPECT_EQ(lobby.requests(), JoinerRequests());
    ASSERT_EQ(backend.boxes().size(), 1u);
    EXPECT_EQ(backend.boxes()[0].text, shell::kTextSessionLibraryMissing);
    EXPECT_EQ(backend.boxes()[0].caption, shell::kCaptionSessionError);
    EXPECT_EQ(backend.boxes()[0].icon, BoxIcon::Error);
    // The missing session library is reported by a box, yet the loop still ends with exit code 0.
    EXPECT_EQ(app->loop().ExitCode(), 0);

    shell::CMainFrame* f = frame();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->chain().step, shell::INIT_ROREDO);
    // The sub-step counter stays on the last load step, while `loading` below tells that the
    // loading itself is over.
    EXPECT_EQ(f->chain().load_step, shell::StartupChain::kLoadSteps - 1);
    EXPECT_FALSE(f->chain().loading);
    // Centred by the rule of the window's creation on the 1024 x 768 work area.
    EXPECT_EQ(backend.window_x(), 112);
    EXPECT_EQ(backend.window_y(), 42);
    EXPECT_EQ(backend.title(), "Zorvik(v0130)");
    EXPECT_GT(backend.frames_presented(), 0);
    // What the lobby answered is kept.
    EXPECT_EQ(f->lobby().identity, "ENC-id");
    EXPECT_EQ(f->lobby().buddies, "bud1 bud2");
    EXPECT_EQ(f->lobby().rogues, "rogue1");
    EXPECT_EQ(f->lobby().command_line, "-join -room x");
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(f->lobby().emotions[i], "emotion" + std::to_string(i + 1));
    EXPECT_EQ(f->table_param().m_szTableName, "Table");
    EXPECT_EQ(f->para_server().RoomName, "休閒區一廳");
    // The pictures of the load sub-steps were loaded.
    EXPECT_FALSE(f->pictures().pools[4].IsNull());
    EXPECT_FALSE(f->pictures().prizes[3].IsNull());
    EXPECT_FALSE(f->pictures().logo.IsNull());
}

// The lists arrive as one string separated by spaces. Leading, doubled and trailing spaces yield
// no empty names, and the second "ann" collapses in the set. LoadUserList is called by hand here,
// after the chain has ended.
TEST_F(ChainTest, TheUserListStepFillsTheBuddyAndRogueSets) {
    lobby.answers[22] = "  ann  bob ann ";
    lobby.answers[23] = "u1 u2";
    ASSERT_TRUE(Start(kJoin));
    RunToEnd();
    frame()->LoadUserList();
    EXPECT_EQ(frame()->lobby().buddy_set, (std::set<std::string>{"ann", "bob"}));
    EXPECT_EQ(frame()->lobby().rogue_set, (std::set<std::string>{"u1", "u2"}));
}

// Unlike the failures further down, Start succeeds here: the box comes only while the chain runs.
// The requests end after the common six, so no load request with id 30 goes out.
TEST_F(ChainTest, ACreatorWithoutTheOpenTableDialogGetsItsBoxAndTheWindowCloses) {
    ASSERT_TRUE(Start(kCreate));
    RunToEnd();
    EXPECT_EQ(lobby.requests(), StartRequests());
    // This has to be an ASSERT, because the next line indexes the first box.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{shell::kTextOpenTableNoObject});
    EXPECT_EQ(backend.boxes()[0].caption, shell::kCaptionLoader);
    EXPECT_EQ(frame()->chain().step, shell::INIT_LOAD);
    EXPECT_FALSE(frame()->chain().waiting_open_table);
    // A late OK (as the dialog would post it) does not restart the chain.
    frame()->ResumeAfterOpenTable();
    // False means that the late resume left nothing in the queue to handle.
    EXPECT_FALSE(app->loop().DispatchOne());
}

// Start-up failures: each shows its one box and ends the start.
struct FailureCase {
    const char* name;
    const char* command_line;
    bool with_lobby;
    bool parameters;  // the lobby answers 25
    const char* box;
    const char* caption;
    // Only the ids, in the order they were sent; the payloads are not compared.
    std::vector<std::uint32_t> requests;
};

class StartFailureTest : public FrameFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartFailureTest, ShowsItsBoxAndRefusesTheWindow) {
    const FailureCase& c = GetParam();
    // The answer must be gone before Start, since the parameters are asked for during the start
    // itself.
    if (!c.parameters) lobby.answers.erase(25);
    EXPECT_FALSE(Start(c.command_line, c.with_lobby));
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{c.box});
    EXPECT_EQ(backend.boxes()[0].caption, c.caption);
    EXPECT_EQ(backend.boxes()[0].icon, BoxIcon::Error);
    std::vector<std::uint32_t> ids;
    for (const LobbyRequest& r : lobby.requests()) ids.push_back(r.id);
    EXPECT_EQ(ids, c.requests);
    EXPECT_FALSE(backend.HasWindow());
    EXPECT_EQ(app->frame(), nullptr);
}

// Without a lobby nothing can be asked, so the expected list is empty. A creator without
// parameters stops right after request 25, so 12, 22, 23 and 33 are never sent. The lambda turns
// each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Start, StartFailureTest,
    ::testing::Values(
        FailureCase{
            "NoLobby", kJoin, false, true, shell::kTextLobbyMissing, shell::kCaptionError, {}},
        FailureCase{"NoParametersForACreator",
                    kCreate,
                    true,
                    false,
                    "參數錯誤(lobby)",
                    shell::kCaptionError,
                    {27, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, AParameterWaitThatRunsOutShowsItsOneBoxAndEndsTheCreation) {
    lobby.answers.erase(25);
    // Messages keep coming while the frame waits: a due timer whose every tick takes a
    // virtual second.
    before_init = [this] {
        // Each tick moves the clock 1000 ms on, far past the 10 ms period, so the timer is due
        // again at once and the queue never runs dry. The wait must therefore end by the clock and
        // not by an idle queue. The Advance(20) below makes the first tick due.
        app->loop().SetTimer(999, 10, [this](std::uint32_t) { backend.Advance(1000); });
        backend.Advance(20);
    };
    EXPECT_FALSE(Start(kCreate));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"參數錯誤(lobby)"});
}

// The missing answer that ends a creator's start does not hold up a joiner: all twenty requests
// still go out, and the only box is that of the session step.
TEST_F(ChainTest, AJoinerWhoseLobbyNeverAnswersTheParametersStartsNormally) {
    lobby.answers.erase(25);
    ASSERT_TRUE(Start(kJoin));
    RunToEnd();
    EXPECT_EQ(lobby.requests(), JoinerRequests());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{shell::kTextSessionLibraryMissing});
}

// The answer has 5002 characters, of which 4095 are kept. It is already stored when Start returns,
// so the chain need not run.
TEST_F(ChainTest, AParameterAnswerLongerThanItsBufferIsCut) {
    lobby.answers[25] = "1 " + std::string(5000, '7');
    ASSERT_TRUE(Start(kJoin));
    EXPECT_EQ(frame()->lobby().m_szParamerter.size(), 4095u);
}

// -room is the last word and has no value. The start is refused like the failures above, but
// silently.
TEST_F(ChainTest, AnEmptyRoomNameRefusesTheWindowWithoutABox) {
    EXPECT_FALSE(Start("\"zorvik\" -join -room"));
    EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(ChainTest, SoundSwitchedOffPlaysNoTestSound) {
    std::ofstream(game + "/resource/env.ini") << "Sound=off\n";
    // The backend would accept a sound file, so an empty list below comes from the setting and not
    // from a failed playback.
    backend.sound_file_ok = true;
    ASSERT_TRUE(Start(kJoin));
    RunToEnd();
    EXPECT_TRUE(backend.sound_files().empty());
    EXPECT_FALSE(frame()->sound().sound_on);
    EXPECT_TRUE(frame()->sound().no_sound);
}

// The 806 x 625 window exceeds the 640 x 480 work area both ways. Plain centring would give a
// negative corner, (640 - 806) / 2 = -83 across, so the position has to be held at 0.
TEST_F(ChainTest, AWindowLargerThanTheWorkAreaKeepsItsCornerInside) {
    backend.desktop = {640, 480};
    backend.frame = {3, 22, 3, 3};
    ASSERT_TRUE(Start(kJoin));
    RunToEnd();
    EXPECT_EQ(backend.window_x(), 0);
    EXPECT_EQ(backend.window_y(), 0);
}

TEST_F(ChainTest, AMissingPoolPictureShowsItsBoxAndLoadingGoesOn) {
    std::filesystem::remove(game + "/resource/pool_top.bmp");
    ASSERT_TRUE(Start(kJoin));
    RunToEnd();
    // The other hands draw with the small faces: all three load all the same.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{shell::kTextBigPoolFailed,
                                                    shell::kTextSessionLibraryMissing}));
    // Position 0 is left out: the loop covers the three other hands only.
    for (int pos = 1; pos < 4; ++pos) EXPECT_NE(frame()->other_cards(pos), nullptr) << pos;
    EXPECT_TRUE(frame()->pictures().pools[3].IsNull());
    // The prizes load after the failed pool picture, which shows that the failure did not cut the
    // loading short.
    EXPECT_FALSE(frame()->pictures().prizes[0].IsNull());
}

// The end of the frame: closing, destroying and the destructor, in their order.
TEST_F(ChainTest, TheWindowsEndRunsItsStepsInOrderAndRemovesTheWorkFiles) {
    // The work files must exist before the start, so that their absence at the end proves a
    // removal. The unnamed stream closes at the end of its statement, which puts the text on disk.
    std::ofstream(game + "/CDX.TMP") << "x";
    std::ofstream(game + "/resource/set.ini") << "x";
    ASSERT_TRUE(Start(kJoin));
    RunToEnd();
    // Destroying the app runs the whole end of the frame. `trace` belongs to the fixture and can
    // still be read afterwards.
    app.reset();
    EXPECT_EQ(trace, (std::vector<std::string>{"close: animations", "destroy: profile written",
                                               "work files", "animations", "sounds", "session",
                                               "resource libraries", "faces", "avatar lists"}));
    EXPECT_FALSE(std::filesystem::exists(game + "/CDX.TMP"));
    EXPECT_FALSE(std::filesystem::exists(game + "/resource/set.ini"));
    std::ifstream profile(dir / "config/Zorvik/Zorvik.ini");
    std::stringstream all;
    all << profile.rdbuf();
    EXPECT_NE(all.str().find("ScoreDlg"), std::string::npos);
}

// The creator fails at the parameters, before the settings are read. Writing the profile at that
// point would store values that never came from it, so no file may appear.
TEST_F(ChainTest, AWindowClosedBeforeItsSettingsWereReadLeavesTheProfileAlone) {
    lobby.answers.erase(25);
    EXPECT_FALSE(Start(kCreate));
    app.reset();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "destroy: profile untouched");
    EXPECT_FALSE(std::filesystem::exists(dir / "config/Zorvik/Zorvik.ini"));
}

TEST_F(ChainTest, AWorkFileOutsideTheGameFolderIsNotRemoved) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere/set.ini") << "keep";
    fs::remove_all(game + "/resource");
    fs::create_directories(game + "/resource");
    for (const char* bg : {"bg_free"}) WritePicture(game + "/resource/" + bg + ".bmp", 800, 600, 1);
    // The work file's name inside the game folder is a link to a file outside it. Clean-up must
    // not follow the link and delete the target; only the target is checked.
    fs::create_symlink(dir / "elsewhere/set.ini", game + "/resource/set.ini");
    ASSERT_TRUE(Start(kJoin));
    RunToEnd();
    app.reset();
    EXPECT_TRUE(fs::exists(dir / "elsewhere/set.ini"));
}

TEST_F(ChainTest, ClosingDuringAGameAsksAndNoKeepsTheWindow) {
    ASSERT_TRUE(Start(kJoin));
    // Stop the chain before the session step: run it to OPENTABLE's end.
    for (int i = 0; i < 100 && frame()->chain().step < shell::INIT_LOAD; ++i)
        app->loop().DispatchOne();
    // The flag is set by hand, as no session runs here; it is what makes OnClose ask. Each answer
    // is queued before the OnClose that shows the box.
    frame()->m_Flags.m_fInGame.on();
    backend.QueueAnswer(platform::BoxResult::No);
    frame()->OnClose();
    EXPECT_TRUE(backend.HasWindow());
    EXPECT_EQ(backend.boxes().back().text, shell::kTextLeaveInGame);
    EXPECT_EQ(backend.boxes().back().buttons, platform::BoxButtons::YesNo);
    backend.QueueAnswer(platform::BoxResult::Yes);
    frame()->OnClose();
    EXPECT_FALSE(backend.HasWindow());
    EXPECT_TRUE(app->loop().QuitRequested());
    // Nothing runs after the destroy.
    const size_t boxes = backend.boxes().size();
    frame()->OnClose();
    frame()->OnPosted({0x3624, 0, 0});
    EXPECT_EQ(backend.boxes().size(), boxes);
}

}  // namespace
