#pragma once
// What the frame keeps of a hand in play beyond the table's identity and flags: the trick,
// the own-hand list, the house rules, the look of the own turn's play and pass buttons, and
// the music of the last five cards. The handlers in this folder change it.
#include <array>
#include <cstdint>
#include <vector>

#include "session/house_rules.h"
#include "session/trick_state.h"

namespace shell {

// The turn's two buttons as the rules left them; the button bar shows them.
struct TurnButtonLook {
    bool play_enabled = false;
    bool pass_enabled = false;
};

struct TableRoad {
    session::TrickState m_Trick;
    // The cards dealt to me (placeholder codes of 1 for a viewer), as the server gave them.
    std::vector<int> m_OwnHand;
    session::HouseRules m_HouseRules{};
    TurnButtonLook m_Buttons;
    // m_EnableFlag of the last turn's hints: 0 when nothing in the hand beats the table.
    int m_EnableFlag = 0;
    // The normal music plays; off once the last-five music of the hand started.
    bool m_bNormalMusic = true;
    // The hint-cycle marker of the command switch: back to the single at each new trick.
    int m_HintCycle = 0;
};

}  // namespace shell
