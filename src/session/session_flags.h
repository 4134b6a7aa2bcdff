#pragma once
// The flags of the table session. All start off except m_bDisconnectNotice and
// m_fBetweenGames. The frame owns one; the handlers of the server kinds set and clear them.
#include "session/switch_flag.h"

namespace session {

struct SessionFlags {
    SwitchFlag m_fJoined;              // the table is joined: the joined-only kinds act from now on
    SwitchFlag m_fMatchTable;          // a matched table
    SwitchFlag m_fInputLocked;         // my card and button input is refused
    SwitchFlag m_fInGame;              // a game runs for me as a seated player: closing asks first
    SwitchFlag m_fBetweenGames{true};  // no hand is being played
    SwitchFlag m_fLeaving;             // removed from the table: no more notices
    SwitchFlag m_fQuanOverExit;        // the table plays no further game
    bool m_bDisconnectNotice = true;   // a lost connection shows its box
    SwitchFlag m_fAlreadyAccept;       // the chief approved me
    SwitchFlag m_fShowPrivateDlg;      // the chief reopens the accept dialog at the next continue
    SwitchFlag m_fContinued;           // I pressed continue after a game
    SwitchFlag m_fAssignSeat;          // seat drawing or dealing in progress
    SwitchFlag m_fCutDouble;           // the hand is doubled by the cut
    SwitchFlag m_fExchangePhase;       // the card exchange runs
    SwitchFlag m_fPaused;              // a pause is in force
    SwitchFlag m_fAutoPlay;            // my auto-play is on
    bool m_bChiefGone = false;         // the chief whose view a viewer follows has left
};

}  // namespace session
