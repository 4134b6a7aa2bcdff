#pragma once
// The libraries' lists: one record a line, fields separated by "|", "#" lines comments.
// Numbers are read checked; a line whose first field is not a number is skipped.
#include <map>
#include <string>
#include <vector>

namespace resdata {

using DataRecord = std::vector<std::string>;

// Records by the number in their first field (the later of two lines with one number wins).
std::map<int, DataRecord> ReadDataList(const std::string& path);

// The field's number, or `fallback` for a missing or malformed one.
int FieldNumber(const DataRecord& record, std::size_t field, int fallback = 0);
std::string Field(const DataRecord& record, std::size_t field);

// Copies `text` into the caller's buffer of `size` bytes, NUL-terminated and cut short
// when it does not fit; the number of bytes copied.
int CopyText(const std::string& text, char* buffer, int size);

}  // namespace resdata
