#pragma once
// The application object: refuses a second running copy (bringing the first forward),
// checks that the window and sound systems start, starts the socket layer, reads the
// start switch and room name, selects the profile, creates the one frame hidden, and then
// drives the frame tick from the loop's idle hook.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/event_loop.h"
#include "platform/profile.h"
#include "shell/app_frame.h"
#include "shell/command_line.h"
#include "shell/frame_tick_gate.h"
#include "shell/instance_checker.h"

namespace shell {

class CZorvikApp;

// The start-up check in place of the DirectX version probe: the window and sound systems
// start. Refused start-ups tell the player to install DirectX, as the game always did.
bool MediaSystemsStart(platform::Backend& backend);

using FrameFactory = std::function<std::unique_ptr<AppFrame>(CZorvikApp& app)>;

struct AppOptions {
    // The process's command line (CommandLineFromArgs).
    std::string command_line;
    // Where the instance lock lives; platform::InstanceLock::DefaultFolder() when empty.
    std::string instance_folder;
    // The user's configuration folder for the profile; platform::Profile::UserConfigFolder()
    // when empty.
    std::string config_folder;
    // The socket layer's start; platform::StartSockets when not set.
    std::function<bool()> start_sockets;
    // The first line of "..\kvxrun.dat"; ReadRunFileLine when not set.
    std::function<std::string()> read_run_file;
};

class CZorvikApp : public platform::LoopHandler {
  public:
    // Posted to the loop when another start asks this one to come forward.
    static constexpr std::uint32_t kActivateMessage = 0x8001;
    static constexpr std::uint32_t kIdleSleep = 5;
    // Exit status of a start that was refused or failed; a second start that handed over
    // to the running client ends with 0.
    static constexpr int kExitFailure = 1;

    CZorvikApp(platform::Backend& backend, AppOptions options, FrameFactory make_frame);
    ~CZorvikApp() override;
    CZorvikApp(const CZorvikApp&) = delete;
    CZorvikApp& operator=(const CZorvikApp&) = delete;

    // True when the frame exists and the loop is to run; false to end at once (ExitCode).
    bool InitInstance();
    // The idle hook: the frame tick at most once per 40 ms, then a 5 ms sleep. Always true.
    bool OnIdle(long count);
    // InitInstance, then the loop until the frame ends it; returns the exit status.
    int Run();
    int ExitCode() const { return exit_code_; }

    // Services for the frame.
    platform::Backend& backend() { return backend_; }
    platform::EventLoop& loop() { return loop_; }
    platform::Profile& profile() { return profile_; }
    AppFrame* frame() { return frame_.get(); }
    const CommandLine& start() const { return start_; }
    // A box captioned with the application's display title.
    platform::BoxResult MessageBox(const char* text_big5,
                                   platform::BoxButtons buttons = platform::BoxButtons::Ok,
                                   platform::BoxIcon icon = platform::BoxIcon::Plain,
                                   bool owned = true);

    // platform::LoopHandler: the loop's messages go to the frame.
    void OnPosted(const platform::PostedMessage& message) override;
    void OnInput(const platform::InputEvent& event) override;
    void OnPaint() override;
    void OnTimer(std::uint32_t id) override;

  private:
    bool Refuse();

    platform::Backend& backend_;
    AppOptions options_;
    FrameFactory make_frame_;
    platform::EventLoop loop_;
    platform::Profile profile_;
    CInstanceChecker checker_;
    CommandLine start_;
    FrameTickGate idle_tick_;
    int exit_code_ = 0;
    // Last: the frame goes before the services it uses.
    std::unique_ptr<AppFrame> frame_;
};

}  // namespace shell
