#pragma once
// The session wrapper: loads the session library, binds its exports, logs in, joins or
// creates the table's session, sends lines, and turns the library's posted notifications
// into the five session events of a concrete wrapper.
//
// Everything runs on the UI thread. The library posts KVX_WM_SESSION to the event loop
// from its own thread; the frame hands every posted message to WindowProc, which fetches
// the announced event from the library and reacts to it.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/session_library_api.h"
#include "shell/kvx_exports.h"
#include "shell/kvx_library.h"

namespace shell {

class CKVXCore {
  public:
    // LoginServer's results (or -1).
    enum LoginAction { NOTHIMG = 0, ACTION_JOIN_SESSION = 1, ACTION_SERVER_SESSION = 2 };

    static constexpr std::uint32_t WM_KVXSESSION = KVX_WM_SESSION;
    static constexpr std::uint32_t WM_KVXADRESULT = KVX_WM_ADRESULT;
    // Period of the session wait timer.
    static constexpr std::uint32_t kWaitPeriodMs = 1000;
    // One whole line and its NUL.
    static constexpr int kReceiveCapacity = KVX_DATA_CAPACITY;

    // Loads the library (LoadROREdo); on failure shows the load box and stays unloaded.
    CKVXCore(platform::EventLoop& loop, std::unique_ptr<KvxLibrary> library);
    // Undoes only what was started: the wait timer, the session, the library's
    // initialisation, the library itself.
    virtual ~CKVXCore();
    CKVXCore(const CKVXCore&) = delete;
    CKVXCore& operator=(const CKVXCore&) = delete;

    // True when the library was loaded and every required export found. False at once
    // while another wrapper holds the library: it keeps one session for the process.
    bool LoadROREdo();
    bool IsLoaded() const { return loaded_; }

    // Initialises the library (with the lobby's class and title when `lobby_class` is not
    // empty), fetches the user information and reads the lobby mode: NOTHIMG for
    // "CreateSession", ACTION_JOIN_SESSION for "JoinSession", ACTION_SERVER_SESSION for
    // "ServerSession"; -1 (after its box) when the library refuses or the mode is unknown.
    int LoginServer(const char* game_id, const char* lobby_class, const char* lobby_title);

    // The user name (false before LoginServer fetched it, or when the library gave none)
    // and the nickname (false before LoginServer fetched it).
    bool GetUserName(std::string& out) const;
    bool GetNickname(std::string& out) const;
    const std::string& LobbyMode() const { return mode_; }

    // Ask to join the table's session, or to create the server session with a note; then
    // wait at most `limit_seconds`, counted by the timer `timer_id` every second. False
    // (after its box) when the library refused the request.
    bool JoinSession(std::uint32_t timer_id, int limit_seconds);
    bool CreateServerSession(std::uint32_t timer_id, int limit_seconds, const char* note);

    // Hands one line (its bytes and its NUL, `length` counting the NUL) to the library.
    void SendToServer(const char* text, int length);

    // Every message posted to the frame goes here first; true for the library's two
    // messages (handled), false for all others (the frame's own).
    bool WindowProc(const platform::PostedMessage& message);

    // A box of the session link, over the game window.
    void ShowBox(const char* text, const char* caption, platform::BoxIcon icon);

    bool IsJoined() const { return joined_; }
    bool IsCreated() const { return created_; }
    bool IsWaiting() const { return waiting_; }
    // The last received event's data, NUL-terminated, and its length.
    const char* LastData() const { return data_.data(); }
    int LastLength() const { return data_length_; }

  protected:
    // The session events, in this order: 108, 107, 106, the refusals and the wait
    // time-out, 103. Data is the handler's own NUL-terminated copy (data[length] == 0).
    // A handler must not destroy the wrapper.
    virtual void OnServerSession() = 0;
    virtual void OnJoin(char* data, int length) = 0;
    virtual void OnDisconnect() = 0;
    virtual void OnSessionClose() = 0;
    virtual void OnReceive(char* data, int length) = 0;

  private:
    bool StartWaiting(int session, std::uint32_t timer_id, int limit_seconds,
                      const char* refusal_text);
    void StopWaitTimer();
    void OnWaitTick();
    void ReceiveSessionData(std::uintptr_t wparam, std::intptr_t lparam);
    void React(int code);
    static void PostToLoop(void* context, std::uint32_t message, std::uintptr_t wparam,
                           std::intptr_t lparam);

    // One wrapper holds the library at a time.
    static std::atomic<bool> library_claimed_;

    platform::EventLoop& loop_;
    std::unique_ptr<KvxLibrary> library_;
    KvxExports exports_;
    KvxPostTarget target_{};

    bool loaded_ = false;
    bool logged_in_ = false;
    bool initialised_ = false;
    bool lobby_form_ = false;
    bool info_fetched_ = false;
    bool created_ = false;
    bool joined_ = false;
    bool waiting_ = false;
    int session_ = KVX_FAILED;

    std::uint32_t wait_timer_ = 0;
    int wait_limit_ = 0;
    int waited_ = 0;

    std::string game_id_;
    std::string user_;
    std::string nickname_;
    std::string mode_;

    std::array<char, kReceiveCapacity> receive_{};
    std::array<char, kReceiveCapacity + 1> data_{};
    int data_length_ = 0;
    std::array<unsigned char, KVX_AD_RECORD_SIZE> ad_record_{};
};

}  // namespace shell
