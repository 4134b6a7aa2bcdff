#include "shell/instance_checker.h"

namespace shell {

bool CInstanceChecker::IsOtherInstanceRunning() {
    if (!checked_) {
        checked_ = true;
        // A lock file that cannot be made leaves no way to check; the client then runs
        // rather than refusing every start.
        other_ = !lock_.TryAcquire(folder_, name_) && lock_.HeldElsewhere();
    }
    return other_;
}

bool CInstanceChecker::ActivateOtherInstance() {
    return lock_.SignalHolder();
}

bool CInstanceChecker::RegisterThisInstance(std::function<void()> on_activate) {
    if (registered_) return true;
    if (!lock_.IsHeld()) return false;
    registered_ = lock_.Listen(std::move(on_activate));
    return registered_;
}

}  // namespace shell
