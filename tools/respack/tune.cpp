/*
 * Turns a tune in ABC notation into the 16-bit samples of a seamless loop. RenderTune has abc2midi
 * write a temporary MIDI file, and RenderMidiLoop reads that file back. ReadMidiLength first walks
 * the tracks for their length and tempo, which fix the number of samples in the loop. FluidSynth
 * then plays the same bytes for that long plus a tail, and the tail is folded back onto the start
 * before scaling. Failures set `error` and return false, and `out` is written only once a whole
 * loop is ready.
 */
#include "respack/tune.h"

#include <fcntl.h>
#include <fluidsynth.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <memory>

// POSIX leaves this declaration to the program; the spawned abc2midi inherits the environment
// through it.
extern char** environ;

namespace respack {
namespace {

namespace fs = std::filesystem;

constexpr double kTailSeconds = 5;  // what may ring on after the loop's end
constexpr float kPeak = 0.7f;       // the loudest sample, of full scale

// Big-endian number of n bytes at `at`. It does no bounds check, so callers make sure that the
// bytes exist.
long long Big(const std::vector<std::uint8_t>& b, size_t at, int n) {
    long long v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// MIDI variable-length number: seven bits a byte, high bit set on all but the last. For example
// 0x83 0x60 gives (3 << 7) | 0x60 = 480. `at` ends up past the bytes read.
bool ReadVarLen(const std::vector<std::uint8_t>& b, size_t& at, size_t end, long long& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) return false;
        const std::uint8_t c = b[at++];
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    // A fourth byte that still asks for more is malformed, as MIDI allows four at most.
    return false;
}

// Reads one track's events; the end tick and any tempo go to `out`.
bool ReadTrack(const std::vector<std::uint8_t>& b, size_t at, size_t end, MidiLength& out,
               bool& tempo_seen, std::string& error) {
    long long tick = 0;
    std::uint8_t status = 0;
    while (at < end) {
        long long delta = 0;
        // Data that stops in the middle of an event ends the track without an error; the ticks
        // counted so far still stand.
        if (!ReadVarLen(b, at, end, delta) || at >= end) break;
        tick += delta;
        std::uint8_t c = b[at];
        // Running status: a byte without the high bit is already data of the previous event's
        // kind, so `at` stays on it and the old status serves again.
        if (c & 0x80) {
            status = c;
            ++at;
        } else if (status == 0) {
            error = "MIDI data before any status";
            return false;
        }
        if (status == 0xFF) {
            if (at >= end) break;
            const std::uint8_t type = b[at++];
            long long len = 0;
            if (!ReadVarLen(b, at, end, len) || at + static_cast<size_t>(len) > end) break;
            // The tempo is three bytes of microseconds a quarter: 07 A1 20 is 500000, or 120 beats
            // a minute. `tempo_seen` is shared by all tracks, so repeating the same value anywhere
            // is fine but a different one fails, since the loop's length is computed from one
            // tempo.
            if (type == 0x51 && len == 3) {
                const long long tempo = Big(b, at, 3);
                if (tempo_seen && tempo != out.tempo) {
                    error = "a tune keeps one tempo";
                    return false;
                }
                tempo_seen = true;
                out.tempo = tempo;
            }
            at += static_cast<size_t>(len);
            if (type == 0x2F) break;
            // Meta and system exclusive events cancel running status, so the next event must bring
            // its own status byte.
            status = 0;
        } else if (status == 0xF0 || status == 0xF7) {
            long long len = 0;
            if (!ReadVarLen(b, at, end, len)) break;
            at += static_cast<size_t>(len);
            status = 0;
        } else {
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
            // channel messages two. The low four bits are the channel and do not affect the size.
            const int kind = status & 0xF0;
            at += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        }
    }
    // `out` gathers over all tracks, so the longest one sets the length.
    out.ticks = std::max(out.ticks, tick);
    return true;
}

// Lets unique_ptr own FluidSynth objects. Free has to be a void function, which the small wrappers
// below provide whatever the library's own functions return.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
void FreeSettings(fluid_settings_t* s) {
    delete_fluid_settings(s);
}
void FreeSynth(fluid_synth_t* s) {
    delete_fluid_synth(s);
}
void FreePlayer(fluid_player_t* p) {
    delete_fluid_player(p);
}

// A temporary file removed when this goes.
struct TempFile {
    fs::path path;
    ~TempFile() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing; an empty path means that no
        // file was made yet.
        if (!path.empty()) fs::remove(path, ec);
    }
};

}  // namespace

bool ReadMidiLength(const std::vector<std::uint8_t>& b, MidiLength& out, std::string& error) {
    out = MidiLength{};
    // The size test comes first because the reads after it assume the 14 bytes of a header.
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Big(b, 4, 4) < 6) {
        error = "not a MIDI file";
        return false;
    }
    const long long tracks = Big(b, 10, 2);
    out.division = static_cast<int>(Big(b, 12, 2));
    // A set high bit marks SMPTE time, which counts frames instead of parts of a quarter, so beats
    // could not be derived from it.
    if (out.division <= 0 || out.division >= 0x8000) {
        error = "MIDI time is not in ticks a quarter";
        return false;
    }
    // The header states its own length, so one longer than the usual 6 bytes is skipped correctly.
    size_t at = 8 + static_cast<size_t>(Big(b, 4, 4));
    bool tempo_seen = false;
    for (long long t = 0; t < tracks; ++t) {
        if (at + 8 > b.size() || std::string(b.begin() + static_cast<long>(at),
                                             b.begin() + static_cast<long>(at) + 4) != "MTrk") {
            error = "MIDI track missing";
            return false;
        }
        const size_t len = static_cast<size_t>(Big(b, at + 4, 4));
        // Reading stops at the end of the file, while `at` moves on by the stated length. A last
        // track that is cut short is thus read as far as it goes, but a track expected after it is
        // reported missing.
        const size_t begin = at + 8, end = std::min(b.size(), begin + len);
        if (!ReadTrack(b, begin, end, out, tempo_seen, error)) return false;
        at = begin + len;
    }
    if (out.ticks <= 0) {
        error = "the MIDI file holds no time";
        return false;
    }
    return true;
}

// The synth plays the whole file once, and the loop is cut from that by sample count. With 1925
// ticks at 480 a quarter, 4.01 beats round to 4; at 500000 microseconds each that is 2 seconds, so
// `loop` is 88200 samples and `total` 308700 with the tail.
bool RenderMidiLoop(const fs::path& midi, std::vector<std::int16_t>& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    {
        // A file that cannot be opened leaves `bytes` empty, which ReadMidiLength rejects as not
        // MIDI.
        std::ifstream in(midi, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    MidiLength length;
    if (!ReadMidiLength(bytes, length, error)) return false;
    // A loop lasts whole beats: abc2midi ends its tracks a few ticks after the last note.
    const long long beats =
        std::max(1LL, std::llround(static_cast<double>(length.ticks) / length.division));
    const double seconds = static_cast<double>(beats) * static_cast<double>(length.tempo) / 1e6;
    // Bounds the buffers below, which hold every sample of both channels in memory.
    if (seconds > 600) {
        error = "a tune lasts at most 600 seconds";
        return false;
    }
    const size_t loop = static_cast<size_t>(std::llround(seconds * kTuneRate));
    const size_t total = loop + static_cast<size_t>(kTailSeconds * kTuneRate);
    if (!fs::is_regular_file(kTuneSoundFont)) {
        error = std::string("the soundfont ") + kTuneSoundFont +
                " is missing (scripts/setup installs it)";
        return false;
    }

    // Only warnings, information and debug output are silenced; FluidSynth's errors are still
    // printed.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    std::unique_ptr<fluid_settings_t, Deleter<fluid_settings_t, FreeSettings>> settings(
        new_fluid_settings());
    // The settings must be in place before new_fluid_synth reads them. The rate has to equal
    // kTuneRate, because `loop` and `total` are counted in it.
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kTuneRate);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    // The player advances with the samples rendered instead of the wall clock; otherwise rendering
    // faster than real time would put the notes in the wrong places.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    // Declared after `settings` and before `player`, so destruction runs player, synth, settings,
    // the order FluidSynth needs.
    std::unique_ptr<fluid_synth_t, Deleter<fluid_synth_t, FreeSynth>> synth(
        new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), kTuneSoundFont, 1) == FLUID_FAILED) {
        error = "FluidSynth cannot load the soundfont";
        return false;
    }
    {
        std::unique_ptr<fluid_player_t, Deleter<fluid_player_t, FreePlayer>> player(
            new_fluid_player(synth.get()));
        if (!player || fluid_player_add_mem(player.get(), bytes.data(), bytes.size()) != FLUID_OK ||
            fluid_player_play(player.get()) != FLUID_OK) {
            error = "FluidSynth cannot play the MIDI file";
            return false;
        }
        std::vector<float> left(total), right(total);
        constexpr size_t kBlock = 64;
        for (size_t at = 0; at < total; at += kBlock) {
            // The last block may be shorter: 308700 samples are 4823 blocks of 64 and one of 28.
            const int n = static_cast<int>(std::min(kBlock, total - at));
            fluid_synth_write_float(synth.get(), n, left.data() + at, 0, 1, right.data() + at, 0,
                                    1);
        }
        // The loop: what rings on past the end is laid over the start, as when it repeats.
        std::vector<float> mono(loop, 0.0f);
        // The modulo folds the tail in as often as needed: with a loop of 88200, samples 88200 and
        // 176400 both land on 0. Left and right are averaged into one channel.
        for (size_t i = 0; i < total; ++i) mono[i % loop] += (left[i] + right[i]) * 0.5f;
        float peak = 0;
        for (float v : mono) peak = std::max(peak, std::fabs(v));
        // Also keeps the division below from being by zero.
        if (peak <= 0) {
            error = "the tune is silent";
            return false;
        }
        // Measured after folding, since the overlaid tail can raise the peak. The loudest sample
        // becomes about 22937 of 32767, so no rounded value leaves the 16-bit range.
        const float scale = kPeak / peak * 32767.0f;
        out.resize(loop);
        for (size_t i = 0; i < loop; ++i)
            out[i] = static_cast<std::int16_t>(std::lround(mono[i] * scale));
        fluid_player_stop(player.get());
    }
    return true;
}

// Runs abc2midi as a child process and waits for it. The temporary file lives until this function
// returns, so it is still there while RenderMidiLoop reads it and is removed on every path.
bool RenderTune(const fs::path& abc, std::vector<std::int16_t>& out, std::string& error) {
    TempFile midi;
    {
        // mkstemp replaces the X's in place and creates the file, so the name is taken at once.
        // Only the name is needed afterwards, hence the close.
        std::string pattern = (fs::temp_directory_path() / "respack-tune-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            error = "cannot make a temporary file";
            return false;
        }
        close(fd);
        midi.path = pattern;
    }
    // abc2midi writes chatter on its output; its own error lines are enough on failure.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Absolute, so no file name is ever taken for an option.
    const std::string in = fs::absolute(abc).string(), to = fs::absolute(midi.path).string();
    // The pointers borrow from `in` and `to`, which must outlive the spawn call.
    const char* argv[] = {"abc2midi", in.c_str(), "-o", to.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp looks the program up in PATH and returns an error number, not -1 with errno.
    const int spawned =
        posix_spawnp(&pid, "abc2midi", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = "cannot run abc2midi (scripts/setup installs it)";
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = "lost abc2midi";
            return false;
        }
    }
    // mkstemp left an empty file, so a size of zero means that abc2midi wrote nothing even if it
    // exited with 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || fs::file_size(midi.path) == 0) {
        error = "abc2midi failed";
        return false;
    }
    return RenderMidiLoop(midi.path, out, error);
}

}  // namespace respack
