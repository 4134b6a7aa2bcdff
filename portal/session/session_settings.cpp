#include "session_settings.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace roredo {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool ParseServerAddress(std::string_view text, sockaddr_in& out) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) return false;
    const std::string host(text.substr(0, colon));
    const std::string_view port_text = text.substr(colon + 1);
    if (port_text.size() > 5) return false;
    unsigned port = 0;
    for (char c : port_text) {
        if (c < '0' || c > '9') return false;
        port = port * 10 + static_cast<unsigned>(c - '0');
    }
    if (port == 0 || port > 65535) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return false;
    out = address;
    return true;
}

bool ReadSessionSettings(SessionSettings& out) {
    SessionSettings settings;
    if (!ParseServerAddress(Env("KVX_SERVER"), settings.server)) return false;
    settings.user = Env("KVX_USER");
    settings.nickname = Env("KVX_NICK");
    settings.mode = Env("KVX_MODE");
    out = std::move(settings);
    return true;
}

}  // namespace roredo
