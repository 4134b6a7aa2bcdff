#pragma once
// The directory of a ".wad" archive, read and written by one codec: the game's reader
// (WadArchive) and the pack builder both go through it, so they agree on what a good
// archive is and on which names are the same. All integers little-endian u32:
//
//   0   "RXDC" (0x43445852)
//   4   archive type, must be 3
//   8   entry count N
//   12  N directory entries of 528 bytes:
//         0   name (file name with extension, no folder), NUL-terminated, 256 bytes
//         256 reserved (256 bytes)
//         512 offset of the entry's data from the start of the file
//         516 reserved, 520 reserved
//         524 size of the entry's data
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::uint32_t kWadMagic = 0x43445852;  // "RXDC"
inline constexpr std::uint32_t kWadType = 3;
inline constexpr std::size_t kWadHeaderSize = 12;
inline constexpr std::size_t kWadEntrySize = 528;
inline constexpr std::size_t kWadNameSize = 256;
inline constexpr std::size_t kWadOffsetField = 512;
inline constexpr std::size_t kWadSizeField = 524;
// Entry sizes stay below 2^31.
inline constexpr std::uint32_t kWadMaxEntrySize = 0x7FFFFFFFu;

struct WadDirEntry {
    std::string name;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

enum class WadFault {
    kNone,
    kNotArchive,
    kWrongType,
    kDirectoryPastEnd,
    kEntryPastEnd,
    kEntryTooLarge
};

// The entry count of a header of kWadHeaderSize bytes (its type in `type` when asked).
WadFault WadDecodeHeader(const std::uint8_t* header, std::uint32_t& count,
                         std::uint32_t* type = nullptr);

// Bytes of the header and a directory of `count` entries.
constexpr std::uint64_t WadDirectoryEnd(std::uint64_t count) {
    return kWadHeaderSize + count * kWadEntrySize;
}

// The `count` entries of the directory bytes that follow the header, each checked against
// a file of `file_size` bytes. On a fault, `bad` (when given) is the entry's index.
WadFault WadDecodeDirectory(const std::uint8_t* raw, std::size_t count, std::uint64_t file_size,
                            std::vector<WadDirEntry>& entries, std::size_t* bad = nullptr);

// Header and directory bytes for the entries, their offsets and sizes as given. Names are
// cut to 255 bytes (callers check them first with WadIsPlainEntryName).
std::vector<std::uint8_t> WadEncodeDirectory(std::span<const WadDirEntry> entries);

// A name an entry may carry: a file name of 1..255 bytes without a folder, not "." or "..".
bool WadIsPlainEntryName(std::string_view name);
// The game's case-blind comparison of entry names, and the key that gives it (for sets).
bool WadSameEntryName(std::string_view a, std::string_view b);
std::string WadEntryKey(std::string_view name);
