#pragma once
// The server's log: every line in and out, every refusal and event, one entry a line,
// stamped with the server's clock. Bytes below 0x20 (and the NUL that ends a line on the
// wire) are written as \xNN, so an entry never spans two lines of the log.
#include <cstdio>
#include <string>

#include "server_clock.h"

namespace zorvik_server {

class LineLog {
  public:
    // Writes to `file` (not owned; stderr by default). Each entry is flushed at once.
    LineLog(const ServerClock& clock, std::FILE* file) : m_Clock(clock), m_File(file) {}

    void In(int conn, const std::string& line) { Write(conn, "IN", line); }
    void Out(int conn, const std::string& line) { Write(conn, "OUT", line); }
    void Note(int conn, const std::string& text) { Write(conn, "---", text); }

  private:
    void Write(int conn, const char* what, const std::string& text);

    const ServerClock& m_Clock;
    std::FILE* m_File;
};

}  // namespace zorvik_server
