#pragma once
// Names compared the way the original's file system and registry compared them.
#include <string>
#include <string_view>

namespace platform {

// Equal but for the case of ASCII letters. The two bytes of a Big5 character compare
// exactly: a trail byte can look like an ASCII letter.
bool SameNameNoCase(std::string_view a, std::string_view b);

// The name in the form SameNameNoCase compares: ASCII letters folded to lower case, the
// two bytes of a Big5 character kept as they are. Two names are the same exactly when
// their keys are equal (for sets and maps of names).
std::string NameKeyNoCase(std::string_view name);

}  // namespace platform
