#pragma once
// The one session of the library: the connection to the game server, the session line,
// the reader thread that turns every answer and server line into an event, and the queue
// the client fetches the events from.
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "line_channel.h"
#include "platform/session_library_api.h"

namespace roredo {

struct QueuedEvent {
    std::uintptr_t serial = 0;
    int code = 0;
    std::string data;  // handed over as it stands (a line's data ends with its NUL)
};

class SessionLink {
  public:
    SessionLink() = default;
    ~SessionLink() { Close(); }
    SessionLink(const SessionLink&) = delete;
    SessionLink& operator=(const SessionLink&) = delete;

    // Connects, sends the session line ("KVX JOIN <user>" or "KVX CREATE <user> <note>")
    // and starts the reader. False when the connection or the line failed.
    bool Open(const sockaddr_in& server, const std::string& session_line, bool creating,
              const KvxPostTarget& target);
    bool IsOpen() const { return reader_.joinable(); }

    void Send(std::string_view line) { channel_.SendLine(line); }

    // The event announced with `serial`; older events that were never fetched go. False
    // when there is none.
    bool Take(std::uintptr_t serial, QueuedEvent& out);

    // Stops the reader (no event is posted after this returns) and closes the connection.
    void Close();

  private:
    void Read();
    void Handshake(const std::string& answer);
    void Post(int code, std::string data);

    LineChannel channel_;
    std::thread reader_;
    std::atomic<bool> closing_{false};
    bool creating_ = false;
    KvxPostTarget target_{};

    std::mutex mutex_;
    std::deque<QueuedEvent> events_;
    std::uintptr_t next_serial_ = 1;
};

}  // namespace roredo
