#pragma once
// Paging through a player's medals four at a time with the panel's two arrows.
namespace panels {

inline constexpr int kMedalsShown = 4;

struct MedalPage {
    int first = 0;  // index of the first medal shown
    bool back_enabled = false;
    bool forward_enabled = false;
};

// The page after a click on the back or forward arrow, from `count` medals shown from
// `first` with the arrows as they are.
MedalPage PageMedals(int count, MedalPage now, bool forward);

}  // namespace panels
