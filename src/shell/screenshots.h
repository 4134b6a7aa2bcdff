#pragma once
// Screenshots of the table: 24-bit pictures of the back buffer, numbered QZ0000.bmp,
// QZ0001.bmp, ... in the portal's picture folder. A new picture takes the highest number
// there plus one and never replaces a file; the player is told where it went only once it
// is written.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class MyScreen;

namespace shell {

inline constexpr char kScreenshotFolder[] = "..\\Picture";
inline constexpr char kScreenshotName[] = "..\\Picture\\QZ%04d.bmp";
inline constexpr char kTextScreenshotSaved[] = "遊戲畫面已存至 %s.";
inline constexpr char kTextScreenshotFailed[] = "遊戲畫面存檔失敗。";
inline constexpr char kTextSystemNotice[] = "[%s]: ";
inline constexpr char kTextSystemName[] = "系統公告";
inline constexpr std::uint32_t kScreenshotSavedColor = 0xFFFF;  // yellow
inline constexpr std::uint32_t kScreenshotFailedColor = 0xFF;   // red

// The number of a screenshot's file name ("QZ%04d.bmp", letters in any case), or -1.
int ScreenshotNumber(std::string_view file_name);
// The number the next screenshot in the folder (a path of this system) takes: the highest
// there plus one, 0 when there is none.
int NextScreenshotNumber(const std::string& folder);

class Screenshots {
  public:
    // The back buffer pictured (null while there is none).
    std::function<MyScreen*()> screen;
    // Presents the back buffer to the window, so the picture is what the player sees.
    std::function<void()> present;
    // Adds a chat line (CMainFrame::LogMessage).
    std::function<void(const std::string& text_big5, std::uint32_t color)> log_message;
    // No chat line is written while the client is leaving.
    std::function<bool()> leaving;
    // Opens a folder (a path of this system) with the desktop's opener; platform::ShellOpen
    // when empty.
    std::function<bool(const std::string& folder)> open_folder;

    // Saves the next screenshot; tells the player where, or that it failed. Returns the
    // game path of the file written.
    std::optional<std::string> TakeScreenshot();
    // Writes the screenshot to `path` (a game path), never replacing a file. False when
    // there is no back buffer or the file cannot be created or written.
    bool SaveScreenshot(std::string_view path);
    // Creates the picture folder when missing and opens it.
    bool OpenScreenshotFolder();

  private:
    // SaveScreenshot with the reason of a failure (an errno value; EEXIST: the file is
    // there already).
    bool SaveScreenshotTo(std::string_view path, int& error);
    void Tell(const std::string& text, std::uint32_t color) const;
};

}  // namespace shell
