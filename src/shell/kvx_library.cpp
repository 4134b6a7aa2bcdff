#include "shell/kvx_library.h"

#include "platform/program_folder.h"

namespace shell {

std::string SessionLibraryPath() {
    std::string folder = platform::ProgramFolder();
    // Without a known folder a bare name would make the loader search the system's paths;
    // "./" keeps it to a file path rather than a search.
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return folder + kSessionLibraryName;
}

std::unique_ptr<KvxLibrary> MakeSessionLibrary() {
    return std::make_unique<SharedKvxLibrary>(SessionLibraryPath());
}

}  // namespace shell
