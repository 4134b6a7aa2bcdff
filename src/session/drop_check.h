#pragma once
// The play check: may the cards selected in my hand be played now? CardCombo holds the
// combination rules; this adds the table's own: the first lead of a hand must hold card
// code 1, and a player who guards the next player's last card may have to play the
// highest single. SelfCardsDlg::CheckDrop calls it with its hand and selection and keeps
// the reason in m_LastReason.
#include <cstdint>
#include <span>
#include <vector>

#include "session/card_combo.h"

namespace session {

enum DropReason : int {
    DROP_OK = 0,             // playable; when following also: no combination, or too low
    DROP_GUARD_REFUSED = 1,  // guarding under RULE_NO_PAYALL: a single that is not the highest
    DROP_NEED_LOWEST = 2,    // the play must hold card code 1 and does not
    DROP_NO_COMBO = 6,       // leading with cards that form no combination (or none)
    DROP_GUARD_PAYALL = 7,   // guarding without RULE_NO_PAYALL: a single that is not the
                             // highest; playable, but I pay for all if the next player wins
};

struct DropCheck {
    bool ok = false;
    DropReason reason = DROP_OK;
};

// The cards of the hand whose selection flag is set (non-zero), in hand order. Positions
// past the end of either list count as not selected.
std::vector<int> SelectedCards(std::span<const int> hand, std::span<const std::uint8_t> selected);

// The highest card of the hand by rank, then suit; -1 for an empty hand.
int GetBiggestCard(std::span<const int> hand);

// Checks the selection against the play on the table (`last_drop`, no cards when I lead).
// `must_hold_lowest` is m_bCheckClub3, `guard_last_card` m_bCareLastCard and
// `rule_no_payall` house rule RULE_NO_PAYALL. The last play is not changed.
// The same check for cards already taken from the hand (the game server's validation of a
// received play, which also tests separately that the cards are in the hand).
DropCheck CheckPlayedCards(std::span<const int> play, std::span<const int> hand,
                           const CardCombo& last_drop, bool must_hold_lowest,
                           bool guard_last_card, bool rule_no_payall);

DropCheck CheckDrop(std::span<const int> hand, std::span<const std::uint8_t> selected,
                    const CardCombo& last_drop, bool must_hold_lowest, bool guard_last_card,
                    bool rule_no_payall);

}  // namespace session
