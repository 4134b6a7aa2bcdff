#pragma once
// The application's names and the texts of its start-up boxes.
namespace shell {

// The application's name and registry key, which name its profile and its instance lock.
inline constexpr char kAppName[] = "Zorvik";
inline constexpr char kRegistryKey[] = "Zorvik";
// The title of the window and the caption of the application's boxes.
inline constexpr char kAppDisplayTitle[] = "Zorvik";

inline constexpr char kTextPreviousInstance[] = "Previous version detected, will now restore it";
inline constexpr char kTextNeedDirectX[] = "請安裝 DirectX 7.0 或更新的版本再進行遊戲。";
inline constexpr char kTextSocketsFailed[] = "Windows sockets 啟始失敗。";
inline constexpr char kTextCommandLineNull[] = "Command-Line is Null!!";
inline constexpr char kTextCommandLineFormat[] = "Command-Line Format is wrong";
inline constexpr char kTextNoRoomName[] = "There is No ROOM NAME in command!!";

}  // namespace shell
