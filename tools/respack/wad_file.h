#pragma once
// ".wad" resource archives as the game reads them (header "RXDC", type 3, a directory of
// 528-byte entries, then the entries' data in directory order). Writing is the pack
// builder's job; reading here serves the `wad` command's list and extract.
#include <cstdint>
#include <string>
#include <vector>

namespace respack {

struct WadEntry {
    std::string name;  // file name with extension, no folder, at most 255 bytes
    std::vector<std::uint8_t> data;
};

// The form in which the game's reader compares entry names (ASCII letters case-blind, the
// bytes of a Big5 character exact): WadEntryKey of ui/wad_directory.h.
std::string EntryKey(std::string name);

// A name an archive entry may carry: a file name of 1..255 bytes without a folder, not
// "." or "..".
bool IsPlainEntryName(const std::string& name);

// The archive's bytes; false with `error` for an empty, too long, folder-carrying or
// repeated (case-blind) name.
bool EncodeWad(const std::vector<WadEntry>& entries, std::vector<std::uint8_t>& out,
               std::string& error);

// The entries of archive bytes; false with `error` when the header or directory is bad.
bool DecodeWad(const std::vector<std::uint8_t>& bytes, std::vector<WadEntry>& entries,
               std::string& error);

}  // namespace respack
