/*
 * Serves NUL-terminated text lines to local clients from a single poll loop and connects them to
 * one game table. RunOnce reads what has arrived; a connection's first line asks for a seat, and
 * after admission its lines go to the table. Replies are appended to a connection's out buffer by
 * SendTo and written later in the round. Read and Write just mark a connection as dead or closing;
 * RunOnce removes it at the end, so the map does not shrink while it is being walked.
 */
#include "game_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace zorvik_server {

namespace {

// A line's text, without its NUL, stays below this many bytes.
constexpr std::size_t kMaxLine = 4095;
// The user name of a session line: one field of printable bytes.
constexpr std::size_t kMaxUser = 64;

bool SetNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Bytes from 0x80 up are accepted, so names in a multi-byte encoding pass; the unsigned loop
// variable is what keeps them from comparing below 0x20.
bool IsUserName(const std::string& user) {
    if (user.empty() || user.size() > kMaxUser) return false;
    for (unsigned char c : user) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

// The blank-separated words of a session line.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ') ++pos;
        if (pos > start) words.push_back(line.substr(start, pos - start));
    }
    return words;
}

}  // namespace

GameServer::GameServer(const TableOptions& options, uint32_t seed, const ServerClock& clock,
                       LineLog& log)
    : m_Log(log), m_Clock(clock), m_Table(options, seed, clock, *this) {}

GameServer::~GameServer() {
    for (auto& [id, c] : m_Connections) ::close(c.fd);
    if (m_Listen >= 0) ::close(m_Listen);
}

// Port 0 lets the system choose, and the port actually bound is read back into m_Port. After a
// failure the socket may stay in m_Listen until the destructor closes it.
bool GameServer::Listen(int port) {
    m_Listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_Listen < 0) {
        m_Log.Note(0, std::string("socket: ") + std::strerror(errno));
        return false;
    }
    const int yes = 1;
    ::setsockopt(m_Listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Loopback only: other machines cannot connect.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(m_Listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_Listen, 8) != 0 || !SetNonBlocking(m_Listen)) {
        m_Log.Note(0, std::string("listen: ") + std::strerror(errno));
        return false;
    }
    socklen_t size = sizeof addr;
    ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&addr), &size);
    m_Port = ntohs(addr.sin_port);
    m_Log.Note(0, "listening on 127.0.0.1:" + std::to_string(m_Port));
    return true;
}

// One round: wait, accept and read, let the table act on time, flush, remove. Blocks for at most
// max_wait_ms, or less when the table has a deadline.
void GameServer::RunOnce(int max_wait_ms) {
    std::vector<pollfd> fds;
    std::vector<int> ids;
    if (m_Listen >= 0) {
        fds.push_back({m_Listen, POLLIN, 0});
        // Id 0 marks the listening socket in ids, which runs parallel to fds.
        ids.push_back(0);
    }
    for (auto& [id, c] : m_Connections) {
        // A closing connection is no longer read, only watched until its last output has gone.
        short events = c.closing ? 0 : POLLIN;
        if (!c.out.empty()) events |= POLLOUT;
        fds.push_back({c.fd, events, 0});
        ids.push_back(id);
    }
    int wait = max_wait_ms;
    if (const int64_t deadline = m_Table.Deadline(); deadline >= 0) {
        const int64_t until = deadline - m_Clock.NowMs();
        // A deadline 250 ms away cuts a wait of 1000 to 250; one already past gives 0, so poll
        // returns at once. A negative deadline means there is none.
        if (until < wait) wait = until < 0 ? 0 : static_cast<int>(until);
    }
    const int ready = ::poll(fds.data(), fds.size(), wait);
    if (ready > 0) {
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].revents == 0) continue;
            if (ids[i] == 0) {
                Accept();
                continue;
            }
            auto it = m_Connections.find(ids[i]);
            if (it == m_Connections.end()) continue;
            if (fds[i].revents & POLLOUT) Write(it->second);
            // Hang-ups and errors go to Read as well, where recv reports them and the socket is
            // closed. If Write has just closed it, Read does nothing.
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) Read(ids[i], it->second);
        }
    }
    // Notes made during Tick belong to no connection, so they are logged under 0.
    m_Current = 0;
    m_Table.Tick();
    // Flush at once what the table said; what does not fit waits for POLLOUT.
    std::vector<int> gone;
    for (auto& [id, c] : m_Connections) {
        if (!c.out.empty()) Write(c);
        // A refused client stays until its refusal has been sent; a dead socket goes at once.
        if (c.fd < 0 || (c.closing && c.out.empty())) gone.push_back(id);
    }
    for (int id : gone) Close(id);
}

void GameServer::Accept() {
    // Takes all waiting connections; the listener is non-blocking, so accept4 fails when none is
    // left and ends the loop.
    while (true) {
        const int fd = ::accept4(m_Listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        const int id = m_NextId++;
        m_Connections[id].fd = fd;
        m_Log.Note(id, "connected");
    }
}

void GameServer::Read(int id, Connection& c) {
    char buffer[4096];
    while (c.fd >= 0 && !c.closing) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            m_Log.Note(id, "disconnected");
            ::close(c.fd);
            c.fd = -1;
            return;
        }
        // Nothing more for now, or interrupted; poll will report the socket again if data remains.
        if (n < 0) return;
        for (ssize_t i = 0; i < n; ++i) {
            const char byte = buffer[i];
            if (byte != '\0') {
                if (c.skipping) continue;
                c.in += byte;
                // The 4096th byte without a NUL drops the line, and skipping then discards the
                // rest up to and including its NUL, so the next line is read normally.
                if (c.in.size() > kMaxLine) {
                    m_Log.Note(id, "ignored: a line longer than 4095 bytes");
                    c.in.clear();
                    c.skipping = true;
                }
                continue;
            }
            if (c.skipping) {
                c.skipping = false;
                continue;
            }
            const std::string line = std::move(c.in);
            // A moved-from string has an unspecified value, so it is cleared explicitly.
            c.in.clear();
            m_Log.In(id, line);
            // Lets Note log what the table says about this line under the right connection.
            m_Current = id;
            if (!c.session) {
                OnSessionLine(id, c, line);
                // After a refusal the bytes left in the buffer are dropped, while the socket stays
                // open to send the answer.
                if (c.closing) return;
            } else {
                m_Table.OnLine(id, line);
            }
        }
    }
}

// Expects "KVX JOIN name" or "KVX CREATE name"; CREATE may carry further words, which are ignored
// here, while JOIN may not. The table is asked only when the form and the name are valid;
// otherwise the preset refusal code stands. Code 0 means admitted.
void GameServer::OnSessionLine(int id, Connection& c, const std::string& line) {
    const std::vector<std::string> words = Words(line);
    int code = REFUSE_NO_MORE_JOIN;
    bool create = false;
    std::string user;
    if (words.size() >= 3 && words[0] == "KVX" && (words[1] == "JOIN" || words[1] == "CREATE")) {
        create = words[1] == "CREATE";
        user = words[2];
        code = create ? REFUSE_CREATE_FAILED : REFUSE_NO_MORE_JOIN;
        if ((create || words.size() == 3) && IsUserName(user))
            code = m_Table.Admit(id, user, create);
    }
    if (code == 0) {
        c.session = true;
        SendTo(id, std::string("KVX JOINED ") + kServerVersion);
        return;
    }
    m_Log.Note(id, "session refused");
    SendTo(id, "KVX REFUSE " + std::to_string(code));
    c.closing = true;
}

// Queues the line with its NUL and does not touch the socket, so it can be called in the middle of
// a round. Lines for a connection that is gone are dropped without a log entry.
void GameServer::SendTo(int conn, const std::string& line) {
    auto it = m_Connections.find(conn);
    if (it == m_Connections.end() || it->second.fd < 0) return;
    m_Log.Out(conn, line);
    it->second.out += line;
    it->second.out += '\0';
}

void GameServer::Note(const std::string& text) {
    m_Log.Note(m_Current, text);
}

void GameServer::Write(Connection& c) {
    while (c.fd >= 0 && !c.out.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error; otherwise SIGPIPE would by
        // default end the whole server.
        const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
            ::close(c.fd);
            c.fd = -1;
            return;
        }
        // send may take just a part; the rest stays at the front of the buffer for the next try.
        c.out.erase(0, static_cast<std::size_t>(n));
    }
}

void GameServer::Close(int id) {
    auto it = m_Connections.find(id);
    if (it == m_Connections.end()) return;
    if (it->second.fd >= 0) ::close(it->second.fd);
    const bool seated = it->second.session;
    // Erased before the table hears of it, so a line sent to the leaver from Leave is dropped by
    // SendTo. Lines queued for others at this point go out in the next round.
    m_Connections.erase(it);
    if (seated) {
        m_Current = id;
        m_Table.Leave(id);
        m_PersonLeft = true;
    }
}

}  // namespace zorvik_server
