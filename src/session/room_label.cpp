/*
 * Builds a framed display label from a room name, splitting it after the zone mark into "< zone -
 * hall >". A name without that mark is framed whole and uncut.
 */
#include "session/room_label.h"

#include "session/big5_text.h"

namespace session {

namespace {

constexpr std::string_view kZoneEnd = "區";
constexpr std::string_view kHallEnd = "廳";

std::string Framed(std::string_view inner) {
    std::string label = "< ";
    label += inner;
    label += " >";
    return label;
}

}  // namespace

std::string RoomLabel(std::string_view room_name) {
    const std::size_t zone_end = FindBig5Char(room_name, kZoneEnd);
    if (zone_end == std::string_view::npos) return Framed(room_name);
    const std::string_view zone = room_name.substr(0, zone_end + kZoneEnd.size());
    // The limit applies before the search for kHallEnd, so a hall mark beyond it is not found and
    // the shortened prefix stays.
    std::string_view hall = Big5Prefix(room_name.substr(zone.size()), kHallLimit);
    if (const std::size_t hall_end = FindBig5Char(hall, kHallEnd);
        hall_end != std::string_view::npos) {
        hall = hall.substr(0, hall_end + kHallEnd.size());
    }
    std::string inner(zone);
    inner += " - ";
    inner += hall;
    return Framed(inner);
}

}  // namespace session
