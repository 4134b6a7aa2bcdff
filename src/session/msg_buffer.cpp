/*
 * Formats one outgoing line at a time into a fixed array, and cuts callers' strings into tokens.
 * Format writes at offset 0 and AppendFormat at the current length, both through Write, whose
 * failures end in Refuse so that no partial text can be read. The splitters are static and change
 * only the caller's memory.
 */
#include "session/msg_buffer.h"

#include <cstdio>
#include <cstring>

namespace session {

bool MsgBuffer::Format(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const bool ok = Write(0, format, args);
    va_end(args);
    return ok;
}

bool MsgBuffer::AppendFormat(const char* format, ...) {
    if (m_Refused) return false;
    std::va_list args;
    va_start(args, format);
    const bool ok = Write(m_Length, format, args);
    va_end(args);
    return ok;
}

void MsgBuffer::Clear() {
    m_Text[0] = '\0';
    m_Length = 0;
    m_Refused = false;
}

void MsgBuffer::Refuse() {
    m_Text[0] = '\0';
    m_Length = 0;
    m_Refused = true;
}

bool MsgBuffer::Write(std::size_t at, const char* format, std::va_list args) {
    // m_Length stays below kCapacity, so room is at least 1.
    const std::size_t room = kCapacity - at;
    const int written = std::vsnprintf(m_Text.data() + at, room, format, args);
    // vsnprintf returns the length without the NUL, so written == room is already too long: with
    // room 4096, 4095 bytes fit and 4096 are refused.
    if (written < 0 || static_cast<std::size_t>(written) >= room) {
        Refuse();  // never leave a cut line behind for someone to send
        return false;
    }
    m_Length = at + static_cast<std::size_t>(written);
    m_Refused = false;
    return true;
}

char* MsgBuffer::SplitFirst(char* text, char** rest, const char* delimiters) {
    *rest = nullptr;
    if (text == nullptr) return nullptr;
    char* token = text + std::strspn(text, delimiters);
    if (*token == '\0') return nullptr;
    char* end = token + std::strcspn(token, delimiters);
    if (*end != '\0') {
        *end = '\0';
        // With "," as delimiter, "a,,b" gives "a" and rest ",b", while "a," gives "a" and a null
        // rest.
        if (end[1] != '\0') *rest = end + 1;
    }
    return token;
}

int MsgBuffer::Split(char* text, char** tokens, int capacity, const char* delimiters) {
    if (text == nullptr) return 0;
    int count = 0;
    char* p = text;
    while (count < capacity) {
        p += std::strspn(p, delimiters);
        if (*p == '\0') break;
        tokens[count++] = p;
        p += std::strcspn(p, delimiters);
        if (*p == '\0') break;
        *p++ = '\0';
    }
    return count;
}

}  // namespace session
