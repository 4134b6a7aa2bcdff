// The game window's input: the router over the dialog stack, the hot keys, the screenshots
// and the tool tips.
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

void CMainFrame::WireInput() {
    m_Router.on_click = [this](int id) { OnLButtonUp(id); };
    m_Router.on_double_click = [this](int id) { OnLButtonDB(id); };
    m_Router.on_right_release = [this] { OnRButtonRelease(); };
    m_Router.press_enter = [this](int id) { PressEnter(id); };
    m_Router.on_cursor = [this] { OnSetCursor(); };

    m_HotKeys.window_focused = [this] { return m_Window.HasKeyboardFocus(); };
    // A box blocks the UI thread, so no poll runs while one is up.
    m_HotKeys.box_up = [] { return false; };
    m_HotKeys.input_locked = [this] { return m_Flags.m_fInputLocked.be_on(); };
    m_HotKeys.focus_id = [this] { return m_Router.FocusId(); };
    m_HotKeys.actions.take_screenshot = [this] { m_Screenshots.TakeScreenshot(); };
    m_HotKeys.actions.open_screenshot_folder = [this] { m_Screenshots.OpenScreenshotFolder(); };
    // The table's keys: Enter plays, "p" passes, "r" clears the selection.
    m_HotKeys.actions.enter = [this] { TableEnterKey(); };
    m_HotKeys.actions.pass = [this] { TableCommand(TurnButtonBar::kPassId); };
    m_HotKeys.actions.clear_selection = [this] { TableCommand(TurnButtonBar::kRefreshId); };

    m_Screenshots.screen = [this] { return m_pScreen.Get(); };
    m_Screenshots.present = [this] { m_Tick.Present(); };
    m_Screenshots.log_message = [this](const std::string& text, std::uint32_t colour) {
        LogMessage(text, colour);
    };
    m_Screenshots.leaving = [this] { return m_Life.closing || m_Flags.m_fLeaving.be_on(); };
}

bool CMainFrame::CreateInput() {
    platform::EventLoop& loop = m_App.loop();
    if (!m_KeyInput.Create(loop)) return false;
    m_HotKeys.Start(&m_KeyInput, loop.Now());
    // The tool tips live over the game window from now on.
    if (m_Window.IsCreated() && m_ToolTip.Create(loop, m_Window)) m_ToolTip.SetDelay(250);
    return true;
}

void CMainFrame::OnInput(const platform::InputEvent& event) {
    if (m_Life.destroyed) return;
    // The window's close box is the system menu's close.
    if (event.kind == platform::InputKind::CloseRequested) {
        PostClose();
        return;
    }
    m_bScreenChanged = true;
    // Keys are the hot keys' (polled by the tick); everything else is the router's.
    if (event.kind == platform::InputKind::Key)
        m_bKeyHeld = event.down;
    else
        m_Router.Route(event);
    RunAnimaObjs(m_App.loop().Now());
}

void CMainFrame::OnLButtonDB(int control_id) {
    // Double clicks mean nothing while the table is still loading.
    if (m_Chain.loading) return;
    if (ApprovalDoubleClick(control_id)) return;
    TableDoubleClick(control_id);
}

void CMainFrame::OnRButtonRelease() {
    TableRightRelease();
}

void CMainFrame::PressEnter(int) {
    // Enter plays the selection; the move to the chat box comes with the chat panel.
    TableEnterKey();
}

void CMainFrame::OnSetCursor() {
    // The hand cursor over active controls comes with the panels.
}

}  // namespace shell
