#pragma once
// Big5 (code page 950) is the program's own text encoding; these convert at the edges.
#include <string>
#include <string_view>

namespace platform {

// A byte that starts a two-byte Big5 character (high bit set).
inline bool IsBig5Lead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

// Big5 to UTF-8 / UTF-32. A broken or dangling byte becomes U+FFFD; never fails.
std::string Big5ToUtf8(std::string_view big5);
std::u32string Big5ToUnicode(std::string_view big5);

// UTF-8 to Big5. A character Big5 cannot hold becomes "?".
std::string Utf8ToBig5(std::string_view utf8);

}  // namespace platform
