/*
 * Keeps the pressed flag apart from the shown state. The handlers derive the state from that flag,
 * while SetState works the other way and derives the flag from the state.
 */
#include "ui/my_toggle_button.h"

#include <array>

namespace {

// State to frame: each state has a frame of its own.
constexpr std::array<int, 6> kToggleStateFrame = {0, 1, 2, 3, 4, 5};

}  // namespace

int MyToggleButton::StateFrame(int state) const {
    if (state < 0 || state >= static_cast<int>(kToggleStateFrame.size())) return 0;
    return kToggleStateFrame[state];
}

// Leaves m_bEnabled alone: passing 5 shows the disabled frame, but the button still reacts until
// Disable is called.
void MyToggleButton::SetState(int state) {
    if (state < 0 || state >= static_cast<int>(kToggleStateFrame.size())) return;
    m_nState = state;
    m_bPressed = state >= TOGGLE_PRESSED;
}

void MyToggleButton::Enable() {
    m_bEnabled = true;
    m_nState = m_bPressed ? TOGGLE_PRESSED : TOGGLE_RELEASED;
}

void MyToggleButton::Disable() {
    m_bEnabled = false;
    m_nState = m_bPressed ? TOGGLE_PRESSED_DISABLED : TOGGLE_RELEASED_DISABLED;
}

void MyToggleButton::OnMouseOver() {
    if (m_bEnabled) m_nState = m_bPressed ? TOGGLE_PRESSED_OVER : TOGGLE_RELEASED_OVER;
}

void MyToggleButton::OnSetFocus() {
    OnMouseOver();
}

// A disabled toggle keeps its disabled frame.
void MyToggleButton::OnMouseLeave() {
    if (m_bEnabled) m_nState = m_bPressed ? TOGGLE_PRESSED : TOGGLE_RELEASED;
}

// Focus and pointer share one frame, so losing either returns to the plain one.
void MyToggleButton::OnKillFocus() {
    OnMouseLeave();
}

void MyToggleButton::OnLButtonDown(int) {}

void MyToggleButton::OnLButtonUp(int arg) {
    if (!m_bEnabled || arg != 0) return;
    m_bPressed = !m_bPressed;
    // The plain frame is chosen even under the pointer: state 1 goes to 3, not 4.
    m_nState = m_bPressed ? TOGGLE_PRESSED : TOGGLE_RELEASED;
}
