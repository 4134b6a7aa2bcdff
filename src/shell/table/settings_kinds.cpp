// The table's settings and house rules as the server states them: what the turns need
// (seconds per move, the feature bits, the guard rule).
#include "session/house_rules.h"
#include "session/parameter_server.h"
#include "session/protocol_kinds.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

void CMainFrame::OnServerInfo(const ProtocolLine& line) {
    session::ParameterServer current;
    current.GameType = m_ParaServer.GameType;
    current.Round = m_ParaServer.Round;
    current.Time = m_ParaServer.Time;
    current.Net = m_ParaServer.Net;
    current.View = m_ParaServer.View;
    current.Money = m_ParaServer.Money;
    current.MulA = m_ParaServer.MulA;
    current.MulB = m_ParaServer.MulB;
    current.MulC = m_ParaServer.MulC;
    current.TableName = m_ParaServer.TableName;
    current.RoomName = m_ParaServer.RoomName;
    current.Flags = m_ParaServer.Flags;
    const session::ParameterServer read = ReadServerInfo(line, current);
    m_ParaServer.GameType = read.GameType;
    m_ParaServer.Round = read.Round;
    m_ParaServer.Time = read.Time;
    m_ParaServer.Net = read.Net;
    m_ParaServer.View = read.View;
    m_ParaServer.Money = read.Money;
    m_ParaServer.MulA = read.MulA;
    m_ParaServer.MulB = read.MulB;
    m_ParaServer.MulC = read.MulC;
    m_ParaServer.TableName = read.TableName;
    m_ParaServer.RoomName = read.RoomName;
    m_ParaServer.Flags = read.Flags;
}

void CMainFrame::OnRuleOptionInfo(const ProtocolLine& line) {
    const bool chief = !m_Table.m_szSelfID.empty() && m_Table.m_szSelfID == m_Table.m_szChielfID;
    if (TakesRuleOptionInfo(line.Kind(), chief, m_fMatch.be_on())) {
        m_Road.m_HouseRules = ReadRuleOptionInfo(line);
    } else {
        // The chief plays by the rules he set.
        for (int rule = 0; rule < kRuleOptionCount; ++rule)
            m_Road.m_HouseRules[rule] = m_RuleParam.rules[rule] == 1 ? 1 : 0;
    }
}

}  // namespace shell
