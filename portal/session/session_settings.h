#pragma once
// What the session library learns from the environment the lobby gives the client.
#include <netinet/in.h>

#include <string>
#include <string_view>

namespace roredo {

struct SessionSettings {
    sockaddr_in server{};  // KVX_SERVER, "127.0.0.1:PORT"
    std::string user;      // KVX_USER (Big5)
    std::string nickname;  // KVX_NICK (Big5)
    std::string mode;      // KVX_MODE: "JoinSession", "ServerSession" or "CreateSession"
};

// "a.b.c.d:port" with a numeric IPv4 address and a port 1..65535; false otherwise.
bool ParseServerAddress(std::string_view text, sockaddr_in& out);

// False when KVX_SERVER is missing or no address.
bool ReadSessionSettings(SessionSettings& out);

}  // namespace roredo
