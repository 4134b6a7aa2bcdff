// The scripted game server itself, driven by a bare socket client: each await takes a line
// after the one the previous await took, lines are recorded whole, and a drop closes.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "scripted_game_server.h"

namespace {

class BareClient {
  public:
    explicit BareClient(std::uint16_t port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~BareClient() {
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    void Send(const std::string& bytes) {
        ASSERT_EQ(static_cast<ssize_t>(bytes.size()),
                  send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    }
    // Everything until the server closes.
    std::string ReadAll() {
        std::string all;
        char chunk[256];
        for (ssize_t n; (n = recv(fd_, chunk, sizeof chunk, 0)) > 0;)
            all.append(chunk, static_cast<std::size_t>(n));
        return all;
    }

  private:
    int fd_ = -1;
};

TEST(ScriptedGameServer, PlaysItsScriptAgainstTheClientsLines) {
    ScriptedGameServer server;
    server.AcceptSession().Await("1").Send("one").Await("1").Send("two").Drop();
    ASSERT_TRUE(server.Start());
    BareClient client(server.port());
    ASSERT_TRUE(client.ok());
    // One line split over two sends, and two lines in one.
    client.Send(std::string("KVX JO"));
    client.Send(
        std::string("IN bob\0"
                    "10\0",
                    10));
    client.Send(std::string("11\0", 3));
    EXPECT_EQ(std::string("KVX JOINED 0130\0one\0two\0", 24), client.ReadAll());
    ASSERT_TRUE(server.WaitForScriptEnd());
    EXPECT_EQ((std::vector<std::string>{"KVX JOIN bob", "10", "11"}), server.Lines());
    EXPECT_EQ(2, server.WaitForLine("1", 2));
}

TEST(ScriptedGameServer, StoppingEndsAWaitingScript) {
    ScriptedGameServer server;
    server.AcceptSession().Await("never");
    ASSERT_TRUE(server.Start());
    BareClient client(server.port());
    client.Send(std::string("KVX CREATE bob New\0", 19));
    ASSERT_EQ(0, server.WaitForLine("KVX CREATE bob New"));
    server.Stop();
    EXPECT_FALSE(server.listening());
    client.ReadAll();  // the server closed its side
}

}  // namespace
