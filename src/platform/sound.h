#pragma once
// Sound as the game kit offered it, on SDL2_mixer: one device, and buffers that each hold
// one wave file and play it once or looping with a pan and a volume in hundredths of a
// decibel (sound_levels.h). Apart from them, the start-up test sound: one wave file
// played straight from its file.
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace platform {

class Window;

// One play of a sound buffer, as a backend without a sound output records it.
struct SoundPlay {
    std::string path;  // the game path the buffer was loaded from
    int pan = 0;
    int volume = 0;
    bool looping = false;
    bool operator==(const SoundPlay&) const = default;
};

// Where the buffers' plays go instead of the mixer, when the window's backend has one (the
// headless backend): loading only checks that the file is a wave file, and nothing sounds.
class SoundRecorder {
  public:
    virtual ~SoundRecorder() = default;
    virtual void RecordSoundPlay(const SoundPlay& play) = 0;
};

class SoundDevice {
  public:
    SoundDevice() = default;
    ~SoundDevice() { Destroy(); }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Opens the sound output for the game window. One device plays at a time in a
    // process: a second Create fails while one is open. A test sound that holds the
    // output on its own is stopped first. A window whose backend records sounds opens no
    // output: the buffers' plays go to the recorder.
    bool Create(Window* window);
    // Stops every sound and closes the output. Buffers still alive stay valid objects
    // that no longer play.
    void Destroy();
    bool IsCreated() const { return open_; }

  private:
    bool open_ = false;
};

class SoundBuffer {
  public:
    static constexpr int kPlayOnce = 0;
    static constexpr int kPlayLooping = 1;

    SoundBuffer() = default;
    ~SoundBuffer() { Release(); }
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // Loads a wave file (a game path, resolved with ResolvePath) for `device`, playable as
    // `copies` overlapping sounds. False when the device is not open or the file cannot
    // be read; the buffer is then empty.
    bool Load(SoundDevice& device, std::string_view path, int copies = 1);
    bool IsLoaded() const { return chunk_ != nullptr || recorded_; }

    // Plays from the start on a free copy (the oldest copy when all play). flags:
    // kPlayOnce or kPlayLooping. False when nothing is loaded or no output is free.
    bool Play(int flags, int pan, int volume);
    void Stop();
    bool IsPlaying() const;

  private:
    bool Owns(int channel) const;
    void Release();

    Mix_Chunk* chunk_ = nullptr;
    std::string path_;
    bool recorded_ = false;  // loaded for a recording device
    bool recorded_playing_ = false;
    int copies_ = 1;
    std::vector<int> channels_;  // channels started by this buffer, oldest first
};

// Plays a wave file (a game path, resolved with ResolvePath) once from its file and
// returns at once, on the open device's output or on one opened for this sound alone.
// False when it cannot be played: no sound output, a missing file, no wave in it. A
// second call replaces the sound of the first.
bool PlaySoundFile(std::string_view path);
// Stops that sound, frees it, and closes an output opened for it alone.
void StopSoundFile();
bool IsSoundFilePlaying();

}  // namespace platform
