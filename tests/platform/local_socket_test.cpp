// The pieces every local socket of this user's is built from.
#include "platform/local_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include "temp_folder.h"

namespace {

using platform::AcceptThisUsersPeers;
using platform::IsOwnSocket;
using platform::MakeUnixAddress;
using platform::StopPipe;

// A listening socket file at `path`; -1 when it cannot be made.
int ListenAt(const std::string& path) {
    sockaddr_un addr;
    socklen_t len = 0;
    if (!MakeUnixAddress(path, addr, len)) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 && listen(fd, 4) == 0)
        return fd;
    if (fd >= 0) close(fd);
    return -1;
}

TEST(LocalSocket, AnAddressHoldsTheWholePathOrNothing) {
    sockaddr_un addr;
    socklen_t len = 0;
    const std::string longest(sizeof addr.sun_path - 1, 'a');
    ASSERT_TRUE(MakeUnixAddress(longest, addr, len));
    EXPECT_EQ(std::string(addr.sun_path), longest);
    // Never cut short: a shorter path would name another socket.
    EXPECT_FALSE(MakeUnixAddress(longest + "a", addr, len));
    EXPECT_FALSE(MakeUnixAddress("", addr, len));
}

TEST(LocalSocket, OnlyASocketItselfIsOwnNotAFileOrALinkToOne) {
    TempFolder dir;
    const int fd = ListenAt(dir / "s");
    ASSERT_GE(fd, 0);
    std::ofstream(dir / "plain") << "x";
    ASSERT_EQ(symlink((dir / "s").c_str(), (dir / "link").c_str()), 0);
    const struct {
        const char* name;
        bool own;
    } cases[] = {{"s", true}, {"plain", false}, {"link", false}};
    for (const auto& c : cases) {
        struct stat st;
        ASSERT_EQ(lstat((dir / c.name).c_str(), &st), 0) << c.name;
        EXPECT_EQ(IsOwnSocket(st), c.own) << c.name;
    }
    close(fd);
}

TEST(LocalSocket, TheAcceptLoopServesThisUsersPeersUntilStopped) {
    TempFolder dir;
    const int listen_fd = ListenAt(dir / "s");
    ASSERT_GE(listen_fd, 0);
    StopPipe stop;
    ASSERT_TRUE(stop.Open());
    EXPECT_FALSE(stop.Signalled());
    std::atomic<int> served = 0;
    std::thread loop([&] {
        AcceptThisUsersPeers(listen_fd, stop, [&](int client) {
            char c;
            if (read(client, &c, 1) == 1 && c == 'x') ++served;
            close(client);
        });
    });
    for (int i = 0; i < 2; ++i) {
        sockaddr_un addr;
        socklen_t len = 0;
        ASSERT_TRUE(MakeUnixAddress(dir / "s", addr, len));
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
        EXPECT_TRUE(platform::PeerIsThisUser(fd));
        ASSERT_EQ(write(fd, "x", 1), 1);
        // The loop closes its end once served.
        char c;
        EXPECT_EQ(read(fd, &c, 1), 0);
        close(fd);
    }
    // The loop waits on nothing but the socket and the pipe: the stop alone ends it.
    stop.StopThread(loop);
    EXPECT_FALSE(loop.joinable());
    EXPECT_EQ(served, 2);
    EXPECT_EQ(stop.fd(), -1);
    close(listen_fd);
}

}  // namespace
