// My own play and pass: checked, sent, and shown at once; the hand itself changes when the
// server reports the play.
#include "session/card_combo.h"
#include "session/house_rules.h"
#include "session/play_effect.h"
#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "session/trick_flags.h"
#include "session/trick_notices.h"
#include "session/turn_buttons.h"
#include "session/turn_toggles.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

void CMainFrame::CheckSelectionForPlay() {
    const TrickState& trick = m_Road.m_Trick;
    if (!trick.m_bMyTurn || m_Flags.m_fAutoPlay.be_on() || m_Flags.m_fPaused.be_on()) return;
    // The verdict changes play_enabled alone, in a copy of the current look, so the other turn
    // buttons keep their state.
    const DropCheck check = CheckHandDrop();
    TurnButtonLook look = m_Road.m_Buttons;
    look.play_enabled = check.ok;
    SetTurnButtons(look);
    if (NeedsGuardNotice(check, trick.m_bCareLastCard)) Notice(kGuardNotice, kTrickNoticeColour);
}

void CMainFrame::ActionDrop() {
    TrickState& trick = m_Road.m_Trick;
    if (!MayActionDrop(trick, m_Flags, m_Table.m_PlayerType) || !m_Road.m_Buttons.play_enabled)
        return;
    // The selection is judged again here, since the button's state may date from an earlier
    // selection. A refusal switches the play button off and returns before anything is sent, so
    // the turn stays open.
    const DropCheck check = CheckHandDrop();
    if (!check.ok) {
        TurnButtonLook look = m_Road.m_Buttons;
        look.play_enabled = false;
        SetTurnButtons(look);
        return;
    }
    if (NeedsPayAllWarningOnDrop(check, trick.m_bCareLastCard))
        Notice(kPayAllWarning, kTrickNoticeColour);
    StopAutoPass();
    SetTurnButtons({});
    TogglesOffMyTurn(m_Flags, m_ParaServer.Flags, false);

    // The line sent and the effect shown are both made from this one combo, so they describe the
    // same play.
    CardCombo play;
    play.SetCards(SelectedHandCards());
    if (FormatDropCard(m_MsgBuffer, m_Table.m_SelfSeat, play.GetCards())) SendTableLine();
    PlayActionEffect(EffectOfPlay(play), POS_BOTTOM, m_Table.m_nGender, m_Table.m_nTone);
    // Runs last, because the pay-all warning above is judged on the trick as it stood before the
    // play was sent.
    ApplyActionDropSent(trick);
}

void CMainFrame::ActionPass(int reason) {
    TrickState& trick = m_Road.m_Trick;
    if (!MayActionPass(trick, m_Flags, m_Table.m_PlayerType) || !m_Road.m_Buttons.pass_enabled)
        return;
    StopAutoPass();
    SetTurnButtons({});
    TogglesOffMyTurn(m_Flags, m_ParaServer.Flags, false);
    if (NeedsPayAllWarningOnPass(trick, m_Road.m_EnableFlag))
        Notice(kPayAllWarning, kTrickNoticeColour);
    // A reason other than PASS_TIMEOUT goes out as PASS_NORMAL, so an unexpected value does not
    // reach the server.
    if (FormatPass(m_MsgBuffer, m_Table.m_SelfSeat,
                   reason == PASS_TIMEOUT ? PASS_TIMEOUT : PASS_NORMAL))
        SendTableLine();
    PlayActionEffect(EFFECT_PASS, POS_BOTTOM, m_Table.m_nGender, m_Table.m_nTone);
    ApplyActionPassSent(trick);
}

}  // namespace shell
