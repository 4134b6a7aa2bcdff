#pragma once
// What both ends of the lobby link share: whole-message reads and writes.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lobby_link.h"

namespace platform::lobby_socket {

// Writes all bytes; false when the peer has gone.
bool WriteAll(int fd, std::string_view bytes);
// Reads one whole message. `stop_fd` (or -1) ends the wait early when readable. False at
// the end of the link, on a broken message, or when stopped.
bool ReadMessage(int fd, int stop_fd, LobbyMessage& out);

}  // namespace platform::lobby_socket
