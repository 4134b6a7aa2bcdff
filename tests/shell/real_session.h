#pragma once
// The frame against the real stand-in session library: its settings in the environment, as
// the lobby gives them, and a pump that waits in real time for the library's thread.
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>  // also the steady clock: <chrono> does not compile with Big5 literals

#include "platform/event_loop.h"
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
