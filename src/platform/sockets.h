#pragma once
// The socket layer's start-up. Sockets need no library start on this system; what the
// client needs is that a write to a peer that has gone ends in an error return, not in
// the end of the process.
namespace platform {

// True when sockets can be used.
bool StartSockets();

}  // namespace platform
