// respack: builds the game's resource pack and works with its files by hand.
//
//   respack build [-I DIR]... SOURCE OUTPUT      build every source under SOURCE
//   respack picture [-I DIR]... FILE.picture OUT.bmp  draw one picture (and OUTa.bmp)
//   respack tone FILE.tone|FILE.abc OUT.wav      make one sound
//   respack script IN OUT                        UTF-8 text to Big5
//   respack wad list ARCHIVE                     entries with their sizes
//   respack wad extract ARCHIVE DIR [NAME]...    entries (all, or those named) into DIR
//   respack wad pack ARCHIVE FILE...             an archive of the files, in that order
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gfx/gfx_bmp_loader.h"
#include "respack/pack_builder.h"
#include "respack/wad_file.h"

namespace {

namespace fs = std::filesystem;
using respack::BuiltFile;

int Usage() {
    std::fprintf(stderr,
                 "usage:\n"
                 "  respack build [-I DIR]... SOURCE OUTPUT\n"
                 "  respack picture [-I DIR]... FILE.picture OUT.bmp\n"
                 "  respack tone FILE.tone|FILE.abc OUT.wav\n"
                 "  respack script IN OUT\n"
                 "  respack wad list ARCHIVE\n"
                 "  respack wad extract ARCHIVE DIR [NAME]...\n"
                 "  respack wad pack ARCHIVE FILE...\n");
    return 2;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "respack: %s\n", message.c_str());
    return 1;
}

// Splits "-I DIR" options from the other arguments.
void TakeIncludes(std::vector<std::string>& args, std::vector<fs::path>& includes) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-I" && i + 1 < args.size()) {
            includes.emplace_back(args[++i]);
        } else {
            rest.push_back(args[i]);
        }
    }
    args = rest;
}

int Build(std::vector<std::string> args) {
    respack::PackOptions options;
    TakeIncludes(args, options.include_dirs);
    if (args.size() != 2) return Usage();
    options.source = args[0];
    options.output = args[1];
    std::vector<std::string> written;
    std::string error;
    if (!respack::BuildPack(options, written, error)) return Fail(error);
    std::printf("respack: %zu files in %s\n", written.size(), options.output.string().c_str());
    return 0;
}

// Builds one source and writes what it makes; `out` names the first file made, the
// others go beside it under their own names (the alpha picture).
int One(std::vector<std::string> args) {
    std::vector<fs::path> includes;
    TakeIncludes(args, includes);
    if (args.size() != 2) return Usage();
    std::vector<BuiltFile> built;
    std::string error;
    if (!respack::BuildSource(args[0], includes, built, error)) return Fail(error);
    const fs::path out = args[1];
    for (size_t i = 0; i < built.size(); ++i) {
        // The first file (and its alpha picture) take the name asked for; the other
        // pictures of a series go beside it under their own names.
        fs::path target = out.parent_path() / built[i].name;
        if (i == 0) target = out;
        if (i == 1 && built[1].name == GfxAlphaPictureName(built[0].name))
            target = GfxAlphaPictureName(out.string());
        if (!respack::WriteFileBytes(target, built[i].data))
            return Fail(target.string() + ": cannot write");
    }
    return 0;
}

bool ReadArchive(const std::string& path, std::vector<respack::WadEntry>& entries) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!respack::ReadFileBytes(path, bytes)) {
        Fail(path + ": cannot read");
        return false;
    }
    if (!respack::DecodeWad(bytes, entries, error)) {
        Fail(path + ": " + error);
        return false;
    }
    return true;
}

int Wad(const std::vector<std::string>& args) {
    if (args.size() < 2) return Usage();
    const std::string& verb = args[0];
    const std::string& archive = args[1];
    std::vector<respack::WadEntry> entries;
    if (verb == "list" && args.size() == 2) {
        if (!ReadArchive(archive, entries)) return 1;
        for (const auto& e : entries) std::printf("%10zu  %s\n", e.data.size(), e.name.c_str());
        return 0;
    }
    if (verb == "extract" && args.size() >= 3) {
        if (!ReadArchive(archive, entries)) return 1;
        const fs::path dir = args[2];
        const std::vector<std::string> wanted(args.begin() + 3, args.end());
        // Every name is checked before anything is written, so a bad archive leaves nothing
        // behind. Of entries with the same name (case-blind) only the first is taken, as
        // the game's reader takes it.
        std::vector<const respack::WadEntry*> chosen;
        std::set<std::string> seen;
        for (const auto& e : entries) {
            if (!respack::IsPlainEntryName(e.name))
                return Fail("entry name \"" + e.name + "\" is not a plain file name");
            if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), e.name) == wanted.end())
                continue;
            if (!seen.insert(respack::EntryKey(e.name)).second) {
                std::fprintf(stderr, "respack: skipped a later entry named %s\n", e.name.c_str());
                continue;
            }
            chosen.push_back(&e);
        }
        if (!wanted.empty() && chosen.size() != wanted.size())
            return Fail("some named entries are missing");
        for (const respack::WadEntry* e : chosen) {
            if (!respack::WriteFileBytes(dir / e->name, e->data))
                return Fail((dir / e->name).string() + ": cannot write");
        }
        return 0;
    }
    if (verb == "pack" && args.size() >= 3) {
        for (size_t i = 2; i < args.size(); ++i) {
            respack::WadEntry e;
            e.name = fs::path(args[i]).filename().string();
            if (!respack::ReadFileBytes(args[i], e.data)) return Fail(args[i] + ": cannot read");
            entries.push_back(std::move(e));
        }
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!respack::EncodeWad(entries, bytes, error)) return Fail(error);
        if (!respack::WriteFileBytes(archive, bytes)) return Fail(archive + ": cannot write");
        return 0;
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "build") return Build(args);
    if (command == "picture" || command == "tone" || command == "script") return One(args);
    if (command == "wad") return Wad(args);
    return Usage();
}
