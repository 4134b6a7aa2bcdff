// The roster: names and roles of the players at the table, as far as the seats need them.
#include "session/player_roster.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

void CMainFrame::OnPlayerList(const ProtocolLine& line) {
    ApplyPlayerList(m_Table, m_Records, ReadPlayerList(line));
}

void CMainFrame::OnPlayerJoin(const ProtocolLine& line) {
    if (const std::optional<RosterEntry> join = ReadPlayerJoin(line))
        ApplyPlayerJoin(m_Table, m_Records, *join);
}

void CMainFrame::OnPlayerLeave(const ProtocolLine& line) {
    if (const std::optional<PlayerLeaveRead> leave = ReadPlayerLeave(line))
        ApplyPlayerLeave(m_Table, m_Records, *leave);
}

}  // namespace shell
