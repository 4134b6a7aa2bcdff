#pragma once
// The ids of the messages between the client and the lobby.
#include <cstdint>

namespace shell {

inline constexpr std::uint32_t REQUEST_ENCODEIDNICK = 12;
inline constexpr std::uint32_t REQUEST_BUDDYLIST = 22;
inline constexpr std::uint32_t REQUEST_ROGUELIST = 23;
inline constexpr std::uint32_t REQUEST_LOBBYALIVE = 24;
inline constexpr std::uint32_t REQUEST_PARAMETER = 25;
inline constexpr std::uint32_t REQUEST_ROOMPOS = 27;
inline constexpr std::uint32_t REQUEST_EMOTIONTEXT = 30;
inline constexpr std::uint32_t REQUEST_GAMESTATE = 33;
inline constexpr std::uint32_t REQUEST_COMMANDLINE = 102;

// The game states told to the lobby.
inline constexpr char kGameStateStarting[] = "2";
inline constexpr char kGameStateJoined[] = "1";

inline constexpr int kEmotionCount = 14;

}  // namespace shell
