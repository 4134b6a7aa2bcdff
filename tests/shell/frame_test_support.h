#pragma once
// The client's whole start against a fake lobby: a game folder of small pictures, the
// headless backend, the application object with the real frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fake_lobby.h"
#include "gfx/bmp_writer.h"
#include "platform/headless_backend.h"
#include "platform/paths.h"
#include "shell/frame_timers.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"
#include "temp_folder.h"

// The lobby's command line of a player who joins a table.
inline constexpr char kJoin[] = "\"zorvik\" -join -room 休閒區一廳";

// Every picture the frame loads itself (the backgrounds are written full size).
inline const std::vector<std::string> kFramePictures = {
    "cardback1_s",    "cardback1_00", "cardback1_01", "cardback1_02",  "cardback1_03",
    "pool_down",      "pool_right",   "pool_top",     "pool_left",     "pool_downe",
    "smallpool_down", "biggestpool",  "oi_main",      "oi_maina",      "oi_myturn",
    "icon_seat0",     "icon_seat1",   "icon_seat2",   "icon_seat3",    "trelpic",
    "prize_first",    "prize_firsta", "prize_second", "prize_seconda", "prize_third",
    "prize_thirda",   "prize_last",   "prize_lasta",
};

// The positional scripts of the own hand, the piles and the other hands.
inline const std::vector<const char*> kCardPanelScripts = {
    "selfcards.scp", "tc_down.scp", "tc_right.scp", "tc_top.scp",  "tc_left.scp",
    "oc_right.scp",  "oc_top.scp",  "oc_left.scp",  "turnbar.scp",
};

// The files of the hand score, small score and result dialogs.
inline bool IsScoreDialogFile(const std::string& name) {
    for (const char* script :
         {"new_score.scp", "sscore.scp", "result.scp", "fresult.scp", "gresult.scp"})
        if (name == script) return true;
    for (const char* prefix : {"ns_", "rs_", "ss_"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

inline void WritePicture(const std::string& path, int w, int h, std::uint8_t index) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * h, index);
    const BmpRgb palette[2] = {{255, 0, 255}, {40, 120, 30}};
    GfxWriteFile(path, GfxEncodeBmp8(w, h, pixels, palette));
}

// The player panels' scripts and pictures (the panel frame and turn mark included).
inline bool IsPlayerPanelFile(const std::string& name) {
    for (const char* prefix : {"si_", "oi_", "info_"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

class FrameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        game = dir / "game";
        fs::create_directories(game + "/resource");
        fs::create_directories(dir / "lobby");
        fs::create_directories(dir / "config");
        for (const char* bg : {"bg_free", "bg_expert", "bg_strange"})
            WritePicture(game + "/resource/" + bg + ".bmp", 800, 600, 1);
        for (const std::string& name : kFramePictures)
            WritePicture(game + "/resource/" + name + ".bmp", 16, 16, 1);
        // The card panels' scripts from the pack, and the hand's hover frame.
        for (const char* script : kCardPanelScripts)
            fs::copy_file(std::string(ZORVIK_PACK_RESOURCE) + "/" + script,
                          game + "/resource/" + script, fs::copy_options::overwrite_existing);
        WritePicture(game + "/resource/sc_hover.bmp", 72, 96, 1);
        // The score and result dialogs, scripts and pictures, from the built pack.
        for (const auto& entry :
             fs::directory_iterator(std::string(ZORVIK_RUNTIME_DIR) + "/game/resource")) {
            const std::string name = entry.path().filename().string();
            if (IsScoreDialogFile(name) || IsPlayerPanelFile(name))
                fs::copy_file(entry.path(), game + "/resource/" + name,
                              fs::copy_options::overwrite_existing);
        }
        // The button bar's strips of four frames.
        WritePicture(game + "/resource/turn_play.bmp", 160, 160, 1);
        WritePicture(game + "/resource/turn_pass.bmp", 160, 136, 1);
        WritePicture(game + "/resource/turn_clear.bmp", 100, 96, 1);
        platform::SetGameFolder(game);
        // No sound output: sound is off without a box.
        backend.sound_file_ok = false;
        lobby.answers = {{12, "ENC-id"},
                         {22, "bud1 bud2"},
                         {23, "rogue1"},
                         {27, "1 2"},
                         {25, "1 0 0 0 20 0 1 0 20 0 0 0 1 0 7 0 Table 0 0 0 0 0 0 0 0 0 0"}};
    }
    void TearDown() override {
        app.reset();
        lobby.Stop();
        platform::SetGameFolder("");
    }

    // Starts the lobby (unless told not to) and the application; false when InitInstance
    // refused.
    bool Start(const std::string& command_line, bool with_lobby = true) {
        if (with_lobby) {
            EXPECT_TRUE(lobby.Start(dir / "lobby"));
        }
        shell::AppOptions o;
        o.command_line = command_line;
        o.instance_folder = dir.path();
        o.config_folder = dir / "config";
        o.start_sockets = [] { return true; };
        o.read_run_file = [] { return std::string(); };
        const std::string folder = dir / "lobby";
        app = std::make_unique<shell::CZorvikApp>(
            backend, std::move(o), [this, folder](shell::CZorvikApp& a) {
                shell::FrameOptions f;
                f.lobby_folder = folder;
                f.trace = [this](std::string_view step) { trace.emplace_back(step); };
                f.line_sent = [this](std::string_view line) { sent.emplace_back(line); };
                f.chat_line = [this](std::string_view line, std::uint32_t colour) {
                    chat.emplace_back(std::string(line), colour);
                };
                if (frame_options) frame_options(f);
                return std::make_unique<shell::CMainFrame>(a, std::move(f));
            });
        if (before_init) before_init();
        return app->InitInstance();
    }

    // Runs the loop until the frame ends it (or a step limit, so a fault cannot hang).
    void RunToEnd() {
        for (int i = 0; i < 100000 && app->loop().RunOnce(false); ++i) {
        }
        ASSERT_TRUE(app->loop().QuitRequested());
    }

    shell::CMainFrame* frame() { return static_cast<shell::CMainFrame*>(app->frame()); }

    // A server line handed to the dispatcher on the window thread, as the session wrapper
    // does.
    void Line(const std::string& text) {
        std::vector<char> block(text.begin(), text.end());
        block.push_back('\0');
        frame()->SessionEvent(block.data(), static_cast<int>(text.size()));
    }

    // The virtual clock moves on by `ms`; each running timer of `ids` ticks at its period.
    void Run(std::uint32_t ms, std::initializer_list<std::uint32_t> ids) {
        for (std::uint32_t t = 500; t <= ms; t += 500) {
            backend.Advance(500);
            for (std::uint32_t id : ids)
                if (app->loop().HasTimer(id) && t % shell::FindFrameTimer(id)->period == 0)
                    frame()->OnTimer(id);
        }
    }

    // The uids the four player panels show, the own panel first.
    std::vector<std::string> Panels() {
        std::vector<std::string> uids;
        for (int pos = 0; pos < 4; ++pos) uids.push_back(frame()->PanelUid(pos));
        return uids;
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : backend.boxes()) out.push_back(b.text);
        return out;
    }

    TempFolder dir;
    std::string game;
    platform::HeadlessBackend backend;
    FakeLobby lobby;
    std::vector<std::string> trace;
    std::vector<std::string> sent;                            // lines the table's handlers sent
    std::vector<std::pair<std::string, std::uint32_t>> chat;  // the chat's lines and colours
    std::unique_ptr<shell::CZorvikApp> app;
    // Runs after the application object exists, before its InitInstance.
    std::function<void()> before_init;
    // Adjusts the frame's options before the frame is made.
    std::function<void(shell::FrameOptions&)> frame_options;
};
