#pragma once
// Blocking message boxes. Texts and captions are Big5.
#include <string>

namespace platform {

enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { Plain, Information, Warning, Error, Question };
enum class BoxResult { Ok, Yes, No };

struct BoxRequest {
    std::string text;     // Big5
    std::string caption;  // Big5
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::Plain;
    // True when the box belongs to the game window (shown over it); false for the boxes
    // of start-up, which have no owner window.
    bool owned = true;

    bool operator==(const BoxRequest&) const = default;
};

}  // namespace platform
