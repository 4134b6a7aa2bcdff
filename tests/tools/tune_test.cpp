// Music from ABC notation through abc2midi and FluidSynth: the loop lasts whole beats, the
// same source always gives the same samples, and the end meets the start without a jump.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "respack/tune.h"

namespace respack {
namespace {

namespace fs = std::filesystem;

// A format-0 MIDI file: division 96, tempo 600000 us a quarter, one note of 384 ticks.
std::vector<std::uint8_t> SmallMidi(bool second_tempo) {
    std::vector<std::uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x09, 0x27, 0xC0,  // tempo
                                       0x00, 0x90, 0x3C, 0x60,                    // note on
                                       0x83, 0x00, 0x3C, 0x00};  // 384 later, off (running)
    if (second_tempo) track.insert(track.end(), {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> midi = {
        'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
        1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(track.size())};
    midi.insert(midi.end(), track.begin(), track.end());
    return midi;
}

TEST(MidiLength, TicksDivisionAndOneTempo) {
    MidiLength length;
    std::string error;
    ASSERT_TRUE(ReadMidiLength(SmallMidi(false), length, error)) << error;
    EXPECT_EQ(length.ticks, 384);
    EXPECT_EQ(length.division, 96);
    EXPECT_EQ(length.tempo, 600000);
    EXPECT_FALSE(ReadMidiLength(SmallMidi(true), length, error));
    EXPECT_NE(error.find("one tempo"), std::string::npos) << error;
    std::vector<std::uint8_t> cut = SmallMidi(false);
    cut.resize(10);
    EXPECT_FALSE(ReadMidiLength(cut, length, error));
}

TEST(Tune, LoopOfWholeBeatsThatJoinsAndRepeatsExactly) {
    const fs::path abc = fs::path(ZORVIK_TEST_TMP) / "respack_tune_test.abc";
    // Two bars at 120 a minute: 4 seconds. The held last chord rings into the start.
    std::ofstream(abc) << "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 0\n"
                          "C E G c | [CEG]4 |\n";
    std::vector<std::int16_t> a, b;
    std::string error;
    ASSERT_TRUE(RenderTune(abc, a, error)) << error;
    ASSERT_TRUE(RenderTune(abc, b, error)) << error;
    fs::remove(abc);
    EXPECT_EQ(a.size(), static_cast<size_t>(4 * kTuneRate));
    EXPECT_EQ(a, b);
    int peak = 0;
    for (std::int16_t v : a) peak = std::max(peak, std::abs(int{v}));
    EXPECT_GT(peak, 10000);
    // Across the join the step is no larger than the tune's own steps near it.
    int largest_step = 0;
    for (size_t i = a.size() - 200; i + 1 < a.size(); ++i)
        largest_step = std::max(largest_step, std::abs(a[i + 1] - a[i]));
    EXPECT_LE(std::abs(a.front() - a.back()), largest_step + 64);
}

TEST(Tune, BadAbcFails) {
    std::vector<std::int16_t> out;
    std::string error;
    EXPECT_FALSE(RenderTune(fs::path(ZORVIK_TEST_TMP) / "no_such_tune.abc", out, error));
}

}  // namespace
}  // namespace respack
