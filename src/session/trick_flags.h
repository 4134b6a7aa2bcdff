#pragma once
// How the events of a hand change the trick state: one row per event, applied by
// ApplyTrickEvent. The handlers of the deal, the turns, the plays and the passes call the
// Apply functions below and do their drawing around them.
#include <vector>

#include "session/trick_state.h"

namespace session {

// How SC_NEXTSEAT opens the turn (field 2).
enum NextSeatType : int {
    NEXTSEAT_NEWTURN = 0,   // the first lead of the hand: it must hold card code 1
    NEXTSEAT_NEWTIRL = 1,   // a new trick
    NEXTSEAT_CONTINUE = 2,  // the trick goes on
    NEXTSEAT_NEWLEAD = 6,   // a new lead after a trick was won
    NEXTSEAT_WAIT = 7,      // the seat waits: no play, no pass
};

enum TrickEvent : int {
    TRICK_DEALCARD,
    TRICK_NEWTURN,
    TRICK_NEWTIRL,
    TRICK_CONTINUE,
    TRICK_NEWLEAD,
    TRICK_WAIT,        // NEXTSEAT_WAIT, and every type not named above
    TRICK_ACTIONDROP,  // my play was sent
    TRICK_DROPCARD,    // a seat's play reported by the server
    TRICK_PASS,        // a seat's pass reported by the server
};

enum FlagChange : signed char {
    FLAG_KEEP,
    FLAG_ON,
    FLAG_OFF,
};

enum LastDropChange : signed char {
    LAST_KEPT,
    LAST_CLEARED,
    LAST_PLAY,  // becomes the reported play, owned by its seat
};

struct TrickFlagRow {
    TrickEvent event;
    FlagChange new_turn;       // m_bNewTurn
    FlagChange new_tirl;       // m_bNewTirl
    FlagChange new_lead;       // m_bNewLead
    FlagChange check_club3;    // m_bCheckClub3
    LastDropChange last_drop;  // m_LastDrop
    bool clears_guard;         // m_bCareLastCard off and m_CareSeat := kNoSeat
    bool empties_piles;        // the four piles of played cards are emptied
    bool restarts_hints;       // the command switch's hint-cycle marker goes back to 0
};

// clang-format off
inline constexpr TrickFlagRow kTrickFlagRows[] = {
    // event         NewTurn    NewTirl    NewLead    CheckClub3 m_LastDrop    guard  piles  hints
    {TRICK_DEALCARD,   FLAG_KEEP, FLAG_KEEP, FLAG_KEEP, FLAG_ON,   LAST_CLEARED, false, true,  false},
    {TRICK_NEWTURN,    FLAG_ON,   FLAG_ON,   FLAG_OFF,  FLAG_ON,   LAST_CLEARED, true,  true,  true},
    {TRICK_NEWTIRL,    FLAG_OFF,  FLAG_ON,   FLAG_OFF,  FLAG_OFF,  LAST_CLEARED, false, true,  true},
    {TRICK_CONTINUE,   FLAG_OFF,  FLAG_OFF,  FLAG_OFF,  FLAG_OFF,  LAST_KEPT,    false, false, false},
    {TRICK_NEWLEAD,    FLAG_OFF,  FLAG_OFF,  FLAG_ON,   FLAG_OFF,  LAST_CLEARED, false, true,  true},
    {TRICK_WAIT,       FLAG_KEEP, FLAG_KEEP, FLAG_KEEP, FLAG_KEEP, LAST_KEPT,    false, false, false},
    {TRICK_ACTIONDROP, FLAG_KEEP, FLAG_KEEP, FLAG_KEEP, FLAG_OFF,  LAST_KEPT,    false, false, false},
    {TRICK_DROPCARD,   FLAG_OFF,  FLAG_OFF,  FLAG_OFF,  FLAG_OFF,  LAST_PLAY,    false, false, false},
    {TRICK_PASS,       FLAG_OFF,  FLAG_OFF,  FLAG_OFF,  FLAG_OFF,  LAST_KEPT,    false, false, false},
};
// clang-format on

// The event of a NextSeatType.
TrickEvent TrickEventOfNextSeat(int next_seat_type);

// The row of an event.
const TrickFlagRow& TrickFlagRowOf(TrickEvent event);

// Applies the row of `event` to the trick flags and m_LastDrop. For TRICK_DROPCARD the
// play's cards and seat are given; m_LastDrop takes them (SetCards, SetOwner). Returns the
// row, so that the caller can empty the piles when it says so.
const TrickFlagRow& ApplyTrickEvent(TrickState& trick, TrickEvent event,
                                    const std::vector<int>& played = {}, int seat = kNoSeat);

// The deal: the row of TRICK_DEALCARD.
void ApplyDealCard(TrickState& trick);

// SC_NEXTSEAT: m_TurnSeat, m_PrevTurnSeat and m_TurnType, the row of the type, and m_bMyTurn on
// when `seat` is mine, off otherwise. Returns the row.
const TrickFlagRow& ApplyNextSeat(TrickState& trick, int seat, int prev_seat, int type,
                                  int self_seat);

// SC_NEXTSEAT_RE, before the turn is restored: m_LastDrop is emptied and takes the play
// lying on the table (none for an open trick), classified with its key card; its owner is
// left as it was.
void ApplyRestoredTable(TrickState& trick, const std::vector<int>& table_cards);

// My play was sent: the row of TRICK_ACTIONDROP, m_bActed on, m_bMyTurn off.
void ApplyActionDropSent(TrickState& trick);

// My pass was sent: m_bActed on, m_bMyTurn off; no trick flag changes.
void ApplyActionPassSent(TrickState& trick);

// The guard rule of SC_DROPCARD, before DropCard: when the play leaves its seat with one
// card and the guard seat is mine, m_bCareLastCard goes on and m_CareSeat becomes the
// playing seat. Otherwise nothing changes. Returns whether it went on.
bool ApplyGuardRule(TrickState& trick, int seat, int cards_left, int guard_seat, int self_seat);

// SC_DROPCARD's trick work: m_LastDrop takes the play (in the order given; SetCards sorts
// it by code) owned by `seat`, then the row of TRICK_DROPCARD and m_bActed off. Returns
// whether the play's effect is shown now: not for my own play that I already showed
// (m_bActed on before the call).
bool ApplyDropCard(TrickState& trick, int seat, const std::vector<int>& played, int self_seat);

// SC_PASS's trick work: the row of TRICK_PASS; for my own seat m_bActed goes off. Returns
// whether the pass effect is shown now: always for another seat, for mine unless I had
// shown it already (an automatic pass made by the server shows it here).
bool ApplyPass(TrickState& trick, int seat, int pass_count, int self_seat);

}  // namespace session
