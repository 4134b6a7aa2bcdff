/*
 * Turns a tree of source files into named byte buffers and writes them out. BuildPack has Walk
 * collect the files of the whole tree, sorts them, rejects two with one name and only then writes,
 * so a source that fails to build leaves the output folder untouched. Walk and BuildArchive both
 * hand single files to BuildSource, which picks a handler from kSourceKinds by extension. Handlers
 * append to the caller's list, and a failing build step returns false with `error` filled in.
 */
#include "respack/pack_builder.h"

#include <algorithm>
#include <fstream>

#include "gfx/gfx_bmp_loader.h"
#include "respack/picture_builder.h"
#include "respack/picture_spec.h"
#include "respack/script_text.h"
#include "respack/tone.h"
#include "respack/tune.h"

namespace respack {
namespace {

namespace fs = std::filesystem;

std::string Extension(const fs::path& p) {
    std::string e = p.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(e.begin(), e.end(), e.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e;
}

std::vector<fs::path> SortedChildren(const fs::path& dir) {
    std::vector<fs::path> children;
    for (const auto& entry : fs::directory_iterator(dir)) children.push_back(entry.path());
    // directory_iterator promises no order; sorting makes repeated builds alike, down to which
    // error is met first.
    std::sort(children.begin(), children.end());
    return children;
}

// Packs what the sources directly inside `dir` build into one archive. `out` gets the bare folder
// name; Walk puts the path in front.
bool BuildArchive(const fs::path& dir, const std::vector<fs::path>& include_dirs, BuiltFile& out,
                  std::string& error) {
    std::vector<BuiltFile> built;
    for (const fs::path& p : SortedChildren(dir)) {
        if (fs::is_directory(p)) {
            error = p.string() + ": archives hold no folders";
            return false;
        }
        if (!BuildSource(p, include_dirs, built, error)) return false;
    }
    // Source order is not name order: x.abc comes before x.scp, but they build x.wav and x.scp,
    // which must swap places.
    std::sort(built.begin(), built.end(),
              [](const BuiltFile& a, const BuiltFile& b) { return a.name < b.name; });
    std::vector<WadEntry> entries;
    for (BuiltFile& f : built) entries.push_back(WadEntry{f.name, std::move(f.data)});
    out.name = dir.filename().string();
    if (!EncodeWad(entries, out.data, error)) {
        error = dir.string() + ": " + error;
        return false;
    }
    return true;
}

// Goes down the tree depth first. `prefix` is empty or ends in "/", so x.tone inside folder ui
// comes out as "ui/x.wav". A .wad folder becomes one file and is not walked into.
bool Walk(const fs::path& dir, const std::string& prefix, const PackOptions& options,
          std::vector<BuiltFile>& out, std::string& error) {
    for (const fs::path& p : SortedChildren(dir)) {
        const std::string name = p.filename().string();
        if (fs::is_directory(p)) {
            if (Extension(p) == ".wad") {
                BuiltFile archive;
                if (!BuildArchive(p, options.include_dirs, archive, error)) return false;
                archive.name = prefix + archive.name;
                out.push_back(std::move(archive));
            } else if (!Walk(p, prefix + name + "/", options, out, error)) {
                return false;
            }
            continue;
        }
        // A fresh list for each source, so the prefix goes only onto the files that source made.
        std::vector<BuiltFile> built;
        if (!BuildSource(p, options.include_dirs, built, error)) return false;
        for (BuiltFile& f : built) {
            f.name = prefix + f.name;
            out.push_back(std::move(f));
        }
    }
    return true;
}

}  // namespace

bool ReadFileBytes(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set badbit, so an empty file reads as success with no
    // bytes.
    return !in.bad();
}

bool WriteFileBytes(const fs::path& path, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> old;
    if (fs::is_regular_file(path) && ReadFileBytes(path, old) && old == data) return true;
    std::error_code ec;
    // The error code is not checked here: if the folder could not be made, opening the file below
    // fails and reports it.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer, so a late failure such as a full disk shows in the test below.
    file.close();
    if (!file) {
        // A partly written file is removed, so it cannot pass for a finished one.
        fs::remove(path, ec);
        return false;
    }
    return true;
}

namespace {

using SourceHandler = bool (*)(const fs::path& source, const std::vector<fs::path>& include_dirs,
                               std::vector<BuiltFile>& out, std::string& error);

bool BuildPictureSource(const fs::path& source, const std::vector<fs::path>& include_dirs,
                        std::vector<BuiltFile>& out, std::string& error) {
    // One description can yield several specs, each making its own picture.
    std::vector<PictureSpec> specs;
    if (!ReadPictureSpecs(source, include_dirs, specs, error)) return false;
    for (const PictureSpec& spec : specs) {
        BuiltPicture picture;
        if (!BuildPicture(spec, picture, error)) {
            error = source.filename().string() + ": " + error;
            return false;
        }
        const std::string bmp = spec.name + ".bmp";
        out.push_back(BuiltFile{bmp, EncodeBmp(picture.picture)});
        // The alpha picture goes straight after its colour picture; the command line tool looks
        // for it at index 1 when it names the outputs.
        if (picture.alpha)
            out.push_back(BuiltFile{GfxAlphaPictureName(bmp), EncodeBmp(*picture.alpha)});
    }
    for (const BuiltFile& f : out) {
        if (f.data.empty()) {
            error = source.filename().string() + ": the picture could not be encoded";
            return false;
        }
    }
    return true;
}

// Hands over the bytes as they are, with no change to line ends or encoding.
bool ReadSourceText(const fs::path& source, std::string& text, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(source, bytes)) {
        error = source.string() + ": cannot read";
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool BuildToneSource(const fs::path& source, const std::vector<fs::path>&,
                     std::vector<BuiltFile>& out, std::string& error) {
    std::string text;
    if (!ReadSourceText(source, text, error)) return false;
    ToneDescription tone;
    if (!ParseTone(text, source.filename().string(), tone, error)) return false;
    // The rate comes from the description and goes into the WAV too, so samples and header agree;
    // tunes use the fixed kTuneRate instead.
    out.push_back(
        BuiltFile{source.stem().string() + ".wav", EncodeWav(Synthesize(tone), tone.rate)});
    return true;
}

bool BuildTuneSource(const fs::path& source, const std::vector<fs::path>&,
                     std::vector<BuiltFile>& out, std::string& error) {
    std::vector<std::int16_t> samples;
    if (!RenderTune(source, samples, error)) {
        error = source.filename().string() + ": " + error;
        return false;
    }
    out.push_back(BuiltFile{source.stem().string() + ".wav", EncodeWav(samples, kTuneRate)});
    return true;
}

bool BuildTextSource(const fs::path& source, const std::vector<fs::path>&,
                     std::vector<BuiltFile>& out, std::string& error) {
    std::string text, big5;
    if (!ReadSourceText(source, text, error)) return false;
    if (!ScriptToBig5(text, big5, error)) {
        error = source.filename().string() + ": " + error;
        return false;
    }
    // Text keeps its full file name, extension included, unlike sounds, which swap theirs for
    // .wav.
    out.push_back(
        BuiltFile{source.filename().string(), std::vector<std::uint8_t>(big5.begin(), big5.end())});
    return true;
}

// Drawings and notes that other sources use, or nobody: they make no file of their own.
bool BuildNothing(const fs::path&, const std::vector<fs::path>&, std::vector<BuiltFile>&,
                  std::string&) {
    return true;
}

// Which handler builds which kind of source file (by extension, case-blind).
struct SourceKind {
    // Lower case and with the dot, because BuildSource compares it with what Extension returns.
    const char* extension;
    SourceHandler build;
};
constexpr SourceKind kSourceKinds[] = {
    {".picture", BuildPictureSource},  // a picture's description, beside its SVG
    {".svg", BuildNothing},            // drawn by the descriptions that name it
    {".abc", BuildTuneSource},         // music
    {".tone", BuildToneSource},        // short synthesised sounds
    {".scp", BuildTextSource},        {".ini", BuildTextSource},
    {".dat", BuildTextSource},        {".md", BuildNothing},
};

}  // namespace

// Adds to `out` without clearing it. A file with an unlisted extension, or none, is an error, so a
// stray file stops the build; .svg and .md files succeed and add nothing.
bool BuildSource(const fs::path& source, const std::vector<fs::path>& include_dirs,
                 std::vector<BuiltFile>& out, std::string& error) {
    const std::string ext = Extension(source);
    for (const SourceKind& kind : kSourceKinds)
        if (ext == kind.extension) return kind.build(source, include_dirs, out, error);
    error = source.string() + ": unknown kind of source (" + ext + ")";
    return false;
}

bool BuildPack(const PackOptions& options, std::vector<std::string>& written, std::string& error) {
    written.clear();
    if (!fs::is_directory(options.source)) {
        error = options.source.string() + ": no such folder";
        return false;
    }
    std::vector<BuiltFile> files;
    if (!Walk(options.source, "", options, files, error)) return false;
    std::sort(files.begin(), files.end(),
              [](const BuiltFile& a, const BuiltFile& b) { return a.name < b.name; });
    // Sorting has put equal names side by side, so comparing neighbours is enough: x.tone and
    // x.abc in one folder both make x.wav and are caught here.
    for (size_t i = 1; i < files.size(); ++i) {
        if (files[i].name == files[i - 1].name) {
            error = "two sources make " + files[i].name;
            return false;
        }
    }
    for (const BuiltFile& f : files) {
        if (!WriteFileBytes(options.output / f.name, f.data)) {
            error = (options.output / f.name).string() + ": cannot write";
            return false;
        }
        // Added after each successful write, so if a later one fails the list holds the files
        // already in place.
        written.push_back(f.name);
    }
    return true;
}

}  // namespace respack
