// The lobby link between a client and a server on two threads of this process.
#include "platform/lobby_link.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <vector>

#include "temp_folder.h"

namespace {

using platform::LobbyLink;
using platform::LobbyMessage;
using platform::LobbyServer;

// Gives each test a server and a client link that meet in one temporary folder. Members are
// destroyed in reverse order: the link goes first, then the server, then what their callbacks
// touch, and the folder last. Keep that order when adding a member that a callback uses.
class LobbyLinkTest : public ::testing::Test {
  protected:
    void SetUp() override { link.SetFolder(dir.path()); }

    // Returns the messages that arrive during one request. The callback holds a reference to the
    // local vector, so this works only because SendText makes its calls before it returns. A
    // failed request is recorded but does not end the test.
    std::vector<LobbyMessage> Collect(std::uint32_t id, const std::string& text) {
        std::vector<LobbyMessage> got;
        EXPECT_TRUE(link.SendText(id, text, [&](const LobbyMessage& m) { got.push_back(m); }));
        return got;
    }

    TempFolder dir;
    // Before the link: its reader thread may still tell of a message until the link goes.
    std::mutex note_mutex;
    std::condition_variable note_cv;
    int notified = 0;
    std::atomic<bool> connected = false;
    LobbyServer server;
    LobbyLink link;
};

TEST_F(LobbyLinkTest, ARequestGetsTheLobbysMessagesInOrderBeforeItReturns) {
    std::vector<std::pair<std::uint32_t, std::string>> seen;
    ASSERT_TRUE(server.Start(dir.path(), [&](LobbyServer& s, const LobbyMessage& m) {
        seen.emplace_back(m.id, m.bytes);
        s.SendText(m.id, "answer");
        s.SendText(102, "command line");
    }));
    EXPECT_TRUE(link.Exists());
    const auto got = Collect(30, "7");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id, 30u);
    EXPECT_EQ(got[0].bytes, std::string("answer\0", 7));
    EXPECT_EQ(got[1].id, 102u);
    // The request's text travels with its NUL; a request without data has none.
    EXPECT_TRUE(link.Send(25, {}, nullptr));
    // The handler fills seen without a lock on the server's thread, so the server is stopped
    // before the test reads it.
    server.Stop();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, std::string("7\0", 2));
    EXPECT_EQ(seen[1].first, 25u);
    EXPECT_TRUE(seen[1].second.empty());
}

TEST_F(LobbyLinkTest, MessagesOutsideARequestAreToldAndDispatchedLaterInOrder) {
    link.SetNotify([this] {
        std::lock_guard<std::mutex> lock(note_mutex);
        ++notified;
        note_cv.notify_all();
    });
    ASSERT_TRUE(server.Start(
        dir.path(), [](LobbyServer&, const LobbyMessage&) {}, [this](bool c) { connected = c; }));
    ASSERT_TRUE(link.Exists());
    // The request makes sure the server has taken the connection.
    ASSERT_TRUE(link.Send(24, {}, nullptr));
    ASSERT_TRUE(connected);
    ASSERT_TRUE(server.SendText(24, "one"));
    ASSERT_TRUE(server.SendText(102, "two"));
    {
        std::unique_lock<std::mutex> lock(note_mutex);
        // The count is tested under the lock, so a notification that came before the wait is not
        // missed. One is enough: the second message may still be on its way, and the loop below
        // polls for it, up to 1000 times with 1 ms between tries.
        note_cv.wait(lock, [this] { return notified >= 1; });
    }
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 1000 && ids.size() < 2; ++i) {
        link.DispatchPending([&](const LobbyMessage& m) { ids.push_back(m.id); });
        if (ids.size() < 2) usleep(1000);
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{24, 102}));
}

TEST_F(LobbyLinkTest, NoServerMeansNoLobby) {
    EXPECT_FALSE(link.Exists());
    EXPECT_FALSE(link.Send(12, {}, nullptr));
}

TEST_F(LobbyLinkTest, ALobbyThatWentAwayIsNoLongerFound) {
    ASSERT_TRUE(server.Start(dir.path(), [](LobbyServer&, const LobbyMessage&) {}));
    ASSERT_TRUE(link.Exists());
    // A completed request comes first, so that the stop ends a link already in use.
    ASSERT_TRUE(link.Send(12, {}, nullptr));
    server.Stop();
    // The reader sees the end of the link; a request then fails and so does the search.
    EXPECT_FALSE(link.Send(12, {}, nullptr));
    EXPECT_FALSE(link.Exists());
}

TEST_F(LobbyLinkTest, AFileThatIsNoSocketIsNoLobbyAndIsNotReplaced) {
    const std::string path = platform::LobbySocketPath(dir.path());
    std::ofstream(path) << "not a socket";
    EXPECT_FALSE(link.Exists());
    // Start must refuse the path and leave the file alone, as the text read back below shows.
    EXPECT_FALSE(server.Start(dir.path(), [](LobbyServer&, const LobbyMessage&) {}));
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "not a socket");
}

TEST_F(LobbyLinkTest, AStaleSocketIsReplacedButAServedOneIsNot) {
    ASSERT_TRUE(server.Start(dir.path(), [](LobbyServer&, const LobbyMessage&) {}));
    LobbyServer second;
    EXPECT_FALSE(second.Start(dir.path(), [](LobbyServer&, const LobbyMessage&) {}));
    server.Stop();
    // A socket file left behind by a lobby that ended without removing it.
    const std::string path = platform::LobbySocketPath(dir.path());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Closing a bound socket leaves its file in place. Nobody listens there, so Start may replace
    // it, whereas the refused start above met a running server.
    close(fd);
    EXPECT_TRUE(second.Start(dir.path(), [](LobbyServer&, const LobbyMessage&) {}));
    EXPECT_TRUE(link.Exists());
    second.Stop();
    struct stat st;
    // Stop removes the socket file, so stat must fail.
    EXPECT_NE(stat(path.c_str(), &st), 0);
}

TEST_F(LobbyLinkTest, AMessageOverTheLimitBreaksTheLink) {
    ASSERT_TRUE(server.Start(dir.path(), [](LobbyServer& s, const LobbyMessage&) {
        // One byte over the limit is enough: the request fails and its callback gets no part of
        // the message.
        s.Send(25, std::string(platform::kLobbyMessageLimit + 1, 'x'));
    }));
    std::vector<LobbyMessage> got;
    EXPECT_FALSE(link.Send(25, {}, [&](const LobbyMessage& m) { got.push_back(m); }));
    EXPECT_TRUE(got.empty());
}

TEST(LobbyFramingTest, IdAndCountAreLittleEndianBeforeTheBytes) {
    // Id 0x0102 becomes 02 01 00 00 and count 2 becomes 02 00 00 00, which with the two letters
    // makes 10 bytes. The length is given because the text contains NULs, and the literal is split
    // so that "ab" is not read as more hex digits of the last escape.
    EXPECT_EQ(platform::EncodeLobbyMessage(0x0102, "ab"),
              std::string("\x02\x01\x00\x00\x02\x00\x00\x00"
                          "ab",
                          10));
    EXPECT_EQ(platform::LobbySocketPath("/run/user/7/"), "/run/user/7/ZUZIVuzu-KVXZone.lobby");
}

}  // namespace
