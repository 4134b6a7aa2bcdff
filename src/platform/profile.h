#pragma once
// The application profile in place of the registry: integer and string values by section
// and name, kept in a key=value file "<folder>/<registry key>/<application>.ini", where the
// folder is the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
//
// Section and value names match without regard to ASCII case, as registry names do.
// Every write goes to the file at once (a new file renamed over the old one, so a crash
// never leaves half a profile).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Profile {
  public:
    // $XDG_CONFIG_HOME when set and absolute, else $HOME/.config; "" when neither exists.
    static std::string UserConfigFolder();

    // Selects the file and reads it when it exists; a missing file is an empty profile.
    // False only for an empty folder or names that cannot be file names.
    bool Open(std::string_view folder, std::string_view registry_key, std::string_view app_name);
    bool IsOpen() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

    // The stored value, or `fallback` when there is none or it is not a decimal integer.
    int GetInt(std::string_view section, std::string_view name, int fallback) const;
    std::string GetString(std::string_view section, std::string_view name,
                          std::string_view fallback) const;

    // False when the profile is not open, a name or value would break the file's lines
    // (a line break, or "=" / "[" / "]" in a name), or the file cannot be written.
    bool WriteInt(std::string_view section, std::string_view name, int value);
    bool WriteString(std::string_view section, std::string_view name, std::string_view value);

  private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
    };
    const std::string* Find(std::string_view section, std::string_view name) const;
    bool Save() const;
    void Read();

    std::string path_;
    std::vector<Section> sections_;
};

}  // namespace platform
