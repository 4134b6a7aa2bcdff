/*
 * Parses scripts of "frame,delay," pairs and steps through the result with Next, comparing frame
 * and delay after each step. A parameterised test takes a script with the pairs that should
 * survive parsing; a separate test steps a sequence that was never parsed. A number counts once
 * its comma is read, and a frame without a delay is dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "panels/frame_sequence.h"
#include "platform/shared_random.h"

namespace {

// frames[i] and delays[i] belong to one step, so both lists have the same length.
struct SequenceCase {
    const char* script;
    std::vector<int> frames, delays;
};

class FrameSequenceParse : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(FrameSequenceParse, PlaysPairsThenRests) {
    const SequenceCase& c = GetParam();
    CFrameSequence seq;
    seq.Parse(c.script);
    ASSERT_EQ(seq.Size(), static_cast<int>(c.frames.size()));
    EXPECT_EQ(seq.GetFrame(), 0);
    EXPECT_EQ(seq.GetDelay(), CFrameSequence::kIdleDelay);
    platform::SeedSharedRandom(11);
    // The second round shows that the first pair follows the rest. An empty sequence is left out,
    // as it has no rest to check.
    for (int round = 0; round < 2 && seq.Size() > 0; ++round) {
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            seq.Next();
            EXPECT_EQ(seq.GetFrame(), c.frames[i]);
            EXPECT_EQ(seq.GetDelay(), c.delays[i]);
        }
        seq.Next();  // the rest: frame 0 for whole seconds 1..10
        EXPECT_EQ(seq.GetFrame(), 0);
        const int rest = seq.GetDelay();
        EXPECT_EQ(rest % 1000, 0);
        EXPECT_GE(rest, 1000);
        EXPECT_LE(rest, 10000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FrameSequenceParse,
    ::testing::Values(SequenceCase{"1,80,2,120,", {1, 2}, {80, 120}},
                      SequenceCase{"1,80,2,120", {1}, {80}},  // last delay without comma
                      SequenceCase{"3,", {}, {}}, SequenceCase{"", {}, {}},
                      SequenceCase{",,", {0}, {0}},  // empty numbers are 0
                      SequenceCase{"2,99999999999,", {2}, {2147483647}}));

TEST(FrameSequence, WithoutFramesNextDoesNothing) {
    CFrameSequence seq;
    seq.Next();
    EXPECT_EQ(seq.Index(), -1);
    EXPECT_EQ(seq.GetDelay(), CFrameSequence::kIdleDelay);
}

}  // namespace
