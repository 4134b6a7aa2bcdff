/*
 * Keeps an ini-style file in memory as an ordered list of sections, each an ordered list of name
 * and value pairs. Open builds the path and loads the file through Read; the getters look values
 * up with Find, and each accepted write changes the list and rewrites the whole file through Save.
 * An empty path_ marks a profile that is not open, and writes are then refused.
 */
#include "platform/profile.h"

#include "platform/names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// These characters would not survive a round trip: Read splits a line at its first "=", ends a
// section name at the first "]" and takes a leading "[" for a header.
bool ValidName(std::string_view s) {
    return !s.empty() && !HasLineBreak(s) && s.find_first_of("=[]") == std::string_view::npos;
}

bool ValidFileName(std::string_view s) {
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string_view::npos &&
           s.find('\0') == std::string_view::npos;
}

// mkdir -p
bool MakeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    // Starting at 1 keeps the root "/" from giving an empty name: "/a/b" makes "/a", then "/a/b".
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            const std::string part = folder.substr(0, i);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

}  // namespace

std::string Profile::UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.config";
    return "";
}

bool Profile::Open(std::string_view folder, std::string_view registry_key,
                   std::string_view app_name) {
    // Cleared before the checks, so a failed Open leaves the profile closed and not on its former
    // file.
    path_.clear();
    sections_.clear();
    if (folder.empty() || !ValidFileName(registry_key) || !ValidFileName(app_name)) return false;
    std::string base(folder);
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    path_ = base + "/" + std::string(registry_key) + "/" + std::string(app_name) + ".ini";
    Read();
    return true;
}

void Profile::Read() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::string line;
    // Points into sections_, whose elements may move when it grows, so it is set again after each
    // push_back.
    Section* current = nullptr;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            if (close == std::string::npos) continue;
            sections_.push_back(Section{line.substr(1, close - 1), {}});
            current = &sections_.back();
            continue;
        }
        const size_t eq = line.find('=');
        // Lines before the first header, without "=" or with an empty name are skipped, and the
        // next Save leaves them out of the file.
        if (!current || eq == std::string::npos || eq == 0) continue;
        // Only the first "=" splits, so "a=b=c" is the name "a" with the value "b=c".
        current->values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
}

// Searches sections of the same name in file order and returns the first match. The pointer leads
// into sections_ and holds only until the next write or Open.
const std::string* Profile::Find(std::string_view section, std::string_view name) const {
    for (const Section& s : sections_) {
        if (!SameNameNoCase(s.name, section)) continue;
        for (const auto& [key, value] : s.values)
            if (SameNameNoCase(key, name)) return &value;
    }
    return nullptr;
}

int Profile::GetInt(std::string_view section, std::string_view name, int fallback) const {
    const std::string* v = Find(section, name);
    if (!v || v->empty()) return fallback;
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(v->c_str(), &end, 10);
    // The whole text must be a number that fits an int: "12x" and "3000000000" both give the
    // fallback.
    if (errno != 0 || *end != '\0' || n < INT_MIN || n > INT_MAX) return fallback;
    return static_cast<int>(n);
}

std::string Profile::GetString(std::string_view section, std::string_view name,
                               std::string_view fallback) const {
    const std::string* v = Find(section, name);
    return v ? *v : std::string(fallback);
}

bool Profile::WriteInt(std::string_view section, std::string_view name, int value) {
    return WriteString(section, name, std::to_string(value));
}

bool Profile::WriteString(std::string_view section, std::string_view name, std::string_view value) {
    if (!IsOpen() || !ValidName(section) || !ValidName(name) || HasLineBreak(value)) return false;
    Section* target = nullptr;
    for (Section& s : sections_) {
        if (SameNameNoCase(s.name, section)) {
            target = &s;
            break;
        }
    }
    if (!target) {
        sections_.push_back(Section{std::string(section), {}});
        target = &sections_.back();
    }
    bool replaced = false;
    // A name found only in a later section of the same name is added to the first one, where Find
    // meets it first.
    for (auto& [key, v] : target->values) {
        if (SameNameNoCase(key, name)) {
            v = std::string(value);
            replaced = true;
            break;
        }
    }
    if (!replaced) target->values.emplace_back(std::string(name), std::string(value));
    // The new value stays in memory even when Save fails, and the next successful Save writes it
    // too.
    return Save();
}

bool Profile::Save() const {
    const size_t slash = path_.rfind('/');
    if (slash == std::string::npos || !MakeFolders(path_.substr(0, slash))) return false;
    // The temporary file lies in the same folder, since rename can replace a file in one step only
    // within one file system.
    const std::string temp = path_ + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const Section& s : sections_) {
            out << '[' << s.name << "]\n";
            for (const auto& [key, value] : s.values) out << key << '=' << value << '\n';
        }
        // Pushes buffered text out now, so that a write error shows in the stream before the old
        // file is replaced.
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
