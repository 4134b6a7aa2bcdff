#pragma once
// The transport of the local game server: one thread, one poll() loop over the listening
// socket and the connections on loopback TCP. Each message is a line of bytes ended by a
// NUL, both ways. A connection opens with its session line ("KVX JOIN <user>" or
// "KVX CREATE <user> <note>"), answered by "KVX JOINED 0130" or "KVX REFUSE <code>";
// after that its lines go to the table, and the table's lines come back through here.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "line_log.h"
#include "server_clock.h"
#include "table.h"
#include "table_output.h"

namespace zorvik_server {

// The version token the client's join event checks.
inline constexpr const char* kServerVersion = "0130";

class GameServer : public TableOutput {
  public:
    GameServer(const TableOptions& options, uint32_t seed, const ServerClock& clock, LineLog& log);
    ~GameServer() override;
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on 127.0.0.1:port (0 = any free port). False on failure (logged).
    bool Listen(int port);
    // The port listened on; 0 before Listen.
    int Port() const { return m_Port; }

    // Waits at most max_wait_ms for the sockets or the table's deadline, then handles
    // what arrived and what is due.
    void RunOnce(int max_wait_ms);

    // True once a person has come and gone (for --once).
    bool PersonLeft() const { return m_PersonLeft; }

    Table& table() { return m_Table; }

    // TableOutput.
    void SendTo(int conn, const std::string& line) override;
    void Note(const std::string& text) override;

  private:
    struct Connection {
        int fd = -1;
        std::string in;
        std::string out;
        bool session = false;   // the session line was answered with JOINED
        bool closing = false;   // close once the output is written
        bool skipping = false;  // inside an overlong line: drop bytes to its NUL
    };

    void Accept();
    void Read(int id, Connection& c);
    void Write(Connection& c);
    void OnSessionLine(int id, Connection& c, const std::string& line);
    void Close(int id);

    LineLog& m_Log;
    const ServerClock& m_Clock;
    Table m_Table;
    int m_Listen = -1;
    int m_Port = 0;
    int m_NextId = 1;
    int m_Current = 0;  // the connection whose line is being handled, for notes
    bool m_PersonLeft = false;
    std::map<int, Connection> m_Connections;
};

}  // namespace zorvik_server
