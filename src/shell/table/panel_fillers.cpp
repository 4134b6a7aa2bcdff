// What the frame knows of each player, written into the four player panels: the fillers,
// the money display rule on the panels, the settings applier and the turn marks.
#include "session/panel_texts.h"
#include "session/player_roster.h"
#include "session/seats.h"
#include "session/zorvik_db.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

namespace {

// The settings' options (GameSetting order).
constexpr int kBgmOption = 0;
constexpr int kCashOption = 5;

// The settings dialog's option groups.
enum SettingControl : int {
    // Each id is 1500 plus the option's index: 1500 is kBgmOption 0 and 1505 is kCashOption 5.
    // PanelCommand lets 1500 to 1506 through to ApplySetting, so a new id needs that range widened
    // too.
    SETTING_BGM = 1500,
    SETTING_TABLE = 1501,
    SETTING_PHRASE = 1502,
    SETTING_PICTURE = 1503,
    SETTING_BUBBLE = 1504,
    SETTING_CASH = 1505,
    SETTING_SCOREDLG = 1506,
};

// Either source is enough: the role in the table's lists or the flag in the medal record. The
// lookup uses find, so asking about an unknown uid adds no record.
bool IsComputer(const TableIdentity& table, const PlayerRecords& records, const std::string& uid) {
    if (RoleOf(table, uid) == ROLE_COMPUTER) return true;
    const auto medals = records.m_IDToMedal.find(uid);
    return medals != records.m_IDToMedal.end() && medals->second.fComputer;
}

}  // namespace

// The panel's own uid wins; m_PanelUids answers for a position whose panel is not loaded. A
// position outside 0 to 3 gives an empty string, which callers take as nobody there.
std::string CMainFrame::PanelUid(int pos) const {
    if (pos < 0 || pos >= 4) return std::string();
    if (const InfoDialog* panel = InfoPanel(pos)) return panel->m_UID;
    return m_PanelUids[pos];
}

void CMainFrame::FillInfoDlg(const std::string& uid, int pos) {
    switch (pos) {
        case 0:
            FillSelfInfoDlg(uid, pos);
            break;
        case 1:
            FillRightInfoDlg(uid, pos);
            break;
        case 2:
            FillTopInfoDlg(uid, pos);
            break;
        case 3:
            FillLeftInfoDlg(uid, pos);
            break;
        default:
            break;
    }
}

void CMainFrame::FillSelfInfoDlg(const std::string& uid, int pos) {
    FillPanel(uid, pos);
}
void CMainFrame::FillRightInfoDlg(const std::string& uid, int pos) {
    FillPanel(uid, pos);
}
void CMainFrame::FillTopInfoDlg(const std::string& uid, int pos) {
    FillPanel(uid, pos);
}
void CMainFrame::FillLeftInfoDlg(const std::string& uid, int pos) {
    FillPanel(uid, pos);
}

// Needs the player's record: without one the panel keeps the player it showed before, with just
// its hidden and free flags cleared. The uid is stored before the panel is tested, so PanelUid can
// answer even when no panel was loaded.
void CMainFrame::FillPanel(const std::string& uid, int pos) {
    if (pos < 0 || pos >= 4) return;
    ZorvikDB* record = FindRecord(m_Records, uid);
    InfoDialog* panel = InfoPanel(pos);
    // A matched table shows nothing of the other players.
    if (pos != 0 && m_Flags.m_fMatchTable.be_on()) {
        if (record == nullptr) return;
        // The uid is kept although nothing is drawn, so PanelUid still knows who sits behind the
        // hidden panel.
        m_PanelUids[pos] = uid;
        if (panel) {
            panel->m_UID = uid;
            panel->HideAll();
        }
        return;
    }
    if (panel) {
        panel->m_bAllHidden = false;
        panel->m_bFree = false;
    }
    if (record == nullptr) return;
    // The subscript is used for its side effect: it creates an empty medal record for the own
    // player if there is none, and leaves an existing one alone.
    if (pos == 0) m_Records.m_IDToMedal[uid];
    m_PanelUids[pos] = uid;
    if (panel == nullptr) return;

    // Must come before RefreshPanelMoney, which asks PanelUid for the player; with the old uid the
    // panel would get the previous player's money.
    panel->m_UID = uid;
    const auto name = m_Table.m_IDToName.find(uid);
    panel->SetName(name == m_Table.m_IDToName.end() ? std::string_view() : name->second);
    // The record line needs the game record, whatever its title.
    if (record->fRecord) {
        // The recount comes first, because the win, lose and draw counts are read from the same
        // record right after it.
        UpdateLast10(*record, RESULT_RECOUNT);
        panel->SetRecord(record->Record.title, 0, record->CurrWIN, record->CurrLOSE,
                         record->CurrDRAW);
    }
    RefreshPanelMoney(pos);

    const bool computer = IsComputer(m_Table, m_Records, uid);
    const ZorvikDB::Basic& basic = record->BasicRecord;
    // Three cases follow: a computer gets no face, a player with a picture of his own gets that,
    // and the rest get the stock face and clothes from the basic record.
    MyPic* own_face = computer || !record->fBasic ? nullptr : FindUserFace(basic.kvxnum);
    if (computer) {
        panel->SetFace(kNoFace, 0);
    } else if (own_face) {
        panel->SetFace(own_face);
    } else {
        panel->SetFace(basic.face, basic.clothe);
    }
    // An unknown list clears the avatar of whoever the panel showed before.
    const char* avatar = computer || !record->fBasic ? nullptr : FindAvatarList(basic.kvxnum);
    panel->SetAvatar(avatar ? avatar : "");

    const MedalRecord* medals = FindMedals(m_Records, uid);
    panel->SetMedals(medals ? std::span<const int>(medals->ids) : std::span<const int>());
    panel->SetShield(basic.guild);
    const int rank = RankIconOf(basic.guild, record->GuildRank);
    // A negative rank means no icon; the test also keeps it from being used as an index into the
    // prizes.
    panel->SetSeatIcon(rank, rank >= 0 ? m_Pictures.prizes[rank].Get() : nullptr);
    // Comes after the medals and the avatar are set, since what they now hold decides whether
    // their steps are queued.
    FollowPanelAnimations(pos);

    // Filling the chief's panel also clears the mark on the other three: for position 2 they get
    // false, false, true, false. The other positions of a matched table returned earlier, so the
    // flag test here concerns the own panel.
    if (uid == m_Table.m_szChielfID && !m_Flags.m_fMatchTable.be_on()) {
        for (int p = 0; p < 4; ++p)
            if (InfoDialog* other = InfoPanel(p)) other->ShowMark(p == pos);
    } else {
        panel->ShowMark(false);
    }
}

// A missing record counts as money 0, and a seat that is not valid as no change, so a player can
// be shown before the seats are assigned.
void CMainFrame::ApplyMoneyRule(int pos, const std::string& uid, int seat) {
    InfoDialog* panel = InfoPanel(pos);
    if (panel == nullptr) return;
    const ZorvikDB* record = FindRecord(m_Records, uid);
    const bool seated = IsSeat(seat);
    const MoneyDisplay shown = MoneyDisplayFor(
        m_Settings.options[kCashOption] == 1, record ? record->Record.money : 0,
        seated ? m_SeatToMoneyChange[seat] : 0, seated ? m_SeatToExtraChange[seat] : 0);
    panel->SetMoney(shown.amount, shown.change);
    AddTip(&panel->MoneyLabel(), shown.tip);
}

// Looks the seat up backwards from the position, and only once seats are assigned; until then the
// seat stays kNoSeat and the game's changes are left out.
void CMainFrame::RefreshPanelMoney(int pos) {
    int seat = kNoSeat;
    if (m_Flags.m_fAssignSeat.be_on()) {
        for (int s = 0; s < kSeatCount; ++s)
            if (m_Table.m_SeatToPos[s] == pos) seat = s;
    }
    ApplyMoneyRule(pos, PanelUid(pos), seat);
}

// Also switches off the turn mark of each panel it reaches, so a mark that should stay visible has
// to be set after this call.
void CMainFrame::RefreshMoney() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int pos = PosOfSeat(m_Table, seat);
        InfoDialog* panel = InfoPanel(pos);
        if (panel == nullptr) continue;
        panel->ShowTurnMark(false);
        ApplyMoneyRule(pos, m_Table.m_SeatToID[seat], seat);
    }
}

void CMainFrame::ApplySetting(int id) {
    switch (id) {
        case SETTING_BGM: {
            // Music needs both the option and the sound switch. If either is off both tracks stop;
            // otherwise m_bNormalMusic picks the track that fits the state of the hand.
            if (m_Settings.options[kBgmOption] != 1 || !m_Sound.sound_on) {
                if (!m_Sound.bgm_normal.IsNull()) m_Sound.bgm_normal->Stop();
                if (!m_Sound.bgm_last5.IsNull()) m_Sound.bgm_last5->Stop();
                break;
            }
            SwitchMusic(m_Road.m_bNormalMusic);
            break;
        }
        case SETTING_CASH:
            if (m_Flags.m_fMatchTable.be_on()) break;
            if (m_Flags.m_fAssignSeat.be_on()) {
                for (int seat = 0; seat < kSeatCount; ++seat)
                    ApplyMoneyRule(PosOfSeat(m_Table, seat), m_Table.m_SeatToID[seat], seat);
            } else {
                // Without assigned seats the panels themselves tell who is shown, and empty ones
                // are skipped.
                for (int pos = 0; pos < 4; ++pos) {
                    const std::string uid = PanelUid(pos);
                    if (!uid.empty()) ApplyMoneyRule(pos, uid, kNoSeat);
                }
            }
            break;
        case SETTING_SCOREDLG: {
            // Only while the hand's score is on display.
            const bool shown = (!m_pNewScoreDlg.IsNull() && !m_pNewScoreDlg->IsHidden()) ||
                               (!m_pSmallScoreDlg.IsNull() && !m_pSmallScoreDlg->IsHidden());
            if (shown) ShowChosenScoreDlg();
            break;
        }
        default:
            // Table, phrase, picture and bubble take effect where they are read.
            break;
    }
}

// Clears all four before setting one, so at most one mark is lit. A seat without a panel leaves
// them all dark.
void CMainFrame::ShowPanelTurnMarks(int seat) {
    for (int pos = 0; pos < 4; ++pos)
        if (InfoDialog* panel = InfoPanel(pos)) panel->ShowTurnMark(false);
    if (InfoDialog* panel = InfoPanel(PosOfSeat(m_Table, seat))) panel->ShowTurnMark(true);
}

}  // namespace shell
