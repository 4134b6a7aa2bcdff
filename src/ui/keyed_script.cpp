#include "ui/keyed_script.h"

#include "platform/names.h"
#include "platform/paths.h"

namespace {

struct SplitPath {
    std::string folder;  // with its final "/", or empty
    std::string name;
    std::string extension;  // with its ".", or empty
};

// Splits after normalising; "/" and "." never occur as the trail byte of a Big5
// character, so the byte searches are safe once the "\" separators are gone.
SplitPath Split(std::string_view path) {
    const std::string normal = platform::NormalizePath(path);
    SplitPath out;
    const std::size_t slash = normal.rfind('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    out.folder = normal.substr(0, name_start);
    const std::size_t dot = normal.rfind('.');
    if (dot != std::string::npos && dot >= name_start) {
        out.name = normal.substr(name_start, dot - name_start);
        out.extension = normal.substr(dot);
    } else {
        out.name = normal.substr(name_start);
    }
    return out;
}

bool IsWadExtension(const std::string& ext) {
    return platform::SameNameNoCase(ext, ".wad");
}

}  // namespace

std::string KeyedScriptArchivePath(std::string_view script_path) {
    const SplitPath p = Split(script_path);
    return p.folder + p.name + ".wad";
}

std::string KeyedScriptEntryName(std::string_view script_path) {
    return Split(script_path).name + ".scp";
}

std::string KeyedScriptLoosePath(std::string_view script_path) {
    const SplitPath p = Split(script_path);
    if (IsWadExtension(p.extension)) return p.folder + p.name + ".scp";
    return std::string(script_path);
}

bool LoadKeyedScript(std::string_view script_path, WadArchive& archive, ScriptReader& reader) {
    if (script_path.empty()) {
        archive.Close();
        reader.LoadText(nullptr);
        return false;
    }
    if (archive.Open(KeyedScriptArchivePath(script_path))) {
        // The archive decides: a missing entry is not looked for as a loose file.
        if (reader.LoadText(archive.ReadText(KeyedScriptEntryName(script_path)))) return true;
        archive.Close();
        return false;
    }
    return reader.LoadFile(KeyedScriptLoosePath(script_path));
}
