#pragma once
// Reader of ".wad" resource archives: a dialog's layout script and its pictures packed into
// one file. Read only. The layout is in ui/wad_directory.h, whose codec reads the
// directory.
//
// Open checks the whole directory against the file: the directory must fit the file,
// every entry's offset + size must lie inside it and every size must be below 2^31; an
// archive that fails any check does not open.
//
// The archive owns two independent buffers: the result of ReadBinary stays valid until the
// next ReadBinary or Close, the result of ReadText until the next ReadText or Close. A
// caller that needs two binary entries at once copies the first before reading the second.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ui/wad_directory.h"

class WadArchive {
  public:
    static constexpr std::uint32_t kMagic = kWadMagic;
    static constexpr std::uint32_t kType = kWadType;
    static constexpr std::size_t kHeaderSize = kWadHeaderSize;
    static constexpr std::size_t kEntrySize = kWadEntrySize;
    static constexpr std::size_t kNameSize = kWadNameSize;
    static constexpr std::size_t kOffsetField = kWadOffsetField;
    static constexpr std::size_t kSizeField = kWadSizeField;

    WadArchive() = default;
    ~WadArchive();
    WadArchive(const WadArchive&) = delete;
    WadArchive& operator=(const WadArchive&) = delete;

    // Opens the archive at the game path `path` (resolved with platform::ResolvePath). An
    // archive already open is closed first, whatever the outcome.
    bool Open(std::string_view path);
    // Closes the file, forgets the path, frees the directory and both buffers. Deletes no
    // file. Closing a closed archive does nothing.
    void Close();
    bool IsOpen() const { return m_pFile != nullptr; }

    // The entry's size in bytes, or -1 when there is no such entry (or the archive is
    // closed). `name` may carry a folder ("resource\\x.bmp"): only its file name counts,
    // compared with the entry names by WadSameEntryName; the first match in the directory
    // wins.
    std::int32_t EntrySize(std::string_view name) const;

    // The entry's bytes in the binary buffer, or null (missing entry, closed archive, short
    // read). The buffer read last is freed first, so after a failed read GetBinary is null.
    const std::uint8_t* ReadBinary(std::string_view name);
    // The binary buffer as last filled by ReadBinary, or null.
    const std::uint8_t* GetBinary() const;
    // Size in bytes of the binary buffer (0 when there is none).
    std::size_t BinarySize() const { return m_bHasBinary ? m_Binary.size() - 1 : 0; }

    // The entry's bytes followed by a NUL in the text buffer, or null. An entry of size 0
    // gives "".
    const char* ReadText(std::string_view name);

    const std::string& Path() const { return m_strPath; }
    std::uint32_t Type() const { return m_nType; }
    std::uint32_t EntryCount() const { return static_cast<std::uint32_t>(m_Directory.size()); }

  private:
    using Entry = WadDirEntry;

    // The directory entry for `name`, or null.
    const Entry* Find(std::string_view name) const;
    // Reads the entry into `buffer` with one spare byte set to NUL; false on a short read.
    bool ReadEntry(const Entry& entry, std::vector<std::uint8_t>& buffer);

    std::FILE* m_pFile = nullptr;
    std::string m_strPath;
    std::uint32_t m_nType = 0;
    std::vector<Entry> m_Directory;
    std::vector<std::uint8_t> m_Text;
    bool m_bHasText = false;
    std::vector<std::uint8_t> m_Binary;  // entry bytes plus one NUL
    bool m_bHasBinary = false;
};
