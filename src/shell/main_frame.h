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
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_input.h"
#include "platform/lobby_link.h"
#include "platform/message_box.h"
#include "platform/tool_tip.h"
#include "platform/window.h"
#include "session/msg_buffer.h"
#include "session/parameter_server.h"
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
#include "shell/portal_resources.h"
#include "shell/screenshots.h"
#include "shell/session_event_sink.h"
#include "shell/session_join.h"
#include "shell/setting_profile.h"
#include "shell/table_param.h"
#include "shell/tip_list.h"
#include "ui/my_screen.h"
#include "ui/owned_ptr.h"
// The table's main road (the handlers in shell/table/).
#include "dialogs/accept_dlg.h"
#include "dialogs/new_score_dlg.h"
#include "dialogs/result_dlg.h"
#include "dialogs/small_score_dlg.h"
#include "dialogs/wait_dlg.h"
#include "panels/assign_seat_ctrl.h"
#include "panels/deal_ctrl.h"
#include "panels/drop_cards_ctrl.h"
#include "panels/other_cards_ctrl.h"
#include "panels/other_info.h"
#include "panels/self_cards_dlg.h"
#include "panels/self_info.h"
#include "panels/turn_button_bar.h"
#include "session/drop_check.h"
#include "session/player_roster.h"
#include "session/protocol_line.h"
#include "session/round_panel_view.h"
#include "shell/table/table_road.h"

namespace shell {

using session::ParameterServer;
using session::SwitchFlag;

class CZorvikApp;

struct FrameOptions {
    // The folder of the lobby's socket; the user's private folder when empty.
    std::string lobby_folder;
    // Told each step of the destructor and of the close, for tests of their order.
    std::function<void(std::string_view step)> trace;
    // Told every line the table's handlers hand to the session, without its NUL.
    std::function<void(std::string_view line)> line_sent;
    // The session library; the one next to the client program when empty.
    std::function<std::unique_ptr<KvxLibrary>()> session_library;
    // The keep-alive and lobby-watch periods (shortened by tests).
    SessionTimerPeriods session_timers;
    // Told every effect the table plays (effect, position, gender, tone), for tests.
    std::function<void(int effect, int pos, int gender, int tone)> action_effect;
    // Told every system line the frame writes to the chat (text and colour), so that they
    // can be followed while no chat panel shows them.
    // Told every chat line the frame writes (LogMessage), until the chat panel shows them.
    std::function<void(std::string_view line, std::uint32_t colour)> chat_line;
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
    std::uint32_t m_dwKeyGuard = 0;  // hot keys are not tested before it
    FrameTickGate m_PaintTick;

    // ---- The table's main road: server lines, turns, plays and passes (shell/table/) ----
  public:
    void DealCard(int mode);
    void NextSeat(int seat, int prev_seat, int type);
    void NextSeat_RE(int seat, int prev_seat, int type);
    void DropCard(int seat, const std::vector<int>& cards, int cards_left);
    void Pass(int seat, int pass_count);
    void ActionDrop();
    void ActionPass(int reason);
    void SendDealCardOver();
    // The hand's selection becomes exactly these cards (those in the hand), then the play
    // button follows the play check as after a card click.
    void SelectHandCards(const std::vector<int>& cards);
    // The cards of the own hand and those selected, in hand order.
    std::vector<int> HandCards() const;
    std::vector<int> SelectedHandCards() const;
    // The table's rows of the command switch and the double click: true when the id is
    // the table's. Then the right-button release (a pass) and Enter (a play; false when it
    // did not play, so that the key goes to the chat).
    bool TableCommand(int id);
    bool TableDoubleClick(int id);
    void TableRightRelease();
    bool TableEnterKey();

    const TableRoad& road() const { return m_Road; }
    const SelfCardsDlg* self_cards() const { return m_pSelfCards.Get(); }
    TurnButtonBar* turn_bar() const { return m_pTurnBar.Get(); }
    const DropCardsCtrl* drop_cards(int pos) const {
        return pos >= 0 && pos < 4 ? m_pDropCards[pos].Get() : nullptr;
    }
    const OtherCardsCtrl* other_cards(int pos) const {
        return pos >= 0 && pos < 4 ? m_pOtherCards[pos].Get() : nullptr;
    }
    // The hand's score dialogs and the game's result dialog; null when not loaded.
    const NewScoreDlg* new_score_dlg() const { return m_pNewScoreDlg.Get(); }
    const SmallScoreDlg* small_score_dlg() const { return m_pSmallScoreDlg.Get(); }
    const ResultDlg* result_dlg() const { return m_pResultDlg.Get(); }
    const std::array<int, 4>& money_totals() const { return m_SeatToMoneyChange; }

  private:
    using KindHandler = void (CMainFrame::*)(const session::ProtocolLine& line);
    struct KindRow {
        int kind;
        KindHandler handle;
    };
    static const KindRow kKindRows[];

    // Kinds (table/*.cpp).
    void OnServerInfo(const session::ProtocolLine& line);
    void OnRuleOptionInfo(const session::ProtocolLine& line);
    void OnPlayerList(const session::ProtocolLine& line);
    void OnPlayerJoin(const session::ProtocolLine& line);
    void OnPlayerLeave(const session::ProtocolLine& line);
    void OnPlayerType(const session::ProtocolLine& line);
    void OnChief(const session::ProtocolLine& line);
    void OnStartGame(const session::ProtocolLine& line);
    void OnNextGame(const session::ProtocolLine& line);
    void OnEndGame(const session::ProtocolLine& line);
    void OnCutOneCard(const session::ProtocolLine& line);
    void OnAssignSeat(const session::ProtocolLine& line);
    void OnListSeat(const session::ProtocolLine& line);
    void OnDealCardKind(const session::ProtocolLine& line);
    void OnNextSeatKind(const session::ProtocolLine& line);
    void OnNextSeatReKind(const session::ProtocolLine& line);
    void OnPassKind(const session::ProtocolLine& line);
    void OnDropCardKind(const session::ProtocolLine& line);
    void OnShowCard(const session::ProtocolLine& line);
    void OnHandCard(const session::ProtocolLine& line);
    void OnTrelCount(const session::ProtocolLine& line);
    void OnMoney(const session::ProtocolLine& line);
    void OnResult(const session::ProtocolLine& line);

    // The turn's common work of NextSeat and NextSeat_RE.
    void OpenTurn(int seat, int prev_seat, int type, bool restoring);
    void SetTurnButtons(const TurnButtonLook& look);
    void CheckSelectionForPlay();
    session::DropCheck CheckHandDrop();
    int ComputeEnableFlag() const;
    void ShowSeatAt(int view_seat);

    // Seams to the session link, timers, sounds and effects.
    void SendTableLine();
    void StartAutoPass();
    void StopAutoPass();
    // The normal or the last five's music, looping and turned down, the other one stopped;
    // only with sound, its device and the "BGM" option.
    void SwitchMusic(bool normal);
    void PlayActionEffect(int effect, int pos, int gender, int tone);
    void Notice(const char* text, std::uint32_t colour);

    // Loaders of the panels (load sub-steps 3, 4 and 6).
    void LoadOtherCards();
    void LoadDropCards();
    void LoadSelfCards();
    void LoadTurnButtonBar();
    void UpdateRefreshButton();
    // Into the dialog stack, so that it takes clicks (with the input router).
    void RegisterPanel(BaseDialog* panel);

    // The score and result dialogs (table/score_kinds.cpp, table/result_kinds.cpp).
    void LoadNewScoreDlg();
    void LoadSmallScoreDlg();
    void LoadResultDlg(const char* script);
    void ReleaseNewScoreDlg();
    void ReleaseSmallScoreDlg();
    void ReleaseResultDlg();
    // Both score dialogs go; the end-of-hand display is not shown any more.
    void ReleaseScoreDialogs();
    void EndHandDisplay();
    void ShowChosenScoreDlg();
    // Shows a dialog over the whole table: drawn after the piles and hands, hit first.
    void ShowOverTable(BaseDialog* dialog);
    bool ScoreCountdownTick();
    bool ResultCountdownTick();
    // CS_SCOREOVER, at most once per score message.
    void SendScoreOver();
    bool ScoreCommand(int id);
    bool ResultCommand(int id);
    void ContinueGame();
    bool SeatedGamer() const;

    // Panels: empty until loaded; every call is guarded.
    void HandShow(bool shown);
    void HandTake(const std::vector<int>& cards);
    void HandRemove(const std::vector<int>& cards);
    void HandClearSelection();
    void PilesEmpty();
    void PileShow(int pos, const std::vector<int>& cards);
    void OtherHandBacks(int pos, int count);
    void OtherHandFaces(int pos, const std::vector<int>& cards);
    int OtherHandPlayed(int pos, const std::vector<int>& cards, int twos, int cards_left);
    void OtherHandMarks(int pos, int count);

    session::PlayerRecords m_Records;
    TableRoad m_Road;
    // The selection flags of the hand while no hand panel is loaded.
    std::array<std::uint8_t, 13> m_HandSelected{};
    OwnedPtr<SelfCardsDlg> m_pSelfCards;
    std::array<OwnedPtr<DropCardsCtrl>, 4> m_pDropCards;    // by screen position
    std::array<OwnedPtr<OtherCardsCtrl>, 4> m_pOtherCards;  // positions 1..3
    OwnedPtr<TurnButtonBar> m_pTurnBar;
    OwnedPtr<NewScoreDlg> m_pNewScoreDlg;
    OwnedPtr<SmallScoreDlg> m_pSmallScoreDlg;
    OwnedPtr<ResultDlg> m_pResultDlg;
    // The game's money and extra totals by seat.
    std::array<int, 4> m_SeatToMoneyChange{};
    std::array<int, 4> m_SeatToExtraChange{};
    // The current score message has had its CS_SCOREOVER.
    bool m_bScoreOverSent = true;
    // ---- end of the table's main road ----

    // ---- Operations the table's parts share: the player panels, the seat draw's panel
    // work, the table sounds and the approval dialogs. Those whose part is not built yet
    // live in table/pending_parts.cpp and do the least that keeps the table going. ----
  public:
    // The uid the player panel at a position (0..3) shows; empty when none.
    std::string PanelUid(int pos) const;
    // Fills the panel at a position (0..3) with what is known of a player.
    void FillInfoDlg(const std::string& uid, int pos);
    // Every panel's money by the money display rule.
    void RefreshMoney();
    // Bringing a panel into view (the own panel fades in, the others slide in) and sending
    // it away (emptied; the own panel fades out, the others slide away).
    void BringPanelIntoView(int pos);
    void SendPanelAway(int pos);
    // The seat draw's panel work: the three other panels start sliding out of view or into
    // view; each call steps them, true once all three have finished (an absent panel
    // counts as finished); then the three are filled from the seats with their seat pictures.
    void StartOtherPanelsSlide(bool into_view);
    bool OtherPanelsSlid(std::uint32_t now);
    void FillOtherPanelsFromSeats();
    // The nameplate of a position and the money tips of the four panels.
    void DrawNameplate(int pos);
    void RefreshPanelRecords();
    // The panels' animation steps (the animation queue's signature).
    int SelfFadeOut(std::uint32_t now, int command);
    int SelfFadeIn(std::uint32_t now, int command);
    int RightSlideOut(std::uint32_t now, int command);
    int TopSlideOut(std::uint32_t now, int command);
    int LeftSlideOut(std::uint32_t now, int command);
    int RightSlideIn(std::uint32_t now, int command);
    int TopSlideIn(std::uint32_t now, int command);
    int LeftSlideIn(std::uint32_t now, int command);
    // A table sound file at a screen position, and stopping it.
    void PlaySoundFile(const char* path, int pos);
    void StopSoundFile();

    // The accept dialog (the chief's applicants) and the wait dialog (an applicant's).
    void LoadAcceptDlg(const char* script);
    void ReleaseAcceptDlg();
    void LoadWaitDlg(const char* script);
    void ReleaseWaitDlg();
    // The applicant card of the accept dialog, from a player's record.
    void FillAcceptInfo(const std::string& uid);
    // The chief's accept dialog, loaded from the script when it is not: every known seated
    // player but the chief becomes an applicant (unnamed on a matched table), those of the
    // last game are approved again, and the dialog is shown over the table.
    void ShowApplicants(const char* script);
    // The accept dialog's card shows the applicant its list selects (after the list or a
    // record changed); nothing without a dialog or a selection.
    void RefreshApplicantCard();
    // The portal's current face and avatar list of a member number; what does not come at
    // once arrives later by a posted message.
    void RequestUserFace(int kvxnum);
    void RequestAvatarList(int kvxnum);
    const AcceptDlg* accept_dlg() const { return m_pAcceptDlg.Get(); }
    const Wait* wait_dlg() const { return m_pWaitDlg.Get(); }

  private:
    int AnimaWait(std::uint32_t now, int command);

    OwnedPtr<AcceptDlg> m_pAcceptDlg;
    OwnedPtr<Wait> m_pWaitDlg;
    // What the panels show while they are not loaded, by position.
    std::array<std::string, 4> m_PanelUids;
    // ---- end of the shared operations ----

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

    // ---- scores: the hand's money, the game totals and the game's result booked into the
    // players' records (table/score_kinds.cpp, table/money_kinds.cpp,
    // table/result_kinds.cpp) ----
  public:
    const session::PlayerRecords& player_records() const { return m_Records; }
    const std::array<int, 4>& extra_totals() const { return m_SeatToExtraChange; }
    // How many of the hand score dialog's two animation steps are queued.
    int score_dialog_steps() const {
        return m_Anima.IsQueued(&CMainFrame::AnimaScoreItems) +
               m_Anima.IsQueued(&CMainFrame::AnimaScoreAvatar);
    }

  private:
    void OnCurrentMoney(const session::ProtocolLine& line);
    void OnJackpotStake(const session::ProtocolLine& line);
    // The feature bits end a pause or auto-play the table does not allow.
    void EndForbiddenPauseAndAuto();
    // The hand score dialog's steps: its extra items and the winner's avatar.
    int AnimaScoreItems(std::uint32_t now, int command);
    int AnimaScoreAvatar(std::uint32_t now, int command);
    // The hand's winner: the effect at its seat and its avatar on the hand score dialog.
    void ShowHandWinner(int seat);
    // The result's code of each seat into its record: games played, last ten, counts, and
    // the panel showing the player.
    void BookResult(const std::array<int, 4>& codes);
    // ---- end of scores ----

    // ---- Entering the table, the chief's approval of applicants, and the end of a hand or
    // a game (table/entering_kinds.cpp, approval_kinds.cpp, approval_commands.cpp,
    // approval_dialogs.cpp, game_end.cpp) ----
  public:
    // What the function panel's buttons (500..509) are to show; kept by the frame while the
    // panel is absent, which it takes over when it comes.
    void EnableFunctionButton(int id, bool enabled);
    bool function_button_enabled(int id) const;
    // The player records (tests stand in for the record kinds with them).
    session::PlayerRecords& player_records() { return m_Records; }
    // A player who left is no applicant any more: the row goes, and the card shows the
    // applicant selected next, if any.
    void RemoveApplicant(const std::string& uid);
    // The wait dialog's animation step is queued.
    bool WaitStepQueued() const { return m_Anima.IsQueued(&CMainFrame::AnimaWait); }

  private:
    void OnAccept(const session::ProtocolLine& line);
    void OnReject(const session::ProtocolLine& line);
    void OnAllContinue(const session::ProtocolLine& line);
    void OnRestart(const session::ProtocolLine& line);
    // SC_CHIEF's re-seat of a viewer's table around the chief's seat.
    void ReSeatAroundChief();
    // The chief's answer in the wait dialog (opened when missing) and in the chat; the
    // dialog closes 5 s later.
    void ShowWaitAnswer(const char* text, std::uint32_t colour);
    // The accept dialog's rows of the command switch and the wait dialog's leave.
    bool ApprovalCommand(int id);
    bool ApprovalDoubleClick(int id);
    // CS_GAMESTART when all four seated players are known with their records.
    void StartWhenFourSeated();
    bool IsPrivateTable() const;
    // The wait dialog, loaded when it is not, shown over the table; false when it cannot
    // be loaded.
    bool OpenWaitDlg();
    // The two notices of an approved player who waits for the table to fill.
    void NoticeApprovedWaiting();

    // The end of a hand or a game.
    void EndGame();
    void RestartGame();
    void ClearTable();
    void ResetAuto();
    void ResetPause();
    void HideTurnMarker();

    // The accept dialog's character faces by face and clothing, from the portal's
    // resource library; none without it (the card then shows the computer's face).
    AcceptDlg::CharFaceSource AcceptCharFaces();
    // The card's avatar animation (40 ms) while it animates.
    int AnimaAcceptAvatar(std::uint32_t now, int command);

    static constexpr int kFirstFunctionButton = 500;
    std::array<bool, 10> m_FunctionButtons{};
    // ---- end of entering, approval and the end of a game ----

    // ---- roster: the players and viewers, the table's settings and house rules, and the
    // start of a game and of each hand (table/player_kinds.cpp, settings_kinds.cpp,
    // game_start_kinds.cpp) ----
  public:
    // A player's medals and game record: CS_USERMEDAL, then CS_USERRECORD (or, for a player
    // who comes back, CS_USERRECORD_RE).
    void QueryBasic(const std::string& uid);
    void QueryBasic_Re(const std::string& uid);
    void PlayerList(const session::PlayerListRead& list);
    void PlayerJoin(const session::RosterEntry& join);
    void PlayerJoin_RE(const session::RosterEntry& join);
    void PlayerLeave(const std::string& uid, bool botactive);
    // The settings and the rules into the round panel's labels, the forbidden drawers locked,
    // the rules handed to the own hand.
    void ServerInfo();
    void RuleOptionInfo();
    void OnStartGameReset();
    void OnNextGameReset();
    const session::RoundPanelView& round_panel() const { return m_RoundPanel; }

  private:
    void OnTableInfo(const session::ProtocolLine& line);
    // Puts a player on a panel before the seats are known and fills it: the position, or
    // kNoPos when every panel shows someone else.
    int PlaceOnPanel(const std::string& uid);
    void JoinPlayer(const session::RosterEntry& join, bool restoring);
    // The panel steps of a leave, before the leaver's records go.
    void LeavePanels(const std::string& uid, bool botactive);
    // The private table's dialogs after a seated player left.
    void PrivateTableLeave(const std::string& uid);

    // What the round panel shows, kept while the panel is not built.
    session::RoundPanelView m_RoundPanel;
    // ---- end of roster ----
    // ---- Panels: the portal's resource libraries (faces, avatar lists), the player panels
    // (loaders, fillers, steps, medal paging, turn marks) and the record kinds
    // (main_frame_resources.cpp, table/panel_*.cpp, table/record_kinds.cpp). ----
  public:
    // The player panel at a position: SelfInfo at 0, OtherInfo at 1..3; null when not loaded.
    InfoDialog* InfoPanel(int pos) const;
    const SelfInfo* self_info() const { return m_pSelfInfo.Get(); }
    const OtherInfo* other_info(int pos) const {
        return pos >= 1 && pos < 4 ? m_pOtherInfo[pos].Get() : nullptr;
    }
    const PortalResources* portal() const { return m_pPortal.get(); }
    const session::PlayerRecords& records() const { return m_Records; }
    // The settings dialog stores its options here before the applier runs.
    SettingOptions& setting_options() { return m_Settings.options; }
    void FillSelfInfoDlg(const std::string& uid, int pos);
    void FillRightInfoDlg(const std::string& uid, int pos);
    void FillTopInfoDlg(const std::string& uid, int pos);
    void FillLeftInfoDlg(const std::string& uid, int pos);
    // The settings applier for the settings dialog's option groups 1500..1506.
    void ApplySetting(int id);
    // The portal's face map and avatar-list cache, and its avatar library (null without).
    MyPic* FindUserFace(int kvxnum) const;
    const char* FindAvatarList(int kvxnum) const;
    const DarOviExports* AvatarLibrary() const;
    void GetPosAvatarList(int flag, int kvxnum);
    // The record kinds.
    void UserBasic(const std::string& uid, const session::ProtocolLine& line);
    void UserRecord(const std::string& uid, const session::ProtocolLine& line, bool restoring);
    void UserMedal(const std::string& uid, const session::ProtocolLine& line);
    // The turn mark on the panel of the seat whose turn it is, none on the others.
    void ShowPanelTurnMarks(int seat);
    // The command switch's rows of the medal arrows and of the settings' option groups
    // (the applier); true when the id is one of them.
    bool PanelCommand(int id);
    bool IsAnimaQueued(AnimaStep step) const { return m_Anima.IsQueued(step); }
    const platform::ToolTipCtrl& tool_tips() const { return m_ToolTip; }

    int AnimaSelfMedals(std::uint32_t now, int command);
    int AnimaRightMedals(std::uint32_t now, int command);
    int AnimaTopMedals(std::uint32_t now, int command);
    int AnimaLeftMedals(std::uint32_t now, int command);
    int AnimaSelfAvatar(std::uint32_t now, int command);
    int AnimaRightAvatar(std::uint32_t now, int command);
    int AnimaTopAvatar(std::uint32_t now, int command);
    int AnimaLeftAvatar(std::uint32_t now, int command);

  private:
    // UM_LOADUSERFACE and UM_GETPOSAVATARLIST, and what they give to the panels.
    void OnLoadUserFaceMessage(const platform::PostedMessage& message);
    void OnAvatarListMessage(const platform::PostedMessage& message);
    void ApplyUserFace(int kvxnum, MyPic* face);
    void ApplyAvatarList(int kvxnum, const char* avatar);
    // The panels borrow the faces: they go first, then the libraries close, then the
    // faces and the avatar lists are freed.
    void ReleasePortalResources();
    // Load sub-steps 8 and 9.
    void LoadOtherInfoDlg();
    void SelfInfoDlg();
    // The one procedure of the four fillers.
    void FillPanel(const std::string& uid, int pos);
    // The money display rule on one panel for a player: the seat is kNoSeat when the panel
    // has none (change and extra 0).
    void ApplyMoneyRule(int pos, const std::string& uid, int seat);
    // The rule for the player a panel shows, with the panel's seat while seats are drawn
    // (a hidden money label gets its tip once the panel is in view again).
    void RefreshPanelMoney(int pos);
    // The panel's medal and avatar steps run while they animate and are removed otherwise.
    void FollowPanelAnimations(int pos);
    void StopPanelAnimations(int pos);
    // One step of a panel at 1..3 unrolling into view or rolling up out of it.
    int PanelSlideStep(int pos, std::uint32_t now, bool into_view);
    // The panel showing a player (its portal number): human players only.
    bool PanelShowsMember(int pos, int kvxnum) const;
    void OnUserBasic(const session::ProtocolLine& line);
    void OnUserRecord(const session::ProtocolLine& line);
    void OnUserRecordRe(const session::ProtocolLine& line);
    void OnUserMedal(const session::ProtocolLine& line);
    // The chief starts the game at four complete seated players.
    void StartAtFour();

    // The RESOURCE step's libraries, kept by the frame until its end.
    std::unique_ptr<PortalResources> m_pPortal;
    OwnedPtr<SelfInfo> m_pSelfInfo;
    std::array<OwnedPtr<OtherInfo>, 4> m_pOtherInfo;  // positions 1..3
    // The three other panels' finished slides, and the way they slide.
    std::array<bool, 4> m_PanelSlid{};
    bool m_bPanelsIntoView = false;
    // ---- end of panels ----
    // ---- anima: the seat draw, the shuffle, the cut and the deal (table/deal_kinds.cpp,
    // table/deal_animation.cpp), and the single table sounds (table/table_sounds.cpp) ----
  public:
    // What the seat draw and the deal keep between the server's lines and the steps.
    struct DealTable {
        std::map<std::string, int> m_IDToCutCard;  // the card each player drew
        std::array<int, 4> m_SeatToCutCard{};      // the drawn card per seat
        std::array<int, 4> m_CutCardsByPos{};      // the drawn cards by screen position
        std::array<int, 4> m_CutCardsByPanel{};    // in the order of the panels, own first
        int m_CutOneCard = 0;                      // the cut card
        std::int16_t m_StartDealPos = 0;           // where dealing starts
        // Where the draw's four cards start; nothing sets it, so the bottom.
        std::int16_t m_FirstDrawPos = 0;
        // The stages of the two steps and of the doubled hand's picture.
        std::uint16_t m_nAssignSeatStage = 0;
        std::uint16_t m_nDealStage = 0;
        std::uint16_t m_nCutDoubleStage = 0;
    };

    int AnimaAssignSeat(std::uint32_t now, int command);
    int AnimaDealCard(std::uint32_t now, int command);
    int AnimaCutDouble(std::uint32_t now, int command);
    void LoadAssignSeatCtrl(const char* script);
    void LoadDealCtrl(const char* script);
    void ReleaseAssignSeatCtrl();
    void ReleaseDealCtrl();

    const DealTable& deal_table() const { return m_Deal; }
    // Null when not loaded.
    const AssignSeatCtrl* assign_seat_ctrl() const { return m_pAssignSeatCtrl.Get(); }
    const DealCtrl* deal_ctrl() const { return m_pDealCtrl.Get(); }
    // The seat draw or the deal is running.
    bool DealAnimating() const {
        return m_Anima.IsQueued(&CMainFrame::AnimaAssignSeat) ||
               m_Anima.IsQueued(&CMainFrame::AnimaDealCard);
    }

  private:
    void OnCutDouble(const session::ProtocolLine& line);
    // The stages the two steps share, from the shuffles to the end (`first` is the step's
    // stage where the seat cards' hold ends); the step's answer. Only the deal alone
    // (`deal_only`) gives a doubled hand its notice and picture.
    int AnimaFromShuffle(std::uint16_t& stage, int first, std::uint32_t now, bool deal_only);
    // Both controls loaded (the seat-draw one first: without it the deal one is not tried),
    // moved out of the way of clicks and shown over the table.
    bool LoadDealControls();
    // The last stage's work: hands shown, controls released, the deal's end reported.
    void FinishDealAnimation();
    // The three other hands hidden, or shown face down.
    void OtherHandsShown(bool shown);

    // The panels that are not built yet: the turn marker's seat pictures, the turn timer's
    // history and the big effect control. Empty until their part.
    void TurnMarkerTakeSeatPictures();
    void TurnTimerAddHistory(int card);
    void BigEffectSetPicture(int type);
    void BigEffectStart(std::uint32_t now);
    bool BigEffectHoldOver(std::uint32_t now);
    void BigEffectRaise(std::uint32_t now);
    bool BigEffectFadeOut(std::uint32_t now);

    DealTable m_Deal;
    OwnedPtr<AssignSeatCtrl> m_pAssignSeatCtrl;
    OwnedPtr<DealCtrl> m_pDealCtrl;
    // The single table sounds' buffer: a new play replaces it.
    OwnedPtr<platform::SoundBuffer> m_pSoundBuffer;
    // ---- end of anima ----
};

}  // namespace shell
