// The end of a hand or a game and what comes next: the player's continue, the server's end
// of the game (SC_ENDGAME) and its restart (SC_RESTART), with the four small operations
// that clear the table. On a private table with free seats the chief reviews the
// applicants again and the other players wait.
#include "session/player_roster.h"
#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "session/zorvik_player.h"
#include "shell/main_frame.h"
#include "shell/table/approval_texts.h"

namespace shell {

using namespace session;

void CMainFrame::ClearTable() {
    PilesEmpty();
    if (!m_pTurnBar.IsNull()) m_pTurnBar->SetRefresh(false);
    m_Road.m_OwnHand.clear();
    m_HandSelected = {};
    if (!m_pSelfCards.IsNull()) {
        SelfCardsDlg& hand = *m_pSelfCards;
        hand.ClearCards();
        // A viewer's next hand is drawn as backs again.
        if (m_Table.m_PlayerType == ZorvikPlayer::VIEWER)
            hand.SetCardPicture(m_Pictures.card_backs[0].Get());
        hand.Layout();
        hand.Hide();
    }
    for (int pos = 1; pos < kSeatCount; ++pos) {
        if (m_pOtherCards[pos].IsNull()) continue;
        m_pOtherCards[pos]->Reset();
        m_pOtherCards[pos]->Hide();
    }
}

void CMainFrame::ResetAuto() {
    // The auto-play marks and toggle come with the effect panel and the button bar.
    m_Flags.m_fAutoPlay.off();
}

void CMainFrame::ResetPause() {
    // The pause marks and toggle come with the effect panel and the button bar.
    m_Flags.m_fPaused.off();
}

void CMainFrame::HideTurnMarker() {
    // The turn marker panel is not built yet: nothing shows a turn mark.
}

void CMainFrame::ContinueGame() {
    m_SeatToMoneyChange = {};
    m_SeatToExtraChange = {};
    ClearTable();
    ResetAuto();
    ResetPause();
    HideTurnMarker();
    // The continue phrase's bubble and voice come with the phrase panel; its line goes now.
    if (FormatPhraseContinue(m_MsgBuffer, m_Table.m_szSelfID.c_str(), m_Table.m_nGender, m_nTone))
        SendTableLine();
    m_Flags.m_fContinued.on();
    if (!m_Flags.m_fShowPrivateDlg.be_on() || !IsPrivateTable()) {
        if (FormatReadyRestart(m_MsgBuffer)) SendTableLine();
        return;
    }
    // Seats came free during the game: the applicants are decided on before a restart.
    m_Flags.m_fShowPrivateDlg.off();
    if (IAmChief(m_Table)) {
        ShowApplicants(kAcceptScript);
    } else if (m_Flags.m_fAlreadyAccept.be_on()) {
        NoticeApprovedWaiting();
    } else {
        OpenWaitDlg();
    }
}

void CMainFrame::OnEndGame(const ProtocolLine&) {
    EndGame();
}

void CMainFrame::EndGame() {
    if (m_Table.m_PlayerType == ZorvikPlayer::GAMER) m_Flags.m_fInGame.off();
    if (!m_Sound.bgm_normal.IsNull()) m_Sound.bgm_normal->Stop();
    if (!m_Sound.bgm_last5.IsNull()) m_Sound.bgm_last5->Stop();
    StopAutoPass();
    SetTurnButtons({});
    HideTurnMarker();
    ResetAuto();
    ResetPause();
    PilesEmpty();
    for (int pos = 1; pos < kSeatCount; ++pos) {
        if (m_pOtherCards[pos].IsNull()) continue;
        OtherCardsCtrl& other = *m_pOtherCards[pos];
        // Full hands of backs for the next game (a game master's are left as they are).
        if (m_Table.m_PlayerType != ZorvikPlayer::GM) {
            other.SetCount(OtherCardsCtrl::kSlots);
            other.ShowBacks();
        }
        other.Hide();
    }
    if (!m_pTurnBar.IsNull()) m_pTurnBar->SetRefresh(false);
    HandShow(false);

    if (!IsPrivateTable() || m_Table.m_RoleCount[ROLE_SEATED] >= kSeatCount) return;
    // The result is still shown: the applicants wait for its continue.
    if (!m_pResultDlg.IsNull() && !m_pResultDlg->IsHidden()) {
        m_Flags.m_fShowPrivateDlg.on();
        return;
    }
    if (m_Flags.m_fLeaving.be_on()) return;
    if (IAmChief(m_Table)) {
        ShowApplicants(kAcceptScript);
    } else if (m_Table.m_PlayerType == ZorvikPlayer::GAMER) {
        // A fresh wait dialog, whatever the last one showed.
        LoadWaitDlg(kWaitScript);
        OpenWaitDlg();
    }
}

void CMainFrame::OnRestart(const ProtocolLine&) {
    RestartGame();
}

void CMainFrame::RestartGame() {
    m_Flags.m_fContinued.off();
    SetTurnButtons({});
    ResetAuto();
    ResetPause();
    HideTurnMarker();
    if (m_Table.m_RoleCount[ROLE_SEATED] == kSeatCount && IAmChief(m_Table) &&
        FormatGameStart(m_MsgBuffer))
        SendTableLine();
}

}  // namespace shell
