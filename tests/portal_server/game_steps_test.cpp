// The multiplier steps of a hand's score.
#include "game_steps.h"

#include <gtest/gtest.h>

namespace {

TEST(StepMultiplier, CountsOncePlusOncePerStepReached) {
    struct Case {
        int left;
        std::array<int, 3> steps;
        int multiplier;
    };
    const Case cases[] = {
        {1, {8, 10, 13}, 1},  {7, {8, 10, 13}, 1},  {8, {8, 10, 13}, 2},  {10, {8, 10, 13}, 3},
        {12, {8, 10, 13}, 3}, {13, {8, 10, 13}, 4}, {13, {8, 10, 14}, 3},  // a third step of 14 is
                                                                           // switched off
    };
    for (const Case& c : cases)
        EXPECT_EQ(zorvik_server::StepMultiplier(c.left, c.steps), c.multiplier) << c.left;
}

}  // namespace
