// The command switch: what a click on an enabled control does, by the control's id. The
// panels and dialogs add their rows as they are built.
#include "shell/main_frame.h"

namespace shell {

void CMainFrame::OnLButtonUp(int control_id) {
    if (TableCommand(control_id) || PanelCommand(control_id)) return;
    if (ApprovalCommand(control_id)) return;
    switch (control_id) {
        default:
            break;
    }
}

}  // namespace shell
