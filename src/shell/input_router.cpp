/*
 * Delivers each input event to the control and dialog it concerns, over a stack whose last entry
 * is the topmost dialog. Mouse events scan that stack for a hit and compare it with the remembered
 * hover and focus, while characters go to the focus alone. Calls into controls and dialogs can
 * change the stack or free a control, so ids are read before such calls and references are checked
 * again after them. A double click on an own card leaves a mark, which the next release on an own
 * card uses up in place of the dialog's click event.
 */
#include "shell/input_router.h"

#include <algorithm>

#include "ui/my_group.h"
#include "ui/my_object.h"
#include "ui/my_screen.h"

namespace shell {

namespace {

using platform::InputKind;

// The control is a child of the group, or of a group nested in it.
bool GroupHolds(const MyGroup* group, const MyObject* control) {
    // The control is only compared by address, never dereferenced, so a pointer to a control that
    // was already deleted can be asked about. A null group holds nothing.
    if (!group) return false;
    for (int i = 0; i < group->ChildCount(); ++i) {
        const MyObject* child = group->Child(i);
        if (child == control) return true;
        // The kind is tested before the cast because Child() only gives a MyObject; the nested
        // group itself was already compared above.
        if (group->ChildKind(i) == LAYER_GROUP &&
            GroupHolds(static_cast<const MyGroup*>(child), control))
            return true;
    }
    return false;
}

}  // namespace

// --- the dialog stack ---

void InputRouter::AddDlg(BaseDialog* dialog, int id) {
    m_Dialogs.push_back({dialog, id});
}

void InputRouter::DelDlg(BaseDialog* dialog) {
    const int index = IndexOfDlg(dialog);
    if (index < 0) return;
    // The control is tested as well as the dialog. No leave or kill-focus call is made here, so
    // nothing can re-enter the router before the erase below uses the index.
    if (m_Focus.dialog == dialog || GroupHolds(dialog->Group(), m_Focus.control)) m_Focus = {};
    if (m_Hover.dialog == dialog || GroupHolds(dialog->Group(), m_Hover.control)) m_Hover = {};
    if (dialog->Screen() && dialog->Group()) dialog->Screen()->RemoveLayer(dialog->Group());
    m_Dialogs.erase(m_Dialogs.begin() + index);
}

int InputRouter::IndexOfDlg(const BaseDialog* dialog) const {
    // Searched from the bottom by address alone, so a dialog that was deleted can still be looked
    // up; one added twice is found at its lower entry.
    for (std::size_t i = 0; i < m_Dialogs.size(); ++i)
        if (m_Dialogs[i].dialog == dialog) return static_cast<int>(i);
    return -1;
}

void InputRouter::DlgToTop(BaseDialog* dialog) {
    const int index = IndexOfDlg(dialog);
    if (index < 0) return;
    // The others keep their order: with A B C D and index 1 the stack becomes A C D B, and B is
    // now the first that Scan tests.
    std::rotate(m_Dialogs.begin() + index, m_Dialogs.begin() + index + 1, m_Dialogs.end());
    if (dialog->Screen() && dialog->Group()) dialog->Screen()->BringToTop(dialog->Group());
}

void InputRouter::DlgToBottom(BaseDialog* dialog) {
    const int index = IndexOfDlg(dialog);
    if (index < 0) return;
    // With A B C D and index 2 the stack becomes C A B D.
    std::rotate(m_Dialogs.begin(), m_Dialogs.begin() + index, m_Dialogs.begin() + index + 1);
    if (dialog->Screen() && dialog->Group()) dialog->Screen()->SendToBack(dialog->Group());
}

// --- focus ---

void InputRouter::SetFocusDlg(BaseDialog* dialog) {
    if (!dialog) return;
    SetFocusControl(dialog, dialog->FirstFocus());
}

void InputRouter::SetFocusControl(BaseDialog* dialog, MyObject* control) {
    // Stale references go first, otherwise MoveFocus would call OnKillFocus on a control that no
    // longer exists.
    Revalidate();
    MoveFocus({control, dialog});
    // Checked again because the old control's OnKillFocus ran in between and may have made the
    // dialog drop this control.
    if (control && Alive(m_Focus)) control->OnSetFocus();
}

void InputRouter::MoveFocus(const ControlRef& ref) {
    // The new focus is stored before the old control is told, so code run from OnKillFocus already
    // sees the new one. Focusing the same control again sends it no kill-focus.
    const ControlRef old = m_Focus;
    m_Focus = ref;
    if (old.control && old.control != ref.control) old.control->OnKillFocus();
}

// --- state ---

bool InputRouter::Alive(const ControlRef& ref) const {
    // The stack lookup must come before Group(): it is what shows that the dialog pointer may be
    // dereferenced. A reference without a control is alive as long as its dialog is registered.
    if (!ref.dialog || IndexOfDlg(ref.dialog) < 0) return false;
    return !ref.control || GroupHolds(ref.dialog->Group(), ref.control);
}

void InputRouter::Revalidate() {
    if (m_Hover.control && !Alive(m_Hover)) m_Hover = {};
    if (m_Focus.dialog && !Alive(m_Focus)) {
        // The dialog may still be there with other controls.
        if (IndexOfDlg(m_Focus.dialog) >= 0)
            m_Focus.control = nullptr;
        else
            m_Focus = {};
    }
}

ControlRef InputRouter::Hover() const {
    return m_Hover.control && Alive(m_Hover) ? m_Hover : ControlRef{};
}

// Gives what Revalidate would leave, without changing the state: a registered dialog whose focus
// control is gone is returned with a null control.
ControlRef InputRouter::Focus() const {
    if (!m_Focus.dialog || IndexOfDlg(m_Focus.dialog) < 0) return {};
    return Alive(m_Focus) ? m_Focus : ControlRef{nullptr, m_Focus.dialog};
}

int InputRouter::FocusId() const {
    const ControlRef focus = Focus();
    return focus.control ? focus.control->GetID() : 0;
}

int InputRouter::HoverId() const {
    const ControlRef hover = Hover();
    return hover.control ? hover.control->GetID() : 0;
}

// --- routing ---

ControlRef InputRouter::Scan(int x, int y) const {
    // Counts down from the top without the unsigned index passing below zero; an empty stack skips
    // the loop.
    for (std::size_t i = m_Dialogs.size(); i-- > 0;) {
        BaseDialog* dialog = m_Dialogs[i].dialog;
        if (!dialog || dialog->IsHidden()) continue;
        MyObject* child = dialog->HitTest(x, y) ? dialog->ChildAt(x, y) : nullptr;
        // A disabled child is returned too, so it covers what lies beneath it. A point that hits
        // no child of a modeless dialog falls through to the next dialog down.
        if (child) return {child, dialog};
        if (dialog->IsModal()) return {};
    }
    return {};
}

void InputRouter::ClearHover() {
    // The hover is cleared before the calls, so an event that re-enters the router cannot send the
    // leave twice. The id is taken first because OnMouseLeave may free the control.
    const ControlRef old = m_Hover;
    m_Hover = {};
    if (!old.control || !old.control->IsEnabled()) return;
    const int id = old.control->GetID();
    old.control->OnMouseLeave();
    old.dialog->OnCommand(id, DLGEVENT_MOUSELEAVE);
}

void InputRouter::Route(const platform::InputEvent& event) {
    switch (event.kind) {
        case InputKind::MouseMove:
            OnMouseMove(event.x, event.y);
            break;
        case InputKind::LButtonDown:
            OnLButtonDown(event.x, event.y);
            break;
        case InputKind::LButtonUp:
            OnLButtonUp(event.x, event.y);
            break;
        case InputKind::LButtonDblClk:
            OnLButtonDblClk();
            break;
        case InputKind::RButtonUp:
            OnRButtonUp();
            break;
        case InputKind::Char:
            OnChar(event.ch, 0);
            break;
        case InputKind::FocusGained:
            OnSetFocus();
            break;
        case InputKind::FocusLost:
            OnKillFocus();
            break;
        default:
            break;
    }
}

void InputRouter::OnMouseMove(int x, int y) {
    Revalidate();
    const ControlRef hit = Scan(x, y);
    if (!hit.control) {
        ClearHover();
    } else if (!hit.control->IsEnabled()) {
        // A disabled control never becomes the hover, but one that was disabled while under the
        // pointer stays it, without leave events.
        if (m_Hover.control != hit.control) ClearHover();
    } else {
        if (hit.control != m_Hover.control) {
            ClearHover();
            // The leave events may have made a dialog rebuild its controls.
            if (Alive(hit)) m_Hover = hit;
        }
        // Mouse-over is sent on every move over the control, not just on entry, and is skipped
        // when the leave events above removed the control.
        if (m_Hover.control == hit.control) {
            const int id = hit.control->GetID();
            hit.control->OnMouseOver();
            hit.dialog->OnCommand(id, DLGEVENT_MOUSEOVER);
        }
    }
    if (on_cursor) on_cursor();
}

void InputRouter::OnLButtonDown(int x, int y) {
    Revalidate();
    const ControlRef hit = Scan(x, y);
    MyObject* c = hit.control;
    if (!c || !c->IsEnabled()) return;
    const int id = c->GetID();
    c->OnLButtonDown(-1);
    // What the control did may have rebuilt a dialog.
    Revalidate();
    if (Alive(hit)) {
        if (c == m_Focus.control) {
            c->OnLButtonDown(-1);
        } else if (c == m_Hover.control) {
            c->OnLButtonDown(-1);
            MoveFocus(hit);
        } else {
            // Pressed without a move over it first: it becomes the hover and the focus at
            // once, so that the release reaches it.
            if (m_Hover.control && m_Hover.control->IsEnabled()) m_Hover.control->OnMouseLeave();
            m_Hover = hit;
            MoveFocus(hit);
        }
    }
    // Only the dialog has to be registered still: the event carries the saved id, so it is
    // delivered even when the press removed the control.
    if (IndexOfDlg(hit.dialog) >= 0) hit.dialog->OnCommand(id, DLGEVENT_BUTTONDOWN);
}

void InputRouter::OnLButtonUp(int x, int y) {
    Revalidate();
    const ControlRef hit = Scan(x, y);
    MyObject* c = hit.control;
    if (!c || !c->IsEnabled()) return;
    const int id = c->GetID();
    // The focus control is normally the one that was pressed, so it alone gets OnLButtonUp. A
    // release over another control drops the focus entirely, yet that control's dialog still gets
    // the click event below.
    if (c == m_Focus.control) {
        c->OnLButtonUp(-1);
        Revalidate();
        if (Alive(hit) && c != m_Hover.control) {
            if (m_Hover.control && m_Hover.control->IsEnabled()) m_Hover.control->OnMouseLeave();
            m_Hover = hit;
        }
    } else {
        const ControlRef old = m_Focus;
        m_Focus = {};
        if (old.control) {
            if (old.control->IsEnabled()) old.control->OnMouseLeave();
            old.control->OnKillFocus();
        }
    }
    // After a double click on card 205, the next release on any id from 200 to 212 clears the mark
    // and sends no click event; a release on id 600 leaves the mark set. The on_click callback
    // runs either way.
    if (IsOwnCardId(id) && m_fDoubleClick) {
        m_fDoubleClick = false;
    } else if (IndexOfDlg(hit.dialog) >= 0) {
        hit.dialog->OnCommand(id, DLGEVENT_CLICK);
    }
    if (on_click) on_click(id);
}

void InputRouter::OnLButtonDblClk() {
    Revalidate();
    if (!m_Focus.control) return;
    // The double click acts on the focus control, not on the pointer's position. Its id is read
    // before the callback, which may free the control.
    const int id = m_Focus.control->GetID();
    if (on_double_click) on_double_click(id);
    if (IsOwnCardId(id)) m_fDoubleClick = true;
}

void InputRouter::OnRButtonUp() {
    if (on_right_release) on_right_release();
}

void InputRouter::OnChar(unsigned int code, unsigned int key_data) {
    Revalidate();
    if (!m_Focus.dialog) return;
    // The control gets the character before its dialog does. Since that can move the focus or
    // remove the control, dialog and id are read only afterwards.
    if (m_Focus.control) m_Focus.control->OnChar(code, key_data);
    Revalidate();
    if (!m_Focus.control) return;
    BaseDialog* dialog = m_Focus.dialog;
    const int id = m_Focus.control->GetID();
    switch (code) {
        case '\t': {
            MyObject* next = dialog->NextFocus(id);
            if (!next) return;
            MoveFocus({next, dialog});
            next->OnSetFocus();
            // Tab reports the id of the control that received the focus, while Enter and Space
            // report the one that had it.
            dialog->OnCommand(next->GetID(), DLGEVENT_TAB);
            break;
        }
        case '\r':
            dialog->OnCommand(id, DLGEVENT_ENTER);
            if (press_enter) press_enter(id);
            break;
        case ' ':
            dialog->OnCommand(id, DLGEVENT_SPACE);
            break;
        default:
            break;
    }
}

void InputRouter::OnSetFocus() {
    // The focus reference is kept while the window is inactive, so the same control gets the focus
    // back when the window returns.
    Revalidate();
    if (m_Focus.control && m_Focus.control->IsEnabled()) m_Focus.control->OnSetFocus();
}

void InputRouter::OnKillFocus() {
    Revalidate();
    if (m_Focus.control && m_Focus.control->IsEnabled()) m_Focus.control->OnKillFocus();
}

}  // namespace shell
