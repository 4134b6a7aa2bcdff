/*
 * Runs a waiting dialog: InitAnimate sets the time that Animate measures from, and Animate then
 * steps the picture until ShowAnswer sets the flag that ends it.
 */
#include "dialogs/wait_dlg.h"

Wait::Wait(MyScreen* screen) : BaseDialog(screen) {
    m_nID = kDialogId;
}

bool Wait::Create(std::string_view script) {
    m_bCreated = false;
    const LayoutRow rows[] = {
        {"group", LayoutGroup{}},      {"background", &m_Back, 0, {.values = LayoutValues::kFile}},
        {"leave", &m_Leave, kLeaveId}, {"text list", &m_List},
        {"animation", &m_Anim},
    };
    if (!CreateFromLayout({script, ScriptForm::kPositional, ScriptSource::kLooseOnly}, rows))
        return false;
    Hide();
    m_bCreated = true;
    return true;
}

int Wait::InitAnimate(std::uint32_t now) {
    m_nLastStep = now;
    return m_bAnswered ? kFinished : kStepped;
}

int Wait::Animate(std::uint32_t now) {
    if (!m_bCreated || m_bAnswered) return kFinished;
    // Unsigned: the tick counter may wrap.
    if (now - m_nLastStep < kStepMs) return kNotDue;
    m_Anim.NextFrame();
    // Counted from now, not from the due time: a call 200 ms late makes one step and the missed
    // ones are dropped.
    m_nLastStep = now;
    return kStepped;
}

void Wait::ShowAnswer(std::string_view text, std::uint32_t color) {
    m_bAnswered = true;
    // Before a successful Create the answer is only flagged; its text is not kept.
    if (!m_bCreated) return;
    m_List.AddLine(text, color);
    m_List.ScrollToEnd();
    m_Leave.Disable();
}
