#pragma once
// Money as the table writes it: digits grouped by three with commas, the sign in front.
#include <cstdint>
#include <string>
#include <string_view>

namespace panels {

// "-1,234,567".
std::string GroupThousands(std::int64_t value);
// "$ 1,234": every money text of the table.
std::string FormatMoney(std::int64_t value);
// At most `max_bytes` of the text, never ending inside a two-byte Big5 character.
std::string CutBig5(std::string_view text, std::size_t max_bytes);

}  // namespace panels
