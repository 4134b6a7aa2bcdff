/*
 * Picks a table's background by comparing the start of the room name with a fixed list of
 * prefixes.
 */
#include "shell/room_background.h"

namespace shell {

namespace {

struct RoomKind {
    const char* prefix;  // Big5
    const char* background;
};

constexpr RoomKind kRoomKinds[] = {
    {"豪賭區", "resource//bg_gamble.bmp"},  {"公會區", "resource//bg_guild.bmp"},
    {"特訓區", "resource//bg_train.bmp"},   {"高手區", "resource//bg_expert.bmp"},
    {"休閒區", "resource//bg_free.bmp"},    {"名人區", "resource//bg_celebrity.bmp"},
    {"活動區", "resource//bg_event.bmp"},   {"福委區", "resource//bg_weal.bmp"},
    {"比賽區", "resource//bg_compete.bmp"}, {"奇牌區", "resource//bg_strange.bmp"},
};
constexpr const char* kOtherRooms = "resource//bg_free.bmp";

}  // namespace

// The result points to a string literal and is never null; an empty name matches no prefix and
// gets the fallback picture.
const char* RoomBackground(std::string_view room_big5) {
    for (const RoomKind& kind : kRoomKinds)
        if (room_big5.starts_with(kind.prefix)) return kind.background;
    return kOtherRooms;
}

}  // namespace shell
