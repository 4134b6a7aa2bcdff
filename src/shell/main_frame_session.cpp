// The session step and the session's events: the session wrapper, the login and the join or
// creation of the table's session; the join's first lines, a lost connection, the server's
// lines.
#include "shell/app_texts.h"
#include "shell/kvx_texts.h"
#include "shell/lobby_requests.h"
#include "shell/main_frame.h"
#include "shell/session_start.h"
#include "shell/zorvik_app.h"

namespace shell {

int CMainFrame::InitROREdo() {
    std::unique_ptr<KvxLibrary> library =
        m_Options.session_library ? m_Options.session_library() : MakeSessionLibrary();
    m_pROREdo = std::make_unique<CKVXCoreEx>(m_App.loop(), std::move(library), *this);
    const SessionStart s = StartSession(*m_pROREdo);
    if (!s.ok) return -1;
    m_Table.m_szSelfID = s.self_id;
    m_szNickname = s.nickname;
    m_bCreatedServerSession = s.created_server_session;
    return 0;
}

StartSwitch CMainFrame::StartSwitchValue() const {
    if (m_fCreate.be_on()) return StartSwitch::Create;
    if (m_fMatch.be_on()) return StartSwitch::Match;
    return StartSwitch::Join;
}

CreatorOptions CMainFrame::CreatorOptionsFromParameters() const {
    const TableParam& t = m_TableParam;
    CreatorOptions o;
    o.game_type = t.m_nGameType;
    o.stake_editable = (t.mask & PARAM_MONEY) != 0;
    o.stakes.assign(t.stakes.values.begin(), t.stakes.values.begin() + t.stakes.count);
    // Without the open-table dialog the stake is still the lobby's value, not a position.
    o.money = o.stake_editable ? t.StakePosition() : t.m_nMoney;
    o.rounds = t.m_nRound;
    o.move_seconds = t.m_nTime;
    o.net_option = t.m_nNet;
    o.viewers = t.m_nView;
    for (size_t i = 0; i < o.multipliers.size(); ++i) o.multipliers[i] = t.steps[i].value;
    o.table_name = t.m_szTableName;
    for (size_t i = 0; i < o.rules.size() && i < m_RuleParam.rules.size(); ++i)
        o.rules[i] = m_RuleParam.rules[i];
    return o;
}

void CMainFrame::JoinEvent(char* data, int length) {
    SendLobbyText(REQUEST_GAMESTATE, kGameStateJoined);
    if (!CheckJoinVersion(data, length, m_App.backend())) {
        PostClose();
        return;
    }
    StartSessionTimers(m_App.loop(), m_Options.session_timers);
    // The loading animation ends here once the loading panel is built.
    if (m_fMatch.be_on()) m_Flags.m_fQuanOverExit.on();
    SendLoginLine(*m_pROREdo, m_MsgBuffer, m_Lobby.identity.c_str());
    if (SendsCreatorLines(m_bCreatedServerSession, StartSwitchValue())) {
        const CreatorOptions options = CreatorOptionsFromParameters();
        if (!SendCreatorLines(*m_pROREdo, m_MsgBuffer, options)) {
            m_App.backend().ShowMessageBox(
                platform::BoxRequest{kKvxTextCreateFailed, kKvxCaptionError,
                                     platform::BoxButtons::Ok, platform::BoxIcon::Error, true});
            PostClose();
            return;
        }
        m_TableSettings = options;
    }
}

void CMainFrame::OnDisconnect() {
    if (m_Flags.m_bDisconnectNotice) {
        ShowDisconnectBox(m_App.backend());
        PostClose();
    }
    m_Flags.m_fInGame.off();
}

bool CMainFrame::SendToServer(const MsgBuffer& buffer) {
    if (!m_pROREdo) return false;
    return SendLine(*m_pROREdo, buffer);
}

}  // namespace shell
