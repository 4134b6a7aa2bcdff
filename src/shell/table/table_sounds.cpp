// The single sounds of the table (dealing, shuffling, cards turned): one buffer, which each
// play replaces, so a new sound cuts the one before it off. And the game's two musics.
#include "shell/main_frame.h"

namespace shell {

namespace {

// The settings record's "BGM" option (1 on): the music; its "Table" option: the table's own
// sounds.
constexpr int kBgmOption = 0;
constexpr int kTableOption = 1;

// The music: in the middle, turned down under the table's sounds.
constexpr int kMusicPan = 0;
constexpr int kMusicVolume = -1000;

}  // namespace

void CMainFrame::PlaySoundFile(const char* path, int pos) {
    if (path == nullptr || !m_Sound.sound_on || m_Sound.m_pSound.IsNull()) return;
    if (m_Settings.options[kTableOption] != 1) return;
    m_pSoundBuffer.Reset(new platform::SoundBuffer);
    // A file that does not load plays nothing and says nothing.
    if (!m_pSoundBuffer->Load(*m_Sound.m_pSound, path, 1)) return;
    // The table's own sounds sit in the middle; a position's place is for the callers that
    // name one.
    const bool placed = pos >= 0 && pos < 4;
    m_pSoundBuffer->Play(platform::SoundBuffer::kPlayOnce, placed ? m_Sound.pan[pos] : 0,
                         placed ? m_Sound.volume[pos] : 0);
}

void CMainFrame::StopSoundFile() {
    if (!m_Sound.sound_on || m_pSoundBuffer.IsNull()) return;
    m_pSoundBuffer->Stop();
}

void CMainFrame::SwitchMusic(bool normal) {
    if (!m_Sound.sound_on || m_Sound.no_sound || m_Sound.m_pSound.IsNull()) return;
    if (m_Settings.options[kBgmOption] != 1) return;
    platform::SoundBuffer* play = normal ? m_Sound.bgm_normal.Get() : m_Sound.bgm_last5.Get();
    platform::SoundBuffer* other = normal ? m_Sound.bgm_last5.Get() : m_Sound.bgm_normal.Get();
    if (play == nullptr) return;
    if (other != nullptr) other->Stop();
    play->Play(platform::SoundBuffer::kPlayLooping, kMusicPan, kMusicVolume);
}

}  // namespace shell
