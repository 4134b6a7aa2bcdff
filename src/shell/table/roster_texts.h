#pragma once
// Texts and colours of the roster's handlers (the approval's own are in approval_texts.h).
#include <cstdint>

namespace shell {

// What my client says when the server tells it that I left.
inline constexpr char kChatWhy[] = "why ?";

// The join and leave notices' colour (0x00BBGGRR).
inline constexpr std::uint32_t kNoticeWhite = 0xFFFFFF;

}  // namespace shell
