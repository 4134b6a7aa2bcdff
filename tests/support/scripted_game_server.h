#pragma once
// A game server for tests: listens on loopback (a free port) in its own thread, takes one
// client, records every line the client sends, and plays a script of its own lines, each
// step waiting for what comes before it. Lines are NUL-terminated both ways.
//
//   ScriptedGameServer server;
//   server.AcceptSession().Await("108 0 ").Send("155 0 0");
//   server.Start();   // then point KVX_SERVER at server.address()
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedGameServer {
  public:
    // Real time a test waits for the client at most; never reached by a working client.
    static constexpr int kPatienceMs = 10000;

    ScriptedGameServer();
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    // --- the script, built before Start ---
    // Waits for a client line that begins with `prefix`, received after the line that the
    // previous Await matched.
    ScriptedGameServer& Await(std::string prefix);
    ScriptedGameServer& Send(std::string line);
    // Closes the client's connection.
    ScriptedGameServer& Drop();
    // The session handshake: the client's "KVX JOIN ..." or "KVX CREATE ...", answered
    // with "KVX JOINED <version>".
    ScriptedGameServer& AcceptSession(std::string version = "0130");
    // The handshake answered with "KVX REFUSE <code>".
    ScriptedGameServer& RefuseSession(int code);

    // Listening already (from construction); starts taking the client and playing.
    bool Start();
    // Ends everything: the connection and the listener close, as when the server dies.
    void Stop();

    bool listening() const { return listen_fd_ >= 0; }
    std::uint16_t port() const { return port_; }
    // "127.0.0.1:PORT", as KVX_SERVER holds it.
    std::string address() const;

    // --- what happened ---
    // Every client line so far, in order, without its NUL.
    std::vector<std::string> Lines() const;
    // Blocks until a client line beginning with `prefix` (at index `from` or later) has
    // arrived; its index, or -1 after kPatienceMs.
    int WaitForLine(const std::string& prefix, std::size_t from = 0);
    // Blocks until the script has been played to its end; false after kPatienceMs.
    bool WaitForScriptEnd();
    // Blocks until the client closed its connection; false after kPatienceMs.
    bool WaitForClientGone();

  private:
    struct Step {
        enum Kind { Await, Send, Drop } kind;
        std::string text;
    };

    void Run();
    bool AcceptClient();
    bool Play(const Step& step, std::size_t& scan);
    // Reads what has arrived (waiting at most until something does); false when the
    // client closed or Stop was called.
    bool ReadSome();
    bool SendLine(const std::string& line);
    void CloseClient();

    int listen_fd_ = -1;
    int client_fd_ = -1;
    int wake_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    std::vector<Step> script_;
    std::thread thread_;
    std::string pending_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool script_done_ = false;
    bool client_gone_ = false;
};
