/*
 * Escapes a text byte by byte and writes it to the log as one stamped entry.
 */
#include "line_log.h"

namespace zorvik_server {

void LineLog::Write(int conn, const char* what, const std::string& text) {
    if (m_File == nullptr) return;
    std::string clean;
    for (unsigned char c : text) {
        // A backslash becomes \x5C, so text that already contains \x0A stays distinct from an
        // escaped newline.
        if (c < 0x20 || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            clean += escaped;
        } else {
            clean += static_cast<char>(c);
        }
    }
    std::fprintf(m_File, "%lld [%d] %s %s\n", static_cast<long long>(m_Clock.NowMs()), conn, what,
                 clean.c_str());
    std::fflush(m_File);
}

}  // namespace zorvik_server
