#include "session_link.h"

#include <string_view>

namespace roredo {

namespace {

constexpr std::string_view kJoined = "KVX JOINED ";
constexpr std::string_view kRefuse = "KVX REFUSE ";

// The refusals the server may give, each the event of the same code.
constexpr int kRefusals[] = {KVXEVENT_NOMOREJOIN, KVXEVENT_TABLEFULL, KVXEVENT_CREATEFAIL};

std::string WithNul(std::string_view text) {
    std::string data(text);
    data.push_back('\0');
    return data;
}

}  // namespace

bool SessionLink::Open(const sockaddr_in& server, const std::string& session_line, bool creating,
                       const KvxPostTarget& target) {
    Close();
    if (!target.post) return false;
    if (!channel_.Connect(server)) return false;
    if (!channel_.SendLine(session_line)) {
        channel_.Close();
        return false;
    }
    creating_ = creating;
    target_ = target;
    closing_ = false;
    reader_ = std::thread([this] { Read(); });
    return true;
}

void SessionLink::Close() {
    closing_ = true;
    channel_.Shutdown();
    if (reader_.joinable()) reader_.join();
    channel_.Close();
    std::lock_guard<std::mutex> lock(mutex_);
    events_.clear();
}

void SessionLink::Post(int code, std::string data) {
    if (closing_) return;
    std::uintptr_t serial;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        serial = next_serial_++;
        events_.push_back(QueuedEvent{serial, code, std::move(data)});
    }
    // Only this thread posts, so the posts keep the order of the queue.
    target_.post(target_.context, KVX_WM_SESSION, serial, 0);
}

bool SessionLink::Take(std::uintptr_t serial, QueuedEvent& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    while (!events_.empty() && events_.front().serial < serial) events_.pop_front();
    if (events_.empty() || events_.front().serial != serial) return false;
    out = std::move(events_.front());
    events_.pop_front();
    return true;
}

void SessionLink::Handshake(const std::string& answer) {
    const std::string_view text(answer);
    if (text.substr(0, kJoined.size()) == kJoined) {
        if (creating_) Post(KVXEVENT_CREATED, {});
        Post(KVXEVENT_JOINED, WithNul(text.substr(kJoined.size())));
        return;
    }
    if (text.substr(0, kRefuse.size()) == kRefuse) {
        const std::string_view code = text.substr(kRefuse.size());
        for (int refusal : kRefusals) {
            if (code == std::to_string(refusal)) {
                Post(refusal, {});
                return;
            }
        }
    }
    Post(KVXEVENT_INITFAIL, {});
}

void SessionLink::Read() {
    std::string line;
    if (!channel_.ReadLine(line)) {
        // Gone before it answered: the session never started.
        Post(KVXEVENT_INITFAIL, {});
        return;
    }
    Handshake(line);
    if (line.compare(0, kJoined.size(), kJoined) != 0) return;  // refused: nothing follows
    while (channel_.ReadLine(line)) Post(KVXEVENT_DATA, WithNul(line));
    Post(KVXEVENT_DISCONNECT, {});
}

}  // namespace roredo
