/*
 * Holds a whole script in memory and hands out its values through a single cursor, pos_. Each read
 * first goes through SkipBlanks, which also enforces the failed state, and then advances the
 * cursor past what it took. A load must come first, because a new object starts out failed.
 */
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
    text_.clear();
    pos_ = 0;
    fail_ = !in;
    if (!in) return false;
    text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool PositionalScript::LoadText(const char* text) {
    text_ = text ? text : "";
    pos_ = 0;
    // Empty text loads successfully; it is the first read that then fails, in SkipBlanks.
    fail_ = text == nullptr;
    return text != nullptr;
}

bool PositionalScript::SkipBlanks() {
    if (fail_) return false;
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    if (pos_ < text_.size()) return true;
    fail_ = true;
    return false;
}

PositionalScript& PositionalScript::operator>>(int& value) {
    if (!SkipBlanks()) return *this;
    std::size_t pos = pos_;
    bool negative = false;
    if (text_[pos] == '+' || text_[pos] == '-') negative = text_[pos++] == '-';
    long long number = 0;
    const std::size_t digits = pos;
    while (pos < text_.size() && text_[pos] >= '0' && text_[pos] <= '9') {
        number = number * 10 + (text_[pos++] - '0');
        // Stopping here keeps a long run of digits from overflowing the accumulator. 2147483648
        // itself passes, since with a minus sign it is the lowest int; without one the range check
        // below rejects it.
        if (number > static_cast<long long>(std::numeric_limits<int>::max()) + 1) break;
    }
    if (negative) number = -number;
    if (pos == digits || number > std::numeric_limits<int>::max() ||
        number < std::numeric_limits<int>::min()) {
        fail_ = true;
        return *this;
    }
    value = static_cast<int>(number);
    pos_ = pos;
    return *this;
}

PositionalScript& PositionalScript::operator>>(std::string& word) {
    if (!SkipBlanks()) return *this;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
    word = text_.substr(start, pos_ - start);
    return *this;
}

PositionalScript& PositionalScript::ReadLine(std::string& line) {
    if (!SkipBlanks()) return *this;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    // The line feed is left for the next read's SkipBlanks, which also means that empty lines are
    // never returned.
    std::size_t end = pos_;
    if (end > start && text_[end - 1] == '\r') --end;
    line = text_.substr(start, end - start);
    return *this;
}
