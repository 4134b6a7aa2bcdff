/*
 * Moves the input focus by asking the router where it is and then handing it a control or a
 * dialog. Buttons and the chat box are looked up by id in the dialog's group, so a missing one
 * leaves the focus alone.
 */
#include "shell/focus_moves.h"

#include "shell/hot_keys.h"
#include "ui/my_group.h"
#include "ui/my_object.h"

namespace shell {

namespace {

constexpr int kCombinations = kLastCombinationId - kFirstCombinationId + 1;

bool IsCombinationId(int id) {
    return id >= kFirstCombinationId && id <= kLastCombinationId;
}

}  // namespace

void MoveCombinationFocus(InputRouter& router, BaseDialog* bar, int direction) {
    if (!bar || !bar->Group()) return;
    const ControlRef focus = router.Focus();
    if (focus.dialog == bar) {
        if (!focus.control || !IsCombinationId(focus.control->GetID())) return;
        int id = focus.control->GetID();
        // Right from 408 gives 409, which wraps to 401. The eighth step is back at the starting
        // button, so the search ends even when no other button is usable.
        for (int k = 0; k < kCombinations; ++k) {
            id += direction < 0 ? -1 : 1;
            if (id < kFirstCombinationId) id = kLastCombinationId;
            if (id > kLastCombinationId) id = kFirstCombinationId;
            MyObject* button = bar->Group()->FindChild(id);
            if (button && button->IsVisible() && button->IsEnabled()) {
                router.SetFocusControl(bar, button);
                return;
            }
        }
        return;
    }
    if (focus.dialog || direction < 0) router.SetFocusDlg(bar);
}

void FocusChatBox(InputRouter& router, BaseDialog* chat) {
    if (!chat || !chat->Group()) return;
    MyObject* box = chat->Group()->FindChild(kChatEditId);
    if (box) router.SetFocusControl(chat, box);
}

}  // namespace shell
