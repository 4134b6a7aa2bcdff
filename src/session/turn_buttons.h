#pragma once
// What my turn's pass and play buttons become, the automatic pass, and when the guard's
// notices are due. The frame sets the buttons and the timer by these answers.
#include <cstdint>

#include "session/drop_check.h"
#include "session/trick_state.h"

namespace session {

// Milliseconds after the turn starts at which a hand that cannot beat the table passes.
inline constexpr int kAutoPassDelayMs = 3500;

// Seconds of the turn countdown: m_TimeOffset / 1000 + the table's seconds per move.
int TurnSeconds(std::uint16_t time_offset, int seconds_per_move);

// The period of TIMER_ATOPASS: m_TimeOffset + 3500 ms.
int AutoPassDelayMs(std::uint16_t time_offset);

struct PassButtonDecision {
    bool enabled = false;
    bool auto_pass = false;  // set TIMER_ATOPASS (AutoPassDelayMs)
};

// The pass button on my turn. `enable_flag` is the hand's m_EnableFlag (0: nothing can
// beat m_LastDrop). A leader cannot pass (m_bNewTurn, m_bNewTirl or m_bNewLead), nor a seat
// told to wait. Otherwise the button is enabled, and when nothing can beat the table and
// auto-play is off the automatic pass is due; else, guarding under RULE_NO_PAYALL, the
// button is disabled again. While paused nothing is enabled and no pass is due: the end of
// the pause asks again with `paused` off.
PassButtonDecision DecidePassButton(const TrickState& trick, int next_seat_type, int enable_flag,
                                    bool auto_play, bool paused, bool rule_no_payall);

struct PlayButtonDecision {
    bool enabled = false;
    bool guard_notice = false;  // show kGuardNotice
};

// The play button on my turn, by the play check of the current selection: disabled for a
// seat told to wait and while paused; otherwise enabled when the check passes. The guard
// notice is due when the check refused a low single because I guard the last card.
PlayButtonDecision DecidePlayButton(int next_seat_type, bool paused, const DropCheck& check,
                                    bool care_last_card);

// The notice "choose the highest single" is due after this check (also on card clicks,
// hints and the end of a pause).
bool NeedsGuardNotice(const DropCheck& check, bool care_last_card);

// The warning "you pay for all if the next player wins" is due when my play is sent.
bool NeedsPayAllWarningOnDrop(const DropCheck& check, bool care_last_card);

// The same warning when I pass while I could have played: guarding, something could beat
// the table, and the table's play is the guarded seat's or a single.
bool NeedsPayAllWarningOnPass(const TrickState& trick, int enable_flag);

}  // namespace session
