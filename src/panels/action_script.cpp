/*
 * Turns a text of header numbers and braced blocks into rows of numbers, then answers lookups on
 * those rows. SetText stores the text and runs Parse, which rebuilds the rows through AddRow and
 * SetRow. A caller picks a row with FindRow, then asks IsOn or GetValue about an index; both go
 * through RawValue, which does the bounds checks and the looping. Delays given as a range are
 * drawn at lookup, so the parsed rows stay fixed.
 */
#include "panels/action_script.h"

#include <algorithm>

#include "panels/decimal_text.h"
#include "platform/shared_random.h"

namespace {

// "%d,%d,..." into up to `count` numbers; the ones not read stay as they are.
void ReadCommaNumbers(std::string_view text, int* out, int count) {
    // "120,80" with a count of 4 fills the first two numbers and stops at the missing comma,
    // leaving the other two as the caller set them.
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != ',') return;
            ++pos;
        }
        if (!panels::ReadDecimal(text, pos, out[i])) return;
    }
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

void CActionScript::SetText(std::string_view text) {
    m_Text.assign(text);
    Parse();
}

void CActionScript::Parse() {
    for (auto& row : m_Rows) row.reset();
    m_nRowCount = 0;
    m_Header = {};
    const std::string_view text = m_Text;
    if (text.empty()) {
        // An empty text still gives one row: mask 1, looping, with frame 0 as its single value, so
        // every index from 0 up reads frame 0.
        const int still = 0;
        SetRow(0, 1, 2, 1, &still);
        return;
    }
    const std::size_t blank = text.find(' ');
    const bool has_rest = blank != std::string_view::npos && blank > 0;
    ReadCommaNumbers(has_rest ? text.substr(0, blank) : text, m_Header.data(), 4);
    std::string_view rest = has_rest ? text.substr(blank + 1) : std::string_view{};
    while (!rest.empty()) {
        const std::size_t open = rest.find('{');
        if (open == std::string_view::npos) break;
        const std::size_t close = rest.find('}', open);
        // A block without its closing brace ends the parse; the rows before it stay.
        if (close == std::string_view::npos) break;
        AddRow(rest.substr(open + 1, close - open - 1));
        rest = rest.substr(close + 1);
    }
}

void CActionScript::AddRow(std::string_view body) {
    const std::size_t blank = body.find(' ');
    // A block needs a blank between its head and its values; without one it is skipped and uses up
    // no row.
    if (body.empty() || blank == std::string_view::npos) return;
    if (m_nRowCount >= kMaxRows) return;
    int head[2] = {0, 0};
    ReadCommaNumbers(body.substr(0, blank), head, 2);
    std::array<int, kMaxValues> values{};
    int count = 0;
    std::string_view rest = body.substr(blank + 1);
    for (;;) {
        std::size_t start = 0;
        while (start < rest.size() && IsSpace(rest[start])) ++start;
        // Runs of white space before a value are skipped, but only a blank ends one. A blank at
        // the end of the block therefore adds one more value, read from empty text.
        rest.remove_prefix(start);
        const std::size_t next = rest.find(' ');
        // Values past the last one a row holds are read and dropped.
        if (count < kMaxValues) values[count++] = panels::DecimalOrZero(rest.substr(0, next));
        if (next == std::string_view::npos) break;
        rest.remove_prefix(next + 1);
    }
    SetRow(m_nRowCount, head[0], head[1], count, values.data());
}

void CActionScript::SetRow(int index, int mask, int loop, int count, const int* values) {
    if (index < 0 || index >= kMaxRows) return;
    if (!m_Rows[index]) m_Rows[index] = std::make_unique<Row>();
    Row& row = *m_Rows[index];
    row.mask = mask;
    row.loop = loop;
    row.count = std::clamp(count, 0, kMaxValues);
    row.values = {};
    if (values) std::copy(values, values + row.count, row.values.begin());
    // Setting a row past the end leaves the rows between null, which is why the lookups test the
    // pointer as well as the count.
    m_nRowCount = std::max(m_nRowCount, index + 1);
}

int CActionScript::FindRow(int mask) const {
    for (int i = 0; i < m_nRowCount; ++i)
        if (m_Rows[i] && (m_Rows[i]->mask & mask) != 0) return i;
    return -1;
}

int CActionScript::ValueCount(int row) const {
    if (row < 0 || row >= m_nRowCount || !m_Rows[row]) return 0;
    return m_Rows[row]->count;
}

int CActionScript::RawValue(int row, int index) const {
    if (row < 0 || row >= m_nRowCount || !m_Rows[row] || index < 0) return -1;
    const Row& r = *m_Rows[row];
    if (r.count <= 0) return -1;
    if (index >= r.count) {
        if (!r.loop) return -1;
        // With 4 values and looping on, index 5 reads value 1; without looping it gives -1.
        index %= r.count;
    }
    return r.values[index];
}

int CActionScript::IsOn(int row, int index) const {
    const int v = RawValue(row, index);
    if (v < 0) return -1;
    return v >= kDelayFrom ? 1 : 0;
}

int CActionScript::GetValue(int row, int index) const {
    const int v = RawValue(row, index);
    if (v < 0) return -1;
    if (v < kRandomBase) return v;
    // 1000500 draws from 0 to 499. Two reads of the same index can differ, so a caller that needs
    // one delay must keep the result.
    return platform::SharedRandomBelow(v - kRandomBase);
}
