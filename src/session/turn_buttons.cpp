/*
 * Turns the trick state and the result of the play check into button states, notices and timer
 * lengths. Nothing here changes any state, so the caller can ask again whenever an input changes.
 */
#include "session/turn_buttons.h"

#include "session/trick_flags.h"

namespace session {

int TurnSeconds(std::uint16_t time_offset, int seconds_per_move) {
    // Integer division drops the part below a second: an offset of 2500 ms adds 2 seconds here,
    // while AutoPassDelayMs keeps all 2500.
    return time_offset / 1000 + seconds_per_move;
}

int AutoPassDelayMs(std::uint16_t time_offset) {
    return time_offset + kAutoPassDelayMs;
}

PassButtonDecision DecidePassButton(const TrickState& trick, int next_seat_type, int enable_flag,
                                    bool auto_play, bool paused, bool rule_no_payall) {
    if (paused) return {};
    if (trick.m_bNewTurn || trick.m_bNewTirl || trick.m_bNewLead) return {};
    if (next_seat_type == NEXTSEAT_WAIT) return {};
    // Tested before the guard rule, so a guarding hand that can beat nothing still gets the button
    // and the automatic pass.
    if (enable_flag == 0 && !auto_play) return {true, true};
    if (rule_no_payall && trick.m_bCareLastCard) return {};
    return {true, false};
}

PlayButtonDecision DecidePlayButton(int next_seat_type, bool paused, const DropCheck& check,
                                    bool care_last_card) {
    if (paused || next_seat_type == NEXTSEAT_WAIT) return {};
    return {check.ok, NeedsGuardNotice(check, care_last_card)};
}

bool NeedsGuardNotice(const DropCheck& check, bool care_last_card) {
    return care_last_card && !check.ok && check.reason == DROP_GUARD_REFUSED;
}

bool NeedsPayAllWarningOnDrop(const DropCheck& check, bool care_last_card) {
    return care_last_card && check.ok && check.reason == DROP_GUARD_PAYALL;
}

bool NeedsPayAllWarningOnPass(const TrickState& trick, int enable_flag) {
    if (!trick.m_bCareLastCard || enable_flag == 0) return false;
    return trick.m_LastDrop.GetOwner() == trick.m_CareSeat ||
           trick.m_LastDrop.GetCards().size() == 1;
}

}  // namespace session
