// The frame's entry for every server line: the line is read into the call's own copy, the
// route table decides whether it acts now, and the kind's row names its handler. Kinds
// without a row here are handled by nobody yet and dropped.
#include "session/protocol_kinds.h"
#include "session/server_kind_routes.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

// clang-format off
const CMainFrame::KindRow CMainFrame::kKindRows[] = {
    {SC_SERVERINFO,        &CMainFrame::OnServerInfo},
    {SC_SERVERINFO_RE,     &CMainFrame::OnServerInfo},
    {SC_RULEOPTIONINFO,    &CMainFrame::OnRuleOptionInfo},
    {SC_RULEOPTIONINFO_RE, &CMainFrame::OnRuleOptionInfo},
    {SC_PLAYERLIST,        &CMainFrame::OnPlayerList},
    {SC_PLAYERJOIN,        &CMainFrame::OnPlayerJoin},
    {SC_PLAYERJOIN_RE,     &CMainFrame::OnPlayerJoin},
    {SC_PLAYERLEAVE,       &CMainFrame::OnPlayerLeave},
    {SC_PLAYERTYPE,        &CMainFrame::OnPlayerType},
    {SC_CHIEF,             &CMainFrame::OnChief},
    {SC_CHIEF_RE,          &CMainFrame::OnChief},
    {SC_STARTGAME,         &CMainFrame::OnStartGame},
    {SC_NEXTGAME,          &CMainFrame::OnNextGame},
    {SC_ENDGAME,           &CMainFrame::OnEndGame},
    {SC_CUTONECARD,        &CMainFrame::OnCutOneCard},
    {SC_ASSIGNSEAT,        &CMainFrame::OnAssignSeat},
    {SC_LISTSEAT,          &CMainFrame::OnListSeat},
    {SC_LISTSEAT_RE,       &CMainFrame::OnListSeat},
    {SC_DEALCARD,          &CMainFrame::OnDealCardKind},
    {SC_NEXTSEAT,          &CMainFrame::OnNextSeatKind},
    {SC_NEXTSEAT_RE,       &CMainFrame::OnNextSeatReKind},
    {SC_PASS,              &CMainFrame::OnPassKind},
    {SC_DROPCARD,          &CMainFrame::OnDropCardKind},
    {SC_SHOWCARD,          &CMainFrame::OnShowCard},
    {SC_HANDCARD,          &CMainFrame::OnHandCard},
    {SC_HANDCARD_RE,       &CMainFrame::OnHandCard},
    {SC_TRELCOUNT,         &CMainFrame::OnTrelCount},
    {SC_TRELCOUNT_RE,      &CMainFrame::OnTrelCount},
    {SC_MONEY,             &CMainFrame::OnMoney},
    {SC_MONEY_RE,          &CMainFrame::OnMoney},
    {SC_RESULT,            &CMainFrame::OnResult},
    {SC_CURRENTMONEY,      &CMainFrame::OnCurrentMoney},
    {SC_JACKPOT_STAKE,     &CMainFrame::OnJackpotStake},
    {SC_ACCEPT,            &CMainFrame::OnAccept},
    {SC_REJECT,            &CMainFrame::OnReject},
    {SC_ALLCONTINUE,       &CMainFrame::OnAllContinue},
    {SC_RESTART,           &CMainFrame::OnRestart},
    {SC_TABLEINFO,         &CMainFrame::OnTableInfo},
    {SC_TABLEINFO_RE,      &CMainFrame::OnTableInfo},
    {SC_USERBASIC,         &CMainFrame::OnUserBasic},
    {SC_USERRECORD,        &CMainFrame::OnUserRecord},
    {SC_USERRECORD_RE,     &CMainFrame::OnUserRecordRe},
    {SC_USERMEDAL,         &CMainFrame::OnUserMedal},
    {SC_CUTDOUBLE,         &CMainFrame::OnCutDouble},
};
// clang-format on

void CMainFrame::SessionEvent(char* data, int length) {
    if (m_Life.destroyed || data == nullptr || length < 0) return;
    // The line's own copy: a handler's message box lets further lines in meanwhile.
    ProtocolLine line;
    const ServerKindRoute* route =
        RouteServerLine(data, static_cast<std::size_t>(length), m_Flags.m_fJoined.be_on(), line);
    if (route == nullptr) return;
    for (const KindRow& row : kKindRows) {
        if (row.kind == line.Kind()) {
            (this->*row.handle)(line);
            return;
        }
    }
}

}  // namespace shell
