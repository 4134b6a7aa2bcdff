/*
 * Polls the keyboard and turns at most one key per look into a call of an action slot.
 * ProcessKeyboard updates the key states, checks the guard time, focus and boxes, and takes the
 * first table key that is down. Act then applies the Shift and Ctrl state and the locks that hold
 * for that kind of key. SpaceCycle separately searches for the next usable kind, starting from its
 * current index.
 */
#include "shell/hot_keys.h"

#include <iterator>

#include "platform/key_codes.h"

namespace shell {

namespace keys = platform::keys;

namespace {

using A = HotKeyAction;

// The order is the priority: with two keys down, the earlier row wins. Rows with A::None call
// nothing, but still count as the found key and start the hold. The last value is the digit, the
// letter or the phrase number passed on as arg.
constexpr HotKeyEntry kTable[] = {
    {keys::kEnter, A::Enter, 0},
    {keys::kEsc, A::None, 0},
    {keys::kSpace, A::Space, 0},
    {keys::kTab, A::None, 0},
    {keys::kLeft, A::Left, 0},
    {keys::kRight, A::Right, 0},
    {keys::kUp, A::None, 0},
    {keys::kDown, A::None, 0},
    {keys::kPageUp, A::None, 0},
    {keys::kPageDown, A::None, 0},
    {keys::k0 + 1, A::Digit, 1},
    {keys::k0 + 2, A::Digit, 2},
    {keys::k0 + 3, A::Digit, 3},
    {keys::k0 + 4, A::Digit, 4},
    {keys::k0 + 5, A::Digit, 5},
    {keys::k0 + 6, A::Digit, 6},
    {keys::k0 + 7, A::Digit, 7},
    {keys::k0 + 8, A::Digit, 8},
    {keys::k0 + 9, A::Digit, 9},
    {keys::k0, A::Digit, 0},
    {'a', A::Letter, 'a'},
    {'b', A::Letter, 'b'},
    {'c', A::Letter, 'c'},
    {'d', A::Letter, 'd'},
    {'e', A::Letter, 'e'},
    {'f', A::Letter, 'f'},
    {'g', A::Letter, 'g'},
    {'h', A::Letter, 'h'},
    {'i', A::Letter, 'i'},
    {'j', A::Letter, 'j'},
    {'k', A::Letter, 'k'},
    {'l', A::Letter, 'l'},
    {'m', A::Letter, 'm'},
    {'n', A::Letter, 'n'},
    {'o', A::Letter, 'o'},
    {'p', A::Letter, 'p'},
    {'q', A::Letter, 'q'},
    {'r', A::Letter, 'r'},
    {'w', A::Letter, 'w'},
    {keys::kF1 + 0, A::Phrase, 0},
    {keys::kF1 + 1, A::Phrase, 1},
    {keys::kF1 + 2, A::Phrase, 2},
    {keys::kF1 + 3, A::Phrase, 3},
    {keys::kF1 + 4, A::Phrase, 4},
    {keys::kF1 + 5, A::Phrase, 5},
    {keys::kF1 + 6, A::Phrase, 6},
    {keys::kF1 + 7, A::Phrase, 7},
    {keys::kF11, A::OpenScreenshotFolder, 0},
    {keys::kF12, A::TakeScreenshot, 0},
    {keys::kPrintScreen, A::TakeScreenshot, 0},
};

// Ctrl with these keys sends an emotion.
struct EmotionKey {
    int code;
    int emotion;
};
// A key listed here also needs a Digit or Letter row in kTable, because the keyboard look goes
// through that table only.
constexpr EmotionKey kEmotionKeys[] = {
    {keys::k0 + 1, 0}, {keys::k0 + 2, 1}, {keys::k0 + 3, 2}, {keys::k0 + 4, 3}, {keys::k0 + 5, 4},
    {keys::k0 + 6, 5}, {keys::k0 + 7, 6}, {keys::k0 + 8, 7}, {keys::k0 + 9, 8}, {keys::k0, 9},
    {'q', 10},         {'w', 11},         {'e', 12},         {'r', 13},
};

constexpr int kPhrasesPerGroup = 4;
constexpr int kShiftGroups = 2;

// A held key counts as well as a fresh press, so keeping a key down repeats its action after each
// hold.
bool Down(const platform::KeyInput& keys, int code) {
    const int state = keys.GetKeyState(code);
    return state == platform::kKeyPressed || state == platform::kKeyHeld;
}

template <class F, class... Args>
void Call(const F& slot, Args... args) {
    if (slot) slot(args...);
}

}  // namespace

const HotKeyEntry* HotKeyTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kTable));
    return kTable;
}

int HotKeyEmotion(int code) {
    for (const EmotionKey& k : kEmotionKeys)
        if (k.code == code) return k.emotion;
    return -1;
}

// Keeps typing in the chat box from playing cards: Enter, Space, digits and letters are refused
// while it has the focus. An empty slot forbids nothing.
bool HotKeys::TableKeysAllowed() const {
    if (input_locked && input_locked()) return false;
    return !(focus_id && focus_id() == kChatEditId);
}

void HotKeys::ProcessKeyboard(std::uint32_t now) {
    if (!m_pKeys) return;
    m_pKeys->Update();
    // After an action the guard time lies kActedHold ahead, so the difference is negative and the
    // look is skipped. An unsigned comparison would see a huge number and let the key through at
    // once. The subtraction also survives the wrap of the millisecond counter.
    if (static_cast<std::int32_t>(now - m_GuardTime) < static_cast<std::int32_t>(kLookPeriod))
        return;
    if (window_focused && !window_focused()) return;
    if (box_up && box_up()) return;
    // Shift and Ctrl must be read before ClearAll, which drops the states they come from.
    const bool shift = Down(*m_pKeys, keys::kLeftShift) || Down(*m_pKeys, keys::kRightShift);
    const bool ctrl = Down(*m_pKeys, keys::kLeftCtrl) || Down(*m_pKeys, keys::kRightCtrl);
    const HotKeyEntry* found = nullptr;
    for (const HotKeyEntry& key : kTable) {
        if (Down(*m_pKeys, key.code)) {
            found = &key;
            break;
        }
    }
    // Before the action: it may show a box, during which the states must not be reused.
    m_pKeys->ClearAll();
    // Set before Act, so a nested call from inside the action already finds the hold in place.
    m_GuardTime = found ? now + kActedHold : now;
    if (found) Act(*found, shift, ctrl);
}

void HotKeys::Act(const HotKeyEntry& key, bool shift, bool ctrl) {
    switch (key.action) {
        case A::None:
            break;
        case A::Enter:
            if (TableKeysAllowed()) Call(actions.enter);
            break;
        case A::Space:
            if (TableKeysAllowed()) Call(actions.space);
            break;
        // The arrows skip TableKeysAllowed, so their slots are called even with input locked or
        // the chat box focused.
        case A::Left:
            Call(actions.left);
            break;
        case A::Right:
            Call(actions.right);
            break;
        case A::Digit:
            if (!TableKeysAllowed()) break;
            // Each of the ten digits has an emotion, so no -1 is passed here. Without Ctrl, 9 and
            // 0 do nothing.
            if (ctrl)
                Call(actions.emotion, HotKeyEmotion(key.code));
            else if (key.arg >= 1 && key.arg <= 8)
                Call(actions.combination, key.arg);
            break;
        case A::Letter:
            if (!TableKeysAllowed()) break;
            // Ctrl+R sends emotion 13 instead of clearing the selection, while Ctrl+P has no
            // emotion and still passes.
            if (ctrl && HotKeyEmotion(key.code) >= 0)
                Call(actions.emotion, HotKeyEmotion(key.code));
            else if (key.arg == 'p')
                Call(actions.pass);
            else if (key.arg == 'r')
                Call(actions.clear_selection);
            break;
        case A::Phrase:
            // Only the lock is tested, so phrases also work from the chat box. F6 has arg 5: group
            // 5 / 4 = 1, phrase 5 % 4 = 1; with Shift the group is 3.
            if (input_locked && input_locked()) break;
            Call(actions.phrase, key.arg / kPhrasesPerGroup + (shift ? kShiftGroups : 0),
                 key.arg % kPhrasesPerGroup);
            break;
        case A::OpenScreenshotFolder:
            Call(actions.open_screenshot_folder);
            break;
        case A::TakeScreenshot:
            Call(actions.take_screenshot);
            break;
    }
}

// Tries each kind once, from index onward and wrapping to 0, and leaves index unchanged. The
// result is -1 when no kind is usable or no test is given.
int SpaceCycle::Find(const std::function<bool(int kind)>& usable) const {
    for (int k = 0; k < kKinds; ++k) {
        const int kind = (index + k) % kKinds;
        if (usable && usable(kind)) return kind;
    }
    return -1;
}

}  // namespace shell
