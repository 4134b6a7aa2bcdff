// The table's calls into its panels: the own hand, the four piles and the three other
// hands. A panel that is not loaded is skipped; the own-hand list stays the frame's.
#include <algorithm>

#include "shell/main_frame.h"

namespace shell {

std::vector<int> CMainFrame::HandCards() const {
    return m_Road.m_OwnHand;
}

std::vector<int> CMainFrame::SelectedHandCards() const {
    std::vector<int> cards;
    for (std::size_t i = 0; i < m_Road.m_OwnHand.size() && i < m_HandSelected.size(); ++i) {
        if (m_HandSelected[i]) cards.push_back(m_Road.m_OwnHand[i]);
    }
    return cards;
}

void CMainFrame::HandShow(bool) {}

void CMainFrame::HandTake(const std::vector<int>&) {}

void CMainFrame::HandRemove(const std::vector<int>& cards) {
    // Cards not in the hand are passed over: the play is applied as far as it goes.
    for (int card : cards) {
        auto it = std::find(m_Road.m_OwnHand.begin(), m_Road.m_OwnHand.end(), card);
        if (it != m_Road.m_OwnHand.end()) m_Road.m_OwnHand.erase(it);
    }
}

void CMainFrame::HandClearSelection() {
    m_HandSelected = {};
}

void CMainFrame::PilesEmpty() {}

void CMainFrame::PileShow(int, const std::vector<int>&) {}

void CMainFrame::OtherHandBacks(int, int) {}

void CMainFrame::OtherHandFaces(int, const std::vector<int>&) {}

int CMainFrame::OtherHandPlayed(int, const std::vector<int>&, int, int cards_left) {
    return cards_left < 0 ? 0 : cards_left;
}

void CMainFrame::OtherHandMarks(int, int) {}

}  // namespace shell
