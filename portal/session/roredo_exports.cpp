// The exports of the stand-in session library. One session per process, as the portal's
// library keeps it; every export is called on the client's UI thread.
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "platform/session_library_api.h"
#include "session_link.h"
#include "session_settings.h"

namespace {

// The one session's handle.
constexpr int kSessionHandle = 1;

struct Library {
    bool initialised = false;
    roredo::SessionSettings settings;
    std::unique_ptr<roredo::SessionLink> link;
};

std::mutex g_mutex;
Library g_library;

void CopyText(char* out, const std::string& text) {
    if (!out) return;
    const std::size_t n = std::min<std::size_t>(text.size(), KVX_INFO_SIZE - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// A user name travels as one field of the session line.
bool IsFieldText(const std::string& text) {
    return !text.empty() && text.find_first_of(" \t\r\n") == std::string::npos;
}

int Initialise() {
    std::lock_guard<std::mutex> lock(g_mutex);
    roredo::SessionSettings settings;
    if (!roredo::ReadSessionSettings(settings)) return KVX_FAILED;
    g_library.settings = std::move(settings);
    g_library.initialised = true;
    return 0;
}

int Open(const KvxPostTarget* target, bool creating, const char* note) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_library.initialised || !target || !target->post) return KVX_FAILED;
    if (g_library.link) return KVX_FAILED;  // one session at a time
    const std::string& user = g_library.settings.user;
    if (!IsFieldText(user)) return KVX_FAILED;
    std::string line = creating ? "KVX CREATE " : "KVX JOIN ";
    line += user;
    if (creating) {
        line += ' ';
        line += note ? note : "";
    }
    auto link = std::make_unique<roredo::SessionLink>();
    if (!link->Open(g_library.settings.server, line, creating, *target)) return KVX_FAILED;
    g_library.link = std::move(link);
    return kSessionHandle;
}

void CloseSession() {
    std::unique_ptr<roredo::SessionLink> link;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        link = std::move(g_library.link);
    }
    if (link) link->Close();
}

}  // namespace

extern "C" {

int KVXInitDLL(const char* /*game_id*/, const char* /*lobby_class*/, const char* /*lobby_title*/) {
    return Initialise();
}

int KVXInit(const char* /*game_id*/) {
    return Initialise();
}

int GET_KVXINFO(char* user, char* nickname, char* mode) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const roredo::SessionSettings& s = g_library.settings;
    CopyText(user, g_library.initialised ? s.user : "");
    CopyText(nickname, g_library.initialised ? s.nickname : "");
    CopyText(mode, g_library.initialised ? s.mode : "");
    return g_library.initialised ? 0 : KVX_FAILED;
}

int SET_KVXINFO(const char*, const char*, const char*) {
    return KVX_FAILED;
}

void KVXExit(void) {
    CloseSession();
    std::lock_guard<std::mutex> lock(g_mutex);
    g_library = Library{};
}

int EntrySession(const KvxPostTarget* target) {
    return Open(target, false, nullptr);
}

int Create_Server_Session(const KvxPostTarget* target, const char* note) {
    return Open(target, true, note);
}

// Opening a table by the lobby's other forms is not offered by this stand-in.
int Create_Session(const KvxPostTarget*, const char*) {
    return KVX_FAILED;
}

int Create_Session_with_Kibtz(const KvxPostTarget*, const char*) {
    return KVX_FAILED;
}

void ExitSession(int session) {
    if (session == kSessionHandle) CloseSession();
}

int Kick_Session(int, const char*) {
    return KVX_FAILED;
}

int Update_Session_Note(int, const char*) {
    return KVX_FAILED;
}

int activateZone(void) {
    return KVX_FAILED;
}

void Send_Data_To_Server(int session, const char* data, int length) {
    if (session != kSessionHandle || !data || length <= 0) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_library.link) return;
    // One line: the bytes up to the NUL that the client sends with it.
    g_library.link->Send(std::string_view(data, strnlen(data, static_cast<std::size_t>(length))));
}

void Send_Data_To_Client(int, const char*, const char*, int) {}

void Send_Data_To_Client1(int, const char*, const char*, int) {}

void Send_Data_To_Kibtz(int, const char*, int) {}

int Send_Data_To_Lobby(const char*, int) {
    return KVX_FAILED;
}

int Receive_Session_Data(int session, uintptr_t wparam, intptr_t /*lparam*/, char* buffer,
                         int* length) {
    if (!length) return 0;
    const int capacity = *length;
    *length = 0;
    roredo::QueuedEvent event;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (session != kSessionHandle || !g_library.link) return 0;
        if (!g_library.link->Take(wparam, event)) return 0;
    }
    if (buffer && capacity > 0) {
        const std::size_t n = std::min<std::size_t>(event.data.size(), capacity);
        std::memcpy(buffer, event.data.data(), n);
        *length = static_cast<int>(n);
    }
    return event.code;
}

int setPenalty(int, int) {
    return KVX_FAILED;
}

int reportPenalty(int) {
    return KVX_FAILED;
}

int prepareScore(int) {
    return KVX_FAILED;
}

int reportScore(int, const char*) {
    return KVX_FAILED;
}

// No advertisement answer is ever announced.
int GetADResult(void* record) {
    if (record) std::memset(record, 0, KVX_AD_RECORD_SIZE);
    return KVX_FAILED;
}

}  // extern "C"
