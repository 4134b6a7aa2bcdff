// Whose turn it is, and every seat's plays and passes as the server reports them. The hand
// changes only here, on the server's report, never on my own play.
#include <algorithm>

#include "session/card_code.h"
#include "session/house_rules.h"
#include "session/play_effect.h"
#include "session/play_rules.h"
#include "session/trick_flags.h"
#include "session/trick_lines.h"
#include "session/trick_notices.h"
#include "session/turn_buttons.h"
#include "session/turn_toggles.h"
#include "session/wire_checks.h"
#include "session/zorvik_player.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

void CMainFrame::OnNextSeatKind(const ProtocolLine& line) {
    if (const std::optional<NextSeatLine> next = ReadNextSeatLine(line))
        NextSeat(next->seat, next->prev_seat, next->type);
}

void CMainFrame::OnNextSeatReKind(const ProtocolLine& line) {
    const std::optional<NextSeatLine> next = ReadNextSeatLine(line);
    if (!next) return;
    // The restored cards go into the trick first, because opening the turn reads that state to
    // work out the legal plays and the buttons.
    ApplyRestoredTable(m_Road.m_Trick, next->table_cards);
    NextSeat_RE(next->seat, next->prev_seat, next->type);
}

void CMainFrame::OnPassKind(const ProtocolLine& line) {
    if (const std::optional<PassLine> pass = ReadPassLine(line)) Pass(pass->seat, pass->pass_count);
}

void CMainFrame::OnDropCardKind(const ProtocolLine& line) {
    const std::optional<DropCardLine> drop = ReadDropCardLine(line);
    if (!drop) return;
    // The guard rule and DropCard update the same trick state; the rule is applied first, with the
    // seats and the count from this line.
    ApplyGuardRule(m_Road.m_Trick, drop->seat, drop->cards_left, drop->guard_seat,
                   m_Table.m_SelfSeat);
    DropCard(drop->seat, drop->cards, drop->cards_left);
}

void CMainFrame::NextSeat(int seat, int prev_seat, int type) {
    OpenTurn(seat, prev_seat, type, false);
}

void CMainFrame::NextSeat_RE(int seat, int prev_seat, int type) {
    OpenTurn(seat, prev_seat, type, true);
}

// Looks for any legal play in the whole hand, whatever is selected; CheckHandDrop is the one that
// judges the selection. The context only points at m_LastDrop, so it must not outlive this call.
int CMainFrame::ComputeEnableFlag() const {
    PlayContext context;
    context.last = &m_Road.m_Trick.m_LastDrop;
    context.must_hold_lowest = m_Road.m_Trick.m_bCheckClub3;
    context.guard_last_card = m_Road.m_Trick.m_bCareLastCard;
    context.no_payall = m_Road.m_HouseRules[RULE_NO_PAYALL] == 1;
    return LegalPlays(HandCards(), context).empty() ? 0 : 1;
}

// Shared by live and restored turns; restoring only reaches the toggle helpers, and all else is
// the same for both.
void CMainFrame::OpenTurn(int seat, int prev_seat, int type, bool restoring) {
    TrickState& trick = m_Road.m_Trick;
    // trick is a reference, so the button decisions below already work on the state this call
    // leaves. The returned row says whether a new turn also empties the piles and restarts the
    // hints.
    const TrickFlagRow& row = ApplyNextSeat(trick, seat, prev_seat, type, m_Table.m_SelfSeat);
    ShowPanelTurnMarks(seat);
    if (row.empties_piles) PilesEmpty();
    if (row.restarts_hints) m_Road.m_HintCycle = 0;

    if (seat != m_Table.m_SelfSeat) {
        StopAutoPass();
        // An empty look has both flags false, so play and pass go dark on another seat's turn.
        SetTurnButtons({});
        TogglesOffMyTurn(m_Flags, m_ParaServer.Flags, restoring);
        return;
    }
    // Viewers, game masters and a player on auto play stop here, and their buttons stay as they
    // were.
    if (m_Table.m_PlayerType != ZorvikPlayer::GAMER || m_Flags.m_fAutoPlay.be_on()) return;
    TogglesOnMyTurn(m_Flags, m_ParaServer.Flags, restoring);
    const bool paused = m_Flags.m_fPaused.be_on();
    const bool no_payall = m_Road.m_HouseRules[RULE_NO_PAYALL] == 1;
    // This must be set before the pass decision, which takes it as an input.
    m_Road.m_EnableFlag = ComputeEnableFlag();
    const PassButtonDecision pass = DecidePassButton(
        trick, type, m_Road.m_EnableFlag, m_Flags.m_fAutoPlay.be_on(), paused, no_payall);
    if (pass.auto_pass) StartAutoPass();
    // Cards may have been selected before the turn came, so play starts from a check of the
    // current selection and not simply switched off.
    const PlayButtonDecision play =
        DecidePlayButton(type, paused, CheckHandDrop(), trick.m_bCareLastCard);
    if (play.guard_notice) Notice(kGuardNotice, kTrickNoticeColour);
    SetTurnButtons({play.enabled, pass.enabled});
}

// Takes the played cards from the seat's hand, shows them on its pile, then updates the trick and
// plays the effect. A bad seat or an empty play returns before anything changes, the auto-pass
// timer included.
void CMainFrame::DropCard(int seat, const std::vector<int>& cards, int cards_left) {
    if (!IsSeat(seat) || cards.empty()) return;
    const int twos = static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [](int c) { return CardRank(c) == kTopRank; }));
    std::vector<int> sorted = cards;
    // Sorting by code first and then stably by rank order leaves cards that tie in rank order in
    // ascending code, so the same play is always laid out the same way.
    std::sort(sorted.begin(), sorted.end());
    std::stable_sort(sorted.begin(), sorted.end(), CardRankOrder());
    StopAutoPass();

    const int pos = PosOfSeat(m_Table, seat);
    int remaining = 0;
    if (pos == POS_BOTTOM) {
        if (m_Table.m_PlayerType == ZorvikPlayer::GAMER) {
            HandRemove(sorted);
        } else {
            // Placeholders; a game master's count is the server's, a viewer's never below 0.
            const int left = m_Table.m_PlayerType == ZorvikPlayer::GM
                                 ? ClampCardCount(cards_left)
                                 : std::max(0, static_cast<int>(m_Road.m_OwnHand.size()) -
                                                   static_cast<int>(cards.size()));
            // A viewer with 13 placeholders who sees 5 played keeps 8; with 3 held and 5 played
            // the result is 0, not -2.
            m_Road.m_OwnHand.assign(left, kLowestCard);
            HandTake(m_Road.m_OwnHand);
        }
        HandClearSelection();
        // Counted after the removal, so it is what the seat holds now.
        remaining = static_cast<int>(HandCards().size());
    } else {
        HandClearSelection();
        remaining = OtherHandPlayed(pos, sorted, twos, cards_left);
    }

    // A play of kMaxHandCards or more is passed on as an empty list, which clears the pile instead
    // of filling it.
    PileShow(pos, static_cast<int>(cards.size()) >= kMaxHandCards ? std::vector<int>{} : sorted);
    // remaining belongs to the seat that just played, so any seat running low can start the
    // last-five music, not only my own.
    if (TakeLastFiveMusicSwitch(m_Road.m_bNormalMusic, remaining)) SwitchMusic(false);

    // The trick gets the cards in the server's order, not the sorted copy. EffectOfPlay reads
    // m_LastDrop, so it has to come after this update.
    if (ApplyDropCard(m_Road.m_Trick, seat, cards, m_Table.m_SelfSeat)) {
        const std::string& uid = m_Table.m_SeatToID[seat];
        // find does not add an entry for an unknown id, as operator[] would; a missing gender or
        // tone is sent as 0.
        const auto gender = m_Table.m_IDToGender.find(uid);
        const auto tone = m_Table.m_IDToTone.find(uid);
        PlayActionEffect(EffectOfPlay(m_Road.m_Trick.m_LastDrop), pos,
                         gender == m_Table.m_IDToGender.end() ? 0 : gender->second,
                         tone == m_Table.m_IDToTone.end() ? 0 : tone->second);
    }
}

void CMainFrame::Pass(int seat, int pass_count) {
    // The timer stops before the seat is checked, so even a pass with a bad seat ends the auto
    // pass.
    StopAutoPass();
    if (!IsSeat(seat)) return;
    if (ApplyPass(m_Road.m_Trick, seat, pass_count, m_Table.m_SelfSeat)) {
        const bool mine = seat == m_Table.m_SelfSeat;
        const std::string& uid = m_Table.m_SeatToID[seat];
        const auto gender = m_Table.m_IDToGender.find(uid);
        const auto tone = m_Table.m_IDToTone.find(uid);
        // My own pass uses the table's own gender and tone; the other seats' come from the maps,
        // with 0 where there is no entry.
        PlayActionEffect(
            EFFECT_PASS, mine ? POS_BOTTOM : PosOfSeat(m_Table, seat),
            mine ? m_Table.m_nGender : (gender == m_Table.m_IDToGender.end() ? 0 : gender->second),
            mine ? m_Table.m_nTone : (tone == m_Table.m_IDToTone.end() ? 0 : tone->second));
    }
}

}  // namespace shell
