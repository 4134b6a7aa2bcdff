// The session step: the session wrapper, the login and the join or creation of the table's
// session. The wrapper and the session library come with the session link; until then the
// library cannot be loaded, its box is shown, and the start-up ends here.
#include "shell/frame_texts.h"
#include "shell/main_frame.h"

namespace shell {

int CMainFrame::InitROREdo() {
    Box(kTextSessionLibraryMissing, kCaptionSessionError, platform::BoxIcon::Error);
    return -1;
}

}  // namespace shell
