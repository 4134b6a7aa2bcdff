#pragma once
// Reading of one received server line: the decimal kind, then its fields.
//
// Fields are separated by runs of blanks (0x20); blanks before the first field are
// skipped, so no field is ever empty. The reason, chat, announcement and emotion texts
// run to the end of the line as its last field (kinds in TextFieldOf), blanks and all.
// In the table name of SC_SERVERINFO(_RE) each 0x03 byte is turned back into a blank.
// At most kMaxFields fields after the kind are kept; later ones are dropped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace session {

// The usual lenient decimal reading: blanks and other white space before it skipped, an
// optional sign, then the leading digits; text that is no number reads as 0. Values past
// the int range are clamped to it. nullptr reads as 0.
int ReadDecimal(const char* text);

// The number (counted from 1 after the kind) of the field that runs to the end of the
// line for this kind, or 0 when every field of the kind is split at blanks.
int TextFieldOf(int kind);

// The field of the table name (0x03 stands for a blank) for this kind, or 0.
int TableNameFieldOf(int kind);

class ProtocolLine {
  public:
    // Longest line text read, without its NUL.
    static constexpr std::size_t kMaxLength = 4095;
    static constexpr int kMaxFields = 256;

    ProtocolLine();

    // Reads a delivered block: its bytes up to `length` or to the first NUL, whichever
    // comes first. Returns false, leaving an empty line (kind 0, no fields), when the text
    // is longer than kMaxLength: a line is never read cut. The line keeps its own copy;
    // the block may go away afterwards.
    bool Parse(const char* data, std::size_t length);

    // The message kind; 0 for an empty line or one whose first field is no number.
    int Kind() const { return m_Kind; }
    // Number of fields kept after the kind (at most kMaxFields).
    int Count() const { return m_Count; }
    bool Has(int field) const { return field >= 1 && field <= m_Count; }

    // Field `field`, counted from 1 after the kind, as NUL-terminated text inside this
    // object; "" when the line has no such field.
    const char* Text(int field) const;
    // Field `field` read as a lenient decimal; 0 when the line has no such field.
    int Int(int field) const { return ReadDecimal(Text(field)); }

    // The card codes in fields first .. first + count - 1, in line order. Codes that are
    // no card of the deck (IsValidCard) and fields the line lacks are dropped, so the
    // result may be shorter than count; compare its size with count where it matters.
    std::vector<int> Cards(int first, int count) const;

  private:
    void Reset();
    // Adds the field starting at byte `at` of m_Line; false when the field list is full.
    bool AddField(std::size_t at);

    std::array<char, kMaxLength + 1> m_Line{};
    // Offsets into m_Line rather than pointers, so that a copy of the line stays sound.
    std::array<std::uint16_t, kMaxFields> m_Fields{};
    int m_Kind = 0;
    int m_Count = 0;
};

}  // namespace session
