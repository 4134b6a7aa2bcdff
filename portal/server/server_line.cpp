/*
 * Builds one line by appending: the constructor writes the kind, and the chained calls add their
 * values in call order, each after a blank.
 */
#include "server_line.h"

#include <cstdio>

#include "platform/big5_walk.h"

namespace zorvik_server {

ServerLine::ServerLine(int kind) : m_Line(std::to_string(kind)) {}

ServerLine& ServerLine::Int(long long value) {
    m_Line += ' ';
    m_Line += std::to_string(value);
    return *this;
}

ServerLine& ServerLine::Field(std::string_view text) {
    m_Line += ' ';
    // A blank would split the field, a NUL would end the line early, and an empty text would leave
    // the reader without a field.
    const bool sound = !text.empty() && text.find(' ') == std::string_view::npos &&
                       text.find('\0') == std::string_view::npos;
    m_Line += sound ? text : std::string_view("?");
    return *this;
}

ServerLine& ServerLine::Name(std::string_view text) {
    m_Line += ' ';
    if (text.empty()) {
        m_Line += '?';
        return *this;
    }
    // Blanks become byte 0x03 so that a name of several words stays one field.
    for (char c : text) m_Line += c == ' ' ? '\x03' : c;
    return *this;
}

ServerLine& ServerLine::Text(std::string_view text) {
    m_Line += ' ';
    m_Line += text;
    return *this;
}

ServerLine& ServerLine::Cards(const std::vector<int>& cards) {
    for (int card : cards) Int(card);
    return *this;
}

ServerLine& ServerLine::Factor(double value) {
    char text[32];
    // %g drops trailing zeros: 2.0 is written as 2 and 1.5 as 1.5.
    std::snprintf(text, sizeof text, "%g", value);
    m_Line += ' ';
    m_Line += text;
    return *this;
}

// Keeps only whole characters: with two-byte characters and a limit of 5, it returns 4 bytes.
std::string CutText(std::string_view text, std::size_t limit) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + platform::Big5CharLength(text, end);
        if (next > limit) break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

}  // namespace zorvik_server
