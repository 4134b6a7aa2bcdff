#include "shell/ini_section.h"

#include <cstdio>

#include "platform/paths.h"

namespace shell {
namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// One line without its line end; false at the end of the file. A line longer than the
// limit keeps its first kLineLimit bytes; a line is a text, so it also ends at a NUL byte.
bool ReadLine(std::FILE* f, std::string& line) {
    line.clear();
    int c = std::fgetc(f);
    if (c == EOF) return false;
    bool ended = false;
    while (c != EOF && c != '\n') {
        ended = ended || c == '\0';
        if (!ended && line.size() < IniSection::kLineLimit) line.push_back(static_cast<char>(c));
        c = std::fgetc(f);
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return true;
}

// "[name]..." -> true when the text between the brackets is `section`.
bool IsHeaderOf(const std::string& line, std::string_view section) {
    const size_t close = line.find(']');
    return close != std::string::npos && std::string_view(line).substr(1, close - 1) == section;
}

}  // namespace

int IniSection::Load(std::string_view path, const char* section) {
    lines_.clear();
    const std::string file = platform::ResolvePath(path);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return -1;
    std::string line;
    if (section) {
        bool found = false;
        while (ReadLine(f, line)) {
            if (!line.empty() && line[0] == '[' && IsHeaderOf(line, section)) {
                found = true;
                break;
            }
        }
        if (!found) {
            std::fclose(f);
            return -1;
        }
    }
    while (ReadLine(f, line)) {
        if (section && !line.empty() && line[0] == '[') break;
        if (line.empty() || !IsLetter(line[0])) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            lines_.emplace_back(line, std::string());
        else
            lines_.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    std::fclose(f);
    return 0;
}

int IniSection::Get(std::string_view key, std::string& out) const {
    out.clear();
    for (const auto& [k, v] : lines_) {
        if (k == key) {
            out = v.substr(0, kLineLimit);
            return 0;
        }
    }
    return -1;
}

}  // namespace shell
