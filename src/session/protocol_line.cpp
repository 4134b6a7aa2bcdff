#include "session/protocol_line.h"

#include <climits>
#include <cstring>

#include "session/card_code.h"
#include "session/protocol_kinds.h"

namespace session {

namespace {

constexpr char kBlank = ' ';
constexpr char kNameBlank = 0x03;

// Kinds whose last field is a text that may hold blanks, and which field that is.
struct TextField {
    int kind;
    int field;
};
constexpr TextField kTextFields[] = {
    {SC_ANNOUNCE, 1},  // announcement
    {SC_LIMITOUT, 3},  // kind, uid, reason
    {SC_KICKOUT, 1},   // reason
    {SC_CHAT, 2},      // sender uid, chat text
    {SC_PUASE, 3},     // seat, state, reason of a refusal
    {SC_EXIT, 2},      // reason kind, text
    {SC_EMOTION, 3},   // sender uid, emotion index, text
};

// Kinds that carry the table name, and its field.
constexpr TextField kTableNameFields[] = {
    {SC_SERVERINFO, 10},
    {SC_SERVERINFO_RE, 10},
};

int FieldOf(const TextField* table, std::size_t size, int kind) {
    for (std::size_t i = 0; i < size; ++i) {
        if (table[i].kind == kind) return table[i].field;
    }
    return 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

int ReadDecimal(const char* text) {
    if (text == nullptr) return 0;
    while (IsSpace(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int TextFieldOf(int kind) {
    return FieldOf(kTextFields, std::size(kTextFields), kind);
}

int TableNameFieldOf(int kind) {
    return FieldOf(kTableNameFields, std::size(kTableNameFields), kind);
}

ProtocolLine::ProtocolLine() {
    Reset();
}

void ProtocolLine::Reset() {
    m_Line[0] = '\0';
    m_Kind = 0;
    m_Count = 0;
}

bool ProtocolLine::AddField(std::size_t at) {
    if (m_Count >= kMaxFields) return false;
    m_Fields[m_Count++] = static_cast<std::uint16_t>(at);
    return true;
}

const char* ProtocolLine::Text(int field) const {
    if (!Has(field)) return "";
    return m_Line.data() + m_Fields[field - 1];
}

std::vector<int> ProtocolLine::Cards(int first, int count) const {
    std::vector<int> cards;
    if (first < 1 || count <= 0) return cards;
    const int last = count > m_Count - first + 1 ? m_Count : first + count - 1;
    for (int field = first; field <= last; ++field) {
        const int code = Int(field);
        if (IsValidCard(code)) cards.push_back(code);
    }
    return cards;
}

bool ProtocolLine::Parse(const char* data, std::size_t length) {
    Reset();
    const std::size_t size = data == nullptr ? 0 : ::strnlen(data, length);
    if (size > kMaxLength) return false;
    if (size > 0) std::memcpy(m_Line.data(), data, size);
    m_Line[size] = '\0';

    char* const line = m_Line.data();
    std::size_t pos = 0;
    auto skip_blanks = [&] {
        while (pos < size && line[pos] == kBlank) ++pos;
    };
    // Cuts the token at pos; pos ends on the byte after the token's NUL (or at the end).
    auto cut_token = [&] {
        while (pos < size && line[pos] != kBlank) ++pos;
        if (pos < size) line[pos++] = '\0';
    };

    skip_blanks();
    if (pos >= size) return true;  // an empty line: kind 0
    const std::size_t kind_at = pos;
    cut_token();
    m_Kind = ReadDecimal(line + kind_at);

    const int text_field = TextFieldOf(m_Kind);
    while (pos < size) {
        if (text_field != 0 && m_Count == text_field - 1) {
            // The text keeps every byte after the one blank that ends the field before it.
            AddField(pos);
            break;
        }
        skip_blanks();
        if (pos >= size) break;
        if (!AddField(pos)) break;  // fields past the 256th are dropped
        cut_token();
    }

    if (const int name_field = TableNameFieldOf(m_Kind); Has(name_field)) {
        for (char* p = line + m_Fields[name_field - 1]; *p != '\0'; ++p) {
            if (*p == kNameBlank) *p = kBlank;
        }
    }
    return true;
}

}  // namespace session
