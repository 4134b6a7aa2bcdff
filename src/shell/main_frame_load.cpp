// The 24 load sub-steps of the LOAD step, one per posted UM_LOADGAME. A row without work is
// a panel that is not built yet; its loader goes into the row when it is.
#include <cstdio>
#include <string>

#include "shell/frame_messages.h"
#include "shell/frame_texts.h"
#include "shell/lobby_requests.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

namespace shell {

namespace {

constexpr int kMaskThreshold = 31;

constexpr const char* kPoolPaths[] = {
    "resource//pool_down.bmp", "resource//pool_right.bmp", "resource//pool_top.bmp",
    "resource//pool_left.bmp", "resource//pool_downe.bmp",
};
constexpr const char* kPrizePaths[] = {
    "resource//prize_first.bmp",
    "resource//prize_second.bmp",
    "resource//prize_third.bmp",
    "resource//prize_last.bmp",
};

// "x.bmp" -> "xa.bmp": the alpha picture beside a picture.
std::string AlphaPath(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) return path + "a";
    return path.substr(0, dot) + "a" + path.substr(dot);
}

}  // namespace

const std::array<CMainFrame::LoadRow, StartupChain::kLoadSteps> CMainFrame::kLoadRows = {{
    {&CMainFrame::LoadPools, false},          // 0 card backs, the big card faces
    {&CMainFrame::LoadSmallPools, false},     // 1 small and extra-large faces, panel frame
    {&CMainFrame::LoadPanelPictures, true},   // 2 turn mark, seat icons, table logo
    {&CMainFrame::LoadOtherCards, false},     // 3 the other players' hands
    {&CMainFrame::LoadDropCards, false},      // 4 the played-card piles
    {nullptr, true},                          // 5 the function panel
    {&CMainFrame::LoadSelfCards, false},      // 6 the own hand
    {nullptr, false},                         // 7 the exit dialog
    {&CMainFrame::LoadOtherInfoDlg, true},    // 8 the other players' panels
    {&CMainFrame::SelfInfoDlg, false},        // 9 the own player panel
    {nullptr, false},                         // 10 the chat panel
    {&CMainFrame::LoadTurnButtonBar, true},   // 11 the button bar (play, pass, clear)
    {&CMainFrame::LoadNormalMusic, false},    // 12 the normal music
    {nullptr, false},                         // 13 the turn timer panel
    {nullptr, true},                          // 14 the effect panel
    {nullptr, false},                         // 15 the big effect panel
    {nullptr, false},                         // 16 the special-effect panel
    {nullptr, true},                          // 17 progress only
    {nullptr, false},                         // 18 the turn marker panel
    {&CMainFrame::LoadEmotionTexts, false},   // 19 speech bubbles; emotions and their texts
    {&CMainFrame::LoadLastFiveMusic, false},  // 20 the last-five music (its own progress)
    {nullptr, false},                         // 21 hot-key tips on the combination buttons
    {nullptr, false},                         // 22 hot-key tips on pass and play
    {&CMainFrame::LoadPrizes, false},         // 23 the prize pictures; the chain goes on
}};

void CMainFrame::LoadGame() {
    platform::EventLoop& loop = m_App.loop();
    RunAnimaObjs(loop.Now());
    RenderAndPresent();
    const int sub = m_Chain.load_step;
    if (sub < 0 || sub >= StartupChain::kLoadSteps) {
        loop.Post(UM_INITIALIZE);
        return;
    }
    const LoadRow& row = kLoadRows[sub];
    if (row.work) (this->*row.work)();
    // The loading panel's progress, once it is built, goes here when row.progress is set.
    if (sub == StartupChain::kLoadSteps - 1) {
        loop.Post(UM_INITIALIZE);
        return;
    }
    RunAnimaObjs(loop.Now());
    ++m_Chain.load_step;
    loop.Post(UM_LOADGAME);
}

bool CMainFrame::LoadPicture(OwnedPtr<MyPic>& holder, const std::string& path) {
    holder.Reset(new MyPic);
    if (holder->Load(path, 0, 0, 0, kMaskThreshold, 1)) return true;
    holder.Reset(nullptr);
    return false;
}

bool CMainFrame::LoadPictureWithAlpha(OwnedPtr<MyPic>& holder, const std::string& path) {
    holder.Reset(new MyPic);
    if (holder->LoadWithAlpha(path, AlphaPath(path), 0, kMaskThreshold, 1)) return true;
    holder.Reset(nullptr);
    return false;
}

void CMainFrame::LoadCardBack(int set) {
    char path[64];
    std::snprintf(path, sizeof path, "resource//cardback%d_s.bmp", set);
    if (!LoadPicture(m_Pictures.card_backs[0], path)) return;
    for (int i = 0; i < 4; ++i) {
        std::snprintf(path, sizeof path, "resource//cardback%d_0%i.bmp", set, i);
        if (!LoadPicture(m_Pictures.card_backs[1 + i], path)) return;
    }
}

void CMainFrame::LoadPools() {
    LoadCardBack(1);
    for (size_t i = 0; i < m_Pictures.pools.size(); ++i) {
        if (i > 0) RunAnimaObjs(m_App.loop().Now());
        if (!LoadPicture(m_Pictures.pools[i], kPoolPaths[i])) {
            Box(kTextBigPoolFailed, kCaptionLoader, platform::BoxIcon::Error);
            return;
        }
    }
}

void CMainFrame::LoadSmallPools() {
    RunAnimaObjs(m_App.loop().Now());
    if (!LoadPicture(m_Pictures.small_pool, "resource//smallpool_down.bmp")) {
        Box(kTextSmallPoolFailed, kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    if (!LoadPicture(m_Pictures.xl_pool, "resource//biggestpool.bmp")) {
        Box(kTextXlPoolFailed, kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    LoadPictureWithAlpha(m_Pictures.panel_frame, "resource//oi_main.bmp");
}

void CMainFrame::LoadPanelPictures() {
    if (!LoadPicture(m_Pictures.my_turn, "resource//oi_myturn.bmp")) return;
    char path[64];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(path, sizeof path, "resource//icon_seat%d.bmp", i);
        if (!LoadPicture(m_Pictures.seat_icons[i], path)) return;
    }
    LoadPicture(m_Pictures.logo, "resource//trelpic.bmp");
}

void CMainFrame::LoadNormalMusic() {
    if (m_Sound.m_pSound.IsNull() || m_Sound.bgm_normal.IsNull()) return;
    m_Sound.bgm_normal->Load(*m_Sound.m_pSound, "sound//qz_bgmnormal.wav");
}

void CMainFrame::LoadEmotionTexts() {
    // The speech bubble and emotion panels are not built yet; the emotion texts are asked
    // for all the same and kept until the emotion panel takes them.
    RequestEmotionTexts();
}

void CMainFrame::LoadLastFiveMusic() {
    if (m_Sound.m_pSound.IsNull() || m_Sound.bgm_last5.IsNull()) return;
    m_Sound.bgm_last5->Load(*m_Sound.m_pSound, "sound//qz_bgmlast5.wav");
}

void CMainFrame::LoadPrizes() {
    for (size_t i = 0; i < m_Pictures.prizes.size(); ++i)
        if (!LoadPictureWithAlpha(m_Pictures.prizes[i], kPrizePaths[i])) return;
}

}  // namespace shell
