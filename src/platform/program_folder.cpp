/*
 * Finds the running program's folder through Linux's /proc/self/exe link and builds file paths
 * inside it.
 */
#include "platform/program_folder.h"

#include <unistd.h>

#include <vector>

namespace platform {

std::string ProgramFolder() {
    std::vector<char> buf(4096);
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    // readlink cuts a long path without an error, so a completely filled buffer counts as a
    // failure.
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return {};
    std::string path(buf.data(), static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string ProgramFolderFile(const std::string& name) {
    const std::string folder = ProgramFolder();
    if (folder.empty()) return "./" + name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace platform
