// The window's end: closing (asking first during a game), destroying (the profile is
// written) and the destructor's order.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "shell/app_texts.h"
#include "shell/frame_texts.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

namespace {

constexpr const char* kWorkFiles[] = {"CDX.TMP", "resource\\set.ini"};

// Removes a work file (a game path) when it is a plain file inside the game folder; a
// missing file is no error, and nothing outside the folder is touched.
void RemoveWorkFile(const char* game_path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(platform::GameFolder(), ec);
    if (ec) return;
    const std::string resolved = platform::ResolvePath(game_path);
    struct stat st;
    if (lstat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    const fs::path file = fs::weakly_canonical(resolved, ec);
    if (ec) return;
    const fs::path inside = file.lexically_relative(folder);
    if (inside.empty() || *inside.begin() == "..") return;
    ::unlink(resolved.c_str());
}

}  // namespace

void CMainFrame::OnClose() {
    // Not re-entered: a close inside the close's own box is the same close.
    if (m_Life.closing || m_Life.destroyed) return;
    m_Life.closing = true;
    if (m_Flags.m_fInGame.be_on() &&
        Box(kTextLeaveInGame, kAppDisplayTitle, platform::BoxIcon::Question,
            platform::BoxButtons::YesNo) != platform::BoxResult::Yes) {
        m_Life.closing = false;
        return;
    }
    StopSessionTimers(m_App.loop());
    m_Timers.StopAll();
    ClearAnimaObjs();
    Trace("close: animations");
    DestroyWindow();
}

void CMainFrame::DestroyWindow() {
    if (m_Life.destroyed) return;
    m_Life.destroyed = true;
    OnDestroy();
    m_Window.Destroy();
    // The main window's end is the end of the message loop.
    m_App.loop().Quit(0);
}

void CMainFrame::OnDestroy() {
    ClearAnimaObjs();
    m_HotKeys.Stop();
    m_KeyInput.Destroy();
    m_ToolTip.Destroy();
    // The settings dialog is hidden and released here once it exists.
    const bool written = m_SettingProfile.Write(m_Sound.sound_on, m_nTone,
                                                m_bHasSettings ? &m_Settings.options : nullptr);
    Trace(written ? "destroy: profile written" : "destroy: profile untouched");
}

void CMainFrame::DeleteWorkFiles() {
    for (const char* file : kWorkFiles) RemoveWorkFile(file);
}

CMainFrame::~CMainFrame() {
    DeleteWorkFiles();
    Trace("work files");
    ClearAnimaObjs();
    Trace("animations");
    m_Sound.bgm_normal.Reset(nullptr);
    m_Sound.bgm_last5.Reset(nullptr);
    m_Sound.m_pSound.Reset(nullptr);
    Trace("sounds");
    // The session wrapper's destructor ends what it started.
    m_pROREdo.reset();
    Trace("session");
    // The player panels, then the portal's libraries, then their faces and avatar lists.
    ReleasePortalResources();
    m_LobbyLink.Close();
    // Members go in the reverse order of their declaration.
}

}  // namespace shell
