#pragma once
// Sounds of the pack: short WAV files (16-bit PCM, mono) made from tone descriptions,
// text of tracks of notes played by simple waves (documented in resources/README.md).
#include <cstdint>
#include <string>
#include <vector>

namespace respack {

enum class Wave { kSine, kSquare, kTriangle, kSaw, kNoise };

struct Note {
    double frequency = 0;  // 0: a rest
    double beats = 0;
};

struct Track {
    std::string name;
    Wave wave = Wave::kSine;
    double volume = 0.3;
    double attack = 0.01, decay = 0.08, sustain = 0.7, release = 0.05;  // seconds, level
    std::vector<Note> notes;
};

struct ToneDescription {
    int rate = 22050;
    double tempo = 120;  // beats per minute
    double volume = 1;
    std::vector<Track> tracks;
};

// Reads a tone description; false with `error` ("name:line: ...").
bool ParseTone(const std::string& text, const std::string& name, ToneDescription& out,
               std::string& error);

// The note's frequency for a name like "A4", "C#5" or "Eb3" (A4 = 440 Hz); 0 when the name
// is not a note.
double NoteFrequency(const std::string& name);

// The mixed samples of all tracks, as long as the longest track.
std::vector<std::int16_t> Synthesize(const ToneDescription& tone);

// A RIFF WAVE file of 16-bit mono samples.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate);

}  // namespace respack
