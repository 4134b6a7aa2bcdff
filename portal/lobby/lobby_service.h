#pragma once
// The stand-in lobby's answers to the client's requests, as the portal's lobby gave them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "lobby_config.h"

namespace lobby {

// Sends one message {id, text with its NUL} to the client.
using Reply = std::function<void(std::uint32_t id, std::string_view text)>;

// Answers one request: identity (12), buddies (22), rogues (23), parameter (25, only when
// the settings hold one), room position (27), emotion text (30: "n text" for the index's
// n = index + 1); the game state (33) and anything else get no answer. Returns the line
// to log for it (printable: bytes outside ASCII as \xNN).
std::string AnswerRequest(const LobbyConfig& config, std::uint32_t id, std::string_view data,
                          const Reply& reply);

}  // namespace lobby
