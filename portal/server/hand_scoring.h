#pragma once
// The score of one hand as SC_MONEY states it. Each loser pays the stake times its cards
// left (item a) times its multiplier step (item b: 2, 3 or 4 for MulA, MulB, MulC reached,
// else 0, counting once) times the hand's factor (2 on a doubled hand) to the winner; a
// guard who let the guarded next seat win pays what every loser would have paid.
#include <array>

#include "session/hand_score.h"

namespace zorvik_server {

inline constexpr double kPlainFactor = 1.0;
inline constexpr double kDoubledFactor = 2.0;

struct HandOutcome {
    int winner = 0;
    std::array<int, 4> cards_left{};
    bool doubled = false;
    int pays_all = -1;  // the guard who pays for all, or -1
};

session::HandScore ScoreHand(const HandOutcome& outcome, const std::array<int, 3>& steps,
                             int stake);

// Whether a hand is doubled by its cut: the rule is on and the cut card has the face
// value of the previous hand's cut card (the first hand of a game has none: -1).
bool CutDoubles(bool rule_on, int previous_cut, int cut);

}  // namespace zorvik_server
