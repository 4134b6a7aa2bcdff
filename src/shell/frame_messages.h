#pragma once
// The frame's own posted messages, with the values of the platform the game was written for.
#include <cstdint>

namespace shell {

inline constexpr std::uint32_t WM_CLOSE = 0x0010;
// Lobby messages arrived outside a request (the reader thread posts this).
inline constexpr std::uint32_t WM_COPYDATA = 0x004A;
inline constexpr std::uint32_t UM_INITIALIZE = 0x3624;
inline constexpr std::uint32_t UM_LOADGAME = 0x3625;
inline constexpr std::uint32_t UM_LOADUSERFACE = 0x3626;
inline constexpr std::uint32_t UM_GETPOSAVATARLIST = 0x3627;

}  // namespace shell
