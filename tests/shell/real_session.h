#pragma once
// The frame against the real stand-in session library: its settings in the environment, as
// the lobby gives them, and a pump that waits in real time for the library's thread.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>  // also the steady clock: <chrono> does not compile with Big5 literals
#include <vector>

#include "frame_test_support.h"
#include "platform/event_loop.h"
#include "scripted_game_server.h"
#include "shell/kvx_library.h"
#include "shell/main_frame.h"

namespace real_session {

inline void SetEnvironment(const std::string& server) {
    setenv("KVX_SERVER", server.c_str(), 1);
    setenv("KVX_USER", "alice", 1);
    setenv("KVX_NICK", "Alice", 1);
    setenv("KVX_MODE", "JoinSession", 1);
}

inline void ClearEnvironment() {
    for (const char* name : {"KVX_SERVER", "KVX_USER", "KVX_NICK", "KVX_MODE"}) unsetenv(name);
}

// The frame loads the built ROREDO.so.
inline void UseLibrary(shell::FrameOptions& f) {
    f.session_library = [] {
        return std::make_unique<shell::SharedKvxLibrary>(ZORVIK_ROREDO_PATH);
    };
}

// Handles what is there without letting virtual time pass (no idle ticks), waiting in real
// time for the library's thread, until `done` holds; false after 10 s.
inline bool PumpUntil(platform::EventLoop& loop, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (loop.QuitRequested()) return done();
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (!loop.DispatchOne()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace real_session

// A frame fixture (`Base`) whose frame plays at a table of the scripted game server through
// the real library: the session's settings in the environment, the library in the frame's
// options, and the server's lines at hand.
template <class Base = FrameFixture>
class RealSessionTest : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(server.listening());
        real_session::SetEnvironment(server.address());
        this->frame_options = [this, base = this->frame_options](shell::FrameOptions& f) {
            real_session::UseLibrary(f);
            if (base) base(f);
            if (more_options) more_options(f);
        };
    }
    void TearDown() override {
        Base::TearDown();
        server.Stop();
        real_session::ClearEnvironment();
    }

    bool PumpUntil(const std::function<bool()>& done) {
        return real_session::PumpUntil(this->app->loop(), done);
    }
    // How often the server received `line`, and whether it did.
    long ServerCount(const std::string& line) const {
        const std::vector<std::string> lines = server.Lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    bool ServerHas(const std::string& line) const { return ServerCount(line) != 0; }
    int LinesStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const std::string& l : server.Lines()) n += l.rfind(prefix, 0) == 0;
        return n;
    }

    // The join of alice, who is `type` (155) at a public table whose chief is `chief`, with
    // house rules `rules` (142), with cpu_e, cpu_n and cpu_w, up to the start of the game.
    ScriptedGameServer& JoinTable(int type = 0, const std::string& chief = "alice",
                                  const std::string& rules = "142 0 0 0 0 0 0 0 0 0") {
        return server.AcceptSession()
            .Await("108 0 ")
            .Send("155 " + std::to_string(type) + " 0")
            .Send("141 0 100 1 15 0 1 8 10 13 Table room 0")
            .Send(rules)
            .Send("156 " + chief)
            .Send("150 1 0 3 alice Alice cpu_e E cpu_n N cpu_w W")
            .Send("146");
    }

    ScriptedGameServer server;
    // The test's own options of the frame, after the library's and the base fixture's.
    std::function<void(shell::FrameOptions&)> more_options;
};
