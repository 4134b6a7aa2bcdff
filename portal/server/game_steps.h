#pragma once
// Small facts of the game the table's files share: seat order, turn types, pause states,
// the deck and the multiplier steps of the scoring.
#include <array>
#include <string>
#include <vector>

#include "session/card_code.h"
#include "table_options.h"

namespace zorvik_server {

// Turn types of SC_NEXTSEAT.
inline constexpr int NEXTSEAT_NEWTURN = 0;
inline constexpr int NEXTSEAT_CONTINUE = 2;
inline constexpr int NEXTSEAT_NEWLEAD = 6;

// States of SC_PUASE.
inline constexpr int PAUSE_END = 0;
inline constexpr int PAUSE_START = 1;
inline constexpr int PAUSE_REFUSED = 2;
inline constexpr int PAUSE_USED = 3;

// Deal modes of SC_DEALCARD.
inline constexpr int DEAL_WITH_SEAT_DRAW = 0;
inline constexpr int DEAL_ONLY = 1;

inline constexpr int kHandsPerRound = 5;
inline constexpr int kHandSize = 13;

// Play goes to the next seat number.
inline int NextSeat(int seat) {
    return (seat + 1) % 4;
}
inline int PreviousSeat(int seat) {
    return (seat + 3) % 4;
}

inline std::vector<int> FullDeck() {
    std::vector<int> deck;
    for (int suit = 0; suit < session::kSuitCount; ++suit) {
        for (int rank = 1; rank <= session::kRankCount; ++rank)
            deck.push_back(session::MakeCard(suit, rank));
    }
    return deck;
}

// How many times a loser's cards count: once, and once more for each step reached (a
// step of kStepOff is switched off).
inline int StepMultiplier(int cards_left, const std::array<int, 3>& steps) {
    int multiplier = 1;
    for (int step : steps) {
        if (step < kStepOff && cards_left >= step) ++multiplier;
    }
    return multiplier;
}

inline std::string CardsText(const std::vector<int>& cards) {
    std::string text;
    for (int card : cards) text += (text.empty() ? "" : " ") + std::to_string(card);
    return text;
}

}  // namespace zorvik_server
