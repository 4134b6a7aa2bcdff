/*
 * Reads lobby settings from UTF-8 text with one "key = value" per line and stores the values as
 * Big5. LoadLobbyConfig takes in the whole file and passes it to ParseLobbyConfig, which asks
 * Field for the string that belongs to each key. Parsing fills a local config and hands it over
 * only after the last line, so on failure the caller's config is unchanged and the error holds the
 * line number, counted from 1, or 0 for an unreadable file.
 */
#include "lobby_config.h"

#include <fstream>
#include <sstream>

#include "platform/big5.h"

namespace lobby {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The carriage return is cut as well, so files with Windows line ends parse alike.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string* Field(LobbyConfig& c, std::string_view key) {
    struct Entry {
        const char* key;
        std::string LobbyConfig::*field;
    };
    static const Entry kFields[] = {
        {"identity", &LobbyConfig::identity}, {"buddies", &LobbyConfig::buddies},
        {"rogues", &LobbyConfig::rogues},     {"parameter", &LobbyConfig::parameter},
        {"roompos", &LobbyConfig::room_pos},  {"room", &LobbyConfig::room},
        {"user", &LobbyConfig::user},         {"nick", &LobbyConfig::nick},
        {"server", &LobbyConfig::server},     {"serverconfig", &LobbyConfig::server_config},
    };
    for (const Entry& e : kFields)
        if (key == e.key) return &(c.*e.field);
    if (key.starts_with("emotion")) {
        const std::string_view n = key.substr(7);
        int v = 0;
        for (char ch : n) {
            if (ch < '0' || ch > '9') return nullptr;
            v = v * 10 + (ch - '0');
            // Checked after each digit, so a long number is refused before it can overflow.
            if (v > kEmotionCount) return nullptr;
        }
        // Numbers start at 1 without leading zeros: "emotion1" is emotions[0], while "emotion",
        // "emotion0" and "emotion01" are unknown keys.
        if (!n.empty() && n[0] != '0' && v >= 1) return &c.emotions[v - 1];
    }
    return nullptr;
}

}  // namespace

bool ParseLobbyConfig(std::string_view text, LobbyConfig& out, ConfigError& error) {
    LobbyConfig c;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline empties the text, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        line = Trim(line);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        // Only the first "=" splits, so "nick = a=b" yields "a=b". A repeated key overwrites the
        // earlier value.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            error = {number, "no \"=\" in the line"};
            return false;
        }
        const std::string_view key = Trim(line.substr(0, eq));
        std::string* field = Field(c, key);
        if (!field) {
            error = {number, "unknown key \"" + std::string(key) + "\""};
            return false;
        }
        const std::string value(Trim(line.substr(eq + 1)));
        const std::string big5 = platform::Utf8ToBig5(value);
        // A character Big5 cannot hold comes back as "?": refuse rather than pass it on.
        if (platform::Big5ToUtf8(big5) != value) {
            error = {number, "a text Big5 cannot hold"};
            return false;
        }
        *field = big5;
    }
    out = std::move(c);
    return true;
}

bool LoadLobbyConfig(const std::string& path, LobbyConfig& out, ConfigError& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = {0, "cannot read " + path};
        return false;
    }
    std::ostringstream all;
    // An empty file leaves an empty text, which parses without error into a default config.
    all << in.rdbuf();
    return ParseLobbyConfig(all.str(), out, error);
}

}  // namespace lobby
