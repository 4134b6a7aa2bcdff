/*
 * Looks up files in an archive by name and reads them on demand. Open validates the header and
 * directory and keeps the directory in memory beside the open file, so lookups through Find need
 * no disk access. ReadBinary and ReadText then use ReadEntry to seek to one entry and read it into
 * their own buffer. They share one file handle and its position, and Close invalidates the
 * pointers they handed out.
 */
#include "ui/wad_archive.h"

#include <sys/types.h>

#include <cstring>

#include "platform/names.h"
#include "platform/paths.h"

namespace {

// The file name of a game path: the part after the last folder separator. Folders are
// found after normalising, which never touches the trail byte of a Big5 character.
std::string FileNameOf(std::string_view name) {
    std::string normal = platform::NormalizePath(name);
    const std::size_t slash = normal.rfind('/');
    return slash == std::string::npos ? normal : normal.substr(slash + 1);
}

}  // namespace

WadArchive::~WadArchive() {
    Close();
}

bool WadArchive::Open(std::string_view path) {
    Close();
    if (path.empty()) return false;
    const std::string resolved = platform::ResolvePath(path);
    std::FILE* file = std::fopen(resolved.c_str(), "rb");
    if (!file) return false;

    // Work goes on in locals until every check has passed, so a failed Open leaves the object in
    // the closed state set above.
    std::uint8_t header[kHeaderSize];
    std::uint32_t count = 0;
    bool ok = std::fread(header, 1, kHeaderSize, file) == kHeaderSize &&
              WadDecodeHeader(header, count) == WadFault::kNone;

    std::uint64_t file_size = 0;
    if (ok && ::fseeko(file, 0, SEEK_END) == 0) {
        const off_t end = ::ftello(file);
        ok = end >= 0;
        file_size = static_cast<std::uint64_t>(end);
    } else {
        ok = false;
    }

    // The directory must fit the file before anything is allocated for it.
    ok = ok && WadDirectoryEnd(count) <= file_size &&
         ::fseeko(file, static_cast<off_t>(kHeaderSize), SEEK_SET) == 0;

    std::vector<Entry> directory;
    if (ok) {
        // The size check above bounds count by the real file length, so a damaged header cannot
        // ask for a buffer larger than the file.
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(count) * kEntrySize);
        ok = std::fread(raw.data(), 1, raw.size(), file) == raw.size() &&
             WadDecodeDirectory(raw.data(), count, file_size, directory) == WadFault::kNone;
    }
    if (!ok) {
        std::fclose(file);
        return false;
    }

    m_pFile = file;
    m_strPath.assign(path);
    m_nType = kType;
    m_Directory = std::move(directory);
    return true;
}

void WadArchive::Close() {
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
    m_strPath.clear();
    m_nType = 0;
    m_Directory.clear();
    m_Text.clear();
    m_bHasText = false;
    m_Binary.clear();
    m_bHasBinary = false;
}

const WadArchive::Entry* WadArchive::Find(std::string_view name) const {
    if (!m_pFile) return nullptr;
    std::string file_name = FileNameOf(name);
    if (file_name.empty()) return nullptr;
    // Decoded names hold at most 256 bytes, so a longer request is cut to that length and can
    // still match an entry whose name field is full.
    if (file_name.size() > kNameSize) file_name.resize(kNameSize);
    for (const Entry& entry : m_Directory) {
        if (WadSameEntryName(file_name, entry.name)) return &entry;
    }
    return nullptr;
}

std::int32_t WadArchive::EntrySize(std::string_view name) const {
    const Entry* entry = Find(name);
    // The cast cannot turn negative, since the directory decoder rejects sizes above 0x7FFFFFFF;
    // -1 is therefore free to mean not found.
    return entry ? static_cast<std::int32_t>(entry->size) : -1;
}

bool WadArchive::ReadEntry(const Entry& entry, std::vector<std::uint8_t>& buffer) {
    // The extra zero byte ends a text and also keeps the buffer non-empty for an entry of size 0,
    // so data() does not come from an empty vector.
    buffer.assign(static_cast<std::size_t>(entry.size) + 1, 0);
    if (::fseeko(m_pFile, static_cast<off_t>(entry.offset), SEEK_SET) != 0) return false;
    return std::fread(buffer.data(), 1, entry.size, m_pFile) == entry.size;
}

const std::uint8_t* WadArchive::ReadBinary(std::string_view name) {
    m_Binary.clear();
    m_bHasBinary = false;
    const Entry* entry = Find(name);
    if (!entry) return nullptr;
    if (!ReadEntry(*entry, m_Binary)) {
        m_Binary.clear();
        return nullptr;
    }
    m_bHasBinary = true;
    return m_Binary.data();
}

const std::uint8_t* WadArchive::GetBinary() const {
    return (m_pFile && m_bHasBinary) ? m_Binary.data() : nullptr;
}

const char* WadArchive::ReadText(std::string_view name) {
    m_Text.clear();
    m_bHasText = false;
    const Entry* entry = Find(name);
    if (!entry) return nullptr;
    if (!ReadEntry(*entry, m_Text)) {
        m_Text.clear();
        return nullptr;
    }
    m_bHasText = true;
    return reinterpret_cast<const char*>(m_Text.data());
}
