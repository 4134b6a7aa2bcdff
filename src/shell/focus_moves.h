#pragma once
// Focus moves of the hot keys that only need the dialogs, not what they are: the arrows
// among the combination buttons of the button bar, and Enter into the chat panel's box.
#include "shell/input_router.h"

namespace shell {

inline constexpr int kFirstCombinationId = 401;  // straight flush
inline constexpr int kLastCombinationId = 408;   // single

// Left (-1) or Right (+1), on the player's turn: within the bar, to the next visible and
// enabled combination button that way, wrapping; from another dialog (or, for Left, from no
// focus dialog at all) into the bar at its first focus control. Nothing without a bar.
void MoveCombinationFocus(InputRouter& router, BaseDialog* bar, int direction);

// Enter when it does not play: the chat panel's text box gets the focus. Nothing without
// the chat panel or its box.
void FocusChatBox(InputRouter& router, BaseDialog* chat);

}  // namespace shell
