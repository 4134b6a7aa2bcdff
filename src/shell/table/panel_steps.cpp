// The player panels coming into view and going away (the own panel fades, the others
// unroll and roll up), the seat draw's panel work, the endless medal and avatar steps,
// and the rows of the command switch for the medal arrows and the settings' options.
#include "session/seats.h"
#include "shell/anima_queue.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

using namespace session;

namespace {

using Step = CMainFrame::AnimaStep;

// By position: the step that brings the panel into view, the one that sends it away, and
// its medal and avatar steps.
const Step kIntoView[4] = {&CMainFrame::SelfFadeIn, &CMainFrame::RightSlideOut,
                           &CMainFrame::TopSlideOut, &CMainFrame::LeftSlideOut};
// The names run against the view: a SlideOut step unrolls a panel into view, and a SlideIn step
// rolls it up and away.
const Step kAway[4] = {&CMainFrame::SelfFadeOut, &CMainFrame::RightSlideIn, &CMainFrame::TopSlideIn,
                       &CMainFrame::LeftSlideIn};
// These steps and the avatar ones below never report themselves done, so they run until
// RemoveAnimaObj takes them out.
const Step kMedals[4] = {&CMainFrame::AnimaSelfMedals, &CMainFrame::AnimaRightMedals,
                         &CMainFrame::AnimaTopMedals, &CMainFrame::AnimaLeftMedals};
const Step kAvatar[4] = {&CMainFrame::AnimaSelfAvatar, &CMainFrame::AnimaRightAvatar,
                         &CMainFrame::AnimaTopAvatar, &CMainFrame::AnimaLeftAvatar};

constexpr std::uint16_t kFadeMs = 40;
constexpr std::uint16_t kUnrollMs = 80;
constexpr std::uint16_t kRollUpMs = 40;
constexpr std::uint16_t kPanelAnimaMs = 40;

// The medal arrows of the four panels.
struct MedalArrow {
    int id;
    int pos;
    bool forward;
};
// The ids of positions 1 to 3 repeat back_arrow and forward_arrow of kOtherInfoIds in
// panel_loaders.cpp; change them together, or the arrows no longer reach PanelCommand's loop.
constexpr MedalArrow kMedalArrows[] = {
    {666, 1, false}, {667, 1, true}, {676, 2, false}, {677, 2, true},
    {689, 3, false}, {690, 3, true}, {707, 0, false}, {708, 0, true},
};

// The settings dialog's option groups, for the applier.
constexpr int kFirstSettingId = 1500;
// Both ends are inclusive and match SETTING_BGM and SETTING_SCOREDLG in panel_fillers.cpp.
constexpr int kLastSettingId = 1506;

}  // namespace

void CMainFrame::BringPanelIntoView(int pos) {
    if (pos < 0 || pos >= 4) return;
    const std::uint32_t now = m_App.loop().Now();
    // Asked before the removal below, which would wipe out the answer. An own panel caught while
    // fading out must be faded in again rather than taken as already in view.
    const bool going_away = IsAnimaQueued(kAway[pos]);
    // The opposite step goes first, so that two steps do not pull the same panel in different
    // directions.
    RemoveAnimaObj(kAway[pos]);
    if (pos == 0) {
        if (m_pSelfInfo.IsNull()) return;
        // A panel in view stays in view: a record that follows does not fade it anew.
        if (m_pSelfInfo->m_Status == 2 && !going_away && !IsAnimaQueued(kIntoView[0])) {
            m_pSelfInfo->InfoShow();
            DrawNameplate(0);
            return;
        }
        m_pSelfInfo->StartFadeIn(now);
        AddAnimaObj(kIntoView[0], kFadeMs, COMMAND_ONCE);
    } else {
        if (m_pOtherInfo[pos].IsNull()) return;
        m_pOtherInfo[pos]->InitAnimaSlideOut(now);
        AddAnimaObj(kIntoView[pos], kUnrollMs, COMMAND_ONCE);
    }
    DrawNameplate(pos);
}

// The uid is forgotten and the endless steps are stopped even when no panel is loaded. Since Reset
// also empties the panel, it has to be filled again before it is brought back.
void CMainFrame::SendPanelAway(int pos) {
    if (pos < 0 || pos >= 4) return;
    m_PanelUids[pos].clear();
    StopPanelAnimations(pos);
    RemoveAnimaObj(kIntoView[pos]);
    InfoDialog* panel = InfoPanel(pos);
    if (panel == nullptr) return;
    panel->Reset();
    if (pos != 0) m_pOtherInfo[pos]->InitAnimaSlideIn(m_App.loop().Now());
    AddAnimaObj(kAway[pos], pos == 0 ? kFadeMs : kRollUpMs, COMMAND_ONCE);
}

int CMainFrame::SelfFadeOut(std::uint32_t now, int) {
    if (m_pSelfInfo.IsNull()) return kAnimaDone;
    if (!m_pSelfInfo->AnimaFadeOut(now)) return kAnimaGoOn;
    DeleteTip(&m_pSelfInfo->MoneyLabel());
    return kAnimaDone;
}

// Runs once per tick until the fade is complete. The money is refreshed only then, because that
// also gives the money label its tip, which SelfFadeOut deletes at its own end.
int CMainFrame::SelfFadeIn(std::uint32_t now, int) {
    if (m_pSelfInfo.IsNull()) return kAnimaDone;
    if (!m_pSelfInfo->AnimaFadeIn(now)) return kAnimaGoOn;
    RefreshPanelMoney(0);
    RefreshPanelRecords();
    return kAnimaDone;
}

// The shared body of the six slide steps below. The position indexes m_pOtherInfo unchecked, so it
// must be 1 to 3; a panel that was not loaded ends the step at once.
int CMainFrame::PanelSlideStep(int pos, std::uint32_t now, bool into_view) {
    OtherInfo* panel = m_pOtherInfo[pos].Get();
    if (panel == nullptr) return kAnimaDone;
    if (into_view) {
        if (!panel->AnimaSlideOut(now)) return kAnimaGoOn;
        RefreshPanelMoney(pos);
        RefreshPanelRecords();
        return kAnimaDone;
    }
    if (!panel->AnimaSlideIn(now)) return kAnimaGoOn;
    DeleteTip(&panel->MoneyLabel());
    return kAnimaDone;
}

// One function per position and direction, because the queue is given member pointers:
// BringPanelIntoView and SendPanelAway find and remove a panel's step by that pointer.
int CMainFrame::RightSlideOut(std::uint32_t now, int) {
    return PanelSlideStep(1, now, true);
}
int CMainFrame::TopSlideOut(std::uint32_t now, int) {
    return PanelSlideStep(2, now, true);
}
int CMainFrame::LeftSlideOut(std::uint32_t now, int) {
    return PanelSlideStep(3, now, true);
}
int CMainFrame::RightSlideIn(std::uint32_t now, int) {
    return PanelSlideStep(1, now, false);
}
int CMainFrame::TopSlideIn(std::uint32_t now, int) {
    return PanelSlideStep(2, now, false);
}
int CMainFrame::LeftSlideIn(std::uint32_t now, int) {
    return PanelSlideStep(3, now, false);
}

// Sets up what OtherPanelsSlid works on: the direction in m_bPanelsIntoView and a cleared finished
// mark for each panel. Call it before the first OtherPanelsSlid of a slide.
void CMainFrame::StartOtherPanelsSlide(bool into_view) {
    m_bPanelsIntoView = into_view;
    const std::uint32_t now = m_App.loop().Now();
    for (int pos = 1; pos < 4; ++pos) {
        m_PanelSlid[pos] = false;
        // The seat draw steps the three itself.
        RemoveAnimaObj(kIntoView[pos]);
        // Both directions leave the queue; a step left there would move the panel a second time
        // beside OtherPanelsSlid.
        RemoveAnimaObj(kAway[pos]);
        OtherInfo* panel = m_pOtherInfo[pos].Get();
        if (panel == nullptr) continue;
        if (into_view) {
            panel->InitAnimaSlideOut(now);
        } else {
            panel->InitAnimaSlideIn(now);
            // The tip goes as the roll-up begins, whereas PanelSlideStep deletes it at the end.
            DeleteTip(&panel->MoneyLabel());
        }
    }
}

// Moves the three panels one step and returns true once all loaded ones have arrived. Missing
// panels do not hold it up, and with none loaded it is true at once.
bool CMainFrame::OtherPanelsSlid(std::uint32_t now) {
    bool all = true;
    for (int pos = 1; pos < 4; ++pos) {
        OtherInfo* panel = m_pOtherInfo[pos].Get();
        if (panel == nullptr) continue;
        // Panels may arrive on different calls; one that has arrived is not stepped again and gets
        // its money refreshed just once.
        if (!m_PanelSlid[pos]) {
            m_PanelSlid[pos] =
                m_bPanelsIntoView ? panel->AnimaSlideOut(now) : panel->AnimaSlideIn(now);
            // In view again: the money label takes its tip.
            if (m_PanelSlid[pos] && m_bPanelsIntoView) RefreshPanelMoney(pos);
        }
        all = all && m_PanelSlid[pos];
    }
    return all;
}

void CMainFrame::FillOtherPanelsFromSeats() {
    // Starts with the seat after mine and wraps round: with four seats and m_SelfSeat 2 it visits
    // 3, 0 and 1. Whoever maps to position 0 is left out, so the own panel is not refilled here.
    for (int i = 1; i < kSeatCount; ++i) {
        const int seat = (m_Table.m_SelfSeat + i) % kSeatCount;
        const int pos = PosOfSeat(m_Table, seat);
        if (pos != 0) FillInfoDlg(m_Table.m_SeatToID[seat], pos);
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int pos = PosOfSeat(m_Table, seat);
        InfoDialog* panel = InfoPanel(pos);
        if (panel == nullptr) continue;
        // The picture belongs to the seat, not the position, so it is chosen by seat number after
        // the seats have been mapped.
        panel->SetExtraPic(m_Pictures.seat_icons[seat].Get());
        // The others show theirs when they unroll again.
        if (pos != 0) panel->ExtraImage().DeActive();
    }
}

// Keeps the queue in line with what the panel holds: a step is queued while there is something to
// animate and removed otherwise. Call it again after the medals or the avatar change.
void CMainFrame::FollowPanelAnimations(int pos) {
    InfoDialog* panel = InfoPanel(pos);
    if (panel == nullptr) return;
    if (panel->AnyAnimated()) {
        AddAnimaObj(kMedals[pos], kPanelAnimaMs, kAnimaCommandLoader);
    } else {
        RemoveAnimaObj(kMedals[pos]);
    }
    if (panel->IsAvatarAnimating()) {
        AddAnimaObj(kAvatar[pos], kPanelAnimaMs, kAnimaCommandLoader);
    } else {
        RemoveAnimaObj(kAvatar[pos]);
    }
}

void CMainFrame::StopPanelAnimations(int pos) {
    RemoveAnimaObj(kMedals[pos]);
    RemoveAnimaObj(kAvatar[pos]);
}

// Goes on even when the panel is missing, so a panel that is replaced while the step is queued is
// picked up on the next tick.
int CMainFrame::AnimaSelfMedals(std::uint32_t now, int) {
    if (InfoDialog* panel = InfoPanel(0)) panel->AnimateMedals(now);
    return kAnimaGoOn;
}
int CMainFrame::AnimaRightMedals(std::uint32_t now, int) {
    if (InfoDialog* panel = InfoPanel(1)) panel->AnimateMedals(now);
    return kAnimaGoOn;
}
int CMainFrame::AnimaTopMedals(std::uint32_t now, int) {
    if (InfoDialog* panel = InfoPanel(2)) panel->AnimateMedals(now);
    return kAnimaGoOn;
}
int CMainFrame::AnimaLeftMedals(std::uint32_t now, int) {
    if (InfoDialog* panel = InfoPanel(3)) panel->AnimateMedals(now);
    return kAnimaGoOn;
}
int CMainFrame::AnimaSelfAvatar(std::uint32_t now, int) {
    if (InfoDialog* panel = InfoPanel(0)) panel->UpdateAvatar(now);
    return kAnimaGoOn;
}
int CMainFrame::AnimaRightAvatar(std::uint32_t now, int) {
    if (InfoDialog* panel = InfoPanel(1)) panel->UpdateAvatar(now);
    return kAnimaGoOn;
}
int CMainFrame::AnimaTopAvatar(std::uint32_t now, int) {
    if (InfoDialog* panel = InfoPanel(2)) panel->UpdateAvatar(now);
    return kAnimaGoOn;
}
int CMainFrame::AnimaLeftAvatar(std::uint32_t now, int) {
    if (InfoDialog* panel = InfoPanel(3)) panel->UpdateAvatar(now);
    return kAnimaGoOn;
}

// True means the id belongs here, even if its panel is not loaded and nothing happens; false
// leaves the id to the caller. For example, 690 pages the medals of position 3 forward.
bool CMainFrame::PanelCommand(int id) {
    if (id >= kFirstSettingId && id <= kLastSettingId) {
        ApplySetting(id);
        return true;
    }
    for (const MedalArrow& arrow : kMedalArrows) {
        if (arrow.id != id) continue;
        InfoDialog* panel = InfoPanel(arrow.pos);
        if (panel == nullptr) return true;
        // Goes by the uid the panel shows now, so the arrows page that player's medals; without a
        // medal record the list is empty.
        const MedalRecord* medals = FindMedals(m_Records, panel->m_UID);
        const std::span<const int> list =
            medals ? std::span<const int>(medals->ids) : std::span<const int>();
        if (panel->PageMedals(arrow.forward, list)) {
            DrawNameplate(arrow.pos);
            // The new page may hold animated medals where the old one had none, or the reverse, so
            // the medal step is decided again. The avatar has not changed and its step is left
            // alone.
            if (panel->AnyAnimated()) {
                AddAnimaObj(kMedals[arrow.pos], kPanelAnimaMs, kAnimaCommandLoader);
            } else {
                RemoveAnimaObj(kMedals[arrow.pos]);
            }
        }
        return true;
    }
    return false;
}

}  // namespace shell
