#include "dialogs/dialog_count_down.h"

#include "dialogs/placed_control.h"
#include "ui/my_label.h"

void DialogCountDown::Start(int seconds, std::uint32_t now) {
    m_nStart = static_cast<int>(static_cast<std::uint16_t>(seconds));
    m_nShown = m_nStart;
    m_nStartTime = now;
    m_bRunning = true;
    Show();
}

bool DialogCountDown::Update(std::uint32_t now) {
    if (!m_bRunning) return false;
    long long remaining = static_cast<long long>(m_nStart) - (now - m_nStartTime) / 1000u;
    if (remaining <= 0) {
        remaining = 0;
        m_bRunning = false;
    }
    if (remaining == m_nShown) return false;
    m_nShown = static_cast<int>(remaining);
    Show();
    return true;
}

void DialogCountDown::Show() {
    if (m_pLabel && IsPlaced(*m_pLabel)) m_pLabel->SetNumber(m_nShown);
}
