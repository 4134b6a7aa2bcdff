/*
 * Translates by range arithmetic first and by a linear search of kKeys second, so a key belongs in
 * the table only when its block is not in the same order in both numberings. The function keeps no
 * state.
 */
#include "platform/sdl_keymap.h"

#include <SDL_scancode.h>

#include "platform/key_codes.h"

namespace platform {
namespace {

struct KeyPair {
    SDL_Scancode scancode;
    int code;
};

// SDL puts 0 after 9 while the kit's codes put it just before 1, so 0 has its own entry; F11 and
// F12 have theirs because the F-key run below ends at F10.
constexpr KeyPair kKeys[] = {
    {SDL_SCANCODE_TAB, keys::kTab},
    {SDL_SCANCODE_RETURN, keys::kEnter},
    {SDL_SCANCODE_ESCAPE, keys::kEsc},
    {SDL_SCANCODE_SPACE, keys::kSpace},
    {SDL_SCANCODE_0, keys::k0},
    {SDL_SCANCODE_LSHIFT, keys::kLeftShift},
    {SDL_SCANCODE_RSHIFT, keys::kRightShift},
    {SDL_SCANCODE_LCTRL, keys::kLeftCtrl},
    {SDL_SCANCODE_RCTRL, keys::kRightCtrl},
    {SDL_SCANCODE_LEFT, keys::kLeft},
    {SDL_SCANCODE_RIGHT, keys::kRight},
    {SDL_SCANCODE_UP, keys::kUp},
    {SDL_SCANCODE_DOWN, keys::kDown},
    {SDL_SCANCODE_F11, keys::kF11},
    {SDL_SCANCODE_F12, keys::kF12},
    {SDL_SCANCODE_PAGEUP, keys::kPageUp},
    {SDL_SCANCODE_PAGEDOWN, keys::kPageDown},
    {SDL_SCANCODE_PRINTSCREEN, keys::kPrintScreen},
};

}  // namespace

int KitKeyFromScancode(int scancode) {
    // Letters, digits 1..9 and F1..F10 are runs in both numberings.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return keys::kA + (scancode - SDL_SCANCODE_A);
    // SDL_SCANCODE_3 is 2 past SDL_SCANCODE_1, which gives k0 + 1 + 2, the code for 3.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return keys::k0 + 1 + (scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
        return keys::kF1 + (scancode - SDL_SCANCODE_F1);
    for (const KeyPair& k : kKeys)
        if (k.scancode == scancode) return k.code;
    return 0;
}

}  // namespace platform
