#include "respack/wad_file.h"

#include <set>

#include "ui/wad_archive.h"

namespace respack {
namespace {

// The layout is the game's reader's.
constexpr std::uint32_t kMagic = WadArchive::kMagic;
constexpr std::uint32_t kType = WadArchive::kType;
constexpr size_t kHeader = WadArchive::kHeaderSize;
constexpr size_t kEntry = WadArchive::kEntrySize;
constexpr size_t kName = WadArchive::kNameSize;
constexpr size_t kOffsetAt = WadArchive::kOffsetField;
constexpr size_t kSizeAt = WadArchive::kSizeField;

void Put32(std::vector<std::uint8_t>& out, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t Get32(const std::vector<std::uint8_t>& in, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | in[at + i];
    return v;
}

}  // namespace

std::string EntryKey(std::string name) {
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

bool IsPlainEntryName(const std::string& name) {
    return !name.empty() && name.size() < kName && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

bool EncodeWad(const std::vector<WadEntry>& entries, std::vector<std::uint8_t>& out,
               std::string& error) {
    std::set<std::string> seen;
    size_t total = kHeader + entries.size() * kEntry;
    for (const WadEntry& e : entries) {
        if (!IsPlainEntryName(e.name)) {
            error = "bad entry name \"" + e.name + "\"";
            return false;
        }
        if (!seen.insert(EntryKey(e.name)).second) {
            error = "entry " + e.name + " is given twice";
            return false;
        }
        total += e.data.size();
    }
    if (total > 0x7FFFFFFFu) {
        error = "archive too large";
        return false;
    }
    out.assign(kHeader + entries.size() * kEntry, 0);
    Put32(out, 0, kMagic);
    Put32(out, 4, kType);
    Put32(out, 8, static_cast<std::uint32_t>(entries.size()));
    size_t offset = out.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t at = kHeader + i * kEntry;
        for (size_t c = 0; c < entries[i].name.size(); ++c)
            out[at + c] = static_cast<std::uint8_t>(entries[i].name[c]);
        Put32(out, at + kOffsetAt, static_cast<std::uint32_t>(offset));
        Put32(out, at + kSizeAt, static_cast<std::uint32_t>(entries[i].data.size()));
        offset += entries[i].data.size();
    }
    for (const WadEntry& e : entries) out.insert(out.end(), e.data.begin(), e.data.end());
    return true;
}

bool DecodeWad(const std::vector<std::uint8_t>& bytes, std::vector<WadEntry>& entries,
               std::string& error) {
    entries.clear();
    if (bytes.size() < kHeader || Get32(bytes, 0) != kMagic) {
        error = "not an archive (no RXDC header)";
        return false;
    }
    if (Get32(bytes, 4) != kType) {
        error = "archive type " + std::to_string(Get32(bytes, 4)) + ", not 3";
        return false;
    }
    const std::uint64_t count = Get32(bytes, 8);
    if (kHeader + count * kEntry > bytes.size()) {
        error = "directory runs past the end of the file";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kHeader + i * kEntry;
        WadEntry e;
        for (size_t c = 0; c < kName && bytes[at + c] != 0; ++c)
            e.name += static_cast<char>(bytes[at + c]);
        const std::uint64_t offset = Get32(bytes, at + kOffsetAt);
        const std::uint64_t size = Get32(bytes, at + kSizeAt);
        if (offset + size > bytes.size()) {
            error = "entry " + e.name + " runs past the end of the file";
            return false;
        }
        e.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                      bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
        entries.push_back(std::move(e));
    }
    return true;
}

}  // namespace respack
