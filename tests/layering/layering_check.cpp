/*
 * Holds the include lines and the declared links of a source tree against a fixed stack of
 * folders. CheckLayering first judges the declarations themselves, then walks the sorted source
 * files, resolves each quoted include to a file under the root and reduces both ends to their
 * folders. LayerRank decides what is above what, and Declares is asked just when the rank allows
 * the include, so one include line gives at most one fault.
 */
#include "layering_check.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {

namespace {

// The position in this array is the rank, so a new library must be put at its place in the stack
// and not simply at the end.
constexpr std::array<const char*, 7> kLibraryOrder = {"platform", "gfx",     "ui",   "session",
                                                      "panels",   "dialogs", "shell"};
// Serves both as the list of folders to scan and as the search order for includes, where the first
// match wins.
constexpr std::array<const char*, 3> kTops = {"src", "tools", "portal"};

// The folder ("src/ui") a file under root belongs to: its first two path components.
std::string FolderOf(const fs::path& relative) {
    // "src/ui/pic.cpp" gives "src/ui". A path with fewer than two components gives an empty
    // string, which has no rank.
    auto it = relative.begin();
    if (it == relative.end()) return {};
    std::string top = it->string();
    if (++it == relative.end()) return {};
    return top + "/" + it->string();
}

// Where a quoted include resolves, as the compiler looks: beside the including file first,
// then src/, tools/ and portal/ (each target's include folders). Empty when nothing matches.
fs::path Resolve(const fs::path& root, const fs::path& includer, const std::string& name) {
    fs::path beside = includer.parent_path() / name;
    // fs::relative also resolves "..", so "../gfx/image.h" included from src/ui comes out as
    // "src/gfx/image.h" and FolderOf sees the true folder.
    if (fs::is_regular_file(beside)) return fs::relative(beside, root);
    for (const char* top : kTops) {
        fs::path p = root / top / name;
        if (fs::is_regular_file(p)) return fs::relative(p, root);
    }
    return {};
}

bool Declares(const std::map<std::string, std::vector<std::string>>& declared,
              const std::string& from, const std::string& to) {
    // A folder that is missing from the manifest counts as one that declares nothing.
    auto it = declared.find(from);
    return it != declared.end() &&
           std::find(it->second.begin(), it->second.end(), to) != it->second.end();
}

}  // namespace

std::map<std::string, std::vector<std::string>> ReadManifest(const std::string& path) {
    std::map<std::string, std::vector<std::string>> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Creates the entry even when nothing follows the colon, so a folder without links is
        // still known. A second line for the same folder adds to its list.
        auto& deps = out[line.substr(0, colon)];
        std::istringstream rest(line.substr(colon + 1));
        std::string dep;
        while (rest >> dep) deps.push_back(dep);
    }
    return out;
}

int LayerRank(const std::string& folder) {
    for (std::size_t i = 0; i < kLibraryOrder.size(); ++i)
        if (folder == std::string("src/") + kLibraryOrder[i]) return static_cast<int>(i);
    // The size of the array, 7, is one more than the rank of shell, which puts these folders above
    // every library.
    if (folder.starts_with("tools/") || folder.starts_with("portal/"))
        return static_cast<int>(kLibraryOrder.size());
    return -1;
}

std::vector<std::string> CheckLayering(
    const std::string& root_path, const std::map<std::string, std::vector<std::string>>& declared) {
    std::vector<std::string> faults;
    const fs::path root(root_path);

    // Equal ranks pass, so one tool may declare another. A dependency outside the stack is
    // reported just like one that is above.
    for (const auto& [folder, deps] : declared)
        for (const auto& dep : deps)
            if (LayerRank(dep) < 0 || LayerRank(dep) > LayerRank(folder))
                faults.push_back(folder + "/CMakeLists.txt: declares " + dep + ", which is above " +
                                 folder);

    // The anchor at the line start keeps out includes behind a // mark, and angle brackets do not
    // match.
    static const std::regex include_re(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<fs::path> files;
    for (const char* top : kTops) {
        // Iterating over a missing folder would throw, and a tree need not have all three.
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the order of the faults the same from run to
    // run.
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        const fs::path relative = fs::relative(file, root);
        const std::string from = FolderOf(relative);
        if (LayerRank(from) < 0) continue;
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include_re)) continue;
            const std::string name = m[1];
            const fs::path target = Resolve(root, file, name);
            if (target.empty()) continue;  // not ours (the compiler would say if it were missing)
            const std::string to = FolderOf(target);
            if (to == from) continue;
            const std::string where =
                relative.string() + ":" + std::to_string(number) + ": includes \"" + name + "\": ";
            // Rank is tested before the declaration, so declaring an upward link does not excuse
            // the include. Two folders of equal rank, such as tools/respack and portal/server, get
            // past this test and must be declared.
            if (LayerRank(to) < 0 || LayerRank(to) > LayerRank(from))
                faults.push_back(where + to + " is above " + from);
            else if (!Declares(declared, from, to))
                faults.push_back(where + from + " does not declare " + to);
        }
    }
    return faults;
}

}  // namespace layering
