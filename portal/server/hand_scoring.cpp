/*
 * Turns the outcome of one hand into its score. Each loser's payment is rounded on its own and
 * kept in 64 bits, summed for the winner, shifted to one seat if a guard pays for all, and
 * narrowed to int only at the end.
 */
#include "hand_scoring.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game_steps.h"
#include "session/card_code.h"

namespace zorvik_server {

namespace {

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

session::HandScore ScoreHand(const HandOutcome& outcome, const std::array<int, 3>& steps,
                             int stake) {
    session::HandScore score;
    score.factor = outcome.doubled ? kDoubledFactor : kPlainFactor;
    score.bonus_seat = session::kNoSeat;
    std::array<long long, 4> pays{};
    long long won = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const int left = outcome.cards_left[seat];
        const int multiplier = StepMultiplier(left, steps);
        const bool loser = seat != outcome.winner;
        score.items[seat][0] = left;
        score.items[seat][1] = loser && multiplier > 1 ? multiplier : 0;
        if (!loser) continue;
        // Stake 10, 8 cards left, steps 8,10,13 and a doubled hand give 10 * 8 * 2 * 2 = 320. An
        // item of 0 means no step was reached, so max makes the cards count once.
        pays[seat] = std::llround(static_cast<double>(stake) * left *
                                  std::max(score.items[seat][1], 1) * score.factor);
        won += pays[seat];
    }
    // `won` stays as summed, so the winner gets the same amount and the changes still add up to
    // zero before clamping.
    if (outcome.pays_all >= 0 && outcome.pays_all != outcome.winner) {
        pays = {};
        pays[outcome.pays_all] = won;
        score.seat_flags[outcome.pays_all] = 1;
    }
    for (int seat = 0; seat < 4; ++seat) {
        score.money_change[seat] = ClampToInt(seat == outcome.winner ? won : -pays[seat]);
    }
    return score;
}

bool CutDoubles(bool rule_on, int previous_cut, int cut) {
    return rule_on && session::IsValidCard(previous_cut) && session::IsValidCard(cut) &&
           session::CARD_REAL_NUM(previous_cut) == session::CARD_REAL_NUM(cut);
}

}  // namespace zorvik_server
