#pragma once
// Where the table's lines go: the transport sends them (and logs them); notes are the
// table's own log entries, such as a refused client line.
#include <string>

namespace zorvik_server {

class TableOutput {
  public:
    virtual ~TableOutput() = default;
    virtual void SendTo(int conn, const std::string& line) = 0;
    virtual void Note(const std::string& text) = 0;
};

}  // namespace zorvik_server
