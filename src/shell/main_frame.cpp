/*
 * Sets up the frame and routes the messages posted to it. The constructor hands the components
 * callbacks into the frame, then wires the tick, the input and the timers. From then on OnPosted
 * offers each message to the session wrapper, when there is one, before its own switch picks the
 * start-up, lobby or close handler. PostClose and the lobby notification go through the
 * application's loop and so come back through that same switch.
 */
#include "shell/main_frame.h"

#include "session/protocol_kinds.h"
#include "shell/app_texts.h"
#include "shell/frame_messages.h"
#include "shell/frame_timers.h"
#include "shell/zorvik_app.h"

namespace shell {

// Members are built in declaration order, and m_Tick comes after m_Anima and m_Tips, so these
// callbacks may be stored but not run during construction.
CMainFrame::CMainFrame(CZorvikApp& app, FrameOptions options)
    : m_App(app),
      m_Options(std::move(options)),
      m_Window(app.backend()),
      m_SettingProfile(app.profile()),
      m_Anima(
          this, [&loop = app.loop()] { return loop.Now(); }, [this] { m_Tick.RenderAndPresent(); }),
      m_Tips(
          m_ToolTip,
          [this](const char* text) { Box(text, kAppDisplayTitle, platform::BoxIcon::Error); },
          [this] { return m_Flags.m_fMatchTable.be_on(); }),
      m_Timers(app.loop()) {
    if (!m_Options.lobby_folder.empty()) m_LobbyLink.SetFolder(m_Options.lobby_folder);
    // Lobby messages outside a request arrive on the link's reader thread: only post.
    platform::EventLoop& loop = app.loop();
    // Capturing the loop instead of the frame keeps the reader thread away from frame members; the
    // messages themselves are taken in OnPosted.
    m_LobbyLink.SetNotify([&loop] { loop.Post(WM_COPYDATA); });
    WireTick();
    WireInput();
    WireTimers();
}

void CMainFrame::SetStartSwitch(StartSwitch start) {
    // Clearing all three first leaves at most one switch on, so a later call replaces the earlier
    // choice.
    m_fJoin.off();
    m_fMatch.off();
    m_fCreate.off();
    switch (start) {
        case StartSwitch::Join:
            m_fJoin.on();
            break;
        case StartSwitch::Match:
            m_fMatch.on();
            break;
        case StartSwitch::Create:
            m_fCreate.on();
            break;
    }
}

void CMainFrame::SetRoomName(std::string_view room_big5) {
    m_szRoomName = std::string(room_big5.substr(0, ParameterServer::kTextLimit));
}

void CMainFrame::HideWindow() {
    m_Window.Hide();
}

void CMainFrame::BringToFront() {
    if (m_Window.IsCreated()) m_Window.Raise();
}

void CMainFrame::PostClose() {
    // The close runs when the loop delivers the message, not inside the caller.
    m_App.loop().Post(WM_CLOSE);
}

platform::BoxResult CMainFrame::Box(std::string_view text, std::string_view caption,
                                    platform::BoxIcon icon, platform::BoxButtons buttons) {
    return m_App.backend().ShowMessageBox(
        platform::BoxRequest{std::string(text), std::string(caption), buttons, icon, true});
}

void CMainFrame::Trace(std::string_view step) const {
    if (m_Options.trace) m_Options.trace(step);
}

// The message map.
void CMainFrame::OnPosted(const platform::PostedMessage& message) {
    // Messages still queued after destruction are dropped before they touch any other member.
    if (m_Life.destroyed) return;
    m_bScreenChanged = true;
    // The session library's own messages first.
    if (m_pROREdo && m_pROREdo->WindowProc(message)) return;
    switch (message.id) {
        case UM_INITIALIZE:
            Initialize();
            break;
        case UM_LOADGAME:
            LoadGame();
            break;
        case WM_COPYDATA:
            m_LobbyLink.DispatchPending([this](const platform::LobbyMessage& m) { OnCopyData(m); });
            break;
        case WM_CLOSE:
            OnClose();
            break;
        default:
            break;
    }
}

void CMainFrame::LogMessage(std::string_view text_big5, std::uint32_t colour) {
    // Notices go to the chat panel, which is not built yet.
    if (m_Options.chat_line) m_Options.chat_line(text_big5, colour);
}

}  // namespace shell
