// The table's calls into its panels: the own hand, the four piles and the three other
// hands. A panel that is not loaded is skipped; the frame's own-hand list and selection
// stand in for the hand panel then (a table without pictures still plays).
#include <algorithm>

#include "session/wire_checks.h"
#include "session/zorvik_player.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

// A loaded panel's list wins over m_OwnHand. The two can differ: for a viewer the panel holds
// placeholders while m_OwnHand may hold faces. The result is a copy, so the hand may change while
// a caller still uses it.
std::vector<int> CMainFrame::HandCards() const {
    if (!m_pSelfCards.IsNull()) return m_pSelfCards->m_Cards;
    return m_Road.m_OwnHand;
}

// Marks belong to slots, so the cards and the marks must come from the same place, both from the
// panel or both from the frame.
std::vector<int> CMainFrame::SelectedHandCards() const {
    if (!m_pSelfCards.IsNull())
        return SelectedCards(m_pSelfCards->m_Cards, m_pSelfCards->m_Selected);
    return SelectedCards(m_Road.m_OwnHand, m_HandSelected);
}

DropCheck CMainFrame::CheckHandDrop() {
    const TrickState& trick = m_Road.m_Trick;
    if (!m_pSelfCards.IsNull()) {
        SelfCardsDlg& hand = *m_pSelfCards;
        // The panel checks against its own copy of the house rules, so the copy is renewed before
        // each check.
        std::copy(m_Road.m_HouseRules.begin(), m_Road.m_HouseRules.end(), hand.m_RuleFlags.begin());
        const bool ok =
            hand.CheckDrop(trick.m_LastDrop, trick.m_bCheckClub3, trick.m_bCareLastCard);
        return {ok, hand.m_LastReason};
    }
    return CheckDrop(m_Road.m_OwnHand, m_HandSelected, trick.m_LastDrop, trick.m_bCheckClub3,
                     trick.m_bCareLastCard, m_Road.m_HouseRules[RULE_NO_PAYALL] == 1);
}

// Replaces the whole selection: with a hand of 5, 9, 12 and cards 9, 30 the marks become 0, 1, 0.
// Cards not in the hand are ignored, and earlier marks are lost.
void CMainFrame::SelectHandCards(const std::vector<int>& cards) {
    const std::vector<int> hand = HandCards();
    std::array<std::uint8_t, 13> selected{};
    // The marks have 13 slots, so the loop stops there even if the hand list were longer.
    for (std::size_t i = 0; i < hand.size() && i < selected.size(); ++i)
        selected[i] = std::find(cards.begin(), cards.end(), hand[i]) != cards.end() ? 1 : 0;
    if (!m_pSelfCards.IsNull()) {
        m_pSelfCards->m_Selected = selected;
        m_pSelfCards->Refresh();
    } else {
        m_HandSelected = selected;
    }
    // The check comes last because it has to see the new marks.
    CheckSelectionForPlay();
}

void CMainFrame::HandShow(bool shown) {
    if (m_pSelfCards.IsNull()) return;
    if (shown) {
        m_pSelfCards->ShowDoMode();
        m_pSelfCards->RaiseToTop();
    } else {
        m_pSelfCards->Hide();
    }
}

// Fills only the panel and resets the frame's selection. m_OwnHand is left alone, so callers set
// it themselves, and without a panel that list is all there is.
void CMainFrame::HandTake(const std::vector<int>& cards) {
    m_HandSelected = {};
    if (m_pSelfCards.IsNull()) return;
    SelfCardsDlg& hand = *m_pSelfCards;
    if (cards.empty()) {
        hand.ClearCards();
    } else if (m_Table.m_PlayerType == ZorvikPlayer::VIEWER) {
        hand.SetCardPicture(m_Pictures.card_backs[0].Get());
        hand.SetPlaceholders(static_cast<int>(cards.size()));
    } else {
        // The picture is set again with every hand, since an earlier viewer's hand may have left
        // the card back in place.
        hand.SetCardPicture(m_Pictures.pools[0].Get());
        hand.SetCards(cards);
    }
    hand.Layout();
}

void CMainFrame::HandRemove(const std::vector<int>& cards) {
    // Cards not in the hand are passed over: the play is applied as far as it goes.
    for (int card : cards) {
        // Each listed card removes one match at most, so equal placeholders go one by one:
        // removing 1, 1 from 1, 1, 1 leaves a single 1.
        auto it = std::find(m_Road.m_OwnHand.begin(), m_Road.m_OwnHand.end(), card);
        if (it != m_Road.m_OwnHand.end()) m_Road.m_OwnHand.erase(it);
    }
    // The frame's list has been shortened by now, so it stays in step whether or not a panel is
    // loaded.
    if (m_pSelfCards.IsNull()) return;
    m_pSelfCards->RemoveCards(cards);
    m_pSelfCards->Layout();
}

void CMainFrame::HandClearSelection() {
    m_HandSelected = {};
    if (m_pSelfCards.IsNull()) return;
    m_pSelfCards->ClearSelection();
    m_pSelfCards->Refresh();
}

void CMainFrame::PilesEmpty() {
    for (OwnedPtr<DropCardsCtrl>& pile : m_pDropCards) {
        if (!pile.IsNull()) pile->Clear();
    }
}

// Brings one pile forward: the pile at pos is drawn big and the other loaded piles small. Position
// 0 is valid here, unlike in the other-hand calls, which start at 1.
void CMainFrame::PileShow(int pos, const std::vector<int>& cards) {
    if (pos < 0 || pos >= 4) return;
    for (int p = 0; p < 4; ++p) {
        DropCardsCtrl* pile = m_pDropCards[p].Get();
        if (!pile) continue;
        if (p != pos) {
            pile->ShowSmall();
            continue;
        }
        // An empty list still makes this the big pile, only with no cards on it.
        if (cards.empty()) {
            pile->Clear();
        } else {
            pile->SetCards(cards);
        }
        pile->ShowDoMode();
        pile->ShowBig();
        pile->RaiseToTop();
    }
    // The own hand is raised after the pile, so the pile just brought to the top does not cover
    // it.
    if (!m_pSelfCards.IsNull()) m_pSelfCards->RaiseToTop();
}

void CMainFrame::OtherHandBacks(int pos, int count) {
    if (pos < 1 || pos >= 4 || m_pOtherCards[pos].IsNull()) return;
    OtherCardsCtrl& other = *m_pOtherCards[pos];
    other.SetCount(count);
    other.ShowBacks();
}

void CMainFrame::OtherHandFaces(int pos, const std::vector<int>& cards) {
    if (pos < 1 || pos >= 4 || m_pOtherCards[pos].IsNull()) return;
    OtherCardsCtrl& other = *m_pOtherCards[pos];
    other.SetCards(cards);
    other.ShowFaces();
}

// Takes a play out of another seat's panel and returns how many cards that seat has left. Without
// a panel the answer is the server's count, clamped; otherwise it is the panel's own count after
// the update.
int CMainFrame::OtherHandPlayed(int pos, const std::vector<int>& cards, int twos, int cards_left) {
    const int left = ClampCardCount(cards_left);
    if (pos < 1 || pos >= 4 || m_pOtherCards[pos].IsNull()) return left;
    OtherCardsCtrl& other = *m_pOtherCards[pos];
    // Anyone but a player follows the server's count. A player's panel works from the play itself:
    // with backs showing only the numbers go down, with faces showing the very cards are taken
    // out.
    if (m_Table.m_PlayerType != ZorvikPlayer::GAMER) {
        other.DecMarked(twos);
        other.SetCount(left);
    } else if (other.GetMode() == OtherCardsCtrl::Mode::kBacks) {
        other.DecMarked(twos);
        other.DecCount(static_cast<int>(cards.size()));
    } else {
        other.RemoveCards(cards);
    }
    other.Refresh();
    return other.GetCount();
}

void CMainFrame::OtherHandMarks(int pos, int count) {
    if (pos < 1 || pos >= 4 || m_pOtherCards[pos].IsNull()) return;
    m_pOtherCards[pos]->SetMarked(count);
    // Under the exchange rule the new count is stored but not redrawn here.
    if (m_Road.m_HouseRules[RULE_EXCHANGE] != 1) m_pOtherCards[pos]->Refresh();
}

void CMainFrame::RegisterPanel(BaseDialog* panel) {
    AddDlg(panel, 0);
}

}  // namespace shell
