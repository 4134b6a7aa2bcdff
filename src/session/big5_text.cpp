/*
 * Cuts and searches Big5 text by stepping over whole characters from a character boundary.
 */
#include "session/big5_text.h"

#include "platform/big5_walk.h"

namespace session {

std::size_t Big5CharAt(std::string_view text, std::size_t i) {
    return platform::Big5CharLength(text, i);
}

std::string_view Big5Prefix(std::string_view text, std::size_t max_bytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + Big5CharAt(text, end);
        // With two two-byte characters and max_bytes 3, end reaches 2, next would be 4, and the
        // cut stays at 2.
        if (next > max_bytes) break;
        end = next;
    }
    return text.substr(0, end);
}

std::size_t FindBig5Char(std::string_view text, std::string_view ch, std::size_t from) {
    if (ch.empty()) return std::string_view::npos;
    for (std::size_t i = from; i < text.size(); i += Big5CharAt(text, i)) {
        // Compares the whole character, so a ch of any other length cannot match.
        if (text.compare(i, Big5CharAt(text, i), ch) == 0) return i;
    }
    return std::string_view::npos;
}

}  // namespace session
