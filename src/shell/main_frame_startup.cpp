// The chain of posted start-up steps, LOBBY .. USERLIST, and the sound set-up.
#include "platform/sound.h"
#include "shell/app_texts.h"
#include "shell/config_files.h"
#include "shell/frame_messages.h"
#include "shell/frame_texts.h"
#include "shell/lobby_requests.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

namespace {
constexpr char kTestSound[] = "sound\\qz_button.wav";
}  // namespace

const std::array<CMainFrame::Step, INIT_DONE> CMainFrame::kStartupSteps = {
    &CMainFrame::StepLobby,     &CMainFrame::StepSystem, &CMainFrame::StepResource,
    &CMainFrame::StepSetting,   &CMainFrame::StepSound,  &CMainFrame::StepInput,
    &CMainFrame::StepOpenTable, &CMainFrame::StepLoad,   &CMainFrame::StepRoredo,
    &CMainFrame::StepUserList,
};

void CMainFrame::Initialize() {
    if (m_Chain.step < 0 || m_Chain.step >= INIT_DONE) return;
    (this->*kStartupSteps[m_Chain.step])();
}

void CMainFrame::Next() {
    ++m_Chain.step;
    m_App.loop().Post(UM_INITIALIZE);
}

void CMainFrame::StepLobby() {
    if (!FindLobby()) {
        LobbyMissing();
        return;
    }
    SendLobbyRequest(REQUEST_ENCODEIDNICK);
    SendLobbyRequest(REQUEST_BUDDYLIST);
    SendLobbyRequest(REQUEST_ROGUELIST);
    Next();
}

void CMainFrame::StepSystem() {
    Next();
}

void CMainFrame::StepResource() {
    // Both libraries first: nothing of the start-up runs behind the failure box.
    if (!LoadResourceLibraries()) {
        m_App.loop().Quit(0);
        return;
    }
    Next();
}

void CMainFrame::StepSetting() {
    SendLobbyText(REQUEST_GAMESTATE, kGameStateStarting);
    m_Settings = m_SettingProfile.Read();
    m_bHasSettings = true;
    m_nTone = m_Settings.tone;
    Next();
}

void CMainFrame::StepSound() {
    SetUpSound();
    Next();
}

void CMainFrame::SoundOff() {
    m_Sound.no_sound = true;
    m_Sound.sound_on = false;
}

void CMainFrame::SetUpSound() {
    // "off" switches sound off before anything plays, the test sound included.
    if (IsSoundSwitchedOff(m_EnvIni)) {
        SoundOff();
        return;
    }
    platform::Backend& backend = m_App.backend();
    if (!backend.PlaySoundFile(kTestSound)) {
        SoundOff();
        return;
    }
    backend.StopSoundFile();
    m_Sound.m_pSound.Reset(new platform::SoundDevice);
    if (!m_Sound.m_pSound->Create(&m_Window)) {
        Box(kTextSoundDeviceFailed, kAppDisplayTitle, platform::BoxIcon::Error);
        m_Sound.m_pSound.Reset(nullptr);
        SoundOff();
        return;
    }
    m_Sound.pan = FrameSound::kPan;
    m_Sound.volume = FrameSound::kVolume;
    m_Sound.bgm_normal.Reset(new platform::SoundBuffer);
    m_Sound.bgm_last5.Reset(new platform::SoundBuffer);
    m_Sound.no_sound = false;
    m_Sound.sound_on = true;
}

void CMainFrame::StepInput() {
    if (!CreateInput()) {
        Box(kTextInputFailed, kAppDisplayTitle, platform::BoxIcon::Error);
        PostClose();
        return;
    }
    Next();
}

void CMainFrame::StepOpenTable() {
    if (m_fCreate.be_on()) {
        // The open-table dialog is not built yet: the table is shown with its loader's
        // box, and the window closes rather than waiting for an OK that cannot come.
        m_Window.Show();
        RenderAndPresent();
        Box(kTextOpenTableNoObject, kCaptionLoader, platform::BoxIcon::Error);
        ++m_Chain.step;
        m_Chain.waiting_open_table = false;
        PostClose();
        return;
    }
    m_Window.Show();
    RenderAndPresent();
    Next();
}

void CMainFrame::ResumeAfterOpenTable() {
    if (!m_Chain.waiting_open_table || m_Chain.step != INIT_LOAD) return;
    m_Chain.waiting_open_table = false;
    m_App.loop().Post(UM_INITIALIZE);
}

void CMainFrame::StepLoad() {
    m_Chain.loading = false;
    // The open-table dialog leaves the stack here, the loading panel and the login
    // animation start here, when they are built.
    m_Chain.load_step = 0;
    m_App.loop().Post(UM_LOADGAME);
    ++m_Chain.step;
}

void CMainFrame::StepRoredo() {
    if (InitROREdo() != 0) {
        PostClose();
        return;
    }
    Next();
}

void CMainFrame::StepUserList() {
    LoadUserList();
    ++m_Chain.step;
}

}  // namespace shell
