#pragma once
// The music of the pack: tunes written in ABC notation (NAME.abc), turned into MIDI by
// abc2midi and played by FluidSynth with the General MIDI soundfont Debian installs. A tune
// is a loop: what rings on past its end is laid over its start, so the WAV repeats without
// a click. Rendering is deterministic (fixed rate, timing by samples, float output without
// dither, one thread).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace respack {

inline constexpr int kTuneRate = 44100;
inline constexpr const char* kTuneSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// What the MIDI file says of its length: ticks to the end of its longest track, ticks of a
// quarter note and the (single) tempo in microseconds a quarter.
struct MidiLength {
    long long ticks = 0;
    int division = 0;
    long long tempo = 500000;
};

// False with `error` for a file that is not standard MIDI with ticks per quarter and one
// tempo.
bool ReadMidiLength(const std::vector<std::uint8_t>& midi, MidiLength& out, std::string& error);

// The mono samples (kTuneRate a second) of the loop of one MIDI file: its length rounded
// to whole beats.
bool RenderMidiLoop(const std::filesystem::path& midi, std::vector<std::int16_t>& out,
                    std::string& error);

// abc2midi, then RenderMidiLoop.
bool RenderTune(const std::filesystem::path& abc, std::vector<std::int16_t>& out,
                std::string& error);

}  // namespace respack
