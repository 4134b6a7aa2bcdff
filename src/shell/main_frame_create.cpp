// The window's creation: the lobby, the table parameters, the window's place, the back
// buffer and its background.
#include <algorithm>
#include <cstdio>

#include "shell/app_texts.h"
#include "shell/config_files.h"
#include "shell/frame_messages.h"
#include "shell/frame_texts.h"
#include "shell/lobby_requests.h"
#include "shell/main_frame.h"
#include "shell/room_background.h"
#include "shell/zorvik_app.h"

namespace shell {

namespace {
// How long the parameter wait may go on dispatching other messages, in whole seconds.
constexpr std::uint32_t kParameterWaitSeconds = 5;
}  // namespace

bool CMainFrame::LoadFrame() {
    if (OnCreate() == 0) return true;
    RefuseCreation();
    return false;
}

void CMainFrame::RefuseCreation() {
    // A window whose creation was refused is destroyed as any other.
    if (m_Window.IsCreated()) DestroyWindow();
}

void CMainFrame::LobbyMissing() {
    Box(kTextLobbyMissing, kCaptionError, platform::BoxIcon::Error);
    PostClose();
}

void CMainFrame::ParameterError() {
    char text[64];
    std::snprintf(text, sizeof text, kTextParameterError, kTextParameterSource);
    Box(text, kCaptionError, platform::BoxIcon::Error);
    PostClose();
}

int CMainFrame::OnCreate() {
    char title[64];
    std::snprintf(title, sizeof title, "%s(v%s)", kAppDisplayTitle, kClientVersion);
    if (!m_Window.Create(title, kScreenWidth, kScreenHeight)) return -1;

    if (!FindLobby()) {
        LobbyMissing();
        return -1;
    }
    SendLobbyRequest(REQUEST_ROOMPOS);
    SendLobbyRequest(REQUEST_PARAMETER);
    // A wait that ran out has shown its box; the creation ends there.
    if (!WaitParameter()) return -1;

    if (!m_Lobby.m_szParamerter.empty()) {
        ProcParameter();
    } else if (!m_fMatch.be_on() && !m_fJoin.be_on()) {
        ParameterError();
        return -1;
    }

    if (m_szRoomName.empty()) {
        PostClose();
        return -1;
    }
    m_ParaServer.RoomName = m_szRoomName;

    PlaceWindow();

    m_EnvIni.Load(kEnvIniPath);
    m_ParentEnvIni.Load(kParentEnvIniPath);

    m_pScreen.Reset(new MyScreen);
    if (!m_pScreen->Create(kScreenWidth, kScreenHeight) ||
        !m_pScreen->SetBackground(RoomBackground(m_szRoomName))) {
        PostClose();
        return -1;
    }
    m_pScreen->Render();
    m_Chain.step = INIT_LOBBY;
    m_App.loop().Post(UM_INITIALIZE);
    return 0;
}

bool CMainFrame::WaitParameter() {
    platform::EventLoop& loop = m_App.loop();
    const std::uint32_t start = loop.Now();
    const int handled = m_Lobby.handled;
    for (;;) {
        // A lobby message waiting outside the requests is the answer waited for.
        m_LobbyLink.DispatchPending([this](const platform::LobbyMessage& m) { OnCopyData(m); });
        if (m_Lobby.handled != handled) return true;
        if (!loop.DispatchOne()) return true;
        if (m_Lobby.handled != handled || m_Life.destroyed) return true;
        if ((loop.Now() - start) / 1000 > kParameterWaitSeconds) {
            ParameterError();
            return false;
        }
    }
}

void CMainFrame::PlaceWindow() {
    const platform::Extent desk = m_Window.DesktopSize();
    const platform::Extent outer = m_Window.OuterSize();
    int x = (desk.width - kScreenWidth) / 2;
    int y = (desk.height - kScreenHeight) / 2 - (outer.height - kScreenHeight) +
            (outer.width - kScreenWidth) / 2 - 20;
    // Kept inside the work area (its top-left corner first when the window is larger).
    x = std::max(0, std::min(x, desk.width - outer.width));
    y = std::max(0, std::min(y, desk.height - outer.height));
    m_Window.Move(x, y);
}

}  // namespace shell
