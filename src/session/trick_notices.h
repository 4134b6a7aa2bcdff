#pragma once
// The chat system lines of the guard rule, in their colour (0x00BBGGRR: red).

namespace session {

// The play check refused a single that is not the highest while I guard the last card.
inline constexpr const char* kGuardNotice = "因 強制顧牌 請選擇最大的單張出牌";
// A play or pass while guarding that makes me pay for all if the next player wins.
inline constexpr const char* kPayAllWarning = "若下家勝出 由您負責包牌";
inline constexpr unsigned kTrickNoticeColour = 0xFF;

}  // namespace session
