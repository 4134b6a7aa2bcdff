/*
 * Turns the game's file names into paths that open on a case-sensitive file system. NormalizePath
 * cleans the separators while the text is still Big5; only then does ResolvePath convert it to
 * UTF-8, join a relative name to the game folder and try it as spelled. If that fails, it walks
 * the path one component at a time with FindNoCase. The game folder is one string shared by the
 * whole process.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/big5.h"
#include "platform/names.h"

namespace platform {
namespace {

std::string& GameFolderRef() {
    static std::string folder;
    return folder;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` but for ASCII case, or "" when none.
std::string FindNoCase(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (SameNameNoCase(e->d_name, name)) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        // Empty pieces are dropped: "a//b/" gives "a" and "b".
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

}  // namespace

void SetGameFolder(std::string folder) {
    GameFolderRef() = NormalizePath(folder);
}

const std::string& GameFolder() {
    std::string& folder = GameFolderRef();
    // The working directory is taken once, at the first call that finds no folder set, and a later
    // chdir does not change it.
    if (folder.empty()) {
        char buf[4096];
        if (::getcwd(buf, sizeof buf)) folder = buf;
    }
    return folder;
}

std::string NormalizePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        unsigned char c = path[i];
        // A lead byte at the very end has no partner and is copied as an ordinary byte.
        if (IsBig5Lead(c) && i + 1 < path.size()) {
            out += path[i];
            out += path[++i];  // a trail byte may be 0x5C: never a separator
            continue;
        }
        if (c == '\\' || c == '/') {
            if (out.empty() || out.back() != '/') out += '/';
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

std::string ResolvePath(std::string_view path) {
    std::string normal = NormalizePath(path);
    bool high = false;
    for (unsigned char c : normal) high |= c >= 0x80;
    // Names on disk are UTF-8; the game names them in Big5.
    if (high) normal = Big5ToUtf8(normal);

    std::string base;
    std::string rest;
    if (!normal.empty() && normal[0] == '/') {
        base = "/";
        rest = normal.substr(1);
    } else {
        base = GameFolder();
        rest = normal;
    }
    auto join = [](const std::string& a, const std::string& b) {
        if (a.empty()) return b;
        return a.back() == '/' ? a + b : a + "/" + b;
    };
    std::string exact = join(base, rest);
    // An exact match wins over names that differ in case; an empty rest means the base folder
    // itself.
    if (Exists(exact) || rest.empty()) return exact;

    std::string current = base;
    std::vector<std::string> parts = SplitComponents(rest);
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string next = join(current, parts[i]);
        if (!Exists(next) && parts[i] != "." && parts[i] != "..") {
            std::string match = FindNoCase(current, parts[i]);
            // One unmatched component drops the corrections made so far: with only "resource" on
            // disk, "Resource/new.txt" comes back as spelled.
            if (match.empty()) return exact;
            next = join(current, match);
        }
        current = next;
    }
    return current;
}

}  // namespace platform
