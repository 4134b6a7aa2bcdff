#pragma once
// Picture names made from a script's format and a number ("resource//shuffle1_%02d.bmp").
// The format comes from a file, so it is never handed to printf as it stands: it must hold
// exactly one integer conversion (%d or %i with flags and a width, no precision or length),
// "%%" elsewhere, and the name it makes must fit in 63 characters.
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kNumberedNameLimit = 63;

// True when `format` is such a format.
bool IsNumberedNameFormat(std::string_view format);
// The name for `number`; none when the format is not such a format or the name would be
// longer than 63 characters.
std::optional<std::string> NumberedName(std::string_view format, int number);
