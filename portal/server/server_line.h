#pragma once
// Building one server line: the decimal kind, then fields joined by single blanks. A
// field is never empty and never holds a blank (a text field that would is refused to
// "?"), except the table name, whose blanks travel as 0x03, and the free text that may
// only be the last field.
#include <string>
#include <string_view>
#include <vector>

namespace zorvik_server {

class ServerLine {
  public:
    explicit ServerLine(int kind);

    ServerLine& Int(long long value);
    // One blank-free field; an empty or blank-holding text goes out as "?".
    ServerLine& Field(std::string_view text);
    // The table name: each blank as 0x03; an empty name as "?".
    ServerLine& Name(std::string_view text);
    // The free text that runs to the end of the line; nothing may follow it.
    ServerLine& Text(std::string_view text);
    ServerLine& Cards(const std::vector<int>& cards);
    // The multiplier of a hand as a decimal number ("1", "1.5").
    ServerLine& Factor(double value);

    const std::string& str() const { return m_Line; }

  private:
    std::string m_Line;
};

// Cuts a free text so that a line holding it stays below `limit` bytes, never inside a
// Big5 character.
std::string CutText(std::string_view text, std::size_t limit);

}  // namespace zorvik_server
