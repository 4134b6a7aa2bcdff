/*
 * Plays the session library inside the test program: the exports are plain functions that script
 * their results from, and record their calls in, the FakeKvx that `current` points to. Symbol
 * hands out their addresses by name, so the code under test binds them as it would bind a real
 * library. An event travels in two steps: Post queues its data and notifies the target with a
 * serial number, and Receive_Session_Data later trades that serial for the code and the bytes.
 * Because the exports find their state through one static pointer, a FakeKvx must be alive and
 * current whenever one is called.
 */
#include "fake_kvx_library.h"

#include <cstring>
#include <map>

FakeKvx* FakeKvx::current = nullptr;

FakeKvx::FakeKvx() {
    current = this;
}

// Leaves the pointer null even if another fake was current before, so a test that makes a second
// FakeKvx has to point `current` back at the first.
FakeKvx::~FakeKvx() {
    current = nullptr;
}

void FakeKvx::Post(int code, std::string data) {
    const std::uintptr_t serial = next_serial++;
    // Queued before the notification goes out, so the event is already there when the receiver
    // asks for its serial. Without a target the event just stays queued.
    events.push_back(Event{serial, code, std::move(data)});
    if (target.post) target.post(target.context, KVX_WM_SESSION, serial, 0);
}

namespace {

FakeKvx& F() {
    return *FakeKvx::current;
}

void Fill(char* out, const std::string& text, bool unterminated) {
    if (unterminated) {
        std::memset(out, 'x', KVX_INFO_SIZE);
        return;
    }
    // Copies at most KVX_INFO_SIZE - 1 characters, and the last byte becomes the NUL that strncpy
    // leaves out when the text fills the space.
    std::strncpy(out, text.c_str(), KVX_INFO_SIZE - 1);
    out[KVX_INFO_SIZE - 1] = '\0';
}

int FakeInitDll(const char*, const char*, const char*) {
    F().calls.push_back("KVXInitDLL");
    return F().init_result;
}
int FakeInit(const char*) {
    F().calls.push_back("KVXInit");
    return F().init_result;
}
int FakeGetInfo(char* user, char* nickname, char* mode) {
    F().calls.push_back("GET_KVXINFO");
    Fill(user, F().user, F().unterminated_info);
    Fill(nickname, F().nickname, F().unterminated_info);
    Fill(mode, F().mode, F().unterminated_info);
    return 0;
}
void FakeExit() {
    F().calls.push_back("KVXExit");
}
int FakeEntry(const KvxPostTarget* target) {
    F().calls.push_back("EntrySession");
    F().target = *target;
    return F().session_result;
}
int FakeCreateServer(const KvxPostTarget* target, const char* note) {
    F().calls.push_back("Create_Server_Session");
    F().target = *target;
    F().note = note;
    return F().session_result;
}
void FakeExitSession(int) {
    F().calls.push_back("ExitSession");
    F().target = {};
}
void FakeSend(int session, const char* data, int length) {
    F().calls.push_back("Send_Data_To_Server");
    F().sent.emplace_back(data, static_cast<std::size_t>(length));
    F().sent_sessions.push_back(session);
}
int FakeReceive(int, uintptr_t wparam, intptr_t, char* buffer, int* length) {
    FakeKvx& f = F();
    f.calls.push_back("Receive_Session_Data");
    f.received_capacity = *length;
    while (!f.events.empty() && f.events.front().serial < wparam) f.events.pop_front();
    // Events older than the asked serial have been dropped by now. A serial that is already
    // consumed or was never queued yields code 0 and length 0.
    if (f.events.empty() || f.events.front().serial != wparam) {
        *length = 0;
        return 0;
    }
    const FakeKvx::Event e = f.events.front();
    f.events.pop_front();
    // Limits the copy to the caller's capacity. A scripted reported_length changes the number
    // handed back, not the bytes written.
    const std::size_t n = std::min<std::size_t>(e.data.size(), static_cast<std::size_t>(*length));
    std::memcpy(buffer, e.data.data(), n);
    *length = f.reported_length ? *f.reported_length : static_cast<int>(n);
    return e.code;
}
int FakeGetAd(void*) {
    F().calls.push_back("GetADResult");
    return 0;
}
int FakeStubInt() {
    return -1;
}

const std::map<std::string, void*>& Table() {
    static const std::map<std::string, void*> table = {
        {"KVXInitDLL", reinterpret_cast<void*>(&FakeInitDll)},
        {"KVXInit", reinterpret_cast<void*>(&FakeInit)},
        {"GET_KVXINFO", reinterpret_cast<void*>(&FakeGetInfo)},
        {"KVXExit", reinterpret_cast<void*>(&FakeExit)},
        {"EntrySession", reinterpret_cast<void*>(&FakeEntry)},
        {"Create_Server_Session", reinterpret_cast<void*>(&FakeCreateServer)},
        {"ExitSession", reinterpret_cast<void*>(&FakeExitSession)},
        {"Send_Data_To_Server", reinterpret_cast<void*>(&FakeSend)},
        {"Receive_Session_Data", reinterpret_cast<void*>(&FakeReceive)},
        {"GetADResult", reinterpret_cast<void*>(&FakeGetAd)},
        // Present but never called.
        {"activateZone", reinterpret_cast<void*>(&FakeStubInt)},
    };
    return table;
}

}  // namespace

bool FakeKvxLibrary::Open() {
    fake_.calls.push_back("open");
    return fake_.open_ok;
}

void* FakeKvxLibrary::Symbol(const char* name) {
    // Checked before the table, so a test can take away an export that the table does have.
    if (fake_.missing.count(name)) return nullptr;
    const auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

void FakeKvxLibrary::Close() {
    fake_.calls.push_back("close");
    fake_.closed = true;
}
