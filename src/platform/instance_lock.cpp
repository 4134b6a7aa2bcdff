#include "platform/instance_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {
namespace {

constexpr char kRaise[] = "raise";
// How long a later start waits for the holder to take its request.
constexpr int kAnswerWaitMs = 3000;

std::uint64_t Fnv1a(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// An address in the abstract namespace: nothing on disk, gone with the process.
socklen_t MakeAddress(const std::string& name, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    const size_t n = std::min(name.size(), sizeof addr.sun_path - 1);
    std::memcpy(addr.sun_path + 1, name.data(), n);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
}

}  // namespace

InstanceLock::~InstanceLock() {
    StopListening();
    if (lock_fd_ >= 0) close(lock_fd_);
}

std::string InstanceLock::DefaultFolder() {
    return PrivateSocketFolder();
}

bool InstanceLock::TryAcquire(std::string_view folder, std::string_view name) {
    if (lock_fd_ >= 0) return true;
    held_elsewhere_ = false;
    lock_path_.clear();
    if (folder.empty() || name.empty()) return false;
    std::string base(folder);
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    lock_path_ = base + "/" + std::string(name) + ".lock";
    // Only a plain file of this user's own is a lock: a link is not followed (it could
    // make the client create or lock some other file).
    const int fd = open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        close(fd);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        held_elsewhere_ = errno == EWOULDBLOCK;
        close(fd);
        return false;
    }
    lock_fd_ = fd;
    return true;
}

std::string InstanceLock::SocketName() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "zorvik-instance-%u-%016llx", static_cast<unsigned>(getuid()),
                  static_cast<unsigned long long>(Fnv1a(lock_path_)));
    return buf;
}

bool InstanceLock::Listen(std::function<void()> on_signal) {
    if (lock_fd_ < 0 || listen_fd_ >= 0) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un addr;
    const socklen_t len = MakeAddress(SocketName(), addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(fd, 4) != 0 ||
        !stop_.Open()) {
        close(fd);
        return false;
    }
    listen_fd_ = fd;
    on_signal_ = std::move(on_signal);
    listener_ = std::thread([this] { ListenLoop(); });
    return true;
}

void InstanceLock::ListenLoop() {
    // The socket's name is no secret and any local user may connect: only a start of this
    // same user may bring the window forward.
    AcceptThisUsersPeers(listen_fd_, stop_, [this](int client) {
        // A short read is enough; a peer that sends nothing is not waited for long.
        pollfd in = {client, POLLIN, 0};
        char buf[16] = {};
        if (poll(&in, 1, 1000) > 0) {
            const ssize_t n = read(client, buf, sizeof buf - 1);
            if (n == static_cast<ssize_t>(sizeof kRaise - 1) &&
                std::memcmp(buf, kRaise, sizeof kRaise - 1) == 0 && on_signal_)
                on_signal_();
        }
        close(client);
    });
}

void InstanceLock::StopListening() {
    if (listen_fd_ < 0) return;
    stop_.StopThread(listener_);
    close(listen_fd_);
    listen_fd_ = -1;
    on_signal_ = nullptr;
}

bool InstanceLock::SignalHolder() const {
    if (lock_path_.empty()) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un addr;
    const socklen_t len = MakeAddress(SocketName(), addr);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
              send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL) ==
                  static_cast<ssize_t>(sizeof kRaise - 1);
    if (ok) {
        // The holder closes the connection once it has taken the request (an end of
        // file); one that refused it or does not answer in time has not.
        shutdown(fd, SHUT_WR);
        pollfd in = {fd, POLLIN, 0};
        char c;
        ok = poll(&in, 1, kAnswerWaitMs) > 0 && read(fd, &c, 1) == 0;
    }
    close(fd);
    return ok;
}

}  // namespace platform
