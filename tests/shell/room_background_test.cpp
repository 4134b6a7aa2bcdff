/*
 * Checks that the leading word of a room's name selects its background picture. An empty name, or
 * 高手 without its 區, falls back to bg_free.bmp.
 */
#include "shell/room_background.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomBackgroundTest, TheRoomNamesFirstWordPicksTheBackground) {
    const struct {
        const char* room;
        const char* background;
    } cases[] = {
        {"高手區12", "resource//bg_expert.bmp"}, {"奇牌區一廳", "resource//bg_strange.bmp"},
        {"豪賭區", "resource//bg_gamble.bmp"},   {"福委區二廳", "resource//bg_weal.bmp"},
        {"新手區一廳", "resource//bg_free.bmp"}, {"", "resource//bg_free.bmp"},
        {"高手", "resource//bg_free.bmp"},
    };
    for (const auto& c : cases) EXPECT_STREQ(shell::RoomBackground(c.room), c.background) << c.room;
}

}  // namespace
