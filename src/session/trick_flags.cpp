/*
 * Moves the trick state from one event of a hand to the next. The Apply functions set what depends
 * on seats and on my own actions, and ApplyTrickEvent does the rest from the event's row in
 * kTrickFlagRows. My own play or pass passes through twice: sending it turns m_bActed on, and the
 * server's report then reads that flag to decide on the effect and turns it off.
 */
#include "session/trick_flags.h"

namespace session {

namespace {

// FLAG_KEEP matches neither test and leaves the flag alone.
void Change(bool& flag, FlagChange change) {
    if (change == FLAG_ON) flag = true;
    if (change == FLAG_OFF) flag = false;
}

}  // namespace

TrickEvent TrickEventOfNextSeat(int next_seat_type) {
    switch (next_seat_type) {
        case NEXTSEAT_NEWTURN:
            return TRICK_NEWTURN;
        case NEXTSEAT_NEWTIRL:
            return TRICK_NEWTIRL;
        case NEXTSEAT_CONTINUE:
            return TRICK_CONTINUE;
        case NEXTSEAT_NEWLEAD:
            return TRICK_NEWLEAD;
        default:
            return TRICK_WAIT;
    }
}

const TrickFlagRow& TrickFlagRowOf(TrickEvent event) {
    for (const TrickFlagRow& row : kTrickFlagRows) {
        if (row.event == event) return row;
    }
    // Indexing by event works because the rows stand in enum order (TRICK_WAIT is 5, the sixth
    // row); keep both orders alike.
    return kTrickFlagRows[TRICK_WAIT];  // changes nothing
}

const TrickFlagRow& ApplyTrickEvent(TrickState& trick, TrickEvent event,
                                    const std::vector<int>& played, int seat) {
    const TrickFlagRow& row = TrickFlagRowOf(event);
    Change(trick.m_bNewTurn, row.new_turn);
    Change(trick.m_bNewTirl, row.new_tirl);
    Change(trick.m_bNewLead, row.new_lead);
    Change(trick.m_bCheckClub3, row.check_club3);
    if (row.last_drop == LAST_CLEARED) trick.m_LastDrop.Clear();
    if (row.last_drop == LAST_PLAY) {
        // An empty play is refused by SetCards and leaves the last play as it was; the line
        // readers never hand one over.
        if (trick.m_LastDrop.SetCards(played)) trick.m_LastDrop.SetOwner(seat);
    }
    if (row.clears_guard) {
        trick.m_bCareLastCard = false;
        trick.m_CareSeat = kNoSeat;
    }
    return row;
}

void ApplyDealCard(TrickState& trick) {
    ApplyTrickEvent(trick, TRICK_DEALCARD);
}

const TrickFlagRow& ApplyNextSeat(TrickState& trick, int seat, int prev_seat, int type,
                                  int self_seat) {
    trick.m_TurnSeat = seat;
    trick.m_PrevTurnSeat = prev_seat;
    trick.m_TurnType = type;
    const TrickFlagRow& row = ApplyTrickEvent(trick, TrickEventOfNextSeat(type));
    trick.m_bMyTurn = seat == self_seat;
    return row;
}

void ApplyRestoredTable(TrickState& trick, const std::vector<int>& table_cards) {
    // Cleared first, because an empty list is refused by SetCards and the earlier play would
    // otherwise remain.
    trick.m_LastDrop.Clear();
    trick.m_LastDrop.SetCards(table_cards);  // refuses an empty list: the set stays empty
}

void ApplyActionDropSent(TrickState& trick) {
    ApplyTrickEvent(trick, TRICK_ACTIONDROP);
    trick.m_bActed = true;
    trick.m_bMyTurn = false;
}

void ApplyActionPassSent(TrickState& trick) {
    trick.m_bActed = true;
    trick.m_bMyTurn = false;
}

bool ApplyGuardRule(TrickState& trick, int seat, int cards_left, int guard_seat, int self_seat) {
    // IsSeat keeps an absent guard (kNoSeat) from matching self_seat. Once on, the guard lasts
    // through later plays and passes, since only the row of TRICK_NEWTURN clears it.
    if (cards_left != 1 || !IsSeat(guard_seat) || guard_seat != self_seat) return false;
    trick.m_bCareLastCard = true;
    trick.m_CareSeat = seat;
    return true;
}

bool ApplyDropCard(TrickState& trick, int seat, const std::vector<int>& played, int self_seat) {
    // Read before m_bActed is cleared below. After ApplyActionDropSent my reported play gives
    // false; a play the server makes for me finds the flag off and gives true.
    const bool show_effect = !(seat == self_seat && trick.m_bActed);
    ApplyTrickEvent(trick, TRICK_DROPCARD, played, seat);
    trick.m_bActed = false;
    return show_effect;
}

bool ApplyPass(TrickState& trick, int seat, int pass_count, int self_seat) {
    trick.m_PassCount = pass_count;
    bool show_effect = true;
    // Another seat's pass leaves m_bActed alone, so my own pending report still finds it.
    if (seat == self_seat) {
        show_effect = !trick.m_bActed;
        trick.m_bActed = false;
    }
    ApplyTrickEvent(trick, TRICK_PASS);
    return show_effect;
}

}  // namespace session
