#pragma once
// One running client per user: the first start holds the instance lock from its very
// first step; a later start finds it held, asks the first to come forward and ends.
#include <functional>
#include <string>

#include "platform/instance_lock.h"

namespace shell {

class CInstanceChecker {
  public:
    // The lock "<folder>/<name>.lock".
    CInstanceChecker(std::string folder, std::string name)
        : folder_(std::move(folder)), name_(std::move(name)) {}

    // Takes the lock when it is free (so no other start can slip in between the check and
    // the registration). True when another running client holds it.
    bool IsOtherInstanceRunning();
    // Asks the running client to show itself; false when it does not answer (yet).
    bool ActivateOtherInstance();
    // From now on a later start's request runs `on_activate` (on another thread: it must
    // only post to the UI thread). Needs the lock.
    bool RegisterThisInstance(std::function<void()> on_activate);
    bool IsRegistered() const { return registered_; }

  private:
    std::string folder_;
    std::string name_;
    platform::InstanceLock lock_;
    bool checked_ = false;
    bool other_ = false;
    bool registered_ = false;
};

}  // namespace shell
