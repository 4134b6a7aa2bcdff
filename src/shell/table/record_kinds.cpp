// The record kinds: a player's basic record (SC_USERBASIC), game record (SC_USERRECORD and
// its _RE form) and medals (SC_USERMEDAL), the mark 9999, the panels they fill, and the
// chief's start once four seated players are complete.
#include "session/medal_record.h"
#include "session/player_roster.h"
#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "session/zorvik_db.h"
#include "shell/main_frame.h"
#include "shell/table/approval_texts.h"

namespace shell {

using namespace session;

void CMainFrame::OnUserBasic(const ProtocolLine& line) {
    const std::string uid(RecordLineUid(line, kUserBasicFollows));
    if (uid.empty() || FindRecord(m_Records, uid) == nullptr) return;
    UserBasic(uid, line);
}

void CMainFrame::OnUserRecord(const ProtocolLine& line) {
    const std::string uid(RecordLineUid(line, kUserRecordFollows));
    if (uid.empty() || FindRecord(m_Records, uid) == nullptr) return;
    UserRecord(uid, line, false);
}

void CMainFrame::OnUserRecordRe(const ProtocolLine& line) {
    const std::string uid(RecordLineUid(line, kUserRecordFollows));
    if (uid.empty() || FindRecord(m_Records, uid) == nullptr) return;
    UserRecord(uid, line, true);
}

void CMainFrame::OnUserMedal(const ProtocolLine& line) {
    const std::string uid(RecordLineUid(line, kUserMedalFollows));
    if (uid.empty() || FindRecord(m_Records, uid) == nullptr) return;
    UserMedal(uid, line);
}

void CMainFrame::UserBasic(const std::string& uid, const ProtocolLine& line) {
    ZorvikDB* record = FindRecord(m_Records, uid);
    if (record == nullptr) return;
    ReadUserBasic(line, *record);
    if (const std::optional<int> tone = ReadUserTone(line)) m_Table.m_IDToTone[uid] = *tone;
    const int kvxnum = record->BasicRecord.kvxnum;
    const bool chief = IAmChief(m_Table);
    if (chief && m_Table.m_RogueSet.count(std::to_string(kvxnum)) != 0) {
        // A player the chief ignores is not let in; the record stays incomplete.
        record->fBasic = false;
        if (FormatKickout(m_MsgBuffer, uid.c_str())) SendTableLine();
        return;
    }
    const int gender = GenderOfFace(record->BasicRecord.face);
    m_Table.m_IDToGender[uid] = gender;
    if (uid == m_Table.m_szSelfID) m_Table.m_nGender = gender;
    RequestUserFace(kvxnum);
    RequestAvatarList(kvxnum);
    RefreshApplicantCard();
}

void CMainFrame::UserRecord(const std::string& uid, const ProtocolLine& line, bool restoring) {
    ZorvikDB* record = FindRecord(m_Records, uid);
    if (record == nullptr) return;
    ReadUserRecord(line, *record);
    ApplyMark9999(*record, m_Records.m_IDToMedal[uid]);
    RefreshApplicantCard();

    const bool seated = RoleOf(m_Table, uid) == ROLE_SEATED;
    if (seated) {
        const int pos = PlaceOnPanel(uid);
        if (pos != kNoPos && (pos == 0 || restoring || !m_Flags.m_fMatchTable.be_on()))
            BringPanelIntoView(pos);
    }
    // Only a seated player's record can make the fourth: a viewer's, which follows, would
    // ask for the start again.
    if (!restoring && seated) StartAtFour();
}

void CMainFrame::StartAtFour() {
    const bool chief = IAmChief(m_Table);
    // A game in play is not started again by a late record.
    if (!chief || !m_Flags.m_fBetweenGames.be_on()) return;
    if (CountSeatedGamers(m_Table, m_Records) != 4) return;
    if (!IsPrivateTable()) {
        if (FormatGameStart(m_MsgBuffer)) SendTableLine();
        return;
    }
    if (!m_pResultDlg.IsNull()) {
        m_Flags.m_fShowPrivateDlg.on();
        return;
    }
    if (m_pAcceptDlg.IsNull()) ShowApplicants(kAcceptScript);
    // Only a dialog that stands can have approved anyone; approvals given before this record
    // came start the game with it.
    if (m_pAcceptDlg.IsNull() || !m_pAcceptDlg->IsCreated() || !m_pAcceptDlg->AllApproved()) return;
    if (FormatGameStart(m_MsgBuffer)) SendTableLine();
}

void CMainFrame::UserMedal(const std::string& uid, const ProtocolLine& line) {
    MedalRecord& medals = m_Records.m_IDToMedal[uid];
    ReadUserMedal(line, medals);
    // Medals that follow the record reach the panel that shows the player already.
    for (int pos = 0; pos < 4; ++pos) {
        InfoDialog* panel = InfoPanel(pos);
        if (panel == nullptr || panel->m_UID != uid || panel->m_bAllHidden) continue;
        panel->SetMedals(medals.ids);
        FollowPanelAnimations(pos);
    }
}

}  // namespace shell
