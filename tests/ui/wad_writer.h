#pragma once
// Test helper: builds ".wad" archives (header "RXDC", type 3, entry count, fixed-size
// directory entries of 528 bytes, then the entries' data in order) so that tests can write
// good and corrupt archives. Header-only; usable from any test program.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace wadtest {

inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kEntrySize = 528;
inline constexpr std::size_t kNameSize = 256;
inline constexpr std::size_t kOffsetField = 512;
inline constexpr std::size_t kSizeField = 524;

inline void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    if (bytes.size() < at + 4) bytes.resize(at + 4);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Byte offset of the directory entry `index`, and of its fields.
inline std::size_t EntryAt(std::size_t index) {
    return kHeaderSize + index * kEntrySize;
}

class WadWriter {
  public:
    WadWriter& Add(std::string name, std::vector<std::uint8_t> data) {
        m_Entries.push_back({std::move(name), std::move(data)});
        return *this;
    }
    WadWriter& Add(std::string name, std::string_view text) {
        return Add(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    WadWriter& Type(std::uint32_t type) {
        m_nType = type;
        return *this;
    }

    // The archive's bytes: header, directory, then each entry's data in order.
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out(kHeaderSize + m_Entries.size() * kEntrySize, 0);
        std::memcpy(out.data(), "RXDC", 4);
        PutU32(out, 4, m_nType);
        PutU32(out, 8, static_cast<std::uint32_t>(m_Entries.size()));
        for (std::size_t i = 0; i < m_Entries.size(); ++i) {
            const std::size_t at = EntryAt(i);
            const std::string& name = m_Entries[i].name;
            std::memcpy(out.data() + at, name.data(), std::min(name.size(), kNameSize));
            PutU32(out, at + kOffsetField, static_cast<std::uint32_t>(out.size()));
            PutU32(out, at + kSizeField, static_cast<std::uint32_t>(m_Entries[i].data.size()));
            out.insert(out.end(), m_Entries[i].data.begin(), m_Entries[i].data.end());
        }
        return out;
    }

    bool WriteTo(const std::string& path) const { return WriteBytes(path, Bytes()); }

    // Writes the bytes, creating missing folders.
    static bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        std::error_code ignored;
        if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(file);
    }

  private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> data;
    };
    std::vector<Entry> m_Entries;
    std::uint32_t m_nType = 3;
};

}  // namespace wadtest
