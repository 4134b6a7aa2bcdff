/*
 * Converts between a list of named entries and the bytes of an archive, in memory only. The layout
 * itself, header and directory, is left to the functions of ui/wad_directory.h; the code here
 * checks entries, assigns offsets, moves the data and turns faults into messages. Both directions
 * finish their checks before they hand over any entry or byte.
 */
#include "respack/wad_file.h"

#include <set>

#include "ui/wad_directory.h"

namespace respack {

std::string EntryKey(std::string name) {
    return WadEntryKey(name);
}

bool IsPlainEntryName(const std::string& name) {
    return WadIsPlainEntryName(name);
}

// Works in two passes over `entries`: the first checks them and gives each its offset, the second
// appends the data in the same order, which is what makes the offsets true. If the directory ends
// at D, entries of 10 and 5 bytes start at D and D + 10.
bool EncodeWad(const std::vector<WadEntry>& entries, std::vector<std::uint8_t>& out,
               std::string& error) {
    std::set<std::string> seen;
    std::vector<WadDirEntry> directory;
    std::uint64_t offset = WadDirectoryEnd(entries.size());
    for (const WadEntry& e : entries) {
        if (!IsPlainEntryName(e.name)) {
            error = "bad entry name \"" + e.name + "\"";
            return false;
        }
        // The set holds keys, not names, so two names that differ only in ASCII case count as the
        // same entry.
        if (!seen.insert(EntryKey(e.name)).second) {
            error = "entry " + e.name + " is given twice";
            return false;
        }
        // The limit is applied to where the entry would end in the archive, not just to its own
        // size. The sum is 64-bit and is tested before the casts to 32 bits.
        if (offset + e.data.size() > kWadMaxEntrySize) {
            error = "archive too large";
            return false;
        }
        directory.push_back({e.name, static_cast<std::uint32_t>(offset),
                             static_cast<std::uint32_t>(e.data.size())});
        offset += e.data.size();
    }
    out = WadEncodeDirectory(directory);
    for (const WadEntry& e : entries) out.insert(out.end(), e.data.begin(), e.data.end());
    return true;
}

bool DecodeWad(const std::vector<std::uint8_t>& bytes, std::vector<WadEntry>& entries,
               std::string& error) {
    // Cleared first and filled only after the directory has passed, so `entries` is empty after a
    // failure.
    entries.clear();
    std::uint32_t count = 0, type = 0;
    // WadDecodeHeader gets a bare pointer without a length, so shorter input must be turned away
    // before the call.
    const WadFault head = bytes.size() < kWadHeaderSize
                              ? WadFault::kNotArchive
                              : WadDecodeHeader(bytes.data(), count, &type);
    if (head == WadFault::kNotArchive) {
        error = "not an archive (no RXDC header)";
        return false;
    }
    if (head == WadFault::kWrongType) {
        error = "archive type " + std::to_string(type) + ", not 3";
        return false;
    }
    std::vector<WadDirEntry> directory;
    std::size_t bad = 0;
    // `bad` receives the index of the entry at fault, which the messages use to name it.
    switch (
        WadDecodeDirectory(bytes.data() + kWadHeaderSize, count, bytes.size(), directory, &bad)) {
        case WadFault::kNone:
            break;
        case WadFault::kDirectoryPastEnd:
            error = "directory runs past the end of the file";
            return false;
        case WadFault::kEntryTooLarge:
            error = "entry " + directory[bad].name + " is too large";
            return false;
        default:
            error = "entry " + directory[bad].name + " runs past the end of the file";
            return false;
    }
    for (const WadDirEntry& d : directory) {
        WadEntry e;
        e.name = d.name;
        // The data is copied, so the entries do not depend on `bytes` afterwards.
        e.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(d.offset),
                      bytes.begin() + static_cast<std::ptrdiff_t>(d.offset + d.size));
        entries.push_back(std::move(e));
    }
    return true;
}

}  // namespace respack
