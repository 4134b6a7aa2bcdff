#pragma once
// Text files of the pack (layout scripts, configuration files): kept in UTF-8 in the
// repository and written out in Big5, the game's own encoding.
#include <string>

namespace respack {

// The Big5 form of UTF-8 text; false with `error` naming the first line that holds a
// character Big5 cannot write (the file would otherwise silently get "?").
bool ScriptToBig5(const std::string& utf8, std::string& big5, std::string& error);

}  // namespace respack
