// The shared table operations whose panels, dialogs or controls are not built yet. Each does
// the least that keeps the table going: the panels' uids are kept here, slides and fades end
// at once, and nothing is drawn or played. Each moves to its own file when its part is built.
#include "shell/main_frame.h"

namespace shell {

// The table actions' nameplates and money tips.

void CMainFrame::DrawNameplate(int) {}

void CMainFrame::RefreshPanelRecords() {}

}  // namespace shell
