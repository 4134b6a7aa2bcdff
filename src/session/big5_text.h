#pragma once
// Big5 text as the session keeps it: cuts that never split a character, and searches that
// match whole characters only, so a trail byte and the next lead byte are never taken for
// a character of their own. The walk is the platform's: a lead byte takes the byte after it
// as its trail; a lead byte at the very end counts as one byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace session {

// Bytes of the character starting at text[i] (i below text.size()): 2 or 1.
std::size_t Big5CharAt(std::string_view text, std::size_t i);

// The longest start of `text` of at most `max_bytes` bytes that ends on a character
// boundary.
std::string_view Big5Prefix(std::string_view text, std::size_t max_bytes);

// Byte offset of the first character of `text`, at `from` or later (from on a character
// boundary), whose bytes equal `ch` (one Big5 character); npos when there is none.
std::size_t FindBig5Char(std::string_view text, std::string_view ch, std::size_t from = 0);

}  // namespace session
