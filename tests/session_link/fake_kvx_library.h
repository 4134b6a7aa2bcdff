#pragma once
// A session library in the test program itself: the exports are functions of this file,
// found by name through the same seam as the real library's, scripted and recorded by one
// FakeKvx at a time.
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/session_library_api.h"
#include "shell/kvx_library.h"

struct FakeKvx {
    FakeKvx();
    ~FakeKvx();
    FakeKvx(const FakeKvx&) = delete;
    FakeKvx& operator=(const FakeKvx&) = delete;

    // --- script ---
    bool open_ok = true;
    std::set<std::string> missing;  // exports the library lacks
    int init_result = 0;
    std::string user = "alice";
    std::string nickname = "Alice";
    std::string mode = "JoinSession";
    // Raw 80-byte texts instead of the three above (when not empty): no NUL in them.
    bool unterminated_info = false;
    int session_result = 7;
    // Length reported for the next events instead of their data's size (when set).
    std::optional<int> reported_length;

    // Queues an event and posts its notification, as the library's thread does.
    void Post(int code, std::string data = {});

    // --- what happened ---
    std::vector<std::string> calls;  // every export called, in order
    std::vector<std::string> sent;   // Send_Data_To_Server: exactly the bytes handed over
    std::vector<int> sent_sessions;
    std::string note;
    int received_capacity = 0;  // *length on entry of the last Receive_Session_Data
    bool closed = false;
    KvxPostTarget target{};

    struct Event {
        std::uintptr_t serial;
        int code;
        std::string data;
    };
    std::deque<Event> events;
    std::uintptr_t next_serial = 1;

    static FakeKvx* current;
};

class FakeKvxLibrary : public shell::KvxLibrary {
  public:
    explicit FakeKvxLibrary(FakeKvx& fake) : fake_(fake) {}
    bool Open() override;
    void* Symbol(const char* name) override;
    void Close() override;

  private:
    FakeKvx& fake_;
};
