/*
 * Picks the effect of a classified play from a table, and turns the normal-music flag off once a
 * hand is short enough.
 */
#include "session/play_effect.h"

#include "session/card_code.h"

namespace session {

EffectType EffectOfPlay(const CardCombo& play) {
    // Must come before the table search, whose COMBO_SINGLE row would give a 2 the ordinary single
    // effect.
    if (play.GetType() == COMBO_SINGLE && !play.GetCards().empty() &&
        CardRank(play.GetCards().front()) == kTopRank) {
        return EFFECT_SINGLE_TWO;
    }
    for (const ComboEffect& row : kComboEffects) {
        if (row.combo_type == play.GetType()) return row.effect;
    }
    return EFFECT_NONE;
}

bool TakeLastFiveMusicSwitch(bool& normal_music, int cards_remaining) {
    if (cards_remaining > kLastFiveMusicCards || !normal_music) return false;
    normal_music = false;
    return true;
}

}  // namespace session
