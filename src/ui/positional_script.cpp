#include "ui/positional_script.h"

#include <fstream>
#include <iterator>
#include <limits>

#include "platform/paths.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

bool PositionalScript::LoadFile(std::string_view path) {
    std::ifstream in(platform::ResolvePath(path), std::ios::binary);
    m_strText.clear();
    m_nPos = 0;
    m_bFail = !in;
    if (!in) return false;
    m_strText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool PositionalScript::LoadText(const char* text) {
    m_strText = text ? text : "";
    m_nPos = 0;
    m_bFail = text == nullptr;
    return text != nullptr;
}

bool PositionalScript::SkipBlanks() {
    if (m_bFail) return false;
    while (m_nPos < m_strText.size() && IsBlank(m_strText[m_nPos])) ++m_nPos;
    if (m_nPos < m_strText.size()) return true;
    m_bFail = true;
    return false;
}

PositionalScript& PositionalScript::operator>>(int& value) {
    if (!SkipBlanks()) return *this;
    std::size_t pos = m_nPos;
    bool negative = false;
    if (m_strText[pos] == '+' || m_strText[pos] == '-') negative = m_strText[pos++] == '-';
    long long number = 0;
    const std::size_t digits = pos;
    while (pos < m_strText.size() && m_strText[pos] >= '0' && m_strText[pos] <= '9') {
        number = number * 10 + (m_strText[pos++] - '0');
        if (number > static_cast<long long>(std::numeric_limits<int>::max()) + 1) break;
    }
    if (negative) number = -number;
    if (pos == digits || number > std::numeric_limits<int>::max() ||
        number < std::numeric_limits<int>::min()) {
        m_bFail = true;
        return *this;
    }
    value = static_cast<int>(number);
    m_nPos = pos;
    return *this;
}

PositionalScript& PositionalScript::operator>>(std::string& word) {
    if (!SkipBlanks()) return *this;
    const std::size_t start = m_nPos;
    while (m_nPos < m_strText.size() && !IsBlank(m_strText[m_nPos])) ++m_nPos;
    word = m_strText.substr(start, m_nPos - start);
    return *this;
}

PositionalScript& PositionalScript::ReadLine(std::string& line) {
    if (!SkipBlanks()) return *this;
    const std::size_t start = m_nPos;
    while (m_nPos < m_strText.size() && m_strText[m_nPos] != '\n') ++m_nPos;
    std::size_t end = m_nPos;
    if (end > start && m_strText[end - 1] == '\r') --end;
    line = m_strText.substr(start, end - start);
    return *this;
}
