// The hand's score (SC_MONEY, and SC_MONEY_RE for a player who comes back during the
// score display): the turn ends, the money is booked, both score dialogs are filled and
// shown by the end-of-hand timers, and the server hears once that the display is over.
#include "session/hand_score.h"
#include "session/player_roster.h"
#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "session/table_features.h"
#include "shell/frame_texts.h"
#include "shell/main_frame.h"
#include "shell/setting_profile.h"
#include "shell/zorvik_app.h"

namespace shell {

using namespace session;

namespace {

// The end-of-hand display waits this long after the score message.
constexpr std::uint32_t kEndHandDelayMs = 3000;
// The settings option that chooses the big score dialog (1) or the small one.
constexpr int kScoreDlgOption = 6;
// The hand score dialog's steps.
constexpr std::uint16_t kScoreStepMs = 40;
// The effect of a hand's winner.
constexpr int kWinnerEffect = 10;

}  // namespace

void CMainFrame::LoadNewScoreDlg() {
    // The dialog it replaces leaves the dialog stack before it is freed.
    ReleaseNewScoreDlg();
    m_pNewScoreDlg.Reset(new NewScoreDlg(m_pScreen.Get(), NewScoreDlg::DialogId, AvatarLibrary()));
    if (!m_pNewScoreDlg->Create(NewScoreDlg::kScript)) {
        // The uncreated dialog stays in its holder; its setters skip the missing controls.
        Box("load new scoredlg fail!!", kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    AddDlg(m_pNewScoreDlg.Get(), NewScoreDlg::DialogId);
    m_pNewScoreDlg->Hide();
    m_pNewScoreDlg->ShowSeatMark(m_Table.m_SelfSeat);
    AddAnimaObj(&CMainFrame::AnimaScoreItems, kScoreStepMs, kAnimaCommandLoader);
    AddAnimaObj(&CMainFrame::AnimaScoreAvatar, kScoreStepMs, kAnimaCommandLoader);
}

void CMainFrame::LoadSmallScoreDlg() {
    ReleaseSmallScoreDlg();
    m_pSmallScoreDlg.Reset(new SmallScoreDlg(m_pScreen.Get()));
    if (!m_pSmallScoreDlg->Create(SmallScoreDlg::kScript)) return;
    AddDlg(m_pSmallScoreDlg.Get(), SmallScoreDlg::DialogId);
    m_pSmallScoreDlg->Hide();
    m_pSmallScoreDlg->ShowSeatMark(m_Table.m_SelfSeat);
}

// Both releasers also end a display still waiting: it would bring back dialogs that are gone.
void CMainFrame::ReleaseNewScoreDlg() {
    m_Timers.Stop(TIMER_ENDHAND);
    m_Timers.Stop(TIMER_SCOREDLG);
    RemoveAnimaObj(&CMainFrame::AnimaScoreItems);
    RemoveAnimaObj(&CMainFrame::AnimaScoreAvatar);
    if (m_pNewScoreDlg.IsNull()) return;
    DelDlg(m_pNewScoreDlg.Get());
    m_pNewScoreDlg.Reset(nullptr);
}

void CMainFrame::ReleaseSmallScoreDlg() {
    m_Timers.Stop(TIMER_ENDHAND);
    m_Timers.Stop(TIMER_SCOREDLG);
    if (m_pSmallScoreDlg.IsNull()) return;
    DelDlg(m_pSmallScoreDlg.Get());
    m_pSmallScoreDlg.Reset(nullptr);
}

void CMainFrame::ReleaseScoreDialogs() {
    ReleaseNewScoreDlg();
    ReleaseSmallScoreDlg();
}

void CMainFrame::ShowOverTable(BaseDialog* dialog) {
    dialog->ShowDoMode();
    // Shown in place, a dialog is drawn first, under every pile and hand that a play raised:
    // to the top of the stack and of the layers.
    DlgToTop(dialog);
}

void CMainFrame::ShowChosenScoreDlg() {
    const bool big = m_Settings.options[kScoreDlgOption] == 1;
    BaseDialog* shown =
        big ? static_cast<BaseDialog*>(m_pNewScoreDlg.Get()) : m_pSmallScoreDlg.Get();
    BaseDialog* hidden =
        big ? static_cast<BaseDialog*>(m_pSmallScoreDlg.Get()) : m_pNewScoreDlg.Get();
    // Hiding moves a group to the end of the layers, so the other one is hidden first.
    if (hidden != nullptr) hidden->Hide();
    if (shown != nullptr) ShowOverTable(shown);
}

void CMainFrame::EndHandDisplay() {
    if (m_pNewScoreDlg.IsNull()) LoadNewScoreDlg();
    if (m_pSmallScoreDlg.IsNull()) LoadSmallScoreDlg();
    const std::uint32_t now = m_App.loop().Now();
    if (!m_pNewScoreDlg.IsNull()) m_pNewScoreDlg->StartCountDown(kScoreCountdown, now);
    if (!m_pSmallScoreDlg.IsNull()) m_pSmallScoreDlg->StartCountDown(kScoreCountdown, now);
    m_Timers.Start(TIMER_SCOREDLG);
    ShowChosenScoreDlg();
    // The panels show the game's money so far.
    RefreshMoney();
}

int CMainFrame::AnimaScoreItems(std::uint32_t now, int) {
    if (!m_pNewScoreDlg.IsNull()) m_pNewScoreDlg->AnimateOtherItems(now);
    return kAnimaGoOn;
}

int CMainFrame::AnimaScoreAvatar(std::uint32_t now, int) {
    if (!m_pNewScoreDlg.IsNull()) m_pNewScoreDlg->UpdateAvatar(now);
    return kAnimaGoOn;
}

void CMainFrame::EndForbiddenPauseAndAuto() {
    if (Forbids(m_ParaServer.Flags, FEATURE_NO_PAUSE)) m_Flags.m_fPaused.off();
    if (Forbids(m_ParaServer.Flags, FEATURE_NO_AUTOPLAY)) m_Flags.m_fAutoPlay.off();
}

void CMainFrame::ShowHandWinner(int seat) {
    if (!IsSeat(seat)) return;
    const std::string& uid = m_Table.m_SeatToID[seat];
    int gender = 0;
    int tone = 0;
    if (uid == m_Table.m_szSelfID) {
        gender = m_Table.m_nGender;
        tone = m_nTone;
    } else {
        if (const auto g = m_Table.m_IDToGender.find(uid); g != m_Table.m_IDToGender.end())
            gender = g->second;
        if (const auto t = m_Table.m_IDToTone.find(uid); t != m_Table.m_IDToTone.end())
            tone = t->second;
    }
    PlayActionEffect(kWinnerEffect, m_Table.m_SeatToPos[seat], gender, tone);
    const ZorvikDB* record = FindRecord(m_Records, uid);
    const char* codes = record != nullptr ? FindAvatarList(record->BasicRecord.kvxnum) : nullptr;
    if (!m_pNewScoreDlg.IsNull()) m_pNewScoreDlg->ShowWinnerAvatar(codes);
}

bool CMainFrame::ScoreCountdownTick() {
    const std::uint32_t now = m_App.loop().Now();
    if (!m_pNewScoreDlg.IsNull()) m_pNewScoreDlg->UpdateCountDown(now);
    if (!m_pSmallScoreDlg.IsNull()) m_pSmallScoreDlg->UpdateCountDown(now);
    const bool big = m_Settings.options[kScoreDlgOption] == 1;
    if (big) return m_pNewScoreDlg.IsNull() || m_pNewScoreDlg->GetCountDown() <= 0;
    return m_pSmallScoreDlg.IsNull() || m_pSmallScoreDlg->GetCountDown() <= 0;
}

void CMainFrame::SendScoreOver() {
    if (m_bScoreOverSent) return;
    m_bScoreOverSent = true;
    if (FormatScoreOver(m_MsgBuffer)) SendTableLine();
}

bool CMainFrame::ScoreCommand(int id) {
    if (id != NewScoreDlg::kCloseId && id != SmallScoreDlg::kCloseId) return false;
    if (!m_pNewScoreDlg.IsNull()) m_pNewScoreDlg->Hide();
    if (!m_pSmallScoreDlg.IsNull()) m_pSmallScoreDlg->Hide();
    SendScoreOver();
    m_Timers.Stop(TIMER_SCOREDLG);
    ReleaseSmallScoreDlg();
    return true;
}

void CMainFrame::OnMoney(const ProtocolLine& line) {
    const HandScore score = ReadHandScore(line);
    // The turn ends with the hand.
    TrickState& trick = m_Road.m_Trick;
    trick.m_bMyTurn = false;
    trick.m_bNewTurn = false;
    trick.m_bNewLead = false;
    trick.m_bCheckClub3 = false;
    trick.m_bNewTirl = false;
    trick.m_PassCount = 0;
    StopAutoPass();
    SetTurnButtons({});
    EndForbiddenPauseAndAuto();

    LoadNewScoreDlg();
    LoadSmallScoreDlg();
    std::array<ZorvikDB*, kSeatCount> records{};
    for (int seat = 0; seat < kSeatCount; ++seat)
        records[seat] = FindRecord(m_Records, m_Table.m_SeatToID[seat]);
    BookHandScore(score, records, m_SeatToMoneyChange, m_SeatToExtraChange);

    HandScoreView view;
    const bool gamer = m_Table.m_PlayerType == ZorvikPlayer::GAMER;
    view.mark_seat = gamer ? m_Table.m_SelfSeat : kNoSeat;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto name = m_Table.m_IDToName.find(m_Table.m_SeatToID[seat]);
        if (name != m_Table.m_IDToName.end()) view.names[seat] = name->second;
        view.items[seat] = score.items[seat];
        view.money[seat] = score.money_change[seat];
        view.pay_all[seat] = score.seat_flags[seat] == 1 ? 1 : 0;
    }
    view.bonus_first = score.bonus_p;
    view.bonus_second = score.bonus_q;
    view.factor = score.factor;
    view.show_bonus_type = ShowsBonusType(score, m_Table.m_PlayerType, m_Table.m_SelfSeat);
    view.bonus_type = score.bonus_type;
    view.bonus_value = score.bonus_value;
    if (!m_pNewScoreDlg.IsNull()) m_pNewScoreDlg->Fill(view);
    int money[kSeatCount];
    for (int seat = 0; seat < kSeatCount; ++seat) money[seat] = view.money[seat];
    if (!m_pSmallScoreDlg.IsNull()) {
        m_pSmallScoreDlg->SetNames(view.names);
        m_pSmallScoreDlg->SetSeatMark(view.mark_seat);
        m_pSmallScoreDlg->SetScores(money);
    }
    // A hand without a winner plays no effect and shows no avatar.
    if (const int winner = WinnerSeat(score); winner != kNoSeat) ShowHandWinner(winner);

    // This score message waits for its own CS_SCOREOVER.
    m_bScoreOverSent = false;
    const std::uint32_t now = m_App.loop().Now();
    if (!score.restored) {
        m_Timers.Start(TIMER_ENDHAND, kEndHandDelayMs);
        if (!m_pNewScoreDlg.IsNull()) m_pNewScoreDlg->StartCountDown(kScoreCountdown, now);
        if (!m_pSmallScoreDlg.IsNull()) m_pSmallScoreDlg->StartCountDown(kScoreCountdown, now);
        return;
    }
    m_Timers.Start(TIMER_SCOREDLG);
    const int seconds = ScoreCountdownStart(score);
    if (!m_pNewScoreDlg.IsNull()) m_pNewScoreDlg->StartCountDown(seconds, now);
    if (!m_pSmallScoreDlg.IsNull()) m_pSmallScoreDlg->StartCountDown(seconds, now);
    ShowChosenScoreDlg();
    RefreshMoney();
}

}  // namespace shell
