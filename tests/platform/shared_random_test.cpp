/*
 * Checks that a seed fixes the sequence of the shared generator and that draws stay in range. The
 * generator's state belongs to the whole process, so each test seeds it before drawing.
 */
#include "platform/shared_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw(int count, int below) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(platform::SharedRandomBelow(below));
    return values;
}

TEST(SharedRandom, ReseedingReplaysTheSameNumbers) {
    platform::SeedSharedRandom(42);
    const std::vector<int> first = Draw(64, 52);
    platform::SeedSharedRandom(42);
    EXPECT_EQ(Draw(64, 52), first);
    platform::SeedSharedRandom(43);
    EXPECT_NE(Draw(64, 52), first);
}

TEST(SharedRandom, ValuesStayInTheirRanges) {
    platform::SeedSharedRandom(7);
    for (int i = 0; i < 2000; ++i) {
        const int r = platform::SharedRandom();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, platform::kSharedRandomMax);
        const int below = platform::SharedRandomBelow(10);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 10);
    }
    // A bound of 1 leaves only 0. Zero and negative bounds give 0 as well, so callers with an
    // empty range must not use the result as an index.
    EXPECT_EQ(platform::SharedRandomBelow(1), 0);
    EXPECT_EQ(platform::SharedRandomBelow(0), 0);
    EXPECT_EQ(platform::SharedRandomBelow(-5), 0);
}

}  // namespace
