/*
 * Parses decimal integers from a text view, clamping those too large for int.
 */
#include "panels/decimal_text.h"

#include <climits>

namespace panels {

namespace {
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
}  // namespace

bool ReadDecimal(std::string_view text, std::size_t& pos, int& value) {
    std::size_t i = pos;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    // A sign without a digit after it fails, and `pos` stays put.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Growth stops once n passes 2147483648, so no digit run overflows it; the remaining
        // digits are still consumed.
        if (n <= static_cast<long long>(INT_MAX) + 1) n = n * 10 + (text[i] - '0');
    }
    if (negative) n = -n;
    value = n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
    pos = i;
    return true;
}

int DecimalOrZero(std::string_view text) {
    std::size_t pos = 0;
    int value = 0;
    return ReadDecimal(text, pos, value) ? value : 0;
}

}  // namespace panels
