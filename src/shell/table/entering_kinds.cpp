// Entering the table: what I am at this table (which opens the joined gate), and the chief,
// around whose seat a viewer's table is drawn and who decides on the applicants of a
// private table.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "session/card_code.h"
#include "session/player_roster.h"
#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "session/table_features.h"
#include "session/zorvik_player.h"
#include "shell/app_texts.h"
#include "shell/main_frame.h"
#include "shell/table/approval_texts.h"

namespace shell {

using namespace session;

namespace {

// The function panel's buttons: each drawer's open and close button, and the feature bit
// that forbids it (0: none does).
struct DrawerButtons {
    int open;
    int close;
    int forbidden_by;
};
// clang-format off
constexpr DrawerButtons kDrawers[] = {
    {500, 505, 0},                    // member list
    {501, 506, FEATURE_NO_MIRACLE},   // special effects
    {502, 507, FEATURE_NO_PHRASE},    // phrases
    {503, 508, 0},                    // settings
    {504, 509, FEATURE_NO_EMOTION},   // emotions
};
// clang-format on
// What a viewer or game master may not use, and what a matched table hides.
constexpr int kWatcherDisabled[] = {502, 507, 501, 506, 504, 509};
constexpr int kMatchDisabled[] = {501, 502, 504, 500};

bool Watching(int type) {
    return type == ZorvikPlayer::VIEWER || type == ZorvikPlayer::GM;
}

}  // namespace

void CMainFrame::EnableFunctionButton(int id, bool enabled) {
    const int i = id - kFirstFunctionButton;
    if (i < 0 || i >= static_cast<int>(m_FunctionButtons.size())) return;
    m_FunctionButtons[i] = enabled;
}

bool CMainFrame::function_button_enabled(int id) const {
    const int i = id - kFirstFunctionButton;
    return i >= 0 && i < static_cast<int>(m_FunctionButtons.size()) && m_FunctionButtons[i];
}

bool CMainFrame::IsPrivateTable() const {
    return m_ParaServer.GameType == ParameterServer::PRIVATE;
}

void CMainFrame::OnPlayerType(const ProtocolLine& line) {
    const int type = line.Int(1);
    m_Table.m_PlayerType = type;
    if (line.Int(2) == 1) {
        m_Flags.m_fMatchTable.on();
    } else {
        m_Flags.m_fMatchTable.off();
    }
    m_Flags.m_fJoined.on();
    // A drawer the table forbids stays closed to the player (open and close alike).
    for (const DrawerButtons& drawer : kDrawers) {
        if (drawer.forbidden_by != 0 &&
            Forbids(m_ParaServer.Flags, static_cast<TableFeature>(drawer.forbidden_by)))
            continue;
        EnableFunctionButton(drawer.open, true);
        EnableFunctionButton(drawer.close, true);
    }
    // My voice tone is the settings' own.
    m_Table.m_nTone = m_nTone;
    if (FormatTone(m_MsgBuffer, m_Table.m_nTone)) SendTableLine();
    if (Watching(type)) {
        m_Flags.m_fInputLocked.on();
        for (int id : kWatcherDisabled) EnableFunctionButton(id, false);
        // A viewer sees the chief's hand as backs; a game master sees it as it is.
        if (type == ZorvikPlayer::VIEWER && !m_pSelfCards.IsNull()) {
            m_pSelfCards->SetCardPicture(m_Pictures.card_backs[0].Get());
            m_pSelfCards->Layout();
        }
        m_Flags.m_fMatchTable.off();
    } else if (type == ZorvikPlayer::kBackToGamer) {
        m_Table.m_PlayerType = ZorvikPlayer::GAMER;
        m_Flags.m_fInGame.on();
        m_Flags.m_fBetweenGames.off();
        m_Flags.m_fContinued.off();
        m_Flags.m_fInputLocked.off();
        // Seated again: my own cards show their faces.
        if (!m_pSelfCards.IsNull()) {
            m_pSelfCards->SetCardPicture(m_Pictures.pools[0].Get());
            m_pSelfCards->Layout();
        }
    }
    if (m_Flags.m_fMatchTable.be_on()) {
        for (int id : kMatchDisabled) EnableFunctionButton(id, false);
    }
}

void CMainFrame::OnChief(const ProtocolLine& line) {
    if (!line.Has(1)) return;
    m_Table.m_szChielfID = line.Text(1);
    const bool restoring = line.Kind() == SC_CHIEF_RE;
    if (!restoring && m_Table.m_PlayerType == ZorvikPlayer::VIEWER &&
        m_Table.m_IDToName.count(m_Table.m_szChielfID) != 0)
        ReSeatAroundChief();
    // The chief mark follows the chief: each panel that shows a player is filled again.
    for (int pos = 0; pos < kSeatCount; ++pos) {
        const std::string uid = PanelUid(pos);
        if (!uid.empty()) FillInfoDlg(uid, pos);
    }
    if (restoring) return;
    if (IAmChief(m_Table)) {
        if (IsPrivateTable() && m_Flags.m_fBetweenGames.be_on()) {
            ReleaseWaitDlg();
            ShowApplicants(kAcceptScript);
        }
    } else {
        ReleaseAcceptDlg();
    }
}

void CMainFrame::ReSeatAroundChief() {
    // Before the seats are known there is nothing to draw around.
    if (std::all_of(m_Table.m_SeatToID.begin(), m_Table.m_SeatToID.end(),
                    [](const std::string& uid) { return uid.empty(); }))
        return;
    // What each seat shows now: the own hand at the bottom, the other hands elsewhere.
    std::array<int, kSeatCount> shown{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int pos = m_Table.m_SeatToPos[seat];
        if (pos == 0) {
            if (!m_pSelfCards.IsNull()) {
                shown[seat] = m_pSelfCards->IsHidden() ? 0 : m_pSelfCards->GetCardCount();
            } else {
                shown[seat] = static_cast<int>(m_Road.m_OwnHand.size());
            }
        } else if (pos > 0 && pos < kSeatCount && !m_pOtherCards[pos].IsNull()) {
            const OtherCardsCtrl& other = *m_pOtherCards[pos];
            shown[seat] = other.IsHidden() ? 0 : other.GetCount();
        }
    }
    const int chief_seat = SeatOfUid(m_Table, m_Table.m_szChielfID);
    if (chief_seat == kNoSeat) {
        // The view cannot be drawn from a seat nobody holds: it stays as it is.
        Box(kTextNoChiefSeat, kAppDisplayTitle, platform::BoxIcon::Error);
        return;
    }
    ShowSeatAtBottom(m_Table, chief_seat);
    for (int seat = 0; seat < kSeatCount; ++seat)
        FillInfoDlg(m_Table.m_SeatToID[seat], m_Table.m_SeatToPos[seat]);
    for (int pos = 0; pos < kSeatCount; ++pos) DrawNameplate(pos);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int pos = m_Table.m_SeatToPos[seat];
        const int count = std::clamp(shown[seat], 0, SelfCardsDlg::kSlots);
        if (pos == 0) {
            m_Road.m_OwnHand.assign(count, kLowestCard);
            HandTake(m_Road.m_OwnHand);
            HandShow(true);
        } else if (!m_pOtherCards[pos].IsNull()) {
            OtherCardsCtrl& other = *m_pOtherCards[pos];
            other.SetCount(count);
            if (count > 0) {
                other.ShowBacks();
            } else {
                other.Hide();
            }
        }
    }
}

}  // namespace shell
