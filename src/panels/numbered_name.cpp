/*
 * Checks a printf-style format by hand before snprintf sees it, so that a conversion that does not
 * fit the single int argument is refused.
 */
#include "panels/numbered_name.h"

#include <cstdio>

namespace {

// Flags and width a conversion may carry; digits are the width.
bool IsFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool IsNumberedNameFormat(std::string_view format) {
    // snprintf stops at a NUL, so text behind one would be checked here but never printed.
    if (format.find('\0') != std::string_view::npos) return false;
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i >= format.size()) return false;
        if (format[i] == '%') continue;
        while (i < format.size() && IsFlag(format[i])) ++i;
        // A width of at most two digits: a name never needs more.
        int digits = 0;
        // Leading zeros were taken as flags, so %02d has one digit of width, while %100d has three
        // and is refused.
        while (i < format.size() && IsDigit(format[i])) {
            ++i;
            ++digits;
        }
        if (digits > 2 || i >= format.size()) return false;
        if (format[i] != 'd' && format[i] != 'i') return false;
        ++conversions;
    }
    return conversions == 1;
}

std::optional<std::string> NumberedName(std::string_view format, int number) {
    if (!IsNumberedNameFormat(format)) return std::nullopt;
    const std::string fmt(format);
    char name[kNumberedNameLimit + 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(name, sizeof name, fmt.c_str(), number);
#pragma GCC diagnostic pop
    // snprintf returns the length the whole name would have had, so a name cut by the buffer shows
    // up as too long.
    if (length < 0 || static_cast<std::size_t>(length) > kNumberedNameLimit) return std::nullopt;
    return std::string(name, static_cast<std::size_t>(length));
}
