#include "platform/shell_open.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

extern char** environ;

namespace platform {

bool ShellOpen(std::string_view target, const char* program) {
    if (target.empty() || !program || !*program) return false;
    if (target.find('\0') != std::string_view::npos) return false;
    std::string prog(program);
    std::string arg(target);
    char* argv[] = {prog.data(), arg.data(), nullptr};
    // The client ignores SIGPIPE for its sockets and an ignored signal survives exec: the
    // opener (and the browser it starts) get the default back, and no blocked signals.
    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return false;
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, prog.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;
    // The opener usually ends at once; it is not left behind as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform
