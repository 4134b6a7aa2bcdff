/*
 * Wraps one dlopen handle: Open closes the old library, then resolves the new one's undefined
 * functions at once, so a missing dependency fails here and not at a later call. Addresses from
 * Symbol are dead after Close.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace platform {

bool SharedLibrary::Open(std::string_view path) {
    Close();
    error_.clear();
    // dlopen needs a terminating NUL, which a string_view does not promise.
    const std::string file(path);
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* e = dlerror();
        error_ = e ? e : "cannot load";
        return false;
    }
    return true;
}

void SharedLibrary::Close() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

void* SharedLibrary::Symbol(std::string_view name) const {
    if (!handle_) return nullptr;
    const std::string n(name);
    return dlsym(handle_, n.c_str());
}

}  // namespace platform
