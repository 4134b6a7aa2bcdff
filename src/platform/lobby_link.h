#pragma once
// The link between the client and the portal's lobby, in place of the copied-data window
// messages the two exchanged: a local (unix) socket of this user's, named after the lobby
// window's class and title, in the user's private folder (PrivateSocketFolder).
// Only a peer of the same user is spoken to, on either side.
//
// Framing: every message is {id: 4 bytes, byte count: 4 bytes, both little-endian, then
// the bytes}. Id 0 is no copied-data message: the lobby sends it when it has handled a
// request (the end of the synchronous send). A request is synchronous: the client writes
// it and then handles only the lobby's own messages, at once and in order (its answer
// among them), until that end mark arrives.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/local_socket.h"

namespace platform {

inline constexpr char kLobbyWindowClass[] = "ZUZIVuzu";
inline constexpr char kLobbyWindowTitle[] = "KVXZone";

struct LobbyMessage {
    std::uint32_t id = 0;
    std::string bytes;  // exactly the byte count; a text carries its NUL when sent so
};

// Limits of one message: a larger byte count is a broken peer, and the link is closed.
inline constexpr std::uint32_t kLobbyMessageLimit = 64 * 1024;
inline constexpr std::uint32_t kLobbyHandledId = 0;
inline constexpr std::size_t kLobbyHeaderSize = 8;

// "<folder>/<class>-<title>.lobby"; "" for an empty folder.
std::string LobbySocketPath(std::string_view folder);

// The header of a message with that id and byte count.
std::string EncodeLobbyMessage(std::uint32_t id, std::string_view bytes);

// The client's side, used on the UI thread only (but for the reader thread it owns).
class LobbyLink {
  public:
    using Handler = std::function<void(const LobbyMessage&)>;
    // Longest time a request waits for the lobby's end mark, in real milliseconds: a lobby
    // that hangs must not hang the client.
    static constexpr int kRequestLimitMs = 10000;

    LobbyLink() = default;
    ~LobbyLink() { Close(); }
    LobbyLink(const LobbyLink&) = delete;
    LobbyLink& operator=(const LobbyLink&) = delete;

    // The folder of the socket; PrivateSocketFolder() when never set.
    void SetFolder(std::string folder) { folder_ = std::move(folder); }
    // Called on the reader thread when lobby messages arrive outside a request; it must
    // only wake the UI thread (post a message), which then calls DispatchPending.
    void SetNotify(std::function<void()> notify) { notify_ = std::move(notify); }

    // The lobby exists: the link is open and its peer still there, or the socket answers
    // now (a plain socket of this user's, served by a process of this user's).
    bool Exists();
    bool IsOpen() const { return fd_ >= 0; }
    void Close();

    // Sends {id, bytes} and handles the lobby's messages with `handler` until the lobby
    // has handled it. False when there is no lobby, the link broke, or the lobby did not
    // finish within kRequestLimitMs (the link is then closed).
    bool Send(std::uint32_t id, std::string_view bytes, const Handler& handler);
    // A text with its NUL (byte count = length + 1).
    bool SendText(std::uint32_t id, std::string_view text, const Handler& handler) {
        std::string with_nul(text);
        with_nul.push_back('\0');
        return Send(id, with_nul, handler);
    }
    // Handles the lobby messages that arrived outside a request, in order.
    void DispatchPending(const Handler& handler);

  private:
    bool Connect();
    void ReadLoop(int fd);
    bool TakeOne(LobbyMessage& out, bool wait, int limit_ms);

    std::string folder_;
    bool folder_set_ = false;
    std::function<void()> notify_;
    int fd_ = -1;
    StopPipe stop_;
    std::thread reader_;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<LobbyMessage> inbox_;
    bool closed_ = false;      // the reader saw the end of the link
    bool in_request_ = false;  // the UI thread takes messages itself
};

// The lobby's side: serves one client at a time on its own thread.
class LobbyServer {
  public:
    // Runs on the server's thread for every request; whatever it sends with Send before
    // it returns reaches the client inside the request. The end mark follows its return.
    using RequestHandler = std::function<void(LobbyServer& server, const LobbyMessage& request)>;
    // Runs on the server's thread when a client connected (true) or went away (false).
    using PeerHandler = std::function<void(bool connected)>;

    LobbyServer() = default;
    ~LobbyServer() { Stop(); }
    LobbyServer(const LobbyServer&) = delete;
    LobbyServer& operator=(const LobbyServer&) = delete;

    // Binds the socket in `folder` (a stale socket that nobody serves is replaced; a served
    // one is left alone and false returned) and starts serving.
    bool Start(std::string_view folder, RequestHandler on_request, PeerHandler on_peer = {});
    void Stop();
    const std::string& path() const { return path_; }

    // Thread-safe: a message to the connected client; false without one.
    bool Send(std::uint32_t id, std::string_view bytes);
    bool SendText(std::uint32_t id, std::string_view text) {
        std::string with_nul(text);
        with_nul.push_back('\0');
        return Send(id, with_nul);
    }

  private:
    void ServeLoop();
    void Serve(int client);

    std::string path_;
    int listen_fd_ = -1;
    StopPipe stop_;
    std::thread thread_;
    RequestHandler on_request_;
    PeerHandler on_peer_;
    std::mutex write_mutex_;
    int client_fd_ = -1;
};

}  // namespace platform
