// The table's settings and house rules as the server states them: kept for the turns (seconds
// per move, the feature bits, the guard rule), written into the round panel's labels, and the
// drawers the table forbids locked.
#include <algorithm>

#include "session/function_buttons.h"
#include "session/house_rules.h"
#include "session/parameter_server.h"
#include "session/player_roster.h"
#include "session/protocol_kinds.h"
#include "session/round_panel_labels.h"
#include "session/zorvik_player.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

void CMainFrame::OnServerInfo(const ProtocolLine& line) {
    m_ParaServer = ReadServerInfo(line, m_ParaServer);
    ServerInfo();
    if (line.Kind() != SC_SERVERINFO) return;
    // A seated applicant at a private table waits for the chief's answer; the chief and a
    // player already approved have nobody to wait for.
    const bool chief = IAmChief(m_Table);
    if (m_Table.m_PlayerType == ZorvikPlayer::GAMER && IsPrivateTable() && !chief &&
        !m_Flags.m_fAlreadyAccept.be_on())
        OpenWaitDlg();
}

void CMainFrame::ServerInfo() {
    const auto labels = ServerInfoLabels(m_ParaServer);
    std::copy(labels.begin(), labels.end(), m_RoundPanel.settings.begin());
    for (const int id : ForbiddenDrawerButtons(m_ParaServer.Flags)) EnableFunctionButton(id, false);
}

void CMainFrame::OnRuleOptionInfo(const ProtocolLine& line) {
    const bool chief = IAmChief(m_Table);
    if (TakesRuleOptionInfo(line.Kind(), chief, m_fMatch.be_on())) {
        m_Road.m_HouseRules = ReadRuleOptionInfo(line);
    } else {
        // The chief plays by the rules he set.
        for (int rule = 0; rule < kRuleOptionCount; ++rule)
            m_Road.m_HouseRules[rule] = m_RuleParam.rules[rule] == 1 ? 1 : 0;
    }
    RuleOptionInfo();
}

void CMainFrame::RuleOptionInfo() {
    // Every label is written again, so rules now off leave none behind.
    m_RoundPanel.rules = RuleLabels(m_Road.m_HouseRules);
    m_RoundPanel.settings[kRuleHeadingLabel] = kRuleHeading;
    if (!m_pSelfCards.IsNull())
        std::copy(m_Road.m_HouseRules.begin(), m_Road.m_HouseRules.end(),
                  m_pSelfCards->m_RuleFlags.begin());
    // The button bar keeps no rules of its own yet.
}

}  // namespace shell
