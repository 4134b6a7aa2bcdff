#pragma once
// Builds the resource pack from its sources. The source folder mirrors the runtime
// layout; each source becomes the file(s) the game reads at the same place:
//
//   NAME.pic   picture description  -> NAME.bmp (and NAMEa.bmp for alpha pictures)
//   NAME.tone  tone description     -> NAME.wav
//   NAME.scp, NAME.ini, NAME.dat    UTF-8 text -> the same name in Big5
//   NAME.wad/  a folder of sources  -> NAME.wad, an archive of what they build, entries
//                                      in name order
//   *.md       notes, not built
//
// Sources are visited in sorted order and nothing carries a time, so the same sources
// always give the same bytes.
#include <filesystem>
#include <string>
#include <vector>

#include "respack/wad_file.h"

namespace respack {

struct PackOptions {
    std::filesystem::path source;
    std::filesystem::path output;
    std::vector<std::filesystem::path> include_dirs;  // searched by include lines
};

// One built file: its name (relative to the output folder, "/" separated) and bytes.
struct BuiltFile {
    std::string name;
    std::vector<std::uint8_t> data;
};

// Builds one source file into the files it makes (named without folder).
bool BuildSource(const std::filesystem::path& source,
                 const std::vector<std::filesystem::path>& include_dirs,
                 std::vector<BuiltFile>& out, std::string& error);

// Builds every source under options.source into options.output. Files whose bytes are
// unchanged are not rewritten. `written` receives every output name, sorted.
bool BuildPack(const PackOptions& options, std::vector<std::string>& written, std::string& error);

bool ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out);
// Writes the bytes unless the file already holds them; creates the folders.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& data);

}  // namespace respack
