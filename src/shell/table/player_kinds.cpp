// The roster: who sits, watches or is played by the computer; their panels before the seats
// are known; the join and leave notices; the queries for a newcomer's records; and a private
// table's dialogs when a seated player leaves.
#include <array>
#include <string_view>

#include "session/player_roster.h"
#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "session/zorvik_player.h"
#include "shell/main_frame.h"
#include "shell/table/approval_texts.h"
#include "shell/table/roster_texts.h"

namespace shell {

using namespace session;

void CMainFrame::OnPlayerList(const ProtocolLine& line) {
    PlayerList(ReadPlayerList(line));
}

// Both join kinds are read by the same reader; only the line's kind decides whether the join is
// treated as a return. A line that cannot be read changes nothing.
void CMainFrame::OnPlayerJoin(const ProtocolLine& line) {
    const std::optional<RosterEntry> join = ReadPlayerJoin(line);
    if (!join) return;
    if (line.Kind() == SC_PLAYERJOIN_RE) {
        PlayerJoin_RE(*join);
    } else {
        PlayerJoin(*join);
    }
}

void CMainFrame::OnPlayerLeave(const ProtocolLine& line) {
    if (const std::optional<PlayerLeaveRead> leave = ReadPlayerLeave(line))
        PlayerLeave(leave->uid, leave->botactive);
}

// Both queries are written into the one m_MsgBuffer, so each is sent before the next is formatted.
// A query that fails to format is skipped without holding back the other.
void CMainFrame::QueryBasic(const std::string& uid) {
    if (FormatUserMedal(m_MsgBuffer, uid.c_str())) SendTableLine();
    if (FormatUserRecord(m_MsgBuffer, uid.c_str())) SendTableLine();
}

void CMainFrame::QueryBasic_Re(const std::string& uid) {
    if (FormatUserMedal(m_MsgBuffer, uid.c_str())) SendTableLine();
    if (FormatUserRecordRe(m_MsgBuffer, uid.c_str())) SendTableLine();
}

// Fills the panel but does not bring it into view: that is left to the callers, whose conditions
// differ. Returns kNoPos when no panel suits the player.
int CMainFrame::PlaceOnPanel(const std::string& uid) {
    // An empty uid would match every empty panel.
    if (uid.empty()) return kNoPos;
    // The views in panels point into these strings, so shown has to live until PanelPosFor
    // returns.
    std::array<std::string, kSeatCount> shown;
    std::array<std::string_view, kSeatCount> panels;
    for (int pos = 0; pos < kSeatCount; ++pos) {
        shown[pos] = PanelUid(pos);
        panels[pos] = shown[pos];
    }
    const int pos = PanelPosFor(uid, ViewUid(m_Table), panels);
    if (pos != kNoPos) FillInfoDlg(uid, pos);
    return pos;
}

void CMainFrame::PlayerList(const PlayerListRead& list) {
    ApplyPlayerList(m_Table, m_Records, list);
    for (const RosterEntry& entry : list.entries) {
        // Other players are only queried here; a seated one gets a panel in UserRecord, once the
        // answer arrives.
        if (entry.role != ROLE_COMPUTER) {
            QueryBasic(entry.uid);
            continue;
        }
        // A computer player's record is complete: it shows at once.
        const int pos = PlaceOnPanel(entry.uid);
        // The bottom panel is filled like the others but is not brought into view here.
        if (pos > POS_BOTTOM) BringPanelIntoView(pos);
    }
}

void CMainFrame::PlayerJoin(const RosterEntry& join) {
    JoinPlayer(join, false);
}

void CMainFrame::PlayerJoin_RE(const RosterEntry& join) {
    JoinPlayer(join, true);
}

// When ApplyPlayerJoin returns false, the queries and the panel are skipped, but the applicant
// step and the notice below still run.
void CMainFrame::JoinPlayer(const RosterEntry& join, bool restoring) {
    if (ApplyPlayerJoin(m_Table, m_Records, join)) {
        if (join.role != ROLE_COMPUTER) {
            if (restoring) {
                QueryBasic_Re(join.uid);
            } else {
                QueryBasic(join.uid);
            }
        }
        if (join.role != ROLE_VIEWER && join.role != ROLE_GM) {
            const int pos = PlaceOnPanel(join.uid);
            // In a match the panel is filled yet stays out of view.
            if (pos > POS_BOTTOM && !m_Flags.m_fMatchTable.be_on()) BringPanelIntoView(pos);
        }
    }
    const bool matched = m_Flags.m_fMatchTable.be_on();
    const bool chief = IAmChief(m_Table);
    // Only a chief whose approval dialog is open takes the newcomer as an applicant here. The null
    // test comes first because the later ones call through the pointer.
    if (!restoring && chief && join.role == ROLE_SEATED && join.uid != m_Table.m_szSelfID &&
        IsPrivateTable() && !m_pAcceptDlg.IsNull() && m_pAcceptDlg->IsCreated() &&
        !m_pAcceptDlg->IsHidden()) {
        if (matched) {
            m_pAcceptDlg->AddApplicantDefault(join.uid);
        } else {
            m_pAcceptDlg->AddApplicant(join.uid, join.name);
        }
        RefreshApplicantCard();
    }
    const std::string notice = restoring ? RejoinNotice(join.name, join.role, matched)
                                         : JoinNotice(join.name, join.role, matched);
    if (!notice.empty()) Notice(notice.c_str(), kNoticeWhite);
}

// A uid without a name in the table is ignored altogether: no notice, no panel change, no roster
// change.
void CMainFrame::PlayerLeave(const std::string& uid, bool botactive) {
    const auto named = m_Table.m_IDToName.find(uid);
    if (named == m_Table.m_IDToName.end()) return;
    const std::string notice = LeaveNotice(named->second, m_Flags.m_fMatchTable.be_on());
    if (!notice.empty()) Notice(notice.c_str(), kNoticeWhite);

    // The role, like the name above and the panels below, is read before ApplyPlayerLeave updates
    // the table; PrivateTableLeave depends on this earlier role.
    const int role = RoleOf(m_Table, uid);
    if (role != ROLE_VIEWER) LeavePanels(uid, botactive);
    ApplyPlayerLeave(m_Table, m_Records, {uid, botactive});

    const bool watching = !SeatedGamer();
    const std::string& chief = m_Table.m_szChielfID;
    if (botactive) {
        // The panel stays and shows the computer player that took the seat over.
        for (int pos = 0; pos < kSeatCount; ++pos)
            if (PanelUid(pos) == uid) FillInfoDlg(uid, pos);
    } else {
        if (watching && uid == chief) m_Flags.m_bChiefGone = true;
        // A watcher's own panel shows the chief.
        if (watching && !chief.empty() && m_Table.m_IDToName.count(chief) != 0 &&
            PanelUid(POS_BOTTOM) != chief) {
            // The chief is cleared from any side panel before the bottom one is filled. If
            // POS_RIGHT shows the chief, that panel goes away first, so the chief is not shown
            // twice.
            for (int pos = POS_RIGHT; pos < kSeatCount; ++pos)
                if (PanelUid(pos) == chief) SendPanelAway(pos);
            FillInfoDlg(chief, POS_BOTTOM);
            BringPanelIntoView(POS_BOTTOM);
        }
    }

    if (m_Flags.m_fLeaving.be_on()) return;
    const bool mine = uid == m_Table.m_szSelfID;
    // My own leave closes the approval dialogs instead of opening them.
    if (!mine && role == ROLE_SEATED && !botactive && IsPrivateTable()) PrivateTableLeave(uid);
    if (mine) {
        ReleaseWaitDlg();
        ReleaseAcceptDlg();
        if (FormatChat(m_MsgBuffer, kChatWhy)) SendTableLine();
    }
}

// Runs while the roster still holds the player. My own departure is tested before botactive, so it
// clears every panel even when a computer player takes the seat.
void CMainFrame::LeavePanels(const std::string& uid, bool botactive) {
    // The auto-play and pause marks go with the effect panel, which is not built yet.
    if (PanelUid(POS_BOTTOM) == uid && SeatedGamer()) {
        // My own departure: the table empties.
        for (int pos = 0; pos < kSeatCount; ++pos) SendPanelAway(pos);
        return;
    }
    if (botactive) return;
    for (int pos = 0; pos < kSeatCount; ++pos) {
        if (PanelUid(pos) != uid) continue;
        SendPanelAway(pos);
        return;
    }
}

// Called after the roster has dropped the player. A visible result dialog postpones everything;
// otherwise a seated player who is not chief goes back to waiting, and the chief's applicants are
// brought up to date.
void CMainFrame::PrivateTableLeave(const std::string& uid) {
    if (!m_pResultDlg.IsNull() && !m_pResultDlg->IsHidden()) {
        // The dialogs wait for the continue after the result.
        m_Flags.m_fShowPrivateDlg.on();
        return;
    }
    const std::string& chief = m_Table.m_szChielfID;
    const bool i_am_chief = IAmChief(m_Table);
    if ((!i_am_chief || uid == chief) && SeatedGamer()) {
        // Not yet accepted: the wait dialog opens. Accepted and continued: only a notice. Accepted
        // but not continued: nothing happens.
        if (!m_Flags.m_fAlreadyAccept.be_on()) {
            OpenWaitDlg();
        } else if (m_Flags.m_fContinued.be_on()) {
            NoticeApprovedWaiting();
        }
        return;
    }
    if (!i_am_chief) return;
    // With no approval dialog standing after the continue, the list is opened anew instead of
    // having one applicant removed.
    if (m_Flags.m_fContinued.be_on() && m_pAcceptDlg.IsNull()) {
        ShowApplicants(kAcceptScript);
        return;
    }
    RemoveApplicant(uid);
}

}  // namespace shell
