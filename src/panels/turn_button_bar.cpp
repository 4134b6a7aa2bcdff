/*
 * Loads three buttons from a script and switches them on and off. The single-button setters go
 * through Set, which compares the request with Usable and leaves a button alone when it already
 * matches.
 */
#include "panels/turn_button_bar.h"

TurnButtonBar::TurnButtonBar(MyScreen* screen) : BaseDialog(screen) {
    m_nID = kDialogId;
}

bool TurnButtonBar::Create(std::string_view script) {
    // Cleared first, so that a failed repeat of Create reads as not created.
    m_bCreated = false;
    const LayoutRow rows[] = {
        {"group", LayoutGroup{}},
        {"pass", &m_Pass, kPassId},
        {"play", &m_Drop, kDropId},
        {"clear", &m_Refresh, kRefreshId},
    };
    if (!CreateFromLayout({script, ScriptForm::kPositional, ScriptSource::kLooseOnly}, rows))
        return false;
    // Runs before ShowDoMode, so the bar never appears with a button that can be pressed.
    DisableAll();
    m_bCreated = true;
    ShowDoMode();
    return true;
}

MyObject* TurnButtonBar::FirstFocus() {
    if (Usable(m_Drop)) return &m_Drop;
    if (Usable(m_Pass)) return &m_Pass;
    return nullptr;
}

bool TurnButtonBar::Usable(const MyButton& button) {
    return button.IsVisible() && button.IsEnabled() && button.GetState() != BUTTON_DISABLED;
}

void TurnButtonBar::Set(MyButton& button, bool enabled) {
    if (enabled == Usable(button)) return;
    if (enabled) {
        button.Enable();
    } else {
        button.Disable();
    }
}

void TurnButtonBar::SetDrop(bool enabled) {
    Set(m_Drop, enabled);
}

void TurnButtonBar::SetPass(bool enabled) {
    Set(m_Pass, enabled);
}

void TurnButtonBar::SetRefresh(bool enabled) {
    Set(m_Refresh, enabled);
}

// Disables each button directly, whatever Usable says about it.
void TurnButtonBar::DisableAll() {
    m_Pass.Disable();
    m_Drop.Disable();
    m_Refresh.Disable();
}
