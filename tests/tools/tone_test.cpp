// Tone descriptions made into WAV files.
#include <gtest/gtest.h>

#include <cmath>

#include "respack/tone.h"

namespace respack {
namespace {

// The top byte is widened to unsigned before the shift: as a plain int, a value of 0x80 or more
// shifted by 24 would reach the sign bit. Indexing is unchecked, so the caller makes sure at + 3
// lies inside b.
std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Zero is the expected answer for a name that cannot be read, such as an unknown letter or a
// missing octave. The other values follow from A4 = 440: C4 lies nine semitones lower, 440 *
// 2^(-9/12) = 261.626.
TEST(Tone, NoteNames) {
    const struct {
        const char* name;
        double hz;
    } notes[] = {{"A4", 440.0},    {"A5", 880.0},    {"A2", 110.0},    {"C4", 261.626},
                 {"C#4", 277.183}, {"Bb3", 233.082}, {"G#5", 830.609}, {"H4", 0},
                 {"A", 0},         {"A9", 0},        {"C#", 0}};
    for (const auto& n : notes) EXPECT_NEAR(NoteFrequency(n.name), n.hz, 0.01) << n.name;
}

// At tempo 120 a beat lasts half a second. Track a has 1 + 1 beats, so 22050 samples; track b has
// 0.5 twice, so it ends at sample 11025.
TEST(Tone, LengthFollowsTheBeatsOfTheLongestTrack) {
    ToneDescription t;
    std::string error;
    ASSERT_TRUE(
        ParseTone("rate 22050\ntempo 120\n# G#4 in a comment line\n"
                  "track a wave=square volume=0.5\nnotes A4:1 -:1\n"
                  "track b wave=noise\nnotes C4:0.5 x 2\n",
                  "t.tone", t, error))
        << error;
    ASSERT_EQ(t.tracks.size(), 2u);
    // The repeat is stored as two separate notes, not as one note with a count.
    EXPECT_EQ(t.tracks[1].notes.size(), 2u);
    const std::vector<std::int16_t> s = Synthesize(t);
    ASSERT_EQ(s.size(), 22050u);  // two beats at 120 a minute: one second
    // The rest of track a and the end of track b (beat 2) leave silence.
    for (size_t i = 11025; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << i;
    EXPECT_EQ(s, Synthesize(t));  // noise too comes out the same every time
}

TEST(Tone, WavHeader) {
    const std::vector<std::uint8_t> w = EncodeWav({0, 1000, -1000}, 22050);
    ASSERT_EQ(w.size(), 44u + 6);
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 + 6 - 8 = 42.
    EXPECT_EQ(U32(w, 4), 36u + 6);
    EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32(w, 24), 22050u);
    // Bytes a second: 22050 mono samples of 2 bytes each.
    EXPECT_EQ(U32(w, 28), 44100u);
    EXPECT_EQ(w[34], 16);  // bits per sample
    EXPECT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data");
    EXPECT_EQ(U32(w, 40), 6u);
    EXPECT_EQ(w[46], 0xE8);  // 1000 little-endian
    EXPECT_EQ(w[47], 0x03);
}

TEST(Tone, MistakesAreReportedWithTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"rate 100\n", "t.tone:1: rate"},
        {"notes A4:1\n", "t.tone:1: notes before any track"},
        {"track a wave=organ\n", "t.tone:1: wave must be"},
        {"track a\nnotes A4\n", "t.tone:2: note A4 is not NAME:BEATS"},
        {"track a\nnotes Q4:1\n", "t.tone:2: unknown note Q4"},
        {"track a speed=2\n", "unknown track option speed"},
        {"tempo 100\n", "no track"},
        // Made in memory: hours of sound are refused, not allocated.
        {"tempo 0.001\ntrack a\nnotes A4:1\n", "t.tone: track a would last longer than 600"},
        {"track a\nnotes A4:1e300 A4:1e300\n", "track a would last longer"},
    };
    // Each row gets a fresh description and error, and gives only a part of the message to look
    // for.
    for (const auto& c : cases) {
        ToneDescription t;
        std::string error;
        EXPECT_FALSE(ParseTone(c.text, "t.tone", t, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
}

}  // namespace
}  // namespace respack
