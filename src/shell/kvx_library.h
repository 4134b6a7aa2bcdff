#pragma once
// Where the session wrapper gets the session library from: the seam between the wrapper
// and the loader, so that tests can hand it a table of functions instead of a file.
#include <memory>
#include <string>

#include "platform/shared_library.h"

namespace shell {

// The session library's file name, next to the client program.
inline constexpr char kSessionLibraryName[] = "ROREDO.so";

class KvxLibrary {
  public:
    virtual ~KvxLibrary() = default;
    // Loads the library; false when it cannot be loaded.
    virtual bool Open() = 0;
    // An export's address, or nullptr.
    virtual void* Symbol(const char* name) = 0;
    virtual void Close() = 0;
};

// A library file loaded from a path.
class SharedKvxLibrary : public KvxLibrary {
  public:
    explicit SharedKvxLibrary(std::string path) : path_(std::move(path)) {}
    bool Open() override { return library_.Open(path_); }
    void* Symbol(const char* name) override { return library_.Symbol(name); }
    void Close() override { library_.Close(); }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    platform::SharedLibrary library_;
};

// The session library in the client program's own folder: never looked up in the working
// folder or its parent, so no file placed there can stand in for it.
std::string SessionLibraryPath();
std::unique_ptr<KvxLibrary> MakeSessionLibrary();

}  // namespace shell
