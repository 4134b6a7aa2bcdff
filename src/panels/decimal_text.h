#pragma once
// Decimal numbers in the portal's script texts, read the C library's way (leading white
// space, a sign, digits) but held to the range of int instead of overflowing.
#include <cstddef>
#include <string_view>

namespace panels {

// Reads a number at `pos`; false (pos unchanged) when no digit follows. On success `pos`
// is just past the last digit.
bool ReadDecimal(std::string_view text, std::size_t& pos, int& value);

// The number at the start of `text`, 0 when there is none.
int DecimalOrZero(std::string_view text);

}  // namespace panels
