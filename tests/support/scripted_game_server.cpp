/*
 * Plays a script over one TCP connection on a worker thread while the test thread waits for
 * results. Run accepts the client, takes the steps in order and then goes on reading; ReadSome
 * cuts the incoming bytes into lines and puts them in `lines_`, which Await steps and WaitForLine
 * both search. `lines_`, `script_done_` and `client_gone_` are guarded by `mutex_` and announced
 * through `changed_`. The worker reads `script_` without a lock, so the script must be complete
 * before Start. Stop wakes the worker through a pipe and joins it before closing the sockets.
 */
#include "scripted_game_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

ScriptedGameServer::ScriptedGameServer() {
    if (pipe2(wake_, O_CLOEXEC) != 0) return;
    listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below. Because listen
    // is called here, a client can already connect before Start; it waits in the backlog.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listen_fd_, 4) != 0 ||
        getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(listen_fd_);
        listen_fd_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
}

ScriptedGameServer::~ScriptedGameServer() {
    // The worker polls `wake_[0]`, so it has to be joined before the pipe is closed.
    Stop();
    for (int& fd : wake_) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

ScriptedGameServer& ScriptedGameServer::Await(std::string prefix) {
    script_.push_back(Step{Step::Await, std::move(prefix)});
    return *this;
}

ScriptedGameServer& ScriptedGameServer::Send(std::string line) {
    script_.push_back(Step{Step::Send, std::move(line)});
    return *this;
}

ScriptedGameServer& ScriptedGameServer::Drop() {
    script_.push_back(Step{Step::Drop, {}});
    return *this;
}

ScriptedGameServer& ScriptedGameServer::AcceptSession(std::string version) {
    return Await("KVX ").Send("KVX JOINED " + version);
}

ScriptedGameServer& ScriptedGameServer::RefuseSession(int code) {
    return Await("KVX ").Send("KVX REFUSE " + std::to_string(code));
}

std::string ScriptedGameServer::address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

bool ScriptedGameServer::Start() {
    // Refuses a second worker while one is held. Stop leaves `listen_fd_` at -1, so a stopped
    // server can't be started again either.
    if (listen_fd_ < 0 || thread_.joinable()) return false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void ScriptedGameServer::Stop() {
    if (thread_.joinable()) {
        // Nothing reads this byte, so the pipe stays readable and later polls return at once too.
        const char byte = 1;
        while (write(wake_[1], &byte, 1) < 0 && errno == EINTR) {
        }
        thread_.join();
    }
    CloseClient();
    if (listen_fd_ >= 0) close(listen_fd_);
    listen_fd_ = -1;
}

void ScriptedGameServer::CloseClient() {
    if (client_fd_ >= 0) close(client_fd_);
    client_fd_ = -1;
}

bool ScriptedGameServer::AcceptClient() {
    pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    for (;;) {
        const int n = poll(fds, 2, -1);
        if (n < 0 && errno == EINTR) continue;
        // The wake pipe is looked at first, so Stop wins over a client that is waiting at the same
        // moment.
        if (n < 0 || (fds[1].revents & POLLIN)) return false;
        if (fds[0].revents & POLLIN) break;
    }
    client_fd_ = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    return client_fd_ >= 0;
}

bool ScriptedGameServer::ReadSome() {
    if (client_fd_ < 0) return false;
    pollfd fds[2] = {{client_fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    for (;;) {
        const int n = poll(fds, 2, -1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (fds[1].revents & POLLIN)) return false;
        // Takes any event, not just POLLIN: a hang-up or an error goes on to recv, which turns it
        // into a failed read.
        if (fds[0].revents) break;
    }
    char chunk[4096];
    const ssize_t got = recv(client_fd_, chunk, sizeof chunk, 0);
    // 0 means the client closed, a negative value that the connection failed; both count as gone.
    // Ending through Stop, or after Drop, leaves `client_gone_` unset.
    if (got <= 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        client_gone_ = true;
        changed_.notify_all();
        return false;
    }
    pending_.append(chunk, static_cast<std::size_t>(got));
    std::lock_guard<std::mutex> lock(mutex_);
    // One read can hold several lines or part of one. From "ab\0cd" the line "ab" is recorded, and
    // "cd" stays in `pending_` until its NUL arrives.
    for (std::size_t end; (end = pending_.find('\0')) != std::string::npos;) {
        lines_.push_back(pending_.substr(0, end));
        pending_.erase(0, end + 1);
    }
    changed_.notify_all();
    return true;
}

bool ScriptedGameServer::SendLine(const std::string& line) {
    if (client_fd_ < 0) return false;
    const std::string bytes = line + '\0';
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a send to a closed connection fail with an error instead of ending
        // the test program with SIGPIPE. A send may take only part of the bytes, hence the loop.
        const ssize_t n = send(client_fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool ScriptedGameServer::Play(const Step& step, std::size_t& scan) {
    switch (step.kind) {
        case Step::Send:
            return SendLine(step.text);
        case Step::Drop:
            CloseClient();
            return true;
        case Step::Await:
            for (;;) {
                {
                    // The lock covers only the search, since ReadSome locks the same non-recursive
                    // mutex. `scan` carries over between steps and skipped lines are not looked at
                    // again: with lines A, B, C, awaiting B leaves it at 2, so a later wait for A
                    // needs a new A.
                    std::lock_guard<std::mutex> lock(mutex_);
                    for (; scan < lines_.size(); ++scan) {
                        if (lines_[scan].compare(0, step.text.size(), step.text) == 0) {
                            ++scan;
                            return true;
                        }
                    }
                }
                if (!ReadSome()) return false;
            }
    }
    return false;
}

void ScriptedGameServer::Run() {
    // Returning early, here or from a failed step, leaves `script_done_` false, so
    // WaitForScriptEnd runs into its timeout.
    if (!AcceptClient()) return;
    std::size_t scan = 0;
    for (const Step& step : script_)
        if (!Play(step, scan)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        script_done_ = true;
        changed_.notify_all();
    }
    // Keep recording until the client goes or the server stops.
    while (ReadSome()) {
    }
}

std::vector<std::string> ScriptedGameServer::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

int ScriptedGameServer::WaitForLine(const std::string& prefix, std::size_t from) {
    std::unique_lock<std::mutex> lock(mutex_);
    int found = -1;
    // The condition is tested before the first wait, so a line that is already there is found at
    // once.
    changed_.wait_for(lock, std::chrono::milliseconds(kPatienceMs), [&] {
        for (std::size_t i = from; i < lines_.size(); ++i) {
            if (lines_[i].compare(0, prefix.size(), prefix) == 0) {
                found = static_cast<int>(i);
                return true;
            }
        }
        return false;
    });
    return found;
}

bool ScriptedGameServer::WaitForScriptEnd() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(kPatienceMs),
                             [&] { return script_done_; });
}

bool ScriptedGameServer::WaitForClientGone() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(kPatienceMs),
                             [&] { return client_gone_; });
}
