/*
 * Finds a private folder for sockets, fills in their addresses and checks who is at the other end.
 * A listening thread runs AcceptThisUsersPeers, which polls its socket beside a StopPipe; another
 * thread calls StopThread to end it. The stop byte is never read, so later polls still see it
 * until the pipe is closed.
 */
#include "platform/local_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace platform {

std::string PrivateSocketFolder() {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (run && run[0] == '/') return run;
    // A temporary folder is shared by every user: the sockets go into a folder of this
    // user's own in it, which nobody else can have made, entered or replaced.
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp && tmp[0] == '/') ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::string folder = base + "/zorvik-" + std::to_string(geteuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "";
    struct stat st;
    // An existing folder gets past mkdir with EEXIST, so it is checked here: lstat does not follow
    // a link, and mode 0755 fails because 0755 & 0077 is 0055.
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & 0077) != 0)
        return "";
    return folder;
}

bool MakeUnixAddress(const std::string& path, sockaddr_un& addr, socklen_t& len) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // Leaves room for the NUL: with the 108 bytes of Linux, 107 characters fit and 108 do not.
    if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.data(), path.size());
    len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

bool IsOwnSocket(const struct stat& st) {
    return S_ISSOCK(st.st_mode) && st.st_uid == geteuid();
}

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t len = sizeof peer;
    // The kernel reports this uid, so the peer cannot choose it.
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && len == sizeof peer &&
           peer.uid == geteuid();
}

bool StopPipe::Open() {
    return fds_[0] >= 0 || pipe2(fds_, O_CLOEXEC) == 0;
}

bool StopPipe::Signalled() const {
    pollfd stop = {fds_[0], POLLIN, 0};
    return poll(&stop, 1, 0) > 0;
}

void StopPipe::StopThread(std::thread& thread) {
    if (fds_[1] >= 0) {
        const char stop = 1;
        [[maybe_unused]] ssize_t n = write(fds_[1], &stop, 1);
    }
    // The pipe is closed only after the join, as the thread may still poll it.
    if (thread.joinable()) thread.join();
    Close();
}

void StopPipe::Close() {
    for (int& fd : fds_) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

void AcceptThisUsersPeers(int listen_fd, const StopPipe& stop,
                          const std::function<void(int client)>& serve) {
    for (;;) {
        pollfd fds[2] = {{listen_fd, POLLIN, 0}, {stop.fd(), POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Looked at first, so a stop wins over a waiting connection.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int client = accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Whoever may reach the socket, only this user's own processes are spoken to.
        if (!PeerIsThisUser(client)) {
            close(client);
            continue;
        }
        // Runs on this thread until it returns; further peers wait in the listen queue.
        serve(client);
        if (stop.Signalled()) return;
    }
}

}  // namespace platform
