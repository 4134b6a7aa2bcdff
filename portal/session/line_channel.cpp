/*
 * Carries lines over one TCP connection, each ended by a zero byte. Connect must succeed first;
 * SendLine then writes whole lines, and ReadLine blocks until one is complete, keeping bytes of
 * later lines in pending_ for the next call. A failed send or read returns false and leaves the
 * socket open until Close.
 */
#include "line_channel.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace roredo {

namespace {

constexpr int kSendTimeoutSeconds = 5;

}  // namespace

bool LineChannel::Connect(const sockaddr_in& address) {
    Close();
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    int rc;
    do {
        rc = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        Close();
        return false;
    }
    // Lines are sent from the client's UI thread: a server that stops reading must not
    // hold it for ever. A send that times out counts as a lost connection.
    timeval limit{};
    limit.tv_sec = kSendTimeoutSeconds;
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return true;
}

bool LineChannel::SendLine(std::string_view line) {
    if (fd_ < 0) return false;
    std::string bytes(line.substr(0, kLineLimit));
    bytes.push_back('\0');
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE.
        const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool LineChannel::ReadLine(std::string& out) {
    if (fd_ < 0) return false;
    bool cut = false;
    out.clear();
    for (;;) {
        const std::size_t end = pending_.find('\0');
        const std::size_t take = end == std::string::npos ? pending_.size() : end;
        if (!cut) {
            const std::size_t room = kLineLimit - out.size();
            out.append(pending_, 0, std::min(take, room));
            // The excess of an overlong line is dropped, but reading goes on to its zero byte, so
            // the next call starts at a new line.
            if (take > room) cut = true;
        }
        if (end != std::string::npos) {
            pending_.erase(0, end + 1);
            return true;
        }
        pending_.clear();
        char chunk[4096];
        const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        pending_.assign(chunk, static_cast<std::size_t>(n));
    }
}

// Wakes a reader blocked in recv while keeping the descriptor, which Close releases.
void LineChannel::Shutdown() {
    if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
}

void LineChannel::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    pending_.clear();
}

}  // namespace roredo
