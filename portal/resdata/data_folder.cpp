/*
 * Finds a library's data folder from the path of the loaded file that holds a given symbol.
 */
#include "resdata/data_folder.h"

#include <dlfcn.h>

namespace resdata {

std::string DataFolderOf(const void* symbol, const char* name) {
    Dl_info info{};
    std::string folder;
    if (dladdr(symbol, &info) != 0 && info.dli_fname) {
        folder = info.dli_fname;
        const std::size_t slash = folder.rfind('/');
        // The slash is kept: "/a/lib.so" with name "x" gives "/a/x/".
        folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    }
    return folder + name + "/";
}

}  // namespace resdata
