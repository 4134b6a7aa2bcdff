/*
 * Converts between the byte layout of an archive's directory and WadDirEntry records, and holds
 * the rules for entry names. Decoding takes two steps: WadDecodeHeader gives the count, and the
 * caller then loads that many entries' bytes for WadDecodeDirectory, which stops at the first
 * fault. Encoding writes header and entries as one block and validates nothing itself.
 */
#include "ui/wad_directory.h"

#include <algorithm>
#include <cstring>

#include "platform/big5.h"
#include "platform/names.h"

namespace {

// Building the value byte by byte makes it independent of the host's byte order and of p's
// alignment: bytes 0C 02 00 00 give 524.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void PutU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

WadFault WadDecodeHeader(const std::uint8_t* header, std::uint32_t& count, std::uint32_t* type) {
    if (ReadU32(header) != kWadMagic) return WadFault::kNotArchive;
    // Stored before the type test, so a caller still learns the type on kWrongType.
    if (type) *type = ReadU32(header + 4);
    if (ReadU32(header + 4) != kWadType) return WadFault::kWrongType;
    count = ReadU32(header + 8);
    return WadFault::kNone;
}

WadFault WadDecodeDirectory(const std::uint8_t* raw, std::size_t count, std::uint64_t file_size,
                            std::vector<WadDirEntry>& entries, std::size_t* bad) {
    entries.clear();
    if (WadDirectoryEnd(count) > file_size) return WadFault::kDirectoryPastEnd;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = raw + i * kWadEntrySize;
        WadDirEntry entry;
        // A name that fills all 256 bytes has no NUL, so the search is bounded and the whole field
        // is taken.
        const void* nul = std::memchr(e, 0, kWadNameSize);
        const std::size_t name_len =
            nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - e)
                : kWadNameSize;
        entry.name.assign(reinterpret_cast<const char*>(e), name_len);
        entry.offset = ReadU32(e + kWadOffsetField);
        entry.size = ReadU32(e + kWadSizeField);
        // The end is summed in 64 bits below: offset 0xFFFFFFFF with size 1 gives 0x100000000
        // instead of wrapping to 0.
        WadFault fault = WadFault::kNone;
        if (entry.size > kWadMaxEntrySize)
            fault = WadFault::kEntryTooLarge;
        else if (static_cast<std::uint64_t>(entry.offset) + entry.size > file_size)
            fault = WadFault::kEntryPastEnd;
        // The entry is added before the fault is returned, so a faulty entry is the last element
        // and can be reported by name.
        entries.push_back(std::move(entry));
        if (fault != WadFault::kNone) {
            if (bad) *bad = i;
            return fault;
        }
    }
    return WadFault::kNone;
}

std::vector<std::uint8_t> WadEncodeDirectory(std::span<const WadDirEntry> entries) {
    // The zero fill supplies the reserved bytes and the NUL after each name, since at most 255
    // name bytes are copied.
    std::vector<std::uint8_t> out(WadDirectoryEnd(entries.size()), 0);
    PutU32(out.data(), kWadMagic);
    PutU32(out.data() + 4, kWadType);
    PutU32(out.data() + 8, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::uint8_t* e = out.data() + WadDirectoryEnd(i);
        const std::string& name = entries[i].name;
        std::memcpy(e, name.data(), std::min(name.size(), kWadNameSize - 1));
        PutU32(e + kWadOffsetField, entries[i].offset);
        PutU32(e + kWadSizeField, entries[i].size);
    }
    return out;
}

bool WadIsPlainEntryName(std::string_view name) {
    if (name.empty() || name.size() >= kWadNameSize || name == "." || name == "..") return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (platform::IsBig5Lead(c) && i + 1 < name.size()) {
            ++i;  // a trail byte 0x5C is part of the character, not a folder separator
            continue;
        }
        if (c == '/' || c == '\\') return false;
    }
    return true;
}

bool WadSameEntryName(std::string_view a, std::string_view b) {
    // WadArchive::Find matches through this, so a change here alters which entries are found and
    // must be mirrored in WadEntryKey.
    return platform::SameNameNoCase(a, b);
}

std::string WadEntryKey(std::string_view name) {
    return platform::NameKeyNoCase(name);
}
