#pragma once
// Scripts, texts and colours of entering the table and of the chief's approval.
#include <cstdint>

namespace shell {

// The chief's accept dialog and an applicant's wait dialog (every load uses these).
inline constexpr char kAcceptScript[] = "resource//acceptdlg.scp";
inline constexpr char kWaitScript[] = "resource//waitdlg.scp";

// A viewer's chief holds no seat.
inline constexpr char kTextNoChiefSeat[] = "can not get chiefs's seat!!";
// After "桌長已同意您加入遊戲。" when the chief approved me and a seat is still free.
inline constexpr char kTextWaitOthers[] = "等待其他玩家加入..";

// Colour (Windows value 0x00BBGGRR) of the approval's notices.
inline constexpr std::uint32_t kApprovalNoticeColour = 0x00FFFF;

// The wait dialog closes this long after the chief's answer.
inline constexpr std::uint32_t kWaitAnswerMs = 5000;

}  // namespace shell
