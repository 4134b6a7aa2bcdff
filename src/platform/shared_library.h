#pragma once
// A shared library loaded at run time, its exports bound by name.
#include <string>
#include <string_view>

namespace platform {

class SharedLibrary {
  public:
    SharedLibrary() = default;
    ~SharedLibrary() { Close(); }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library (a path, or a bare name looked up the system's way). False, with
    // Error() telling why, when it cannot be loaded. A loaded library is closed first.
    bool Open(std::string_view path);
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }

    // The address of an export, or nullptr when the library has none of that name.
    void* Symbol(std::string_view name) const;

    // Binds an export to a function pointer of the caller's type; false when missing.
    template <typename F>
    bool Bind(std::string_view name, F*& out) const {
        out = reinterpret_cast<F*>(Symbol(name));
        return out != nullptr;
    }

  private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform
