#pragma once
// The stand-in lobby's settings: a small key=value file (UTF-8, so it can be edited as
// text; the lobby hands every text on in Big5, as the portal's lobby did).
#include <array>
#include <string>
#include <string_view>

namespace lobby {

inline constexpr int kEmotionCount = 14;

struct LobbyConfig {
    std::string identity;   // the encoded identity text
    std::string buddies;    // names separated by blanks
    std::string rogues;     // uids separated by blanks
    std::string parameter;  // the table parameter string; empty: no answer is given
    std::string room_pos;   // the room position text
    std::array<std::string, kEmotionCount> emotions;
    std::string room;  // the room name
    std::string user;  // the user name
    std::string nick;  // the nickname
    // "HOST:PORT" of a game server; empty: the lobby starts the local one.
    std::string server;
    // The local game server's config file (its --config), relative to the settings'
    // folder; empty: the server's own defaults.
    std::string server_config;
};

struct ConfigError {
    int line = 0;  // 0: the file itself
    std::string text;
};

// Reads the lines "key = value" (blanks around the "=" and at the ends are dropped; "#"
// or ";" at the start makes a comment; blank lines are skipped). Keys: identity, buddies,
// rogues, parameter, roompos, emotion1 .. emotion14, room, user, nick, server,
// serverconfig. Every text
// is turned into Big5. False, with the error, for an unreadable file, a line without "=",
// an unknown key or a text that Big5 cannot hold.
bool ParseLobbyConfig(std::string_view utf8_text, LobbyConfig& out, ConfigError& error);
bool LoadLobbyConfig(const std::string& path, LobbyConfig& out, ConfigError& error);

}  // namespace lobby
