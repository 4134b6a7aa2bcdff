/*
 * Reads a line-based description of tracks and notes, synthesizes it as mono 16-bit samples and
 * wraps those in a WAV file. ParseTone adds each notes line to the track declared last, while
 * rate, tempo and volume hold for the whole sound wherever they stand. Synthesize starts all
 * tracks at time zero, sums them in doubles and clamps only the finished mix. It divides by tempo
 * and rate and sizes its buffer from the notes, so it relies on the limits ParseTone has checked.
 */
#include "respack/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace respack {
namespace {

constexpr double kMaxSeconds = 600;

// Accepts a string only if the number uses it up: "1.5" passes, "1.5x" does not. `out` may be
// changed even on failure.
bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    std::istringstream in(s);
    // Keeps "." as the decimal point whatever the program's global locale is.
    in.imbue(std::locale::classic());
    in >> out;
    return in && in.peek() == std::char_traits<char>::eof();
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool TrackOption(Track& t, const std::string& word, std::string& error) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos) {
        error = "track option " + word + " is not name=value";
        return false;
    }
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    // Handled before the numeric options because its value is a word.
    if (key == "wave") {
        if (value == "sine")
            t.wave = Wave::kSine;
        else if (value == "square")
            t.wave = Wave::kSquare;
        else if (value == "triangle")
            t.wave = Wave::kTriangle;
        else if (value == "saw")
            t.wave = Wave::kSaw;
        else if (value == "noise")
            t.wave = Wave::kNoise;
        else {
            error = "wave must be sine, square, triangle, saw or noise";
            return false;
        }
        return true;
    }
    double v = 0;
    if (!ToDouble(value, v) || v < 0) {
        error = "track option " + key + " needs a number 0 or more";
        return false;
    }
    // Volume may exceed 1, as the final mix is clamped. Sustain is capped at 1, the peak that the
    // attack reaches.
    if (key == "volume")
        t.volume = v;
    else if (key == "attack")
        t.attack = v;
    else if (key == "decay")
        t.decay = v;
    else if (key == "sustain")
        t.sustain = std::min(v, 1.0);
    else if (key == "release")
        t.release = v;
    else {
        error = "unknown track option " + key;
        return false;
    }
    return true;
}

// Adds one line of notes to `t`, repeated when it ends in "x N": "C4:1 E4:1 x 3" appends six
// notes. The words are first parsed into `line`, so a bad note leaves the track unchanged.
bool Notes(Track& t, std::vector<std::string> words, std::string& error) {
    int times = 1;
    if (words.size() >= 2 && words[words.size() - 2] == "x") {
        double n = 0;
        if (!ToDouble(words.back(), n) || n < 1 || n > 1000) {
            error = "x needs a repeat count";
            return false;
        }
        // Drops any fraction, so "x 2.5" plays the line twice.
        times = static_cast<int>(n);
        words.resize(words.size() - 2);
    }
    std::vector<Note> line;
    for (const std::string& w : words) {
        const size_t colon = w.find(':');
        Note n;
        if (colon == std::string::npos || !ToDouble(w.substr(colon + 1), n.beats) || n.beats <= 0) {
            error = "note " + w + " is not NAME:BEATS";
            return false;
        }
        const std::string pitch = w.substr(0, colon);
        // A "-" is a rest: it keeps the note's default frequency but still takes up its beats.
        if (pitch != "-") {
            n.frequency = NoteFrequency(pitch);
            // NoteFrequency gives 0 for anything that is not a note name; only then is a form such
            // as "440hz" tried. The size test demands something before the "hz".
            if (n.frequency <= 0 && !(pitch.size() > 2 && pitch.substr(pitch.size() - 2) == "hz" &&
                                      ToDouble(pitch.substr(0, pitch.size() - 2), n.frequency))) {
                error = "unknown note " + pitch;
                return false;
            }
        }
        line.push_back(n);
    }
    for (int i = 0; i < times; ++i) t.notes.insert(t.notes.end(), line.begin(), line.end());
    return true;
}

// `phase` is the position within one cycle, from 0 up to but not including 1, and results stay
// within -1..1. The triangle passes through -1, 0, 1 and 0 at phases 0, 0.25, 0.5 and 0.75.
double Oscillator(Wave wave, double phase, std::uint32_t& noise) {
    switch (wave) {
        case Wave::kSine:
            return std::sin(2 * std::numbers::pi * phase);
        case Wave::kSquare:
            return phase < 0.5 ? 1.0 : -1.0;
        case Wave::kTriangle:
            return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::kSaw:
            return 2 * phase - 1;
        case Wave::kNoise:
            // A linear congruential step that relies on unsigned wraparound. The low 8 bits are
            // dropped because they repeat soonest; the other 24 are scaled to -1 up to just under
            // 1. Noise moves on once per sample, so the note's frequency does not alter its sound.
            noise = noise * 1664525u + 1013904223u;
            return static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
    }
    return 0;
}

// Lowest byte first, as WAV requires: 16 is written as 16, 0, 0, 0.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

// Returns the frequency in hertz, or 0 if the name is not a letter A..G, an optional # or b, and
// one octave digit 0..8.
double NoteFrequency(const std::string& name) {
    // Octaves begin at C, which is why A and B have the highest values.
    static const int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) return 0;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitones[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // The length is compared first, so "C#" is rejected before name[i] is read past its last
    // character. "C10" fails here too.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
    const int octave = name[i] - '0';
    // A4 gives 5 * 12 + 9 = 69, the 440 Hz reference. A semitone of -1 or 12 carries into the next
    // octave: Cb4 is 59, the same as B3.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// `out` is cleared first and filled line by line, so after a failure it holds only what was read
// up to that point.
bool ParseTone(const std::string& text, const std::string& name, ToneDescription& out,
               std::string& error) {
    out = ToneDescription{};
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // `number` is captured by reference, so the message names the current line. Passing `error`
    // itself is fine: the new text is complete before it is assigned.
    auto fail = [&](const std::string& message) {
        error = name + ":" + std::to_string(number) + ": " + message;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> w = Words(line);
        // Blank lines must be ruled out first, since w[0] needs a word.
        if (w.empty() || w[0][0] == '#') continue;  // "#" starts a comment line (G#4 is a note)
        const std::string cmd = w[0];
        w.erase(w.begin());
        double v = 0;
        if (cmd == "rate") {
            if (w.size() != 1 || !ToDouble(w[0], v) || v < 8000 || v > 48000)
                return fail("rate needs 8000..48000");
            out.rate = static_cast<int>(v);
        } else if (cmd == "tempo") {
            if (w.size() != 1 || !ToDouble(w[0], v) || v <= 0) return fail("tempo needs a number");
            out.tempo = v;
        } else if (cmd == "volume") {
            if (w.size() != 1 || !ToDouble(w[0], v) || v < 0) return fail("volume needs a number");
            out.volume = v;
        } else if (cmd == "track") {
            if (w.empty()) return fail("track needs a name");
            Track t;
            t.name = w[0];
            for (size_t i = 1; i < w.size(); ++i)
                if (!TrackOption(t, w[i], error)) return fail(error);
            // Stored only once all its options have parsed; later notes lines reach it through
            // back().
            out.tracks.push_back(t);
        } else if (cmd == "notes") {
            if (out.tracks.empty()) return fail("notes before any track");
            if (!Notes(out.tracks.back(), w, error)) return fail(error);
        } else {
            return fail("unknown line " + cmd);
        }
    }
    if (out.tracks.empty()) {
        error = name + ": no track";
        return false;
    }
    // The samples are made in memory: a sound of more than a few minutes is a mistake.
    for (const Track& t : out.tracks) {
        // Waits until all lines are read because a tempo line may follow the notes. At tempo 120,
        // 1300 beats last 650 seconds and are refused.
        double beats = 0;
        for (const Note& n : t.notes) beats += n.beats;
        const double seconds = beats * 60.0 / out.tempo;
        if (!std::isfinite(seconds) || seconds > kMaxSeconds) {
            error = name + ": track " + t.name + " would last longer than " +
                    std::to_string(static_cast<int>(kMaxSeconds)) + " seconds";
            return false;
        }
    }
    return true;
}

std::vector<std::int16_t> Synthesize(const ToneDescription& tone) {
    const double beat = 60.0 / tone.tempo;
    // The longest track sets the length; shorter ones end in silence.
    size_t length = 0;
    for (const Track& t : tone.tracks) {
        double beats = 0;
        for (const Note& n : t.notes) beats += n.beats;
        length = std::max(length, static_cast<size_t>(std::llround(beats * beat * tone.rate)));
    }
    std::vector<double> mix(length, 0.0);
    for (size_t ti = 0; ti < tone.tracks.size(); ++ti) {
        const Track& t = tone.tracks[ti];
        // Each track starts from a different seed, so two noise tracks do not begin alike. The
        // seeds are fixed, which makes the result the same on every run.
        std::uint32_t noise = 0x2545F491u + static_cast<std::uint32_t>(ti);
        double start_beats = 0;
        // Carried from note to note, so the wave continues without a jump when the pitch changes.
        double phase = 0;
        for (const Note& n : t.notes) {
            // Both ends are rounded from the beats counted since the track began. Rounding errors
            // therefore do not add up, and each note starts exactly where the previous one ended.
            const size_t start = static_cast<size_t>(std::llround(start_beats * beat * tone.rate));
            start_beats += n.beats;
            const size_t end =
                std::min(length, static_cast<size_t>(std::llround(start_beats * beat * tone.rate)));
            if (n.frequency <= 0) continue;
            const double duration = static_cast<double>(end - start) / tone.rate;
            for (size_t i = start; i < end; ++i) {
                const double time = static_cast<double>(i - start) / tone.rate;
                // The level climbs to 1 during attack, falls to sustain during decay and then
                // holds. With attack 0.1, decay 0.2 and sustain 0.5 it is 0.5 at 0.05 s and 0.75
                // at 0.2 s. A zero attack or decay makes its test false, so it is never a divisor.
                double level = t.sustain;
                if (time < t.attack)
                    level = time / t.attack;
                else if (time < t.attack + t.decay)
                    level = 1 - (1 - t.sustain) * (time - t.attack) / t.decay;
                const double left = duration - time;
                // The release fades the end of the note within its own length. Because it
                // multiplies the level, a note too short to finish its attack still fades out.
                if (t.release > 0 && left < t.release) level *= left / t.release;
                mix[i] += t.volume * level * Oscillator(t.wave, phase, noise);
                // Advanced after the sample is taken, so a track's first sounding note starts at
                // phase 0. Removing the whole part keeps the phase in the range Oscillator
                // expects.
                phase += n.frequency / tone.rate;
                phase -= std::floor(phase);
            }
        }
    }
    std::vector<std::int16_t> samples(length);
    for (size_t i = 0; i < length; ++i) {
        // Sums beyond full scale are cut off here instead of wrapping around in 16 bits.
        const double v = std::clamp(mix[i] * tone.volume, -1.0, 1.0);
        samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return samples;
}

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
    std::vector<std::uint8_t> out;
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 leading bytes: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header make 36.
    Put32(out, 36 + data);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of two-byte samples.
    Put32(out, static_cast<std::uint32_t>(rate) * 2);
    // Bytes per sample frame, followed by bits per sample.
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, data);
    // The cast keeps the two's complement bits, so -2 is written as 0xFE, 0xFF.
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace respack
