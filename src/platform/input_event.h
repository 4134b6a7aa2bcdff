#pragma once
// One input event of the game window, in the form the window procedure of the original
// platform saw it. Coordinates are client pixels of the 800 x 600 area.
#include <cstdint>

namespace platform {

enum class InputKind {
    MouseMove,
    LButtonDown,
    LButtonUp,
    // The second press of a double click: a double click arrives as down, up, double, up.
    LButtonDblClk,
    RButtonUp,
    // One byte of typed text (Big5): a two-byte character is two events. Tab (9),
    // Enter (13), Backspace (8) and Esc (27) arrive as characters too.
    Char,
    // A key of the keyboard changed: `key` is the input kit's key code (key_codes.h).
    Key,
    FocusGained,
    FocusLost,
    // The player asked the window to close (its close box).
    CloseRequested,
    // The window system lost the window's picture: the loop turns this into a paint
    // request and does not dispatch it as input.
    Exposed,
};

struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    int x = 0;
    int y = 0;
    unsigned char ch = 0;  // Char
    int key = 0;           // Key
    bool down = false;     // Key

    static InputEvent Mouse(InputKind k, int x, int y) {
        InputEvent e;
        e.kind = k;
        e.x = x;
        e.y = y;
        return e;
    }
    static InputEvent Character(unsigned char c) {
        InputEvent e;
        e.kind = InputKind::Char;
        e.ch = c;
        return e;
    }
    static InputEvent KeyChange(int code, bool is_down) {
        InputEvent e;
        e.kind = InputKind::Key;
        e.key = code;
        e.down = is_down;
        return e;
    }
    static InputEvent Simple(InputKind k) {
        InputEvent e;
        e.kind = k;
        return e;
    }
};

}  // namespace platform
