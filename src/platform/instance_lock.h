#pragma once
// One running copy of the client per user. The first start takes an exclusive lock on a
// file (flock) before anything else, so two starts can never both believe they are first,
// and the lock of a process that crashed goes with the process. A later start asks the
// holder to show itself through a local socket and then ends.
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/local_socket.h"

namespace platform {

class InstanceLock {
  public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The user's private folder of local sockets (PrivateSocketFolder).
    static std::string DefaultFolder();

    // Takes the lock "<folder>/<name>.lock" at once, without waiting. False when another
    // process holds it, or when the lock file cannot be made or is not a plain file of
    // this user's (a link, another user's file; HeldElsewhere tells which).
    bool TryAcquire(std::string_view folder, std::string_view name);
    bool IsHeld() const { return lock_fd_ >= 0; }
    // True when TryAcquire failed because another process holds the lock.
    bool HeldElsewhere() const { return held_elsewhere_; }

    // The holder's side: from now on every SignalHolder of another process of the same
    // user runs `on_signal` on a listener thread of this object (so it must be
    // thread-safe, e.g. a posted message); other users' requests are ignored. Only while
    // the lock is held.
    bool Listen(std::function<void()> on_signal);
    void StopListening();

    // The later start's side: asks the holder of the lock named at TryAcquire to show
    // itself and waits (a few seconds at most) until the holder has taken the request.
    // False when no holder listens (yet), or it did not take the request.
    bool SignalHolder() const;

  private:
    std::string SocketName() const;
    void ListenLoop();

    std::string lock_path_;
    int lock_fd_ = -1;
    bool held_elsewhere_ = false;
    int listen_fd_ = -1;
    StopPipe stop_;
    std::function<void()> on_signal_;
    std::thread listener_;
};

}  // namespace platform
