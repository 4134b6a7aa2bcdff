#pragma once
// The start of the session, once the wrapper exists and loaded its library: log in, take
// the player's identity, then join the table's session or create the server session.
#include <cstdint>
#include <string>

#include "shell/kvx_core.h"

namespace shell {

// The portal's identifier of this game (four lower-case letters and four digits).
inline constexpr char kGameIdentifier[] = "zrvk0130";
// The lobby window the library is told about.
inline constexpr char kKvxLobbyClass[] = "ZUZIVuzu";
inline constexpr char kKvxLobbyTitle[] = "KVXZone";

// The session wait timer and how long the join or the creation may take.
inline constexpr std::uint32_t TIMER_SESSIONWAIT = 101;
inline constexpr int kSessionWaitSeconds = 15;
// The note of a created server session.
inline constexpr char kServerSessionNote[] = "New";

struct SessionStart {
    bool ok = false;
    std::string self_id;   // the user name: the player's uid at the table
    std::string nickname;  // may be empty
    // This client asked for the server session to be created.
    bool created_server_session = false;
};

// Every failure has shown its box; the caller then closes the window. An empty user name
// counts as none (the library's start-up failure box). The lobby modes "ServerSession" and
// "CreateSession" both create the server session.
SessionStart StartSession(CKVXCore& core);

}  // namespace shell
