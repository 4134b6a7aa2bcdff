/*
 * Takes the player from a loaded library to a joined or created session. The steps run in a fixed
 * order and the first failure ends them, so the caller must test ok: fields filled before the
 * failure keep their values.
 */
#include "shell/session_start.h"

#include "shell/kvx_texts.h"

namespace shell {

SessionStart StartSession(CKVXCore& core) {
    SessionStart start;
    if (!core.IsLoaded()) return start;

    const int action = core.LoginServer(kGameIdentifier, kKvxLobbyClass, kKvxLobbyTitle);
    if (action < 0) return start;

    if (!core.GetUserName(start.self_id) || !core.GetNickname(start.nickname)) {
        core.ShowBox(kKvxTextInitFailed, kKvxCaptionError, platform::BoxIcon::Error);
        return start;
    }

    switch (action) {
        case CKVXCore::ACTION_JOIN_SESSION:
            start.ok = core.JoinSession(TIMER_SESSIONWAIT, kSessionWaitSeconds);
            break;
        case CKVXCore::ACTION_SERVER_SESSION:
        case CKVXCore::NOTHIMG:  // "CreateSession": a table to create, as its wait text says
            // Set before the call, so it stays true even when the creation fails.
            start.created_server_session = true;
            start.ok = core.CreateServerSession(TIMER_SESSIONWAIT, kSessionWaitSeconds,
                                                kServerSessionNote);
            break;
        default:
            break;
    }
    return start;
}

}  // namespace shell
