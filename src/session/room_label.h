#pragma once
// The room label of the round panel: the zone part of the room name (up to and including
// its first "區") and the hall part after it (at most 16 bytes, cut after its first "廳"),
// as "< zone - hall >". Both characters are found as whole Big5 characters, never inside
// a neighbour's bytes, and no cut splits a character. A name without "區" is shown whole;
// a hall part without "廳" in its 16 bytes shows those bytes.
#include <string>
#include <string_view>

namespace session {

// Bytes of the hall part that the label shows at most.
inline constexpr std::size_t kHallLimit = 16;

std::string RoomLabel(std::string_view room_name);

}  // namespace session
