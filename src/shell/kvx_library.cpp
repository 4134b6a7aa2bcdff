/*
 * Builds the session library's path in the program folder and wraps it in a loader, still
 * unopened.
 */
#include "shell/kvx_library.h"

#include "platform/program_folder.h"

namespace shell {

std::string SessionLibraryPath() {
    return platform::ProgramFolderFile(kSessionLibraryName);
}

std::unique_ptr<KvxLibrary> MakeSessionLibrary() {
    return std::make_unique<SharedKvxLibrary>(SessionLibraryPath());
}

}  // namespace shell
