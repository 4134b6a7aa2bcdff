#pragma once
// SDL scancodes (physical key positions, as the original input kit read them) to the kit's
// key codes (key_codes.h).
namespace platform {

// The kit's code, or 0 for a key the kit does not know.
int KitKeyFromScancode(int scancode);

}  // namespace platform
