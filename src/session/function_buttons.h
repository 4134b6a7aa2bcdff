#pragma once
// The function panel's buttons as the table's settings and the start of a game enable them:
// the tab buttons that open a drawer and the drawer buttons that close it.
#include <vector>

namespace session {

enum FunctionButton : int {
    FN_MEMBERS = 500,  // the member list
    FN_MIRACLE = 501,  // the special-effect drawer
    FN_PHRASE = 502,
    FN_SETTINGS = 503,
    FN_EMOTION = 504,
    FN_MEMBERS_CLOSE = 505,
    FN_MIRACLE_CLOSE = 506,
    FN_PHRASE_CLOSE = 507,
    FN_SETTINGS_CLOSE = 508,
    FN_EMOTION_CLOSE = 509,
};

struct FunctionButtonState {
    int id;
    bool enabled;
    bool operator==(const FunctionButtonState&) const = default;
};

// The drawers the table's feature bits forbid, each with its open and its close button, in
// the order special effects, phrases, emotions.
std::vector<int> ForbiddenDrawerButtons(int feature_bits);

// The buttons the start of a game sets: for a seated player the emotion, special-effect and
// phrase drawers by the feature bits and the member list on; for a viewer or game master
// the member list's open and close buttons on.
std::vector<FunctionButtonState> GameStartButtons(int feature_bits, bool seated);

}  // namespace session
