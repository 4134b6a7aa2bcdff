// The animation steps of a hand's start: the seat draw followed by the deal
// (AnimaAssignSeat), the deal alone (AnimaDealCard) and the doubled hand's picture
// (AnimaCutDouble), with the loaders of the seat-draw and deal controls they drive.
//
// Each step keeps its stage in the frame; a stage beyond the step's last one goes back to 0
// and the step goes on, so a finished sequence restarts cleanly. A control that did not load
// is never driven: the step does its last stage's work at once.
#include "session/zorvik_player.h"
#include "shell/anima_queue.h"
#include "shell/frame_texts.h"
#include "shell/main_frame.h"

namespace shell {

using session::ZorvikPlayer;

namespace {

constexpr int kAssignSeatCtrlId = 13;
constexpr int kDealCtrlId = 23;
constexpr const char* kAssignSeatScript = "resource//assign_script.scp";
constexpr const char* kDealScript = "resource//dealcard.scp";
constexpr const char* kDealFailed = "load deal ctrl fail!!";
constexpr const char* kViewerDealFailed = "load  deal ctrl fail!!";

constexpr const char* kSoundShuffle = "sound//qz_shuffle.wav";
constexpr const char* kSoundFace = "sound//qz_face.wav";
constexpr const char* kSoundDeal = "sound//qz_deal.wav";

// The last stage of each step.
constexpr std::uint16_t kAssignSeatLast = 16;
constexpr std::uint16_t kDealLast = 9;
constexpr std::uint16_t kCutDoubleLast = 3;
// The seat draw's stage where the shuffles begin; the deal alone starts its first shuffle
// at stage 0 and so runs the same stages from 1 on, seven earlier.
constexpr std::uint16_t kAssignSeatShuffle = 7;

// The controls' answers.
constexpr int kCtrlStepped = 2;
constexpr int kCtrlFinished = 1;

// The big effect's doubled-hand picture and the period of its step.
constexpr int kBigEffectCutDouble = 3;
constexpr std::uint16_t kBigEffectStepMs = 80;

constexpr char kCutDoubleNotice[] = "本手有門牌加倍";
constexpr std::uint32_t kCutDoubleColour = 0xFF;

}  // namespace

// ---- the loaders ----

void CMainFrame::LoadAssignSeatCtrl(const char* script) {
    if (script == nullptr) return;
    ReleaseAssignSeatCtrl();
    m_pAssignSeatCtrl.Reset(new AssignSeatCtrl(m_pScreen.Get(), kAssignSeatCtrlId));
    const std::array<MyPic*, 4> backs = {
        m_Pictures.card_backs[1].Get(), m_Pictures.card_backs[2].Get(),
        m_Pictures.card_backs[3].Get(), m_Pictures.card_backs[4].Get()};
    const std::array<MyPic*, 4> faces = {m_Pictures.pools[0].Get(), m_Pictures.pools[1].Get(),
                                         m_Pictures.pools[2].Get(), m_Pictures.pools[3].Get()};
    if (!m_pAssignSeatCtrl->Create(script, backs, faces)) {
        // Silent; an uncreated control is not kept, so a held one is always a whole one.
        m_pAssignSeatCtrl.Reset(nullptr);
        return;
    }
    AddDlg(m_pAssignSeatCtrl.Get(), kAssignSeatCtrlId);
    m_pAssignSeatCtrl->Hide();
}

void CMainFrame::LoadDealCtrl(const char* script) {
    if (script == nullptr) return;
    ReleaseDealCtrl();
    const bool viewer = m_Table.m_PlayerType == ZorvikPlayer::VIEWER;
    m_pDealCtrl.Reset(new DealCtrl(m_pScreen.Get(), kDealCtrlId));
    // A viewer is dealt the face-down set.
    MyPic* face = viewer ? m_Pictures.pools[4].Get() : m_Pictures.pools[0].Get();
    if (!m_pDealCtrl->Create(face, m_Pictures.card_backs[1].Get(), m_Pictures.card_backs[0].Get(),
                             script)) {
        m_pDealCtrl.Reset(nullptr);
        Box(viewer ? kViewerDealFailed : kDealFailed, kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    AddDlg(m_pDealCtrl.Get(), kDealCtrlId);
    m_pDealCtrl->ShowDoMode();
}

void CMainFrame::ReleaseAssignSeatCtrl() {
    if (m_pAssignSeatCtrl.IsNull()) return;
    DelDlg(m_pAssignSeatCtrl.Get());
    m_pAssignSeatCtrl.Reset(nullptr);
}

void CMainFrame::ReleaseDealCtrl() {
    if (m_pDealCtrl.IsNull()) return;
    DelDlg(m_pDealCtrl.Get());
    m_pDealCtrl.Reset(nullptr);
}

bool CMainFrame::LoadDealControls() {
    LoadAssignSeatCtrl(kAssignSeatScript);
    // Without the seat draw nothing would be driven: the deal control is not even tried.
    if (m_pAssignSeatCtrl.IsNull()) return false;
    LoadDealCtrl(kDealScript);
    if (m_pDealCtrl.IsNull()) return false;
    // Both cover the whole table: at the bottom of the stack they take no click from the
    // panels, and they are drawn over the table, the deal over the seat draw.
    DlgToBottom(m_pAssignSeatCtrl.Get());
    DlgToBottom(m_pDealCtrl.Get());
    m_pAssignSeatCtrl->ShowDoMode();
    m_pScreen->BringToTop(m_pAssignSeatCtrl->Group());
    m_pScreen->BringToTop(m_pDealCtrl->Group());
    return true;
}

void CMainFrame::FinishDealAnimation() {
    HandShow(true);
    if (!m_pAssignSeatCtrl.IsNull()) m_pAssignSeatCtrl->Hide();
    if (!m_pDealCtrl.IsNull()) m_pDealCtrl->Hide();
    ReleaseAssignSeatCtrl();
    ReleaseDealCtrl();
    // It shows the three other hands.
    SendDealCardOver();
}

// ---- the steps ----

int CMainFrame::AnimaAssignSeat(std::uint32_t now, int) {
    std::uint16_t& stage = m_Deal.m_nAssignSeatStage;
    if (stage > kAssignSeatLast) {
        stage = 0;
        return kAnimaGoOn;
    }
    if (stage == 0) {
        if (!LoadDealControls()) {
            stage = kAssignSeatLast + 1;
            FinishDealAnimation();
            return kAnimaDone;
        }
        m_pAssignSeatCtrl->InitAnimaFourDeal(m_Deal.m_FirstDrawPos);
        ++stage;
        return kAnimaGoOn;
    }
    // Released under the step (the table was cleared): nothing left to drive.
    if (m_pAssignSeatCtrl.IsNull() || m_pDealCtrl.IsNull()) {
        stage = kAssignSeatLast + 1;
        FinishDealAnimation();
        return kAnimaDone;
    }
    if (stage >= kAssignSeatShuffle) return AnimaFromShuffle(stage, kAssignSeatShuffle, now, false);

    AssignSeatCtrl& seats = *m_pAssignSeatCtrl;
    switch (stage) {
        case 1: {
            // The four cards dealt face down.
            const int result = seats.AnimaFourDeal(now);
            if (result == kCtrlStepped || result == kCtrlFinished) PlaySoundFile(kSoundDeal, 0);
            if (result == kCtrlFinished) {
                ++stage;
                seats.InitAnimaCutFront(m_Deal.m_FirstDrawPos, m_Deal.m_CutCardsByPanel);
            }
            break;
        }
        case 2: {
            // Turned up in front of the panels as they stand.
            const int result = seats.AnimaCutFront(now);
            if (result == kCtrlStepped || result == kCtrlFinished) PlaySoundFile(kSoundFace, 0);
            if (result == kCtrlFinished) {
                ++stage;
                StartOtherPanelsSlide(false);
            }
            break;
        }
        case 3:
            // The other panels slide away; they come back with the players of the new seats.
            if (OtherPanelsSlid(now)) {
                PlaySoundFile(kSoundFace, 0);
                seats.InitAnimafourBack(now);
                FillOtherPanelsFromSeats();
                TurnMarkerTakeSeatPictures();
                ++stage;
            }
            break;
        case 4:
            if (seats.AnimaHold(now) == kCtrlFinished) {
                StartOtherPanelsSlide(true);
                ++stage;
            }
            break;
        case 5:
            if (OtherPanelsSlid(now)) {
                seats.InitAnimaSeatCards(m_Deal.m_CutCardsByPos, now);
                PlaySoundFile(kSoundFace, 0);
                ++stage;
                for (int pos = 1; pos < 4; ++pos) DrawNameplate(pos);
            }
            break;
        case 6:
            ++stage;
            RefreshPanelRecords();
            break;
        default:
            break;
    }
    return kAnimaGoOn;
}

int CMainFrame::AnimaDealCard(std::uint32_t now, int) {
    std::uint16_t& stage = m_Deal.m_nDealStage;
    if (stage > kDealLast) {
        stage = 0;
        return kAnimaGoOn;
    }
    if (stage == 0) {
        if (!LoadDealControls()) {
            stage = kDealLast + 1;
            FinishDealAnimation();
            return kAnimaDone;
        }
        PlaySoundFile(kSoundShuffle, 0);
        m_pAssignSeatCtrl->InitAnimaShuffle(now);
        ++stage;
        return kAnimaGoOn;
    }
    if (m_pAssignSeatCtrl.IsNull() || m_pDealCtrl.IsNull()) {
        stage = kDealLast + 1;
        FinishDealAnimation();
        return kAnimaDone;
    }
    return AnimaFromShuffle(stage, 0, now, true);
}

int CMainFrame::AnimaFromShuffle(std::uint16_t& stage, int first, std::uint32_t now,
                                 bool deal_only) {
    AssignSeatCtrl& seats = *m_pAssignSeatCtrl;
    DealCtrl& deal = *m_pDealCtrl;
    switch (stage - first) {
        case 0:
            // The seat cards were shown long enough.
            if (seats.IsHoldOver(now)) {
                PlaySoundFile(kSoundShuffle, 0);
                seats.InitAnimaShuffle(now);
                ++stage;
            }
            break;
        case 1:
            if (seats.AnimaShuffle(now) == kCtrlFinished) {
                ++stage;
                seats.InitAnimaShuffle2(now);
            }
            break;
        case 2:
            if (seats.AnimaShuffle2(now) == kCtrlFinished) {
                ++stage;
                PlaySoundFile(kSoundDeal, 0);
                seats.InitAnimaCut(m_Deal.m_CutOneCard, now);
            }
            break;
        case 3:
            if (seats.AnimaCut(now) == kCtrlFinished) {
                ++stage;
                deal.InitAnimaCount(now);
                if (deal_only && m_Flags.m_fCutDouble.be_on())
                    Notice(kCutDoubleNotice, kCutDoubleColour);
            }
            break;
        case 4:
            if (deal.AnimaCount(now)) {
                seats.Hide();
                TurnTimerAddHistory(m_Deal.m_CutOneCard);
                ++stage;
                deal.InitAnimaDeal(now, m_Road.m_OwnHand, m_Deal.m_StartDealPos);
                if (deal_only && m_Flags.m_fCutDouble.be_on()) {
                    BigEffectSetPicture(kBigEffectCutDouble);
                    AddAnimaObj(&CMainFrame::AnimaCutDouble, kBigEffectStepMs, COMMAND_ONCE);
                }
                // A seat draw shows no doubling; either way it must not reach the next hand.
                m_Flags.m_fCutDouble.off();
            }
            break;
        case 5: {
            const int result = deal.AnimaDeal(now);
            if (result == kCtrlStepped) PlaySoundFile(kSoundDeal, 0);
            if (result == kCtrlFinished) {
                ++stage;
                deal.InitAnimaGather(now);
            }
            break;
        }
        case 6: {
            const int result = deal.AnimaGather(now);
            if (result == kCtrlStepped) PlaySoundFile(kSoundDeal, 0);
            if (result == kCtrlFinished) {
                ++stage;
                deal.HideDealt(now);
            }
            break;
        }
        case 7:
            if (deal.AnimaWait(now) == kCtrlFinished) {
                ++stage;
                deal.InitAnimaSpread(now);
            }
            break;
        case 8: {
            const int result = deal.AnimaSpread(now);
            if (result == kCtrlStepped) PlaySoundFile(kSoundDeal, 0);
            if (result == kCtrlFinished) ++stage;
            break;
        }
        case 9:
            ++stage;
            FinishDealAnimation();
            return kAnimaDone;
        default:
            break;
    }
    return kAnimaGoOn;
}

int CMainFrame::AnimaCutDouble(std::uint32_t now, int) {
    std::uint16_t& stage = m_Deal.m_nCutDoubleStage;
    switch (stage) {
        case 0:
            BigEffectStart(now);
            ++stage;
            break;
        case 1:
            if (BigEffectHoldOver(now)) ++stage;
            break;
        case 2:
            BigEffectRaise(now);
            ++stage;
            break;
        case kCutDoubleLast:
            if (BigEffectFadeOut(now)) {
                stage = 0;
                m_Road.m_Trick.m_TimeOffset = 0;
                return kAnimaDone;
            }
            break;
        default:
            stage = 0;
            break;
    }
    return kAnimaGoOn;
}

// ---- the panels that are not built yet ----

void CMainFrame::TurnMarkerTakeSeatPictures() {}

void CMainFrame::TurnTimerAddHistory(int) {}

void CMainFrame::BigEffectSetPicture(int) {}

void CMainFrame::BigEffectStart(std::uint32_t) {}

bool CMainFrame::BigEffectHoldOver(std::uint32_t) {
    return true;
}

void CMainFrame::BigEffectRaise(std::uint32_t) {}

bool CMainFrame::BigEffectFadeOut(std::uint32_t) {
    return true;
}

}  // namespace shell
