#pragma once
// An in-process game server on a free loopback port, driven by the test on its own thread
// with a manual clock, and a small client that speaks to it with NUL-ended lines.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_server.h"
#include "line_shape.h"
#include "table_view.h"
#include "temp_folder.h"

class TestClient {
  public:
    TestClient() = default;
    ~TestClient() { Close(); }
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    bool Connect(int port) {
        m_Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        if (::connect(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return false;
        return fcntl(m_Fd, F_SETFL, fcntl(m_Fd, F_GETFL, 0) | O_NONBLOCK) == 0;
    }
    void Close() {
        if (m_Fd >= 0) ::close(m_Fd);
        m_Fd = -1;
    }
    void Send(const std::string& line) {
        const std::string bytes = line + '\0';
        ASSERT_EQ(::send(m_Fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    void SendRaw(const std::string& bytes) {
        ASSERT_EQ(::send(m_Fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // True when something can be read within `ms` milliseconds.
    bool WaitReadable(int ms) {
        pollfd fd{m_Fd, POLLIN, 0};
        return ::poll(&fd, 1, ms) > 0;
    }
    // Reads what has arrived; true when the server closed the connection.
    bool Read() {
        char buffer[8192];
        while (true) {
            const ssize_t n = ::recv(m_Fd, buffer, sizeof buffer, 0);
            if (n == 0) return true;
            if (n < 0) return false;
            for (ssize_t i = 0; i < n; ++i) {
                if (buffer[i] == '\0') {
                    m_Pending.push_back(m_Partial);
                    received.push_back(m_Partial);
                    m_Partial.clear();
                } else {
                    m_Partial += buffer[i];
                }
            }
        }
    }
    // The next line not yet taken, if any.
    std::optional<std::string> Take() {
        if (m_Next >= m_Pending.size()) return std::nullopt;
        return m_Pending[m_Next++];
    }

    std::vector<std::string> received;  // every line, in order

  private:
    int m_Fd = -1;
    std::string m_Partial;
    std::vector<std::string> m_Pending;
    std::size_t m_Next = 0;
};

class ServerTest : public ::testing::Test {
  protected:
    static zorvik_server::TableOptions FastOptions() {
        zorvik_server::TableOptions options;
        options.timing.start_delay = 0;
        options.timing.bot_delay = 0;
        options.timing.deal_timeout = 600000;
        options.timing.score_timeout = 600000;
        options.timing.move_timeout = 30000;
        return options;
    }

    void StartServer(const zorvik_server::TableOptions& options, uint32_t seed = 7) {
        m_LogPath = m_Temp / "server.log";
        m_LogFile = std::fopen(m_LogPath.c_str(), "w");
        ASSERT_NE(m_LogFile, nullptr);
        m_Log = std::make_unique<zorvik_server::LineLog>(clock, m_LogFile);
        server = std::make_unique<zorvik_server::GameServer>(options, seed, clock, *m_Log);
        ASSERT_TRUE(server->Listen(0));
    }

    void TearDown() override {
        server.reset();
        m_Log.reset();
        if (m_LogFile != nullptr) std::fclose(m_LogFile);
        m_LogFile = nullptr;
    }

    // Runs the server and reads the client until `want` accepts a line (returned), or
    // until a generous number of rounds has passed (nullopt).
    std::optional<std::string> WaitFor(TestClient& client,
                                       const std::function<bool(const std::string&)>& want,
                                       int rounds = 4000) {
        for (int i = 0; i < rounds; ++i) {
            while (auto line = client.Take()) {
                if (want(*line)) return line;
            }
            // Time moves on only once nothing is on its way to the client: lines in
            // flight on a busy machine must not miss their turn.
            if (advance_per_round > 0 && !client.WaitReadable(5)) clock.Advance(advance_per_round);
            server->RunOnce(1);
            client.Read();
        }
        return std::nullopt;
    }
    std::optional<std::string> WaitForKind(TestClient& client, int kind) {
        const std::string head = std::to_string(kind);
        return WaitFor(client, [&](const std::string& line) {
            return line == head || line.rfind(head + " ", 0) == 0;
        });
    }
    // Runs a few rounds and returns the lines that came meanwhile.
    std::vector<std::string> Drain(TestClient& client, int rounds = 30) {
        std::vector<std::string> lines;
        for (int i = 0; i < rounds; ++i) {
            server->RunOnce(1);
            client.Read();
            while (auto line = client.Take()) lines.push_back(*line);
        }
        return lines;
    }

    // Returns the lines that come before the answer to a medal query sent now: lines of
    // one connection are handled in order, so every line sent before it was handled.
    std::vector<std::string> Sync(TestClient& client, const std::string& uid = "tester") {
        std::vector<std::string> lines;
        client.Send("116 " + uid);
        const std::string answer = "160 " + uid + " 0 ";
        const int64_t advance = advance_per_round;
        advance_per_round = 0;
        const auto found = WaitFor(client, [&](const std::string& line) {
            if (line.rfind(answer, 0) == 0) return true;
            lines.push_back(line);
            return false;
        });
        advance_per_round = advance;
        EXPECT_TRUE(found) << "no answer to the medal query";
        return lines;
    }

    // Connects, sends the session line and the login, and reads to the deal.
    void JoinAndLogin(TestClient& client, const std::string& uid = "tester") {
        ASSERT_TRUE(client.Connect(server->Port()));
        client.Send("KVX JOIN " + uid);
        ASSERT_EQ(WaitFor(client, [](const std::string&) { return true; }),
                  std::optional<std::string>("KVX JOINED 0130"));
        client.Send("108 0 identity-text");
    }

    // Plays with `view` until `until` accepts a line (returned); every line is checked for
    // its shape. Whole games take many rounds.
    std::optional<std::string> PlayUntil(TestClient& client, TableView& view,
                                         const std::function<bool(const std::string&)>& until,
                                         int rounds = 400000) {
        return WaitFor(
            client,
            [&](const std::string& line) {
                EXPECT_EQ(LineShapeError(line), "") << line;
                const std::string answer = view.Follow(line);
                if (until(line)) return true;
                if (!answer.empty()) client.Send(answer);
                return false;
            },
            rounds);
    }

    std::string LogText() const {
        std::fflush(m_LogFile);
        std::string text;
        if (std::FILE* in = std::fopen(m_LogPath.c_str(), "r")) {
            char buffer[4096];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
            std::fclose(in);
        }
        return text;
    }

    zorvik_server::ManualClock clock;
    int64_t advance_per_round = 0;  // clock time per round of WaitFor
    std::unique_ptr<zorvik_server::GameServer> server;

  private:
    TempFolder m_Temp;
    std::string m_LogPath;
    std::FILE* m_LogFile = nullptr;
    std::unique_ptr<zorvik_server::LineLog> m_Log;
};
