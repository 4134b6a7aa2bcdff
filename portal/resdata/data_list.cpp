/*
 * Loads "|"-separated text lists into records keyed by number and reads single fields from them.
 * ReadDataList keeps fields as raw text; FieldNumber converts on demand with the same strict
 * parser that judges the key.
 */
#include "resdata/data_list.h"

#include <charconv>
#include <cstring>
#include <fstream>

namespace resdata {

namespace {

// Trims blanks and a trailing CR, then demands that the whole rest is a number: " 12 " gives 12,
// "12a" and "" fail. On failure out may still have been changed ("12a" leaves 12), so callers must
// go by the result.
bool ToNumber(const std::string& text, int& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\r')) --end;
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && begin != end;
}

}  // namespace

std::map<int, DataRecord> ReadDataList(const std::string& path) {
    std::map<int, DataRecord> out;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // A file that cannot be opened yields no lines, hence an empty map.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        DataRecord record;
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = line.find('|', start);
            // Empty fields are kept: "5|a||b" gives four. At the last field the length is huge,
            // and substr cuts it to the line's end.
            record.push_back(line.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        int id = 0;
        if (ToNumber(record[0], id)) out[id] = std::move(record);
    }
    return out;
}

int FieldNumber(const DataRecord& record, std::size_t field, int fallback) {
    int value = 0;
    return field < record.size() && ToNumber(record[field], value) ? value : fallback;
}

std::string Field(const DataRecord& record, std::size_t field) {
    return field < record.size() ? record[field] : std::string();
}

int CopyText(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // One byte is held back for the NUL: size 4 takes "abcde" as "abc" and returns 3.
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

}  // namespace resdata
