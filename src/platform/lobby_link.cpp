/*
 * Sends requests to the lobby over a socket and hands the lobby's messages to the calling thread.
 * Connect starts a reader thread that queues each message in inbox_; TakeOne takes them out, for
 * Send while a request runs and for DispatchPending otherwise. mutex_ guards inbox_, closed_ and
 * in_request_. Close must not run on the reader thread, since it joins it.
 */
#include "platform/lobby_link.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/lobby_socket.h"
#include "platform/local_socket.h"

namespace platform {

bool LobbyLink::Exists() {
    if (fd_ >= 0) {
        bool closed;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            closed = closed_;
        }
        if (!closed) return true;
        // The ended reader is still joinable, and assigning a new thread over it in Connect would
        // terminate the program; Close joins it first.
        Close();
    }
    return Connect();
}

bool LobbyLink::Connect() {
    if (folder_.empty()) folder_ = PrivateSocketFolder();
    const std::string path = LobbySocketPath(folder_);
    sockaddr_un addr;
    socklen_t len = 0;
    if (!MakeUnixAddress(path, addr, len)) return false;
    // Only a socket of this user's own is the lobby.
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !IsOwnSocket(st)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || !PeerIsThisUser(fd) ||
        !stop_.Open()) {
        close(fd);
        return false;
    }
    fd_ = fd;
    {
        // Reset before the reader starts, or its first message could be wiped.
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = false;
        inbox_.clear();
    }
    reader_ = std::thread([this, fd] { ReadLoop(fd); });
    return true;
}

void LobbyLink::Close() {
    if (fd_ < 0) return;
    // Joined before close, so the reader never polls a reused descriptor, and without mutex_,
    // which the reader may need to finish.
    stop_.StopThread(reader_);
    close(fd_);
    fd_ = -1;
    std::lock_guard<std::mutex> lock(mutex_);
    inbox_.clear();
    closed_ = true;
}

void LobbyLink::ReadLoop(int fd) {
    for (;;) {
        LobbyMessage message;
        const bool ok = lobby_socket::ReadMessage(fd, stop_.fd(), message);
        bool tell = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!ok) {
                closed_ = true;
            } else {
                inbox_.push_back(std::move(message));
                tell = in_request_ == false;
            }
        }
        arrived_.notify_all();
        if (tell && notify_) notify_();
        if (!ok) return;
    }
}

bool LobbyLink::TakeOne(LobbyMessage& out, bool wait, int limit_ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait)
        arrived_.wait_for(lock, std::chrono::milliseconds(limit_ms),
                          [this] { return !inbox_.empty() || closed_; });
    // Messages queued before the link closed are still given out.
    if (inbox_.empty()) return false;
    out = std::move(inbox_.front());
    inbox_.pop_front();
    return true;
}

bool LobbyLink::Send(std::uint32_t id, std::string_view bytes, const Handler& handler) {
    if (!Exists()) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set before writing, so an answer that comes at once goes to the loop below and not to
        // notify_.
        in_request_ = true;
    }
    bool handled = false;
    if (lobby_socket::WriteAll(fd_, EncodeLobbyMessage(id, bytes))) {
        const auto limit =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestLimitMs);
        for (;;) {
            // One deadline covers the whole request: once waits and handlers have used 4000 ms,
            // the next wait is at most 6000.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  limit - std::chrono::steady_clock::now())
                                  .count();
            LobbyMessage message;
            if (left <= 0 || !TakeOne(message, true, static_cast<int>(left))) break;
            if (message.id == kLobbyHandledId) {
                handled = true;
                break;
            }
            if (handler) handler(message);
        }
    }
    bool pending;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        in_request_ = false;
        // Messages queued behind the end mark came without a notify_ call, so one is made below,
        // on this thread.
        pending = !inbox_.empty();
    }
    // Closing also keeps a late end mark from ending the next request.
    if (!handled) {
        // Broken, gone or hung: the next use finds the lobby anew.
        Close();
        return false;
    }
    if (pending && notify_) notify_();
    return true;
}

void LobbyLink::DispatchPending(const Handler& handler) {
    LobbyMessage message;
    while (TakeOne(message, false, 0)) {
        // An end mark outside a request belongs to no one.
        if (message.id != kLobbyHandledId && handler) handler(message);
    }
}

}  // namespace platform
