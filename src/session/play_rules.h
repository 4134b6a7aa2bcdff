#pragma once
// The table's rules for one play, on top of the combination rules: the first lead of a
// hand holds card code 1, a play must beat the one on the table, and a player who guards
// the next player's last card may have to play the highest single. The client's play
// check and the game server's validation both ask these functions, so the two can never
// disagree; the server's computer players pick their plays from the same lists.
#include <vector>

#include "session/card_combo.h"
#include "session/drop_check.h"

namespace session {

// The state a play is checked against.
struct PlayContext {
    const CardCombo* last = nullptr;  // the play on the table; none or empty = a lead
    bool must_hold_lowest = false;    // the first lead of a hand: card code 1 required
    bool guard_last_card = false;     // the next player holds one card
    bool no_payall = false;           // the house rule that cancels full payment
};

// May `play` be played now from `hand`? `play` must be drawn from the hand; this check
// does not look for that (the server tests it separately, the client selects from it).
DropCheck CheckPlay(const std::vector<int>& play, const std::vector<int>& hand,
                    const PlayContext& context);

// Every combination the hand holds (singles, pairs, trios and five-card hands), each with
// its cards in ascending code order. At most a few thousand for thirteen cards.
std::vector<std::vector<int>> ListCombinations(const std::vector<int>& hand);

// True when `a` is a lower play than `b` in the order the computer players use: fewer
// kinds first (single, pair, trio, then the five-card kinds in rising order), then the
// lower of the two by the combination comparison.
bool LowerPlay(const std::vector<int>& a, const std::vector<int>& b);

// Every play allowed now (DROP_GUARD_PAYS_ALL included), lowest first by LowerPlay.
std::vector<std::vector<int>> LegalPlays(const std::vector<int>& hand, const PlayContext& context);

// The simple play of a computer player, or empty for a pass. Leading, it plays the
// largest combination that holds the hand's lowest card (the lowest of those), which on
// the first lead is the one holding card code 1. Following, it plays the lowest play
// that beats the table, or passes. A single while guarding is the highest card, so it
// never has to pay for all. Leading never returns empty for a non-empty hand.
std::vector<int> SimplePlay(const std::vector<int>& hand, const PlayContext& context);

}  // namespace session
