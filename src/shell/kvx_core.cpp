/*
 * Drives a session library loaded at run time, from binding its exports to reacting to its events.
 * The constructor loads it, LoginServer must then succeed before JoinSession or
 * CreateServerSession can open the single session, and a timer limits the wait for the answer. The
 * library's events are posted to the event loop and come back through WindowProc, which fetches
 * the data and picks a reaction from a table. A static flag lets only one instance at a time hold
 * the library.
 */
#include "shell/kvx_core.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "shell/kvx_texts.h"

namespace shell {

namespace {

// Longest game identifier kept.
constexpr std::size_t kGameIdLimit = 11;

// Compared exactly, case included, with the mode text the library reports; the mode decides
// LoginServer's result and the text shown when the wait runs out.
constexpr std::string_view kModeCreate = "CreateSession";
constexpr std::string_view kModeJoin = "JoinSession";
constexpr std::string_view kModeServer = "ServerSession";

enum class Reaction { Close, Receive, Disconnect, Join, ServerSession };

// Text, caption and icon are read only for Close, so the other rows leave the texts null. Data is
// the one listed event that lets the wait go on.
struct EventRow {
    int code;
    bool stops_wait;
    Reaction reaction;
    // The box shown before a close (none for the other reactions).
    const char* text;
    const char* caption;
    platform::BoxIcon icon;
};

using platform::BoxIcon;

// Codes not listed (101, 104, 105, 110 and any other) change nothing.
constexpr EventRow kEventRows[] = {
    {KVXEVENT_NOMOREJOIN, true, Reaction::Close, kKvxTextNoMoreJoin, kKvxCaptionStatus,
     BoxIcon::Warning},
    {KVXEVENT_TABLEFULL, true, Reaction::Close, kKvxTextTableFull, kKvxCaptionStatus,
     BoxIcon::Warning},
    {KVXEVENT_DATA, false, Reaction::Receive, nullptr, nullptr, BoxIcon::Plain},
    {KVXEVENT_DISCONNECT, true, Reaction::Disconnect, nullptr, nullptr, BoxIcon::Plain},
    {KVXEVENT_JOINED, true, Reaction::Join, nullptr, nullptr, BoxIcon::Plain},
    {KVXEVENT_CREATED, true, Reaction::ServerSession, nullptr, nullptr, BoxIcon::Plain},
    {KVXEVENT_CREATEFAIL, true, Reaction::Close, kKvxTextCreateFailed, kKvxCaptionError,
     BoxIcon::Error},
    {KVXEVENT_INITFAIL, true, Reaction::Close, kKvxTextInitFailed, kKvxCaptionError,
     BoxIcon::Error},
};

const EventRow* FindEvent(int code) {
    for (const EventRow& row : kEventRows)
        if (row.code == code) return &row;
    return nullptr;
}

// A text the library filled: at most size - 1 bytes, whatever it wrote.
std::string TakeText(const char* buffer, std::size_t size) {
    return std::string(buffer, strnlen(buffer, size - 1));
}

}  // namespace

// Shared by all instances: claimed before the library is opened and given back when opening or
// binding fails, or when the instance that loaded it is destroyed.
std::atomic<bool> CKVXCore::library_claimed_{false};

CKVXCore::CKVXCore(platform::EventLoop& loop, std::unique_ptr<KvxLibrary> library)
    : loop_(loop), library_(std::move(library)) {
    target_.context = &loop_;
    target_.post = &CKVXCore::PostToLoop;
    // A failed load leaves an object that does nothing: loaded_ stays false, LoginServer returns
    // -1 and no session can be started.
    if (!LoadROREdo()) ShowBox(kKvxTextLoadFailed, kKvxCaptionError, BoxIcon::Error);
}

CKVXCore::~CKVXCore() {
    // The order matters: the timer's callback captures this, and the session and the library must
    // be ended through exports_ before Close makes those pointers invalid. The claim is released
    // only by an instance that loaded, otherwise it would free another instance's claim.
    StopWaitTimer();
    if (session_ != KVX_FAILED) exports_.ExitSession(session_);
    if (initialised_) exports_.KVXExit();
    if (loaded_) {
        library_->Close();
        library_claimed_.store(false);
    }
}

void CKVXCore::PostToLoop(void* context, std::uint32_t message, std::uintptr_t wparam,
                          std::intptr_t lparam) {
    // Only posts, so the event is handled later from the loop and not inside the library's call.
    // The context is the loop itself, which must outlive the session.
    static_cast<platform::EventLoop*>(context)->Post(message, wparam, lparam);
}

bool CKVXCore::LoadROREdo() {
    if (loaded_ || !library_) return false;
    bool expected = false;
    // Tests and sets the flag in one step, so of two instances loading at once only one goes on.
    if (!library_claimed_.compare_exchange_strong(expected, true)) return false;
    if (!library_->Open()) {
        library_claimed_.store(false);
        return false;
    }
    KvxLibrary* lib = library_.get();
    if (!BindKvxExports([lib](const char* name) { return lib->Symbol(name); }, exports_)) {
        // Binding may have filled part of the table before it failed; clearing it leaves no
        // pointer into the closed library.
        exports_ = KvxExports{};
        library_->Close();
        library_claimed_.store(false);
        return false;
    }
    loaded_ = true;
    created_ = joined_ = false;
    waited_ = 0;
    return true;
}

void CKVXCore::ShowBox(const char* text, const char* caption, platform::BoxIcon icon) {
    platform::BoxRequest box;
    box.text = text;
    box.caption = caption;
    box.icon = icon;
    box.owned = true;
    loop_.backend().ShowMessageBox(box);
}

int CKVXCore::LoginServer(const char* game_id, const char* lobby_class, const char* lobby_title) {
    if (!loaded_ || logged_in_) return -1;
    // Set before the library is initialised, so a failed login cannot be repeated: a second call
    // returns -1 at once, without a box.
    logged_in_ = true;

    const char* id = game_id ? game_id : "";
    int result = KVX_FAILED;
    // A lobby class that is not empty selects KVXInitDLL. Without one KVXInit is used, and if that
    // export is absent the result stays KVX_FAILED and ends in the same error box.
    if (lobby_class && *lobby_class) {
        lobby_form_ = true;
        result = exports_.KVXInitDLL(id, lobby_class, lobby_title ? lobby_title : "");
    } else if (exports_.KVXInit) {
        result = exports_.KVXInit(id);
    }
    if (result == KVX_FAILED) {
        ShowBox(kKvxTextInitFailed, kKvxCaptionError, BoxIcon::Error);
        return -1;
    }
    initialised_ = true;
    // The library received the whole identifier; only the copy kept here is cut, so one of 15
    // characters is stored as its first 11.
    game_id_.assign(id, strnlen(id, kGameIdLimit));

    char user[KVX_INFO_SIZE] = {};
    char nickname[KVX_INFO_SIZE] = {};
    char mode[KVX_INFO_SIZE] = {};
    exports_.GET_KVXINFO(user, nickname, mode);
    user_ = TakeText(user, sizeof user);
    nickname_ = TakeText(nickname, sizeof nickname);
    mode_ = TakeText(mode, sizeof mode);
    info_fetched_ = true;

    if (mode_ == kModeCreate) return NOTHIMG;
    if (mode_ == kModeJoin) return ACTION_JOIN_SESSION;
    if (mode_ == kModeServer) return ACTION_SERVER_SESSION;
    // An unknown mode returns -1 although the library is initialised: the user data stays readable
    // and the destructor still calls KVXExit.
    ShowBox(kKvxTextModeUnknown, kKvxCaptionError, BoxIcon::Error);
    return -1;
}

bool CKVXCore::GetUserName(std::string& out) const {
    // A session needs a user to speak for: an empty name is no name.
    if (!info_fetched_ || user_.empty()) return false;
    out = user_;
    return true;
}

bool CKVXCore::GetNickname(std::string& out) const {
    // Unlike the user name, an empty nickname is accepted and returned as it is.
    if (!info_fetched_) return false;
    out = nickname_;
    return true;
}

bool CKVXCore::JoinSession(std::uint32_t timer_id, int limit_seconds) {
    // One session at a time: a second request is refused before the library is called, and without
    // a box.
    if (!initialised_ || session_ != KVX_FAILED) return false;
    return StartWaiting(exports_.EntrySession(&target_), timer_id, limit_seconds,
                        kKvxTextJoinRefused);
}

bool CKVXCore::CreateServerSession(std::uint32_t timer_id, int limit_seconds, const char* note) {
    if (!initialised_ || session_ != KVX_FAILED) return false;
    return StartWaiting(exports_.Create_Server_Session(&target_, note ? note : ""), timer_id,
                        limit_seconds, kKvxTextCreateFailed);
}

bool CKVXCore::StartWaiting(int session, std::uint32_t timer_id, int limit_seconds,
                            const char* refusal_text) {
    wait_timer_ = timer_id;
    wait_limit_ = limit_seconds;
    // A refused request leaves session_ at KVX_FAILED and starts no timer, so the caller may try
    // again.
    if (session == KVX_FAILED) {
        ShowBox(refusal_text, kKvxCaptionError, BoxIcon::Error);
        return false;
    }
    session_ = session;
    waiting_ = true;
    loop_.SetTimer(wait_timer_, kWaitPeriodMs, [this](std::uint32_t) { OnWaitTick(); });
    return true;
}

void CKVXCore::StopWaitTimer() {
    // Does nothing when no wait is running, so event handling and the destructor can call it
    // without checking.
    if (!waiting_) return;
    waiting_ = false;
    loop_.KillTimer(wait_timer_);
}

void CKVXCore::OnWaitTick() {
    if (created_ || joined_) {
        StopWaitTimer();
        return;
    }
    // With a limit of 30 and waited_ at 0, ticks 1 to 29 return here and the 30th gives up.
    if (++waited_ < wait_limit_) return;
    // Stopped before the box is shown, so no further tick can bring up a second one.
    StopWaitTimer();
    char text[256];
    if (mode_ == kModeJoin) {
        std::snprintf(text, sizeof text, kKvxTextJoinWaitFormat, wait_limit_);
    } else if (mode_ == kModeCreate || mode_ == kModeServer) {
        std::snprintf(text, sizeof text, kKvxTextCreateWaitFormat, wait_limit_);
    } else {
        std::snprintf(text, sizeof text, "%s", kKvxTextModeUnknown);
    }
    ShowBox(text, kKvxCaptionError, BoxIcon::Error);
    OnSessionClose();
}

bool CKVXCore::WindowProc(const platform::PostedMessage& message) {
    // True means the message belongs to the library, even when it is then ignored because no login
    // was tried yet; other messages are left to the caller.
    if (message.id != WM_KVXSESSION && message.id != WM_KVXADRESULT) return false;
    if (!logged_in_) return true;
    if (message.id == WM_KVXSESSION) {
        ReceiveSessionData(message.wparam, message.lparam);
    } else if (exports_.GetADResult) {
        exports_.GetADResult(ad_record_.data());
    }
    return true;
}

void CKVXCore::ReceiveSessionData(std::uintptr_t wparam, std::intptr_t lparam) {
    // Passed in as the size of the buffer and overwritten by the library with the number of bytes
    // it delivered.
    int length = kReceiveCapacity;
    const int code =
        exports_.Receive_Session_Data(session_, wparam, lparam, receive_.data(), &length);
    // The library's length is not trusted beyond the buffer it was given.
    length = std::clamp(length, 0, kReceiveCapacity);
    std::memcpy(data_.data(), receive_.data(), static_cast<std::size_t>(length));
    // Ends the data as a text: 5 bytes fill indexes 0 to 4 and the NUL goes to index 5. A full
    // buffer therefore needs data_ to hold kReceiveCapacity + 1 bytes.
    data_[static_cast<std::size_t>(length)] = '\0';
    data_length_ = length;
    React(code);
}

void CKVXCore::React(int code) {
    const EventRow* row = FindEvent(code);
    // An unlisted code leaves the wait timer running as well.
    if (!row) return;
    if (row->stops_wait) StopWaitTimer();
    // The handler's own copy: it may cut the text in place, and further events may arrive
    // (and overwrite the wrapper's copy) while it runs.
    std::vector<char> copy(data_.begin(), data_.begin() + data_length_ + 1);
    // The copy includes the closing NUL, so handlers can read it as a text, but the length they
    // are given does not count it. It lives only until this call returns.
    switch (row->reaction) {
        case Reaction::Close:
            ShowBox(row->text, row->caption, row->icon);
            OnSessionClose();
            break;
        case Reaction::Receive:
            OnReceive(copy.data(), data_length_);
            break;
        case Reaction::Disconnect:
            OnDisconnect();
            break;
        case Reaction::Join:
            // Set before the handler runs, so a wait tick that comes meanwhile ends the wait and
            // reports no timeout.
            joined_ = true;
            OnJoin(copy.data(), data_length_);
            break;
        case Reaction::ServerSession:
            created_ = true;
            OnServerSession();
            break;
    }
}

void CKVXCore::SendToServer(const char* text, int length) {
    // Without a session, or with no text or a length of zero or less, the call is dropped
    // silently; the caller is not told.
    if (session_ == KVX_FAILED || !text || length <= 0) return;
    exports_.Send_Data_To_Server(session_, text, length);
}

}  // namespace shell
