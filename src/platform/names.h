#pragma once
// Names compared the way the original's file system and registry compared them.
#include <string_view>

namespace platform {

// Equal but for the case of ASCII letters. The two bytes of a Big5 character compare
// exactly: a trail byte can look like an ASCII letter.
bool SameNameNoCase(std::string_view a, std::string_view b);

}  // namespace platform
