#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/lobby_link.h"
#include "platform/lobby_socket.h"

namespace platform {

namespace {

// A socket file that a process still serves.
bool IsServed(const sockaddr_un& addr, socklen_t len) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool served = connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) == 0;
    close(fd);
    return served;
}

}  // namespace

bool LobbyServer::Start(std::string_view folder, RequestHandler on_request, PeerHandler on_peer) {
    if (listen_fd_ >= 0) return false;
    path_ = LobbySocketPath(folder);
    sockaddr_un addr;
    socklen_t len = 0;
    if (!lobby_socket::MakeAddress(path_, addr, len)) return false;
    struct stat st;
    if (lstat(path_.c_str(), &st) == 0) {
        // Only a stale socket of this user's is replaced, never another kind of file.
        if (!S_ISSOCK(st.st_mode) || st.st_uid != geteuid() || IsServed(addr, len)) return false;
        unlink(path_.c_str());
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const mode_t old_mask = umask(0077);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0;
    umask(old_mask);
    if (!bound || listen(fd, 4) != 0 || pipe2(stop_pipe_, O_CLOEXEC) != 0) {
        if (bound) unlink(path_.c_str());
        close(fd);
        return false;
    }
    listen_fd_ = fd;
    on_request_ = std::move(on_request);
    on_peer_ = std::move(on_peer);
    thread_ = std::thread([this] { ServeLoop(); });
    return true;
}

void LobbyServer::Stop() {
    if (listen_fd_ < 0) return;
    const char stop = 1;
    [[maybe_unused]] ssize_t n = write(stop_pipe_[1], &stop, 1);
    if (thread_.joinable()) thread_.join();
    close(listen_fd_);
    close(stop_pipe_[0]);
    close(stop_pipe_[1]);
    unlink(path_.c_str());
    listen_fd_ = -1;
    stop_pipe_[0] = stop_pipe_[1] = -1;
}

bool LobbyServer::Send(std::uint32_t id, std::string_view bytes) {
    std::lock_guard<std::mutex> lock(write_mutex_);
    return client_fd_ >= 0 && lobby_socket::WriteAll(client_fd_, EncodeLobbyMessage(id, bytes));
}

bool LobbyServer::Stopping() const {
    pollfd stop = {stop_pipe_[0], POLLIN, 0};
    return poll(&stop, 1, 0) > 0;
}

void LobbyServer::ServeLoop() {
    for (;;) {
        pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int client = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // The folder is private already; the peer's user is checked all the same.
        if (!lobby_socket::PeerIsThisUser(client)) {
            close(client);
            continue;
        }
        Serve(client);
        if (Stopping()) return;
    }
}

void LobbyServer::Serve(int client) {
    {
        std::lock_guard<std::mutex> lock(write_mutex_);
        client_fd_ = client;
    }
    if (on_peer_) on_peer_(true);
    LobbyMessage request;
    while (lobby_socket::ReadMessage(client, stop_pipe_[0], request)) {
        if (request.id == kLobbyHandledId) continue;
        if (on_request_) on_request_(*this, request);
        if (!Send(kLobbyHandledId, {})) break;
    }
    {
        std::lock_guard<std::mutex> lock(write_mutex_);
        client_fd_ = -1;
    }
    close(client);
    if (on_peer_) on_peer_(false);
}

}  // namespace platform
