/*
 * Converts UTF-8 text to Big5 and back again, refusing text that does not return unchanged.
 */
#include "respack/script_text.h"

#include <sstream>

#include "platform/big5.h"

namespace respack {

bool ScriptToBig5(const std::string& utf8, std::string& big5, std::string& error) {
    big5 = platform::Utf8ToBig5(utf8);
    if (platform::Big5ToUtf8(big5) == utf8) return true;
    // Only after a failure are single lines tried, to find the first that differs.
    std::istringstream lines(utf8);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (platform::Big5ToUtf8(platform::Utf8ToBig5(line)) != line) break;
    }
    error = "line " + std::to_string(number) + " holds text that Big5 cannot write";
    return false;
}

}  // namespace respack
