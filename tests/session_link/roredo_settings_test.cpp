// The stand-in session library's reading of the server address the lobby gives.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include "session_settings.h"

namespace {

TEST(RoredoSettings, TheServerAddressIsANumericAddressAndAPort) {
    // The port has to be plain digits with a value from 1 to 65535. 0004321 would be in range by
    // value and is refused all the same.
    struct Case {
        const char* text;
        bool ok;
        std::uint16_t port;
    } cases[] = {
        {"127.0.0.1:4321", true, 4321},
        {"127.0.0.1:65535", true, 65535},
        {"127.0.0.1:0", false, 0},
        {"127.0.0.1:65536", false, 0},
        {"127.0.0.1:", false, 0},
        {":4321", false, 0},
        {"127.0.0.1", false, 0},
        {"localhost:4321", false, 0},
        {"127.0.0.1:12a", false, 0},
        {"127.0.0.1:-1", false, 0},
        {"", false, 0},
        {"127.0.0.1:0004321", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sockaddr_in address{};
        EXPECT_EQ(c.ok, roredo::ParseServerAddress(c.text, address));
        // A refused row's port is a filler and is not compared. sockaddr_in holds both fields in
        // network byte order, so the port is turned back while the loopback constant is turned
        // forward.
        if (c.ok) {
            EXPECT_EQ(c.port, ntohs(address.sin_port));
            EXPECT_EQ(htonl(INADDR_LOOPBACK), address.sin_addr.s_addr);
        }
    }
}

}  // namespace
