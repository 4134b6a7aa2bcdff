/*
 * Ignores SIGPIPE for the whole process, so such a write fails with EPIPE.
 */
#include "platform/sockets.h"

#include <csignal>

namespace platform {

bool StartSockets() {
    return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
}

}  // namespace platform
