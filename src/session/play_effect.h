#pragma once
// The effect shown for a play or a pass (the EffectType handed to PlayActionEffect), and
// the switch of the background music when a seat is down to its last five cards.
#include "session/card_combo.h"

namespace session {

enum EffectType : int {
    EFFECT_NONE = -1,  // a play of a type without an effect
    EFFECT_SINGLE_TWO = 0,
    EFFECT_FULLHOUSE = 1,
    EFFECT_FLUSHSTRAIGHT = 2,
    EFFECT_FLUSH = 3,
    EFFECT_STRAIGHT = 4,
    EFFECT_QUAD = 5,
    EFFECT_TRIO = 7,
    EFFECT_PAIR = 8,
    EFFECT_SINGLE = 9,
    EFFECT_WINNER = 10,  // the hand's winner
    EFFECT_PASS = 13,
};

struct ComboEffect {
    int combo_type;
    EffectType effect;
};

// The effect of each combination kind; a single 2 has EFFECT_SINGLE_TWO instead.
inline constexpr ComboEffect kComboEffects[] = {
    {COMBO_SINGLE, EFFECT_SINGLE}, {COMBO_PAIR, EFFECT_PAIR},
    {COMBO_TRIO, EFFECT_TRIO},     {COMBO_STRAIGHT, EFFECT_STRAIGHT},
    {COMBO_FLUSH, EFFECT_FLUSH},   {COMBO_FULLHOUSE, EFFECT_FULLHOUSE},
    {COMBO_QUAD, EFFECT_QUAD},     {COMBO_FLUSHSTRAIGHT, EFFECT_FLUSHSTRAIGHT},
};

// The effect of a classified play (m_LastDrop after SetCards, or my selection after
// Classify); EFFECT_NONE for any other type.
EffectType EffectOfPlay(const CardCombo& play);

// A play that leaves its seat with this many cards or fewer brings the last-five music.
inline constexpr int kLastFiveMusicCards = 5;

// After a play that leaves `cards_remaining` in its seat's hand: true when the music must
// switch to the last-five music now, and then the normal-music flag goes off. False (and
// nothing changes) above five cards, or when the last-five music already belongs to this
// hand (the flag is off).
bool TakeLastFiveMusicSwitch(bool& normal_music, int cards_remaining);

}  // namespace session
