/*
 * Works out which drawer buttons the feature bits leave usable. One table ties each feature to its
 * open and close buttons, and both public functions go through it.
 */
#include "session/function_buttons.h"

#include "session/table_features.h"

namespace session {

namespace {

struct DrawerRow {
    TableFeature forbidden_by;
    int open;
    int close;
};

// Row order is the order of the ids ForbiddenDrawerButtons returns; if only the phrase row is
// forbidden, the list is 502, 507.
constexpr DrawerRow kDrawers[] = {
    {FEATURE_NO_MIRACLE, FN_MIRACLE, FN_MIRACLE_CLOSE},
    {FEATURE_NO_PHRASE, FN_PHRASE, FN_PHRASE_CLOSE},
    {FEATURE_NO_EMOTION, FN_EMOTION, FN_EMOTION_CLOSE},
};

bool Allows(int feature_bits, int open_button) {
    for (const DrawerRow& row : kDrawers)
        if (row.open == open_button) return !Forbids(feature_bits, row.forbidden_by);
    // A button that opens none of the listed drawers has no forbidding feature, so it stays
    // allowed.
    return true;
}

}  // namespace

std::vector<int> ForbiddenDrawerButtons(int feature_bits) {
    std::vector<int> ids;
    for (const DrawerRow& row : kDrawers) {
        if (!Forbids(feature_bits, row.forbidden_by)) continue;
        ids.push_back(row.open);
        ids.push_back(row.close);
    }
    return ids;
}

std::vector<FunctionButtonState> GameStartButtons(int feature_bits, bool seated) {
    if (!seated) return {{FN_MEMBERS, true}, {FN_MEMBERS_CLOSE, true}};
    std::vector<FunctionButtonState> states;
    for (const int id : {FN_EMOTION, FN_MIRACLE, FN_PHRASE})
        states.push_back({id, Allows(feature_bits, id)});
    states.push_back({FN_MEMBERS, true});
    return states;
}

}  // namespace session
