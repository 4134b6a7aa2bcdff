#pragma once
// What every local (unix) socket of this user's shares: the private folder it lives in,
// the address of a socket file, the check that a peer is this user's, a pipe that stops a
// thread's wait, and the accept loop that speaks only to this user's peers.
#include <sys/stat.h>
#include <sys/un.h>

#include <functional>
#include <string>
#include <thread>

namespace platform {

// $XDG_RUNTIME_DIR when set and absolute; else "zorvik-<uid>" in $TMPDIR (or /tmp), made
// with no access for others; "" when that folder is not this user's alone.
std::string PrivateSocketFolder();

// The address of the socket file at `path`; false when the path does not fit one.
bool MakeUnixAddress(const std::string& path, sockaddr_un& addr, socklen_t& len);

// The file is a socket of this user's own (checked on lstat, so a link is no socket).
bool IsOwnSocket(const struct stat& st);

// The connected peer is a process of this user's.
bool PeerIsThisUser(int fd);

// A pipe that a thread's poll waits on beside its socket: writing to it ends the wait.
class StopPipe {
  public:
    StopPipe() = default;
    ~StopPipe() { Close(); }
    StopPipe(const StopPipe&) = delete;
    StopPipe& operator=(const StopPipe&) = delete;

    bool Open();
    // The end to poll on (-1 when not open).
    int fd() const { return fds_[0]; }
    // The stop was signalled.
    bool Signalled() const;
    // Signals the thread that waits on the pipe, waits for it to end and closes the pipe.
    void StopThread(std::thread& thread);
    void Close();

  private:
    int fds_[2] = {-1, -1};
};

// Accepts connections on `listen_fd` until `stop` is signalled (or polling fails). Every
// peer of this user's goes to `serve`, which owns (and closes) it; any other is closed
// unheard.
void AcceptThisUsersPeers(int listen_fd, const StopPipe& stop,
                          const std::function<void(int client)>& serve);

}  // namespace platform
