#pragma once
// Walking Big5 text character by character. A lead byte takes the byte after it as its
// trail; a lead byte at the very end of a text counts as a one-byte character, so no walk
// ever reads past the end.
#include <cstddef>
#include <string_view>

#include "platform/big5.h"

namespace platform {

// Bytes of the character starting at text[i]: 2 for a lead byte with a byte after it,
// else 1. i must be below text.size().
inline std::size_t Big5CharLength(std::string_view text, std::size_t i) {
    return IsBig5Lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// Byte offset where the last character of the text starts (0 for an empty text).
inline std::size_t Big5LastCharStart(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += Big5CharLength(text, i)) last = i;
    return last;
}

}  // namespace platform
