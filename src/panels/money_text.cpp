/*
 * Turns amounts into comma-grouped decimal text and cuts Big5 text to a byte limit without
 * splitting a character.
 */
#include "panels/money_text.h"

#include "platform/big5_walk.h"

namespace panels {

std::string GroupThousands(std::int64_t value) {
    // Unsigned so that the smallest value keeps its digits.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // index 1 and one before index 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string FormatMoney(std::int64_t value) {
    return "$ " + GroupThousands(value);
}

std::string CutBig5(std::string_view text, std::size_t max_bytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + platform::Big5CharLength(text, end);
        // A character that would cross the limit is dropped whole, so the result may end short of
        // it.
        if (next > max_bytes) break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

}  // namespace panels
