#pragma once
// The state of the trick being played: the play on the table, whose turn it is and how
// the turn opened. The frame owns one; trick_flags.h holds how the events change it.
#include <cstdint>

#include "session/card_combo.h"
#include "session/seats.h"

namespace session {

struct TrickState {
    CardCombo m_LastDrop;          // the play to beat; no cards while the trick is open
    bool m_bMyTurn = false;        // it is my turn
    bool m_bNewTurn = false;       // the turn opens the hand (first lead)
    bool m_bNewTirl = false;       // the turn opens a new trick
    bool m_bNewLead = false;       // the turn opens a new lead after a trick was won
    bool m_bCheckClub3 = false;    // the lead must hold card code 1
    bool m_bCareLastCard = false;  // I must guard the next player's last card
    int m_CareSeat = kNoSeat;      // the seat that holds its last card
    bool m_bActed = false;         // my play or pass is shown and not yet echoed
    int m_TurnSeat = kNoSeat;      // seat to play, by the last SC_NEXTSEAT
    int m_PrevTurnSeat = kNoSeat;  // previous seat, by the last SC_NEXTSEAT (kNoSeat if bad)
    // The NextSeatType of the last SC_NEXTSEAT, so that the end of a pause can restore the
    // turn's buttons as the turn opened them; -1 before the first.
    int m_TurnType = -1;
    int m_PassCount = 0;             // the pass count of the last SC_PASS (not used)
    std::uint16_t m_TimeOffset = 0;  // extra turn time in ms while a big effect plays
};

}  // namespace session
