#pragma once
// The frame's side for the session tests: a headless loop whose posted messages go to the
// wrapper first, and a sink that records the session's events.
#include <memory>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/headless_backend.h"
#include "shell/kvx_core_ex.h"

struct RecordingSink : shell::SessionEventSink {
    struct Event {
        std::string name;
        std::string data;  // as handed over, up to `length`
        bool terminated = false;
    };
    std::vector<Event> events;

    void OnServerSession() override { events.push_back({"server-session", {}, true}); }
    void OnJoin(char* data, int length) override { Record("join", data, length); }
    void OnDisconnect() override { events.push_back({"disconnect", {}, true}); }
    void OnSessionClose() override { events.push_back({"close", {}, true}); }
    void OnReceive(char* data, int length) override {
        Record("receive", data, length);
        // The dispatcher's copy is its own to cut.
        if (length > 0) data[0] = '#';
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.name);
        return names;
    }

  private:
    void Record(const char* name, char* data, int length) {
        events.push_back(
            {name, std::string(data, static_cast<std::size_t>(length)), data[length] == '\0'});
    }
};

// The frame: every posted message goes to the wrapper first.
struct ForwardingHandler : platform::LoopHandler {
    shell::CKVXCore* core = nullptr;
    std::vector<std::uint32_t> others;
    void OnPosted(const platform::PostedMessage& m) override {
        if (!core || !core->WindowProc(m)) others.push_back(m.id);
    }
    void OnInput(const platform::InputEvent&) override {}
    void OnPaint() override {}
    void OnTimer(std::uint32_t id) override { timers.push_back(id); }
    std::vector<std::uint32_t> timers;
};

struct SessionRig {
    platform::HeadlessBackend backend;
    platform::EventLoop loop{backend};
    ForwardingHandler handler;
    RecordingSink sink;
    std::unique_ptr<shell::CKVXCoreEx> core;

    SessionRig() { loop.SetHandler(&handler); }
    ~SessionRig() { Release(); }

    void Make(std::unique_ptr<shell::KvxLibrary> library) {
        core = std::make_unique<shell::CKVXCoreEx>(loop, std::move(library), sink);
        handler.core = core.get();
    }
    void Release() {
        handler.core = nullptr;
        core.reset();
    }
    // Dispatches everything waiting now.
    void Pump() {
        while (loop.DispatchOne()) {
        }
    }
    // Lets virtual time pass in steps of `step` ms, dispatching what comes due.
    void Pass(std::uint32_t ms, std::uint32_t step = 100) {
        for (std::uint32_t t = 0; t < ms; t += step) {
            backend.Advance(step);
            Pump();
        }
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& b : backend.boxes()) texts.push_back(b.text);
        return texts;
    }
};
