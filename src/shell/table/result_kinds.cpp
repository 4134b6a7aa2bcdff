// The game's result (SC_RESULT), its dialog's buttons and the player's continue, and the
// end of the game (SC_ENDGAME) as far as a table of the local server needs it.
#include <string>

#include "platform/shell_open.h"
#include "session/hand_score.h"
#include "session/player_roster.h"
#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "shell/frame_texts.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

using namespace session;

namespace {

// The result's fields: kind, four scores, four codes, then (kind 0) four money values.
constexpr int kResultKindField = 1;
constexpr int kResultScoreField = 2;
constexpr int kResultCodeField = 6;
constexpr int kResultMoneyField = 10;

constexpr std::uint32_t kResultCountdownMs = 500;
// The result kind without scores.
constexpr int kResultWithoutScores = 2;

// Only a web address is handed to the desktop's opener: the file is outside input.
bool IsWebAddress(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

}  // namespace

bool CMainFrame::SeatedGamer() const {
    return m_Table.m_PlayerType == ZorvikPlayer::GAMER;
}

void CMainFrame::LoadResultDlg(const char* script) {
    if (script == nullptr) return;
    ReleaseResultDlg();
    m_pResultDlg.Reset(new ResultDlg(m_pScreen.Get()));
    if (!m_pResultDlg->Create(script)) {
        Box("load result fail!!", kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    AddDlg(m_pResultDlg.Get(), ResultDlg::DialogId);
    m_pResultDlg->Hide();
    m_pResultDlg->EnableContinue(ResultDlg::ContinueAllowed(SeatedGamer(), m_fMatch.be_on(),
                                                            m_Flags.m_fQuanOverExit.be_on()));
}

void CMainFrame::ReleaseResultDlg() {
    m_Timers.Stop(TIMER_RESULTDLG);
    if (m_pResultDlg.IsNull()) return;
    DelDlg(m_pResultDlg.Get());
    m_pResultDlg.Reset(nullptr);
}

bool CMainFrame::ResultCountdownTick() {
    if (m_pResultDlg.IsNull()) return true;
    return m_pResultDlg->UpdateCountDown(m_App.loop().Now()) && m_pResultDlg->GetCountDown() <= 0;
}

void CMainFrame::OnResult(const ProtocolLine& line) {
    ReleaseScoreDialogs();
    m_Flags.m_fBetweenGames.on();
    m_Flags.m_fAutoPlay.off();
    m_Flags.m_fPaused.off();
    m_Road.m_Trick.m_bMyTurn = false;
    StopAutoPass();
    SetTurnButtons({});

    GameResultView view;
    view.kind = line.Int(kResultKindField);
    LoadResultDlg(ResultDlg::ScriptOfKind(view.kind));
    view.mark_seat = SeatedGamer() ? m_Table.m_SelfSeat : kNoSeat;
    view.can_continue = ResultDlg::ContinueAllowed(SeatedGamer(), m_fMatch.be_on(),
                                                   m_Flags.m_fQuanOverExit.be_on());
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto name = m_Table.m_IDToName.find(m_Table.m_SeatToID[seat]);
        if (name != m_Table.m_IDToName.end()) view.names[seat] = name->second;
        view.scores[seat] = line.Int(kResultScoreField + seat);
        view.codes[seat] = line.Int(kResultCodeField + seat);
        if (view.kind == 0) view.money[seat] = line.Int(kResultMoneyField + seat);
    }
    if (!m_pResultDlg.IsNull()) m_pResultDlg->Fill(view);
    // A result without scores books a draw for everyone, as its dialog shows.
    std::array<int, kSeatCount> booked = view.codes;
    if (view.kind == kResultWithoutScores) booked.fill(session::RESULT_DRAW);
    BookResult(booked);
    // A dialog that failed to load stays out of sight; its countdown still ends the game.
    if (!m_pResultDlg.IsNull()) {
        if (IndexOfDlg(m_pResultDlg.Get()) >= 0) ShowOverTable(m_pResultDlg.Get());
        m_pResultDlg->StartCountDown(ResultDlg::kCountDownSeconds, m_App.loop().Now());
    }
    m_Timers.Start(TIMER_RESULTDLG, kResultCountdownMs);

    m_Table.m_LastGamers.clear();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string& uid = m_Table.m_SeatToID[seat];
        if (!uid.empty() && RoleOf(m_Table, uid) == ROLE_SEATED)
            m_Table.m_LastGamers.push_back(uid);
    }
}

void CMainFrame::BookResult(const std::array<int, kSeatCount>& codes) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string& uid = m_Table.m_SeatToID[seat];
        // A seat without a record skips only its own booking.
        ZorvikDB* record = FindRecord(m_Records, uid);
        if (uid.empty() || record == nullptr) continue;
        record->Record.games = SaturatingAdd(record->Record.games, 1);
        session::UpdateLast10(*record, codes[seat]);
        // The panel showing the player takes the new record line.
        FillInfoDlg(uid, m_Table.m_SeatToPos[seat]);
    }
}

bool CMainFrame::ResultCommand(int id) {
    switch (id) {
        case ResultDlg::kContinueId:
            if (!m_fMatch.be_on() && !m_Flags.m_fQuanOverExit.be_on()) {
                if (!m_pResultDlg.IsNull()) m_pResultDlg->Hide();
                ReleaseResultDlg();
                ContinueGame();
                return true;
            }
            [[fallthrough]];
        case ResultDlg::kLeaveId:
            m_Flags.m_fInGame.off();
            if (!m_pResultDlg.IsNull()) m_pResultDlg->Hide();
            ReleaseResultDlg();
            PostClose();
            return true;
        case ResultDlg::kHomePageLinkId: {
            std::string page;
            if (m_ParentEnvIni.Get("HomePage", page) == 0 && IsWebAddress(page))
                platform::ShellOpen(page);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace shell
