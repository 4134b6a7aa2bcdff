// The accept dialog's buttons and list (the chief's decisions on the applicants) and the
// wait dialog's leave button, as rows of the command switch and the double click.
#include <optional>
#include <string>

#include "session/protocol_format.h"
#include "shell/main_frame.h"

namespace shell {

using namespace session;

bool CMainFrame::ApprovalCommand(int id) {
    switch (id) {
        case AcceptDlg::kRejectId: {
            if (m_pAcceptDlg.IsNull()) return true;
            const std::optional<std::string> selected = m_pAcceptDlg->GetSelectedName();
            if (!selected) return true;
            const std::optional<std::string> uid = m_pAcceptDlg->Reject(*selected);
            if (!uid) return true;
            // Refused, then sent away from the table.
            if (FormatReject(m_MsgBuffer, uid->c_str())) SendTableLine();
            if (FormatKickout(m_MsgBuffer, uid->c_str())) SendTableLine();
            return true;
        }
        case AcceptDlg::kApproveId: {
            if (m_pAcceptDlg.IsNull()) return true;
            const std::optional<std::string> selected = m_pAcceptDlg->GetSelectedName();
            if (!selected) return true;
            const std::optional<std::string> uid = m_pAcceptDlg->Approve(*selected);
            if (!uid) return true;
            if (FormatAccept(m_MsgBuffer, uid->c_str())) SendTableLine();
            if (m_pAcceptDlg->AllApproved()) StartWhenFourSeated();
            return true;
        }
        case AcceptDlg::kListId: {
            if (m_pAcceptDlg.IsNull()) return true;
            if (const std::optional<std::string> uid = m_pAcceptDlg->GetSelectedName())
                FillAcceptInfo(*uid);
            return true;
        }
        case Wait::kLeaveId:
            PostClose();
            return true;
        default:
            return false;
    }
}

bool CMainFrame::ApprovalDoubleClick(int id) {
    if (id != AcceptDlg::kListId) return false;
    return ApprovalCommand(id);
}

}  // namespace shell
