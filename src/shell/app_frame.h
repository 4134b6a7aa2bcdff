#pragma once
// What the application object needs of the one frame window. The frame implements this;
// tests use a fake.
#include <cstdint>
#include <string_view>

#include "platform/event_loop.h"

namespace shell {

// The start switch of the command line: which of the frame's start flags is set.
enum class StartSwitch { Join, Match, Create };

// The loop's messages reach the frame through platform::LoopHandler.
class AppFrame : public platform::LoopHandler {
  public:
    // Start values, handed over before LoadFrame.
    virtual void SetStartSwitch(StartSwitch start) = 0;
    virtual void SetRoomName(std::string_view room_big5) = 0;
    // Creates the window (hidden). False when the frame refuses to be created.
    virtual bool LoadFrame() = 0;
    virtual void HideWindow() = 0;
    // Another start of the client asked this one to come forward: restore the window if
    // minimised and bring it (or its box) to the front.
    virtual void BringToFront() = 0;
    // The frame tick with the current time.
    virtual void UpdateFrame(std::uint32_t now) = 0;
};

}  // namespace shell
