#include <gtest/gtest.h>

#include "panels/medal_paging.h"

namespace {

struct PageCase {
    int count;
    panels::MedalPage now;
    bool forward;
    panels::MedalPage next;
};

TEST(MedalPaging, FollowsTheArrows) {
    const PageCase cases[] = {
        // Forward from the first page of 9: medals 4..7, back enabled, forward still on.
        {9, {0, false, true}, true, {4, true, true}},
        // From 4 of 9: medals 8..8 and forward off.
        {9, {4, true, true}, true, {8, true, false}},
        // Back from 8 of 9 returns to 4 and enables forward.
        {9, {8, true, false}, false, {4, true, true}},
        // Forward on exactly eight: the second page is the last one.
        {8, {0, false, true}, true, {4, true, false}},
        // Forward on the last page changes nothing and keeps forward off.
        {8, {4, true, false}, true, {4, true, false}},
        // Back to the start disables back.
        {8, {4, true, false}, false, {0, false, true}},
        // Back at the start: nothing.
        {9, {0, false, true}, false, {0, false, true}},
        // Four or fewer: both off.
        {4, {0, true, true}, true, {0, false, false}},
        {3, {2, true, true}, false, {2, false, false}},
        // Five: forward shows medal 4 alone.
        {5, {0, false, true}, true, {4, true, false}},
    };
    for (const PageCase& c : cases) {
        const panels::MedalPage got = panels::PageMedals(c.count, c.now, c.forward);
        EXPECT_EQ(got.first, c.next.first) << c.count << " from " << c.now.first;
        EXPECT_EQ(got.back_enabled, c.next.back_enabled) << c.count << " from " << c.now.first;
        EXPECT_EQ(got.forward_enabled, c.next.forward_enabled)
            << c.count << " from " << c.now.first;
    }
}

}  // namespace
