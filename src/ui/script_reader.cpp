/*
 * Turns a keyed script into a flat list of value texts plus a map from key to list index, then
 * reads one chosen value as a stream. Both loads go through Parse, which resets all earlier state
 * and feeds ParseLine one line at a time. SelectSection and NextValueLine copy a value into
 * m_strStream through Start, and the >> operators consume that copy. They share m_nPos and
 * m_bFail, so after a load nothing can be read until a key is selected.
 */
#include "ui/script_reader.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/paths.h"

namespace {

// Blanks of the "C" locale; bytes with the high bit set are never blanks.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) out.append(buf, n);
    // fread returns 0 both at the end of the file and on an error, so ferror decides which it was;
    // LoadFile drops the partial text of a failed read.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

}  // namespace

bool ScriptReader::LoadFile(std::string_view path) {
    std::string text;
    if (path.empty() || !ReadWholeFile(platform::ResolvePath(path), text)) {
        // Parsing empty text clears the keys and values of an earlier load, so a failed load
        // leaves no old data behind.
        Parse({}, Source::kLooseFile);
        return false;
    }
    return Parse(text, Source::kLooseFile);
}

bool ScriptReader::LoadText(const char* text) {
    if (!text) {
        Parse({}, Source::kArchiveText);
        return false;
    }
    return Parse(text, Source::kArchiveText);
}

bool ScriptReader::Parse(std::string_view text, Source source) {
    m_Keys.clear();
    m_Values.clear();
    m_nSelected.reset();
    m_strStream.clear();
    m_nPos = 0;
    m_bFail = false;

    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ParseLine(line, source);
        start = end + 1;
    }
    // Plus lines alone do not count as success, since no key leads to them.
    return !m_Keys.empty();
}

void ScriptReader::ParseLine(std::string_view line, Source source) {
    // In a loose file a carriage return also ends the key and the search for "=", and is
    // skipped after it; inside an archive text it is an ordinary byte.
    const bool cr_special = source == Source::kLooseFile;
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\n')) ++i;
    if (i == n || line[i] == '#' || line[i] == '=') return;

    const bool plus = line[i] == '+';
    std::string_view key;
    if (!plus) {
        const std::size_t key_start = i;
        while (i < n) {
            const char c = line[i];
            if (c == '#' || c == ' ' || c == '\t' || c == '\n' || c == '=' ||
                (cr_special && c == '\r'))
                break;
            ++i;
        }
        key = line.substr(key_start, i - key_start);
        // Only a carriage return in a loose file gets here with an empty key; the other stopping
        // bytes were ruled out above.
        if (key.empty()) return;
    }

    // Anything between the key and the "=" is passed over: "A B = 3" stores "3" under A.
    while (i < n && line[i] != '=') {
        if (line[i] == '\n' || (cr_special && line[i] == '\r')) return;
        ++i;
    }
    if (i == n) return;

    while (i < n) {
        const char c = line[i];
        if (!(c == '#' || c == ' ' || c == '\t' || c == '\n' || c == '=' ||
              (cr_special && c == '\r')))
            break;
        ++i;
    }
    // A line with nothing after its "=" stores nothing, so an earlier value of the same key stays
    // in force.
    if (i == n) return;

    m_Values.emplace_back(line.substr(i));
    // With "A = 1" and then "A = 2" as the first lines, A ends up at index 1, but "1" stays in
    // m_Values and still counts as a value line.
    if (!plus) m_Keys.insert_or_assign(std::string(key), m_Values.size() - 1);
}

const std::string* ScriptReader::Value(std::string_view key) const {
    auto it = m_Keys.find(key);
    return it == m_Keys.end() ? nullptr : &m_Values[it->second];
}

void ScriptReader::Start(std::size_t value_index) {
    m_nSelected = value_index;
    m_strStream = m_Values[value_index];
    m_nPos = 0;
    m_bFail = false;
}

bool ScriptReader::SelectSection(std::string_view key) {
    auto it = m_Keys.find(key);
    if (it == m_Keys.end()) {
        m_nSelected.reset();
        m_nPos = 0;
        m_bFail = false;
        return false;
    }
    Start(it->second);
    return true;
}

void ScriptReader::NextValueLine() {
    if (!m_nSelected) return;
    const std::size_t next = *m_nSelected + 1;
    if (next >= m_Values.size()) {
        m_nSelected.reset();
        m_strStream.clear();
        m_nPos = 0;
        m_bFail = true;
        return;
    }
    Start(next);
}

bool ScriptReader::SkipBlanks() {
    if (m_bFail) return false;
    while (m_nPos < m_strStream.size() && IsBlank(m_strStream[m_nPos])) ++m_nPos;
    if (m_nPos == m_strStream.size()) m_bFail = true;
    return !m_bFail;
}

bool ScriptReader::ReadInteger(long long& value) {
    if (!SkipBlanks()) return false;
    std::size_t p = m_nPos;
    bool negative = false;
    if (m_strStream[p] == '+' || m_strStream[p] == '-') {
        negative = m_strStream[p] == '-';
        ++p;
    }
    if (p == m_strStream.size() || !IsDigit(m_strStream[p])) {
        m_bFail = true;
        return false;
    }
    // Accumulated as a negative number so that the lowest value fits.
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    long long v = 0;
    while (p < m_strStream.size() && IsDigit(m_strStream[p])) {
        // v is at least -2147483648 before this step, so the product stays far inside long long.
        // The digits 2147483648 pass the check below with either sign; without a minus, the test
        // after the negation rejects them.
        v = v * 10 - (m_strStream[p] - '0');
        if (v < kMin) {
            m_bFail = true;
            return false;
        }
        ++p;
    }
    if (!negative) {
        v = -v;
        if (v > std::numeric_limits<std::int32_t>::max()) {
            m_bFail = true;
            return false;
        }
    }
    // The position moves only on success. The first non-digit ends the number, so "12px" gives 12
    // and leaves "px" for the next read.
    m_nPos = p;
    value = v;
    return true;
}

ScriptReader& ScriptReader::operator>>(int& value) {
    long long v;
    if (ReadInteger(v)) value = static_cast<int>(v);
    return *this;
}

ScriptReader& ScriptReader::operator>>(long& value) {
    long long v;
    if (ReadInteger(v)) value = static_cast<long>(v);
    return *this;
}

ScriptReader& ScriptReader::operator>>(std::string& word) {
    if (!SkipBlanks()) return *this;
    const std::size_t start = m_nPos;
    while (m_nPos < m_strStream.size() && !IsBlank(m_strStream[m_nPos])) ++m_nPos;
    word.assign(m_strStream, start, m_nPos - start);
    return *this;
}
