#pragma once
// The input router of the game screen window and the dialog stack it routes over: every
// dialog and panel is registered here; the mouse is hit-tested against them from the top
// down (hidden dialogs are transparent, a modal one stops the search); the router keeps the
// control under the pointer (hover) and the control with the keyboard focus, delivers the
// controls' events and the dialogs' event codes, and hands clicks, double clicks, the right
// button and Enter to the frame through its callbacks.
//
// Dialogs rebuild their controls and release each other from inside the events they get,
// so the hover and focus are checked against the stack and the dialogs' groups before every
// use: a control that is no longer a child of its registered dialog is forgotten, never
// touched.
#include <functional>

#include "platform/input_event.h"
#include "ui/base_dialog.h"
#include "ui/dialog_stack.h"

class MyObject;

namespace shell {

// The own hand's cards: a release on one after a double click is not a click for the hand.
inline constexpr int kFirstOwnCardId = 200;
inline constexpr int kLastOwnCardId = 212;
inline bool IsOwnCardId(int id) {
    return id >= kFirstOwnCardId && id <= kLastOwnCardId;
}

// A control and the dialog it belongs to; both may be null.
struct ControlRef {
    MyObject* control = nullptr;
    BaseDialog* dialog = nullptr;
};

class InputRouter {
  public:
    InputRouter() = default;
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // --- what the frame fills ---
    // The command switch, for a release over an enabled control (CMainFrame::OnLButtonUp).
    std::function<void(int control_id)> on_click;
    // The double-click handler, with the focus control's id (CMainFrame::OnLButtonDB).
    std::function<void(int control_id)> on_double_click;
    // The right button was released (the frame's pass rule).
    std::function<void()> on_right_release;
    // Enter on the focus control, after its dialog got the Enter event (CMainFrame::PressEnter).
    std::function<void(int control_id)> press_enter;
    // After every mouse move: the frame's cursor choice.
    std::function<void()> on_cursor;

    // --- the dialog stack ---
    // Appends at the top.
    void AddDlg(BaseDialog* dialog, int id);
    // Unregisters the dialog: its hover or focus is forgotten (silently: the dialog is on
    // its way out) and its group leaves the back buffer's layers. Not registered: nothing.
    void DelDlg(BaseDialog* dialog);
    int IndexOfDlg(const BaseDialog* dialog) const;
    // To the top (its group drawn last) / to the bottom (drawn first); not registered:
    // nothing.
    void DlgToTop(BaseDialog* dialog);
    void DlgToBottom(BaseDialog* dialog);
    // For BaseDialog::DoModal, which moves the dialog's entry to the top itself.
    DialogStack& Stack() { return m_Dialogs; }
    const DialogStack& Stack() const { return m_Dialogs; }

    // --- focus ---
    // The dialog becomes the focus dialog and its first focus control the focus control,
    // which gets the focus. Null: nothing.
    void SetFocusDlg(BaseDialog* dialog);
    // `control` (a control of `dialog`, or null) gets the focus in `dialog`.
    void SetFocusControl(BaseDialog* dialog, MyObject* control);

    // --- one message of the game screen window ---
    void Route(const platform::InputEvent& event);
    void OnMouseMove(int x, int y);
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnLButtonDblClk();
    void OnRButtonUp();
    void OnChar(unsigned int code, unsigned int key_data);
    void OnSetFocus();
    void OnKillFocus();

    // --- state ---
    ControlRef Hover() const;
    ControlRef Focus() const;
    // The focus control's id, 0 without one.
    int FocusId() const;
    int HoverId() const;
    bool DoubleClickMark() const { return m_fDoubleClick; }
    // The command switch sets the mark too (a click on a card or an exchange slot).
    void SetDoubleClickMark() { m_fDoubleClick = true; }

  private:
    // The topmost hit child of the visible dialogs, from the top; a modal dialog without
    // one ends the search.
    ControlRef Scan(int x, int y) const;
    // True when the dialog is registered and the control (when given) is one of its
    // group's children.
    bool Alive(const ControlRef& ref) const;
    // Forgets a hover or focus whose control or dialog went away.
    void Revalidate();
    // The hover control (enabled) gets the leave events; the hover is cleared.
    void ClearHover();
    // `ref` becomes the focus; the old focus control, when another one, loses the focus.
    void MoveFocus(const ControlRef& ref);

    DialogStack m_Dialogs;
    ControlRef m_Hover;
    ControlRef m_Focus;
    bool m_fDoubleClick = false;
};

}  // namespace shell
