// The table's rows of the command switch, the double click, the right-button release and
// the Enter key: the own cards (200..212), pass (409), play (410) and clear (413).
#include "panels/turn_button_bar.h"
#include "session/protocol_kinds.h"
#include "shell/main_frame.h"

namespace shell {

namespace {

constexpr int kFirstCardId = SelfCardsDlg::kFirstCardId;
// The last id is inclusive: with cards starting at 200 and 13 slots it is 212.
constexpr int kLastCardId = SelfCardsDlg::kFirstCardId + SelfCardsDlg::kSlots - 1;

bool IsCardId(int id) {
    return id >= kFirstCardId && id <= kLastCardId;
}

}  // namespace

// True means the id was consumed. The score and result commands are asked first, so an id they
// take never reaches the card and turn-button cases below.
bool CMainFrame::TableCommand(int id) {
    if (ScoreCommand(id) || ResultCommand(id)) return true;
    if (IsCardId(id)) {
        // The hand panel has toggled the card already.
        if (!m_Flags.m_fExchangePhase.be_on()) CheckSelectionForPlay();
        UpdateRefreshButton();
        return true;
    }
    switch (id) {
        case TurnButtonBar::kPassId:
            ActionPass(session::PASS_NORMAL);
            return true;
        case TurnButtonBar::kDropId:
            ActionDrop();
            return true;
        case TurnButtonBar::kRefreshId:
            if (HandCards().empty()) return true;
            HandClearSelection();
            if (!m_pTurnBar.IsNull()) m_pTurnBar->SetDrop(false);
            // The play state lives in both the bar and m_Buttons. TableDoubleClick reads
            // m_Buttons, so it is switched off here even when no bar is loaded.
            m_Road.m_Buttons.play_enabled = false;
            UpdateRefreshButton();
            return true;
        default:
            return false;
    }
}

// A double click on a card id counts as handled even when it may not act, for example on another
// seat's turn.
bool CMainFrame::TableDoubleClick(int id) {
    if (!IsCardId(id)) return false;
    const session::TrickState& trick = m_Road.m_Trick;
    if (m_Flags.m_fInputLocked.be_on() || !trick.m_bMyTurn || m_Flags.m_fPaused.be_on() ||
        m_Flags.m_fAutoPlay.be_on())
        return true;
    const int slot = id - kFirstCardId;
    if (!m_pSelfCards.IsNull()) {
        // The mark is set to 1 and not toggled, so the card ends up selected whatever the single
        // clicks before did. Id 205 is slot 5; with five cards left (slots 0 to 4) it marks
        // nothing.
        if (slot < m_pSelfCards->GetCardCount()) m_pSelfCards->m_Selected[slot] = 1;
        m_pSelfCards->Refresh();
    } else if (slot < static_cast<int>(m_Road.m_OwnHand.size())) {
        m_HandSelected[slot] = 1;
    }
    CheckSelectionForPlay();
    UpdateRefreshButton();
    // play_enabled is read only after the check has run on the selection that includes this card.
    if (m_Road.m_Buttons.play_enabled) ActionDrop();
    return true;
}

// The right button passes only through a loaded bar whose pass button is usable; without a bar it
// does nothing.
void CMainFrame::TableRightRelease() {
    if (m_Flags.m_fBetweenGames.be_on() || !m_Road.m_Trick.m_bMyTurn) return;
    if (m_pTurnBar.IsNull() || !TurnButtonBar::Usable(m_pTurnBar->Pass())) return;
    ActionPass(session::PASS_NORMAL);
}

// Returns true only when ActionDrop was called, so in the other cases the caller learns that the
// key was not used.
bool CMainFrame::TableEnterKey() {
    if (m_Flags.m_fInputLocked.be_on() || m_Flags.m_fBetweenGames.be_on() ||
        !m_Road.m_Trick.m_bMyTurn)
        return false;
    if (m_pTurnBar.IsNull() || !TurnButtonBar::Usable(m_pTurnBar->Drop())) return false;
    ActionDrop();
    return true;
}

void CMainFrame::UpdateRefreshButton() {
    if (m_pTurnBar.IsNull()) return;
    // The button depends on the current selection, so this has to be called again after every
    // change to the selected cards or the input lock.
    m_pTurnBar->SetRefresh(!m_Flags.m_fInputLocked.be_on() && !SelectedHandCards().empty());
}

}  // namespace shell
