#pragma once
// What the frame does with the session's events; the concrete session wrapper hands every
// event here. Data is the receiver's own NUL-terminated copy (data[length] == 0), valid
// for the call. No call may destroy the wrapper.
namespace shell {

class SessionEventSink {
  public:
    virtual ~SessionEventSink() = default;
    // 108: the server session was created (only recorded).
    virtual void OnServerSession() = 0;
    // 107: the session was joined; data begins with the server's version.
    virtual void OnJoin(char* data, int length) = 0;
    // 106: the connection to the game server was lost.
    virtual void OnDisconnect() = 0;
    // 100, 102, 109, 111 and the wait time-out, each after its box: close the window.
    virtual void OnSessionClose() = 0;
    // 103: one server line.
    virtual void OnReceive(char* data, int length) = 0;
};

}  // namespace shell
