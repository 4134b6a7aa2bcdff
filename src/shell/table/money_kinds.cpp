// The game's money totals restored by the server (SC_CURRENTMONEY) and its jackpot stake
// (SC_JACKPOT_STAKE).
#include "session/hand_score.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

void CMainFrame::OnCurrentMoney(const ProtocolLine& line) {
    ReadCurrentMoney(line, m_SeatToMoneyChange, m_SeatToExtraChange);
}

void CMainFrame::OnJackpotStake(const ProtocolLine&) {
    // The stake dialog comes with its own part; until then the stake is not shown.
}

}  // namespace shell
