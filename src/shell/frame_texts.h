/*
 * Holds the captions and texts of the frame's boxes as inline constants, so all sources that
 * include it share one definition of each.
 */
#pragma once
// The texts of the frame's boxes, as the players see them (Big5 at run time).
namespace shell {

// The Chinese texts are narrow char arrays, so their lengths count bytes, not characters.
inline constexpr char kCaptionError[] = "錯誤";
inline constexpr char kCaptionLoader[] = "ERROR";
// The %s is a printf-style placeholder: the text has to be formatted with one string before it is
// shown.
inline constexpr char kTextParameterError[] = "參數錯誤(%s)";
inline constexpr char kTextParameterSource[] = "lobby";
inline constexpr char kTextLobbyMissing[] = "找不到遊戲大廳，請由大廳啟動遊戲。";

inline constexpr char kTextKvxResourceFailed[] = "Failed to load KVX resource";
inline constexpr char kTextAvaResourceFailed[] = "Failed to load Ava resource";
inline constexpr char kTextInputFailed[] = "Error Initialize DirectInput.";
inline constexpr char kTextSoundObjectFailed[] = "Failed to create CDXSound m_pSound";
inline constexpr char kTextSoundDeviceFailed[] = "Error Initialize DirectSound.";
inline constexpr char kTextMusicBufferFailed[] = "Failed to create CDXSoundBuffer m_pBGMBuffer";

inline constexpr char kTextOpenTableNoObject[] = "load opentable fail 2!!";
inline constexpr char kTextBigPoolFailed[] = "load big pool fail!!";
inline constexpr char kTextSmallPoolFailed[] = "load small pool fail!!";
inline constexpr char kTextXlPoolFailed[] = "load xl pool fail!!";

inline constexpr char kCaptionSessionError[] = "ROREDO - 錯誤";
inline constexpr char kTextSessionLibraryMissing[] = "找不到或無法載入 ROREDO.DLL。";

// The array takes its size from the literal, so a buffer it is copied to must fit the whole text
// plus its terminating zero.
inline constexpr char kTextLeaveInGame[] =
    "未完成桌長設定圈數而先行離局者，將記一斷線與一敗，並追扣積分！";

}  // namespace shell
