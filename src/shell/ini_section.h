#pragma once
// A reader of key=value lines: each line that begins with a letter is kept, split at its
// first "=" into key and value. Optionally only the lines of one "[section]".
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

class IniSection {
  public:
    // Longest line kept, in bytes; the rest of a longer line is dropped.
    static constexpr size_t kLineLimit = 511;

    // Reads the file (a game path, through ResolvePath), dropping the lines kept before.
    // With a section, only the lines between its header and the next header. 0, or -1
    // when the file cannot be opened or the section is not found.
    int Load(std::string_view path, const char* section = nullptr);

    // The value of the first line whose key is exactly `key`: 0 and the value (at most
    // kLineLimit bytes), or -1 and `out` empty.
    int Get(std::string_view key, std::string& out) const;

    size_t Count() const { return lines_.size(); }

  private:
    std::vector<std::pair<std::string, std::string>> lines_;
};

}  // namespace shell
