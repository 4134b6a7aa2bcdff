#pragma once
// Scripts, texts and colours of the roster's handlers.
#include <cstdint>

namespace shell {

inline constexpr char kAcceptDlgScript[] = "resource//acceptdlg.scp";
inline constexpr char kWaitDlgScript[] = "resource//waitdlg.scp";

// After "桌長已同意您加入遊戲。" when the chief approved me and a seat is still free.
inline constexpr char kTextWaitOthers[] = "等待其他玩家加入..";
// What my client says when the server tells it that I left.
inline constexpr char kChatWhy[] = "why ?";

// Notice colours (0x00BBGGRR).
inline constexpr std::uint32_t kNoticeWhite = 0xFFFFFF;
inline constexpr std::uint32_t kNoticeYellow = 0xFFFF;

}  // namespace shell
