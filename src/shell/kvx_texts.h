#pragma once
// The texts and captions of the session link's boxes.
namespace shell {

inline constexpr char kKvxCaptionStatus[] = "ROREDO - 狀況";
inline constexpr char kKvxCaptionError[] = "ROREDO - 錯誤";

inline constexpr char kKvxTextLoadFailed[] = "找不到或無法載入 ROREDO.DLL。";
inline constexpr char kKvxTextInitFailed[] = "ROREDO 啟動失敗。";
inline constexpr char kKvxTextModeUnknown[] = "無法決定遊戲是開新局或是加入他局。";
inline constexpr char kKvxTextJoinRefused[] = "無法開啟或進入此局，建議關閉重試。";
inline constexpr char kKvxTextCreateFailed[] = "無法開啟新局，建議關閉重試。";
inline constexpr char kKvxTextNoMoreJoin[] = "無法再接受玩家加入，建議關閉重試。";
inline constexpr char kKvxTextTableFull[] = "該局人數已滿，無法加入。";
// Filled with the wait limit in seconds.
inline constexpr char kKvxTextJoinWaitFormat[] = "已等待 %d 秒尚未加入成功，建議關閉重試。";
inline constexpr char kKvxTextCreateWaitFormat[] = "已等待 %d 秒尚未開局成功，建議關閉重試。";

// Boxes of the frame at the join and at a lost connection (captioned with the application's
// display title).
inline constexpr char kTextVersionWrong[] = "版本不正確，請關閉大廳再啟動，以便更新遊戲。";
inline constexpr char kTextDisconnected[] = "與伺服器中斷連線。";
inline constexpr char kTextCreateCoreFailed[] = "Failed to create CKVXCore m_pROREdo";

}  // namespace shell
