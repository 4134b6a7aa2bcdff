/*
 * Owns the lobby's socket file and answers one client after another on a single thread. Start
 * claims the path and launches ServeLoop; Serve reads requests, runs on_request_ and sends the end
 * mark; Stop ends the thread before it removes the file. Stop must not be called from a handler,
 * as it joins the thread the handler runs on.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/lobby_link.h"
#include "platform/lobby_socket.h"
#include "platform/local_socket.h"

namespace platform {

namespace {

// A socket file that a process still serves.
bool IsServed(const sockaddr_un& addr, socklen_t len) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A stale file refuses the connection; a running server sees this probe as a client that comes
    // and goes.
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
    if (!MakeUnixAddress(path_, addr, len)) return false;
    struct stat st;
    if (lstat(path_.c_str(), &st) == 0) {
        // Only a stale socket of this user's is replaced, never another kind of file.
        if (!IsOwnSocket(st) || IsServed(addr, len)) return false;
        unlink(path_.c_str());
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // bind creates the socket file under this mask, so group and others get no access. The mask is
    // process-wide and is put back at once.
    const mode_t old_mask = umask(0077);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0;
    umask(old_mask);
    if (!bound || listen(fd, 4) != 0 || !stop_.Open()) {
        if (bound) unlink(path_.c_str());
        close(fd);
        return false;
    }
    // Set before the thread starts, which reads these fields without a lock.
    listen_fd_ = fd;
    on_request_ = std::move(on_request);
    on_peer_ = std::move(on_peer);
    thread_ = std::thread([this] { ServeLoop(); });
    return true;
}

void LobbyServer::Stop() {
    if (listen_fd_ < 0) return;
    stop_.StopThread(thread_);
    close(listen_fd_);
    unlink(path_.c_str());
    listen_fd_ = -1;
}

bool LobbyServer::Send(std::uint32_t id, std::string_view bytes) {
    // Held for the whole message, so the bytes of two threads never mix.
    std::lock_guard<std::mutex> lock(write_mutex_);
    return client_fd_ >= 0 && lobby_socket::WriteAll(client_fd_, EncodeLobbyMessage(id, bytes));
}

void LobbyServer::ServeLoop() {
    // The folder is private already; the peer's user is checked all the same.
    AcceptThisUsersPeers(listen_fd_, stop_, [this](int client) { Serve(client); });
}

void LobbyServer::Serve(int client) {
    {
        std::lock_guard<std::mutex> lock(write_mutex_);
        client_fd_ = client;
    }
    if (on_peer_) on_peer_(true);
    LobbyMessage request;
    while (lobby_socket::ReadMessage(client, stop_.fd(), request)) {
        if (request.id == kLobbyHandledId) continue;
        // write_mutex_ is free here, so the handler can call Send.
        if (on_request_) on_request_(*this, request);
        if (!Send(kLobbyHandledId, {})) break;
    }
    {
        std::lock_guard<std::mutex> lock(write_mutex_);
        // Cleared before close, so Send cannot write to a descriptor that is already reused.
        client_fd_ = -1;
    }
    close(client);
    if (on_peer_) on_peer_(false);
}

}  // namespace platform
