/*
 * Plays wave files through SDL_mixer, whose single output is tracked for the whole process by the
 * g_ variables here. SoundDevice::Create either opens that output or, for a window with a
 * recorder, makes g_recorder the target of the buffers' plays. SoundBuffer::Play claims a free
 * mixer channel and remembers its number; because the mixer reuses finished channels, Owns later
 * checks that the channel still carries the buffer's chunk. The test sound shares the open output
 * or opens one for itself, and g_file_output tells which, so that stopping it closes only its own.
 */
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/paths.h"
#include "platform/sound_levels.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr int kChannels = 32;
bool g_device_open = false;  // the mixer is one per process

// The recorder of the open device, when it records instead of playing.
SoundRecorder* g_recorder = nullptr;

// A RIFF wave file, as far as its header tells.
bool IsWaveFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char header[12] = {};
    if (!in.read(header, sizeof header)) return false;
    // Bytes 4 to 7 hold the RIFF size and are not checked. A file shorter than 12 bytes has
    // already failed the read.
    return std::string_view(header, 4) == "RIFF" && std::string_view(header + 8, 4) == "WAVE";
}

// The test sound played from its file.
Mix_Chunk* g_file_chunk = nullptr;
// -1 while the test sound has no channel.
int g_file_channel = -1;
bool g_file_output = false;  // the mixer was opened for it alone

bool OpenOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // SDL counts the starts of a subsystem, so the one above is undone here; CloseOutput does
        // it only for an output that did open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void CloseOutput() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

bool PlaySoundFile(std::string_view path) {
    // Also resets the channel to -1, which the check below relies on when the load fails and no
    // channel is asked for.
    StopSoundFile();
    if (!g_device_open) {
        if (!OpenOutput()) return false;
        g_file_output = true;
    }
    const std::string file = ResolvePath(path);
    g_file_chunk = Mix_LoadWAV(file.c_str());
    if (g_file_chunk) g_file_channel = Mix_PlayChannel(-1, g_file_chunk, 0);
    if (g_file_channel < 0) {
        StopSoundFile();
        return false;
    }
    return true;
}

void StopSoundFile() {
    // The channel may have gone to a buffer's sound since, so it is halted only while it still
    // holds this chunk. The halt precedes the free because the mixer reads the chunk as it plays.
    if (g_file_channel >= 0 && Mix_GetChunk(g_file_channel) == g_file_chunk)
        Mix_HaltChannel(g_file_channel);
    g_file_channel = -1;
    if (g_file_chunk) Mix_FreeChunk(g_file_chunk);
    g_file_chunk = nullptr;
    if (g_file_output) CloseOutput();
    g_file_output = false;
}

bool IsSoundFilePlaying() {
    return g_file_chunk && g_file_channel >= 0 && Mix_GetChunk(g_file_channel) == g_file_chunk &&
           Mix_Playing(g_file_channel) != 0;
}

bool SoundDevice::Create(Window* window) {
    if (open_) return true;
    // Another SoundDevice is open. This object's own flag was tested first, so a repeated Create
    // on the open device succeeds.
    if (g_device_open) return false;
    if (SoundRecorder* recorder = window ? window->Recorder() : nullptr) {
        g_recorder = recorder;
        open_ = true;
        g_device_open = true;
        return true;
    }
    if (g_file_output) StopSoundFile();
    if (!OpenOutput()) return false;
    Mix_AllocateChannels(kChannels);
    open_ = true;
    g_device_open = true;
    return true;
}

void SoundDevice::Destroy() {
    if (!open_) return;
    if (g_recorder) {
        g_recorder = nullptr;
    } else {
        StopSoundFile();  // it plays on this output
        CloseOutput();
    }
    open_ = false;
    g_device_open = false;
}

bool SoundBuffer::Load(SoundDevice& device, std::string_view path, int copies) {
    Release();
    if (!device.IsCreated()) return false;
    const std::string file = ResolvePath(path);
    // At least 1: with 0, Play would take front() of an empty channel list.
    copies_ = std::max(copies, 1);
    if (g_recorder) {
        recorded_ = IsWaveFile(file);
        if (recorded_) path_ = path;
        return recorded_;
    }
    chunk_ = Mix_LoadWAV(file.c_str());
    if (chunk_) path_ = path;
    return chunk_ != nullptr;
}

bool SoundBuffer::Owns(int channel) const {
    return g_device_open && channel >= 0 && Mix_GetChunk(channel) == chunk_ &&
           Mix_Playing(channel) != 0;
}

bool SoundBuffer::Play(int flags, int pan, int volume) {
    if (recorded_) {
        if (!g_recorder) return false;
        g_recorder->RecordSoundPlay({path_, pan, volume, flags == kPlayLooping});
        recorded_playing_ = true;
        return true;
    }
    if (!chunk_ || !g_device_open) return false;
    // Finished and taken-over channels leave the list first, so only sounding copies count. With
    // copies_ at 2 and channels 3 and 5 playing, 3 is halted and the new channel is listed after
    // 5.
    channels_.erase(
        std::remove_if(channels_.begin(), channels_.end(), [this](int c) { return !Owns(c); }),
        channels_.end());
    if (static_cast<int>(channels_.size()) >= copies_) {
        Mix_HaltChannel(channels_.front());
        channels_.erase(channels_.begin());
    }
    const int loops = flags == kPlayLooping ? -1 : 0;
    // Pan and volume are set on a free channel before it starts, so they hold from the
    // first sample.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return false;
    const StereoGain gain = PanToGain(pan);
    Mix_SetPanning(channel, gain.left, gain.right);
    // A volume of -2000 is a tenth of the full level: 12.8, rounded to 13 of 128.
    Mix_Volume(channel, VolumeToMixer(volume));
    if (Mix_PlayChannel(channel, chunk_, loops) < 0) return false;
    channels_.push_back(channel);
    return true;
}

void SoundBuffer::Stop() {
    recorded_playing_ = false;
    for (int c : channels_)
        if (Owns(c)) Mix_HaltChannel(c);
    channels_.clear();
}

bool SoundBuffer::IsPlaying() const {
    // A recorded play has no length, so even a kPlayOnce one counts as playing until Stop or until
    // the recorder is gone.
    if (recorded_) return recorded_playing_ && g_recorder;
    return std::any_of(channels_.begin(), channels_.end(), [this](int c) { return Owns(c); });
}

void SoundBuffer::Release() {
    // Runs while chunk_ is still set, since Owns recognises the channels by it.
    Stop();
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    recorded_ = false;
    path_.clear();
}

}  // namespace platform
