/*
 * Packs lobby messages into bytes and moves them whole over a stream socket, which may split them
 * anywhere. EncodeLobbyMessage builds what WriteAll sends; ReadMessage undoes this through
 * ReadExactly, header first. After a failed read the position in the stream is unknown, so the
 * link must be dropped.
 */
#include "platform/lobby_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace platform {

std::string LobbySocketPath(std::string_view folder) {
    if (folder.empty()) return "";
    std::string base(folder);
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/" + kLobbyWindowClass + "-" + kLobbyWindowTitle + ".lobby";
}

namespace {

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t GetU32(const unsigned char* p) {
    // The top byte is cast first, as shifting 0x80 or more by 24 would overflow int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// Id 7 with "Hi" gives 07 00 00 00 02 00 00 00 48 69.
std::string EncodeLobbyMessage(std::uint32_t id, std::string_view bytes) {
    std::string out;
    out.reserve(kLobbyHeaderSize + bytes.size());
    PutU32(out, id);
    PutU32(out, static_cast<std::uint32_t>(bytes.size()));
    out.append(bytes);
    return out;
}

namespace lobby_socket {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a lost peer into an error instead of a SIGPIPE, which by default ends
        // the process.
        const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

namespace {

bool ReadExactly(int fd, int stop_fd, char* out, size_t size) {
    while (size > 0) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stop_fd, POLLIN, 0}};
        const int r = poll(fds, stop_fd >= 0 ? 2 : 1, -1);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return false;
        if (stop_fd >= 0 && fds[1].revents) return false;
        const ssize_t n = recv(fd, out, size, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        // If 3 of 8 header bytes came, the next round asks for 5.
        out += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ReadMessage(int fd, int stop_fd, LobbyMessage& out) {
    unsigned char header[kLobbyHeaderSize];
    if (!ReadExactly(fd, stop_fd, reinterpret_cast<char*>(header), sizeof header)) return false;
    out.id = GetU32(header);
    const std::uint32_t count = GetU32(header + 4);
    // Checked before the buffer is sized, so a broken count cannot demand up to 4 GB; 65536 itself
    // passes.
    if (count > kLobbyMessageLimit) return false;
    out.bytes.assign(count, '\0');
    return count == 0 || ReadExactly(fd, stop_fd, out.bytes.data(), count);
}

}  // namespace lobby_socket
}  // namespace platform
