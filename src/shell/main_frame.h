#pragma once
// The one frame window of the client and the owner of everything the client creates. Its
// members live in files by concern:
//   main_frame.cpp           construction, start values, the message map
//   main_frame_create.cpp    the window's creation: lobby, parameters, placement, background
//   main_frame_startup.cpp   the posted start-up steps and the sound set-up
//   main_frame_load.cpp      the load sub-steps
//   main_frame_lobby.cpp     the lobby link
//   main_frame_session.cpp   the session step and the session's events
//   main_frame_tick.cpp      the tick and the presentation
//   main_frame_input.cpp     the input router, the dialog stack, hot keys and tool tips
//   main_frame_commands.cpp  the command switch
//   main_frame_timers.cpp    the window timers and the animation queue
//   main_frame_shutdown.cpp  close, destroy and the destructor's order
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/key_input.h"
#include "platform/lobby_link.h"
#include "platform/message_box.h"
#include "platform/tool_tip.h"
#include "platform/window.h"
#include "session/msg_buffer.h"
#include "session/session_flags.h"
#include "session/switch_flag.h"
#include "session/table_identity.h"
#include "shell/anima_queue.h"
#include "shell/app_frame.h"
#include "shell/frame_tick.h"
#include "shell/frame_timers.h"
#include "shell/hot_keys.h"
#include "shell/ini_section.h"
#include "shell/input_router.h"
#include "shell/kvx_core_ex.h"
#include "shell/kvx_library.h"
#include "shell/main_frame_state.h"
#include "shell/parameter_server.h"
#include "shell/screenshots.h"
#include "shell/session_event_sink.h"
#include "shell/session_join.h"
#include "shell/setting_profile.h"
#include "shell/table_param.h"
#include "shell/tip_list.h"
#include "ui/my_screen.h"
#include "ui/owned_ptr.h"

namespace shell {

using session::SwitchFlag;

class CZorvikApp;

struct FrameOptions {
    // The folder of the lobby's socket; the user's private folder when empty.
    std::string lobby_folder;
    // Told each step of the destructor and of the close, for tests of their order.
    std::function<void(std::string_view step)> trace;
    // The session library; the one next to the client program when empty.
    std::function<std::unique_ptr<KvxLibrary>()> session_library;
    // The keep-alive and lobby-watch periods (shortened by tests).
    SessionTimerPeriods session_timers;
};

class CMainFrame : public AppFrame, public SessionEventSink {
  public:
    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;

    explicit CMainFrame(CZorvikApp& app, FrameOptions options = {});
    ~CMainFrame() override;
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // --- AppFrame ---
    void SetStartSwitch(StartSwitch start) override;
    void SetRoomName(std::string_view room_big5) override;
    bool LoadFrame() override;
    void HideWindow() override;
    void BringToFront() override;
    void UpdateFrame(std::uint32_t now) override;
    void OnPosted(const platform::PostedMessage& message) override;
    void OnInput(const platform::InputEvent& event) override;
    void OnPaint() override;
    void OnTimer(std::uint32_t id) override;

    // --- creation and start-up ---
    int OnCreate();
    // False when the wait ran out (its box was shown and WM_CLOSE posted).
    bool WaitParameter();
    void Initialize();
    void LoadGame();
    // The open-table dialog's OK: the chain goes on, only while it waits at OPENTABLE.
    void ResumeAfterOpenTable();

    // --- lobby link ---
    void OnCopyData(const platform::LobbyMessage& message);
    bool FindLobby();
    bool SendLobbyRequest(std::uint32_t id);
    bool SendLobbyText(std::uint32_t id, std::string_view text);
    bool ProcParameter();
    void LoadUserList();
    void RequestEmotionTexts();

    // --- session ---
    // The session step: 0 when the session is on its way, -1 when it failed.
    int InitROREdo();
    // The session was joined: version check, login, a creator's table options.
    void JoinEvent(char* data, int length);
    // One server line (the server kinds' dispatcher).
    void SessionEvent(char* data, int length);
    // Hands the buffer's line to the session.
    bool SendToServer(const MsgBuffer& buffer);

    // --- SessionEventSink ---
    void OnServerSession() override {}
    void OnJoin(char* data, int length) override { JoinEvent(data, length); }
    void OnDisconnect() override;
    void OnSessionClose() override { PostClose(); }
    void OnReceive(char* data, int length) override { SessionEvent(data, length); }

    // --- input: the dialog stack and the command switch ---
    void AddDlg(BaseDialog* dialog, int id) { m_Router.AddDlg(dialog, id); }
    void DelDlg(BaseDialog* dialog) { m_Router.DelDlg(dialog); }
    int IndexOfDlg(const BaseDialog* dialog) const { return m_Router.IndexOfDlg(dialog); }
    void DlgToTop(BaseDialog* dialog) { m_Router.DlgToTop(dialog); }
    void DlgToBottom(BaseDialog* dialog) { m_Router.DlgToBottom(dialog); }
    void SetFocusDlg(BaseDialog* dialog) { m_Router.SetFocusDlg(dialog); }
    // The stack a modal dialog (BaseDialog::DoModal) runs over.
    DialogStack& DialogStackForModal() { return m_Router.Stack(); }
    // A release over an enabled control: the command of its id.
    void OnLButtonUp(int control_id);
    void OnLButtonDB(int control_id);
    void OnRButtonRelease();
    void PressEnter(int control_id);
    void OnSetCursor();

    // --- animation queue ---
    using AnimaStep = AnimaQueue<CMainFrame>::Step;
    void AddAnimaObj(AnimaStep step, std::uint16_t period, std::uint16_t command) {
        m_Anima.AddAnimaObj(step, period, command);
    }
    void RemoveAnimaObj(AnimaStep step) { m_Anima.RemoveAnimaObj(step); }
    void RunAnimaObjs(std::uint32_t now) { m_Anima.RunAnimaObjs(now); }
    void ClearAnimaObjs() { m_Anima.ClearAnimaObjs(); }

    // --- tool tips ---
    void AddTip(MyObject* control, std::string_view text_big5) {
        m_Tips.AddTip(control, text_big5);
    }
    void DeleteTip(MyObject* control) { m_Tips.DeleteTip(control); }
    void ChangeTip(MyObject* control, std::string_view text_big5) {
        m_Tips.ChangeTip(control, text_big5);
    }

    // --- shutdown ---
    void OnClose();
    void OnDestroy();

    // --- presentation ---
    void Present();
    void RenderAndPresent();

    // Posts WM_CLOSE to itself.
    void PostClose();
    void LogMessage(std::string_view text_big5, std::uint32_t colour);

    // --- state the later parts and the tests read ---
    const StartupChain& chain() const { return m_Chain; }
    const LobbyTexts& lobby() const { return m_Lobby; }
    const TableParam& table_param() const { return m_TableParam; }
    const RuleParam& rule_param() const { return m_RuleParam; }
    const ParameterServer& para_server() const { return m_ParaServer; }
    const FrameSound& sound() const { return m_Sound; }
    const SharedPictures& pictures() const { return m_Pictures; }
    MyScreen* screen() const { return m_pScreen.Get(); }
    platform::Window& window() { return m_Window; }
    const session::SessionFlags& flags() const { return m_Flags; }
    const session::TableIdentity& table() const { return m_Table; }
    const CKVXCoreEx* session_core() const { return m_pROREdo.get(); }
    InputRouter& router() { return m_Router; }
    FrameTimers& timers() { return m_Timers; }
    Screenshots& screenshots() { return m_Screenshots; }
    const FrameTick& tick() const { return m_Tick; }

    SwitchFlag m_fJoin;
    SwitchFlag m_fMatch;
    SwitchFlag m_fCreate;
    // The table session's flags (m_fInGame, m_bDisconnectNotice, m_fQuanOverExit, ...).
    session::SessionFlags m_Flags;
    // Who sits where; m_szSelfID from the session's start.
    session::TableIdentity m_Table;

  private:
    using Step = void (CMainFrame::*)();
    struct LoadRow {
        Step work;      // nullptr: a panel that is not built yet
        bool progress;  // the loading panel's progress after the work
    };
    static const std::array<Step, INIT_DONE> kStartupSteps;
    static const std::array<LoadRow, StartupChain::kLoadSteps> kLoadRows;

    // Start-up steps, one per UM_INITIALIZE.
    void StepLobby();
    void StepSystem();
    void StepResource();
    void StepSetting();
    void StepSound();
    void StepInput();
    void StepOpenTable();
    void StepLoad();
    void StepRoredo();
    void StepUserList();
    void Next();
    void SetUpSound();
    bool LoadResourceLibraries();
    bool CreateInput();
    void SoundOff();

    // Load sub-steps.
    void LoadPools();
    void LoadSmallPools();
    void LoadPanelPictures();
    void LoadNormalMusic();
    void LoadEmotionTexts();
    void LoadLastFiveMusic();
    void LoadPrizes();
    void LoadCardBack(int set);
    bool LoadPicture(OwnedPtr<MyPic>& holder, const std::string& path);
    bool LoadPictureWithAlpha(OwnedPtr<MyPic>& holder, const std::string& path);

    // Creation.
    void PlaceWindow();
    void LobbyMissing();
    void ParameterError();
    void RefuseCreation();

    // Shutdown.
    void DestroyWindow();
    void DeleteWorkFiles();
    void Trace(std::string_view step) const;

    // Wiring of the components, at construction.
    void WireInput();
    void WireTimers();
    void WireTick();
    // The table options a creator's join sends, from the lobby's parameters.
    CreatorOptions CreatorOptionsFromParameters() const;
    StartSwitch StartSwitchValue() const;

    platform::BoxResult Box(std::string_view text, std::string_view caption, platform::BoxIcon icon,
                            platform::BoxButtons buttons = platform::BoxButtons::Ok);

    CZorvikApp& m_App;
    FrameOptions m_Options;
    platform::Window m_Window;
    platform::LobbyLink m_LobbyLink;
    OwnedPtr<MyScreen> m_pScreen;
    std::string m_szRoomName;

    StartupChain m_Chain;
    LobbyTexts m_Lobby;
    TableParam m_TableParam;
    RuleParam m_RuleParam;
    ParameterServer m_ParaServer;
    FrameSound m_Sound;
    SharedPictures m_Pictures;
    FrameLifetime m_Life;

    IniSection m_EnvIni;
    IniSection m_ParentEnvIni;
    SettingProfile m_SettingProfile;
    SettingValues m_Settings;
    bool m_bHasSettings = false;  // the settings record exists (from SETTING on)
    int m_nTone = 0;

    // Input and presentation.
    AnimaQueue<CMainFrame> m_Anima;
    InputRouter m_Router;
    platform::ToolTipCtrl m_ToolTip;
    TipList m_Tips;
    platform::KeyInput m_KeyInput;
    HotKeys m_HotKeys;
    Screenshots m_Screenshots;
    FrameTick m_Tick;
    FrameTimers m_Timers;
    // Something ran that may have changed the screen since the last tick.
    bool m_bScreenChanged = true;
    bool m_bKeyHeld = false;

    // The session link; freed in the destructor's order.
    std::unique_ptr<CKVXCoreEx> m_pROREdo;
    std::string m_szNickname;
    bool m_bCreatedServerSession = false;
    MsgBuffer m_MsgBuffer;
    // The table's settings a creator sent.
    CreatorOptions m_TableSettings;
};

}  // namespace shell
