#include "shell/zorvik_app.h"

#include "platform/instance_lock.h"
#include "platform/sockets.h"
#include "shell/app_texts.h"

namespace shell {

using platform::BoxButtons;
using platform::BoxIcon;

bool MediaSystemsStart(platform::Backend& backend) {
    return backend.StartVideo() && backend.StartAudio();
}

CZorvikApp::CZorvikApp(platform::Backend& backend, AppOptions options, FrameFactory make_frame)
    : backend_(backend),
      options_(std::move(options)),
      make_frame_(std::move(make_frame)),
      loop_(backend),
      checker_(options_.instance_folder.empty() ? platform::InstanceLock::DefaultFolder()
                                                : options_.instance_folder,
               kAppName) {
    loop_.SetHandler(this);
    loop_.SetIdleHook([this](long count) { return OnIdle(count); });
}

CZorvikApp::~CZorvikApp() {
    frame_.reset();
    loop_.SetHandler(nullptr);
}

platform::BoxResult CZorvikApp::MessageBox(const char* text_big5, BoxButtons buttons, BoxIcon icon,
                                           bool owned) {
    return backend_.ShowMessageBox(
        platform::BoxRequest{text_big5, kAppDisplayTitle, buttons, icon, owned});
}

bool CZorvikApp::Refuse() {
    exit_code_ = kExitFailure;
    return false;
}

bool CZorvikApp::InitInstance() {
    // 1. One copy only. The lock is taken here, before anything else can happen.
    if (checker_.IsOtherInstanceRunning()) {
        MessageBox(kTextPreviousInstance, BoxButtons::Ok, BoxIcon::Warning, false);
        checker_.ActivateOtherInstance();
        exit_code_ = 0;
        return false;
    }

    // 2. In place of the DirectX version: the window and sound systems start.
    if (!MediaSystemsStart(backend_)) {
        MessageBox(kTextNeedDirectX, BoxButtons::Ok, BoxIcon::Warning, false);
        return Refuse();
    }

    // 3. Sockets.
    const bool sockets =
        options_.start_sockets ? options_.start_sockets() : platform::StartSockets();
    if (!sockets) {
        MessageBox(kTextSocketsFailed, BoxButtons::Ok, BoxIcon::Warning, false);
        return Refuse();
    }

    // 4. Start switch and room name. An error ends the start with a failure status.
    start_ = ParseCommandLine(options_.command_line,
                              options_.read_run_file ? options_.read_run_file : ReadRunFileLine);
    if (start_.error != CommandLineError::None) {
        MessageBox(CommandLineErrorText(start_.error), BoxButtons::Ok, BoxIcon::Error, false);
        return Refuse();
    }

    // 5. The profile in place of the registry key.
    profile_.Open(options_.config_folder.empty() ? platform::Profile::UserConfigFolder()
                                                 : options_.config_folder,
                  kRegistryKey, kAppName);

    // 6. The frame with its start values.
    if (make_frame_) frame_ = make_frame_(*this);
    if (!frame_) return Refuse();
    frame_->SetStartSwitch(start_.start);
    frame_->SetRoomName(start_.room);

    // 7. Its window; the frame refuses when, for example, the lobby is missing.
    if (!frame_->LoadFrame()) {
        frame_.reset();
        return Refuse();
    }

    // 8. Hidden until the start-up chain shows it; later starts now reach this one.
    frame_->HideWindow();
    if (!checker_.IsRegistered())
        checker_.RegisterThisInstance([this] { loop_.Post(kActivateMessage); });
    return true;
}

bool CZorvikApp::OnIdle(long) {
    const std::uint32_t now = backend_.Now();
    if (frame_ && idle_tick_.Due(now)) frame_->UpdateFrame(now);
    backend_.Sleep(kIdleSleep);
    return true;
}

int CZorvikApp::Run() {
    if (!InitInstance()) return exit_code_;
    exit_code_ = loop_.Run();
    frame_.reset();
    return exit_code_;
}

void CZorvikApp::OnPosted(const platform::PostedMessage& message) {
    if (message.id == kActivateMessage) {
        if (frame_) frame_->BringToFront();
        return;
    }
    if (frame_) frame_->OnPosted(message);
}

void CZorvikApp::OnInput(const platform::InputEvent& event) {
    if (frame_) frame_->OnInput(event);
}

void CZorvikApp::OnPaint() {
    if (frame_) frame_->OnPaint();
}

void CZorvikApp::OnTimer(std::uint32_t id) {
    if (frame_) frame_->OnTimer(id);
}

}  // namespace shell
