/*
 * Runs one SDL2 window and turns SDL's events into the program's own input events. PollInput
 * drains SDL's queue through Translate, while WaitForEvents sleeps until something arrives or Wake
 * is called. Waking has two routes, chosen by video_: an SDL user event once video runs, a
 * condition variable with a flag before that. Text is Big5 on the program's side and UTF-8 on
 * SDL's, converted at each crossing. OpenWindow starts video when needed and leaves the window
 * hidden until ShowWindow or RaiseWindow.
 */
#include "platform/sdl_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/big5.h"
#include "platform/sdl_keymap.h"
#include "platform/sound.h"
#include "platform/tick_clock.h"

namespace platform {
namespace {

// The characters the window system types for keys that make no text.
unsigned char CharOfKey(SDL_Keycode key) {
    // 0 means no character from here: printable keys arrive as SDL_TEXTINPUT, and answering for
    // them too would type them twice.
    switch (key) {
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_ESCAPE:
            return 27;
        default:
            return 0;
    }
}

Uint32 BoxFlags(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error:
            return SDL_MESSAGEBOX_ERROR;
        case BoxIcon::Warning:
            return SDL_MESSAGEBOX_WARNING;
        case BoxIcon::Information:
        // SDL's message boxes have no question icon, so a question shows the information one.
        case BoxIcon::Question:
            return SDL_MESSAGEBOX_INFORMATION;
        case BoxIcon::Plain:
            break;
    }
    return 0;
}

}  // namespace

// The window and the cursors belong to the video subsystem, so they are released before it is shut
// down.
SdlBackend::~SdlBackend() {
    StopSoundFile();
    CloseWindow();
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::StartVideo() {
    // SDL counts the starts of a subsystem, and the destructor quits only once, so a repeated call
    // must not start it again.
    if (video_) return true;
    // Frames are plain pixel copies: the window system's own framebuffer is enough, and
    // no graphics driver needs to be loaded for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Wake uses this event type as soon as video_ is true, so it is registered first.
    wake_event_ = SDL_RegisterEvents(1);
    video_ = true;
    return true;
}

bool SdlBackend::StartAudio() {
    // Only a check: the sound device opens the audio system itself when it is created.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Undoes only the start above; SDL's count keeps audio running if something else has started
    // it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return true;
}

std::uint32_t SdlBackend::Now() {
    return SystemTickCount();
}

void SdlBackend::Sleep(std::uint32_t ms) {
    SleepMs(ms);
}

// Appends to `out` without clearing it, and adds nothing before video is started.
void SdlBackend::PollInput(std::vector<InputEvent>& out) {
    if (!video_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(&e, out);
}

void SdlBackend::Translate(const void* sdl_event, std::vector<InputEvent>& out) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdl_event);
    switch (e.type) {
        case SDL_MOUSEMOTION:
            out.push_back(InputEvent::Mouse(InputKind::MouseMove, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL numbers the presses of a quick run, so clicks 1, 2, 3, 4 give down, double,
            // down, double.
            if (e.button.button == SDL_BUTTON_LEFT) {
                // The second press of a double click arrives as the double click itself,
                // so a double click reads down, up, double, up.
                const InputKind k = (e.button.clicks >= 2 && e.button.clicks % 2 == 0)
                                        ? InputKind::LButtonDblClk
                                        : InputKind::LButtonDown;
                out.push_back(InputEvent::Mouse(k, e.button.x, e.button.y));
            }
            break;
        // The right button is reported on release only; its press is dropped above.
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                out.push_back(InputEvent::Mouse(InputKind::LButtonUp, e.button.x, e.button.y));
            else if (e.button.button == SDL_BUTTON_RIGHT)
                out.push_back(InputEvent::Mouse(InputKind::RButtonUp, e.button.x, e.button.y));
            break;
        case SDL_TEXTINPUT: {
            // A two-byte Big5 character goes out as two Character events, lead byte first, and the
            // receiver has to join them.
            const std::string big5 = Utf8ToBig5(e.text.text);
            for (unsigned char c : big5) out.push_back(InputEvent::Character(c));
            break;
        }
        case SDL_KEYDOWN: {
            // Auto-repeat is held back from KeyChange only. The character below is still sent, so
            // a held Backspace keeps producing 8.
            if (!e.key.repeat) {
                if (const int code = KitKeyFromScancode(e.key.keysym.scancode))
                    out.push_back(InputEvent::KeyChange(code, true));
            }
            if (const unsigned char c = CharOfKey(e.key.keysym.sym))
                out.push_back(InputEvent::Character(c));
            break;
        }
        case SDL_KEYUP:
            if (const int code = KitKeyFromScancode(e.key.keysym.scancode))
                out.push_back(InputEvent::KeyChange(code, false));
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(InputEvent::Simple(InputKind::FocusGained));
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(InputEvent::Simple(InputKind::FocusLost));
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    out.push_back(InputEvent::Simple(InputKind::Exposed));
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back(InputEvent::Simple(InputKind::CloseRequested));
                    break;
                default:
                    break;
            }
            break;
        case SDL_QUIT:
            // By default SDL also sends SDL_QUIT when the last window is asked to close, so one
            // click may yield CloseRequested twice.
            out.push_back(InputEvent::Simple(InputKind::CloseRequested));
            break;
        default:
            break;  // the wake event and everything else
    }
}

void SdlBackend::WaitForEvents(std::uint32_t timeout_ms) {
    if (video_) {
        // A null event pointer leaves the event in the queue for PollInput to fetch. The cap,
        // about 12 days, keeps the timeout positive as an int: 3000000000 ms would otherwise turn
        // negative.
        if (timeout_ms == kWaitForever)
            SDL_WaitEvent(nullptr);
        else
            SDL_WaitEventTimeout(nullptr,
                                 static_cast<int>(std::min<std::uint32_t>(timeout_ms, 1u << 30)));
        return;
    }
    // The predicate tests woken_ before sleeping, so a Wake that came before this call ends the
    // wait at once.
    std::unique_lock<std::mutex> lock(wake_mutex_);
    if (timeout_ms == kWaitForever)
        wake_cv_.wait(lock, [this] { return woken_; });
    else
        wake_cv_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return woken_; });
    // Reset while the lock is still held; several wakes before this point count as one.
    woken_ = false;
}

// With video on, the pushed event only has to end SDL's wait; Translate then drops it, so it never
// shows up as input.
void SdlBackend::Wake() {
    if (video_) {
        SDL_Event e{};
        e.type = wake_event_;
        SDL_PushEvent(&e);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(wake_mutex_);
        // Set under the mutex, so the change cannot fall between the waiter's test of woken_ and
        // its going to sleep, where the notification would be lost.
        woken_ = true;
    }
    wake_cv_.notify_all();
}

bool SdlBackend::OpenWindow(std::string_view title_big5, int width, int height) {
    // A window that is already open is kept as it is: the new title and size are ignored.
    if (window_) return true;
    if (!video_ && !StartVideo()) return false;
    const std::string title = Big5ToUtf8(title_big5);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_HIDDEN);
    return window_ != nullptr;
}

void SdlBackend::CloseWindow() {
    if (window_) SDL_DestroyWindow(window_);
    // HasWindow and the other window methods test this pointer, so it must not outlive the window.
    window_ = nullptr;
}

void SdlBackend::SetWindowTitle(std::string_view title_big5) {
    if (!window_) return;
    const std::string title = Big5ToUtf8(title_big5);
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlBackend::ShowWindow(bool visible) {
    if (!window_) return;
    if (visible)
        SDL_ShowWindow(window_);
    else
        SDL_HideWindow(window_);
}

void SdlBackend::RaiseWindow() {
    if (!window_) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

bool SdlBackend::HasKeyboardFocus() const {
    // SDL returns null when none of its windows has the focus; without the first test, a backend
    // with no window would then answer true.
    return window_ && SDL_GetKeyboardFocus() == window_;
}

void SdlBackend::Present(const std::uint16_t* pixels, int width, int height, int pitch) {
    if (!window_ || !pixels) return;
    // Fetched anew for each frame, since a resize makes the old surface invalid. The window owns
    // it, so it is not freed here.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    // `pitch` counts pixels and SDL wants bytes: 640 becomes 1280. The surface borrows the
    // caller's pixels, which are only read, and freeing it leaves them alone.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint16_t*>(pixels), width, height, 16, pitch * 2, SDL_PIXELFORMAT_RGB555);
    if (!frame) return;
    // Converts RGB555 to the window's own format. The frame lands at the top left unscaled, and
    // what does not fit is clipped.
    SDL_BlitSurface(frame, nullptr, target, nullptr);
    SDL_FreeSurface(frame);
    SDL_UpdateWindowSurface(window_);
}

void SdlBackend::SetCursor(CursorKind cursor) {
    if (!video_) return;
    // A reference to the member, so a cursor made here is kept for later calls and freed by the
    // destructor. If creation fails it stays null and the next call tries again.
    SDL_Cursor*& c = cursor == CursorKind::Hand ? hand_ : arrow_;
    if (!c)
        c = SDL_CreateSystemCursor(cursor == CursorKind::Hand ? SDL_SYSTEM_CURSOR_HAND
                                                              : SDL_SYSTEM_CURSOR_ARROW);
    if (c) SDL_SetCursor(c);
}

bool SdlBackend::SetWindowIcon(const Bitmap& icon) {
    if (!window_ || !icon.Valid()) return false;
    // Bytes blue, green, red in memory; SDL copies the pixels into the window system.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon.pixels.data()), icon.width, icon.height, 24,
        static_cast<int>(icon.Stride()), SDL_PIXELFORMAT_BGR24);
    if (!surface) return false;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    return true;
}

bool SdlBackend::WorkArea(int& x, int& y, int& width, int& height) const {
    if (!video_) return false;
    // Before a window exists, or when its display cannot be told, the first display stands in.
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (display < 0) display = 0;
    SDL_Rect area;
    // On failure the four outputs keep the values the caller gave them.
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) return false;
    x = area.x;
    y = area.y;
    width = area.w;
    height = area.h;
    return true;
}

Extent SdlBackend::DesktopSize() const {
    int x = 0, y = 0, w = 0, h = 0;
    if (!WorkArea(x, y, w, h)) return {};
    return {w, h};
}

Extent SdlBackend::WindowOuterSize() const {
    if (!window_) return {};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    int top = 0, left = 0, bottom = 0, right = 0;
    // When the border sizes cannot be had, the client size alone is returned. With borders of 4
    // and a top of 24, a 640 x 480 client gives 648 x 508.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    return {w + left + right, h + top + bottom};
}

void SdlBackend::MoveWindow(int x, int y) {
    int area_x = 0, area_y = 0, w = 0, h = 0;
    if (!window_ || !WorkArea(area_x, area_y, w, h)) return;
    // SDL places the client area; the frame's edges lie above and left of it.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = 0;
    // x and y place the outer frame within the work area. For an area at (0, 30), a move to (10,
    // 10) with left 4 and top 24 puts the client at (14, 64).
    SDL_SetWindowPosition(window_, area_x + x + left, area_y + y + top);
}

bool SdlBackend::PlaySoundFile(std::string_view path) {
    // Set whatever the result, so that StopSoundFile passes the stop on even after a failed start.
    sound_file_ = true;
    // The qualifier is needed: without it the method would call itself.
    return platform::PlaySoundFile(path);
}

void SdlBackend::StopSoundFile() {
    // Keeps a backend that has played nothing from stopping a sound started elsewhere.
    if (!sound_file_) return;
    platform::StopSoundFile();
    sound_file_ = false;
}

BoxResult SdlBackend::ShowMessageBox(const BoxRequest& request) {
    const std::string text = Big5ToUtf8(request.text);
    const std::string caption = Big5ToUtf8(request.caption);
    const bool yes_no = request.buttons == BoxButtons::YesNo;
    const SDL_MessageBoxButtonData ok_buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1,
         reinterpret_cast<const char*>(u8"確定")},
    };
    // The numbers are the ids SDL hands back in `pressed`; the test for Yes at the end must match
    // them.
    const SDL_MessageBoxButtonData yes_no_buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 7, reinterpret_cast<const char*>(u8"否")},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 6, reinterpret_cast<const char*>(u8"是")},
    };
    // Holds bare pointers into text, caption and the button arrays, so all of them must live until
    // the box has closed.
    SDL_MessageBoxData data{};
    data.flags = BoxFlags(request.icon);
    data.window = request.owned ? window_ : nullptr;
    data.title = caption.c_str();
    data.message = text.c_str();
    data.numbuttons = yes_no ? 2 : 1;
    data.buttons = yes_no ? yes_no_buttons : ok_buttons;
    int pressed = -1;
    // SDL also leaves -1 when the box is closed without a button, and that takes the same path: No
    // for a yes/no box, otherwise Ok.
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) {
        // No way to ask (no display): tell the console, answer as its default button.
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return yes_no ? BoxResult::No : BoxResult::Ok;
    }
    if (!yes_no) return BoxResult::Ok;
    return pressed == 6 ? BoxResult::Yes : BoxResult::No;
}

unsigned long SdlBackend::NativeWindowId() const {
    if (!window_) return 0;
    SDL_SysWMinfo info;
    // SDL checks this version to learn the layout of the struct, and the query fails unless it is
    // filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info)) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    // Under any other window system, such as Wayland, the result is 0 even with a window open.
    if (info.subsystem == SDL_SYSWM_X11) return static_cast<unsigned long>(info.info.x11.window);
#endif
    return 0;
}

}  // namespace platform
