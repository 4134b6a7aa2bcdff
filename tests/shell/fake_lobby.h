#pragma once
// A lobby in the test's own process, serving the real lobby socket: it answers each
// request from a table and records every request it gets.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/lobby_link.h"

struct LobbyRequest {
    std::uint32_t id = 0;
    std::string text;  // the request's data up to its NUL
    bool operator==(const LobbyRequest&) const = default;
};

class FakeLobby {
  public:
    // Answers by request id (a text, sent with its NUL); ids without one get none.
    std::map<std::uint32_t, std::string> answers;
    // Emotion requests get "n <prefix>n" for index n - 1 when set.
    bool answer_emotions = true;

    // Sent to a client as soon as it connects, outside any request.
    std::string command_line = "-join -room x";

    bool Start(const std::string& folder) {
        return server_.Start(
            folder,
            [this](platform::LobbyServer& s, const platform::LobbyMessage& m) { Handle(s, m); },
            [this](bool connected) {
                if (connected) server_.SendText(102, command_line);
            });
    }
    void Stop() { server_.Stop(); }

    std::vector<LobbyRequest> requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

  private:
    void Handle(platform::LobbyServer& s, const platform::LobbyMessage& m) {
        const size_t nul = m.bytes.find('\0');
        const std::string text = m.bytes.substr(0, nul);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back({m.id, text});
        }
        if (m.id == 30 && answer_emotions) {
            const int n = std::stoi(text) + 1;
            s.SendText(30, std::to_string(n) + " emotion" + std::to_string(n));
            return;
        }
        const auto it = answers.find(m.id);
        if (it != answers.end()) s.SendText(m.id, it->second);
    }

    platform::LobbyServer server_;
    std::mutex mutex_;
    std::vector<LobbyRequest> requests_;
};
