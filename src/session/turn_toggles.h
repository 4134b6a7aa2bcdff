#pragma once
// Who may act now, and how the auto-play (PINCH) and pause toggles look on and off my
// turn. The frame applies the looks to the button bar; the answers here hold the rule.
#include "session/session_flags.h"
#include "session/trick_state.h"

namespace session {

// The play action may go on (the frame also needs the play button usable): my turn, no
// pause, no auto-play, a seated gamer.
bool MayActionDrop(const TrickState& trick, const SessionFlags& flags, int player_type);

// The pass action may go on (the frame also needs the pass button usable): my turn, no
// pause, a seated gamer. Auto-play does not stop a pass.
bool MayActionPass(const TrickState& trick, const SessionFlags& flags, int player_type);

struct ToggleLook {
    bool pressed = false;
    bool enabled = false;
};

struct TurnToggles {
    ToggleLook pinch;  // auto-play
    ToggleLook pause;
};

// My turn has come (a gamer without auto-play): the pause toggle is usable unless the
// table forbids pausing; the auto-play toggle is usable unless the table forbids it, and
// while paused it shows released and is disabled. `restoring` (the _RE form of the turn)
// does not consult the table's feature bits. Neither look is pressed.
TurnToggles TogglesOnMyTurn(const SessionFlags& flags, int feature_bits, bool restoring);

// Another seat's turn, and after my own play or pass: first the flags that the table
// forbids are cleared (auto-play, pause), unless `restoring`; then each toggle shows
// pressed and enabled while its flag is on, else released and disabled.
TurnToggles TogglesOffMyTurn(SessionFlags& flags, int feature_bits, bool restoring);

}  // namespace session
