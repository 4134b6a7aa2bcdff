#pragma once
// The four card suits as shapes, in the game's suit order: 0 clubs, 1 diamonds, 2 hearts,
// 3 spades (card code = suit * 16 + rank).
#include "respack/shapes.h"

namespace respack {

enum Suit { kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3 };

inline bool IsRedSuit(int suit) {
    return suit == kDiamonds || suit == kHearts;
}

// The suit symbol centred at (cx, cy), `size` pixels high (and about as wide); turned
// upside down when asked (the lower pips of a card).
ShapePtr MakeSuit(int suit, float cx, float cy, float size, bool upside_down = false);

}  // namespace respack
