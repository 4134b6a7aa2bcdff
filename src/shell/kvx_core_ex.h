#pragma once
// The client's session wrapper: every session event goes to the frame's sink.
#include "shell/kvx_core.h"
#include "shell/session_event_sink.h"

namespace shell {

class CKVXCoreEx : public CKVXCore {
  public:
    // `sink` must outlive the wrapper.
    CKVXCoreEx(platform::EventLoop& loop, std::unique_ptr<KvxLibrary> library,
               SessionEventSink& sink)
        : CKVXCore(loop, std::move(library)), sink_(sink) {}

  protected:
    void OnServerSession() override { sink_.OnServerSession(); }
    void OnJoin(char* data, int length) override { sink_.OnJoin(data, length); }
    void OnDisconnect() override { sink_.OnDisconnect(); }
    void OnSessionClose() override { sink_.OnSessionClose(); }
    void OnReceive(char* data, int length) override { sink_.OnReceive(data, length); }

  private:
    SessionEventSink& sink_;
};

}  // namespace shell
