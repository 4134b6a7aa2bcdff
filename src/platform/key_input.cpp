/*
 * Gathers key events into down_ and tapped_, and at each Update folds them with the previous
 * state_ into what GetKeyState reports. Events leave state_ alone, so a reading holds until Update
 * or ClearAll. Events come from the loop between Create and Destroy.
 */
#include "platform/key_input.h"

namespace platform {

bool KeyInput::Create(EventLoop& loop) {
    Destroy();
    loop_ = &loop;
    loop.AddInputObserver(this);
    return true;
}

void KeyInput::Destroy() {
    if (loop_) loop_->RemoveInputObserver(this);
    loop_ = nullptr;
}

// A short tap on a key that was up reads 2 (pressed), 1 (released), 0 (up) over three updates.
void KeyInput::Update() {
    for (int k = 0; k < keys::kCount; ++k) {
        const bool down = down_[k] || tapped_[k];
        const std::uint8_t old = state_[k];
        if (down)
            state_[k] = (old == kKeyUp || old == kKeyReleased) ? kKeyPressed : kKeyHeld;
        else
            state_[k] = (old == kKeyPressed || old == kKeyHeld) ? kKeyReleased : kKeyUp;
        // A tap that is over shows as pressed now and as released at the next update.
        if (tapped_[k] && !down_[k]) state_[k] = kKeyPressed;
        tapped_[k] = 0;
    }
}

int KeyInput::GetKeyState(int code) const {
    if (code < 0 || code >= keys::kCount) return kKeyUp;
    return state_[code];
}

void KeyInput::ClearAll() {
    state_.fill(kKeyUp);
}

void KeyInput::Observe(const InputEvent& event, std::uint32_t) {
    if (event.kind == InputKind::Key)
        KeyChanged(event.key, event.down);
    else if (event.kind == InputKind::FocusLost)
        ReleaseAll();
}

void KeyInput::KeyChanged(int code, bool down) {
    if (code < 0 || code >= keys::kCount) return;
    // A repeated down event for a held key is no new tap.
    if (down && !down_[code]) tapped_[code] = 1;
    down_[code] = down ? 1 : 0;
}

void KeyInput::ReleaseAll() {
    // tapped_ stays, so a tap just before the loss still counts.
    down_.fill(0);
}

}  // namespace platform
