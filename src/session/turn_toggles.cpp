/*
 * Answers who may act and how the two toggles look, from the session flags. Of these functions
 * only TogglesOffMyTurn changes the flags.
 */
#include "session/turn_toggles.h"

#include "session/table_features.h"
#include "session/zorvik_player.h"

namespace session {

bool MayActionDrop(const TrickState& trick, const SessionFlags& flags, int player_type) {
    // Builds on the pass rule, so a condition added there also stops plays.
    return MayActionPass(trick, flags, player_type) && !flags.m_fAutoPlay.be_on();
}

bool MayActionPass(const TrickState& trick, const SessionFlags& flags, int player_type) {
    return trick.m_bMyTurn && !flags.m_fPaused.be_on() && player_type == ZorvikPlayer::GAMER;
}

TurnToggles TogglesOnMyTurn(const SessionFlags& flags, int feature_bits, bool restoring) {
    TurnToggles looks;
    looks.pause.enabled = restoring || !Forbids(feature_bits, FEATURE_NO_PAUSE);
    // While paused, pinch keeps its defaults, released and disabled, even when restoring.
    if (!flags.m_fPaused.be_on()) {
        looks.pinch.enabled = restoring || !Forbids(feature_bits, FEATURE_NO_AUTOPLAY);
    }
    return looks;
}

TurnToggles TogglesOffMyTurn(SessionFlags& flags, int feature_bits, bool restoring) {
    // Clearing comes before the looks are built, so a forbidden toggle that was on shows released
    // at once.
    if (!restoring) {
        if (Forbids(feature_bits, FEATURE_NO_AUTOPLAY)) flags.m_fAutoPlay.off();
        if (Forbids(feature_bits, FEATURE_NO_PAUSE)) flags.m_fPaused.off();
    }
    TurnToggles looks;
    looks.pinch = {flags.m_fAutoPlay.be_on(), flags.m_fAutoPlay.be_on()};
    looks.pause = {flags.m_fPaused.be_on(), flags.m_fPaused.be_on()};
    return looks;
}

}  // namespace session
