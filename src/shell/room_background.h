#pragma once
// The table's background by the room name's first word.
#include <string_view>

namespace shell {

// The background picture (a game path) of a room: the first prefix that the name begins
// with (byte comparison), else the free room's.
const char* RoomBackground(std::string_view room_big5);

}  // namespace shell
