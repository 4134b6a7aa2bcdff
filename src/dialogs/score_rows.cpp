/*
 * Fills the per-seat rows of the score and result dialogs, working on control arrays the dialogs
 * own and skipping controls that were not created.
 */
#include "dialogs/score_rows.h"

#include "dialogs/placed_control.h"
#include "ui/my_image.h"
#include "ui/my_label.h"

namespace score_rows {

// The size is checked first, so a short list never leaves the rows half renamed.
void SetNames(MyLabel (&labels)[4], std::span<const std::string> names) {
    if (names.size() != 4) return;
    for (int s = 0; s < 4; ++s)
        if (IsPlaced(labels[s])) labels[s].SetText(names[s]);
}

bool ShowSeatMark(MyImage (&marks)[4], int seat) {
    if (seat == -1) return true;
    if (seat < 0 || seat > 3) return false;
    if (IsPlaced(marks[seat])) marks[seat].Active();
    return true;
}

// The range check precedes the hiding, so a bad seat keeps the present mark.
void SetSeatMark(MyImage (&marks)[4], int seat) {
    if (seat < -1 || seat > 3) return;
    for (MyImage& mark : marks) ShowIf(mark, false);
    ShowSeatMark(marks, seat);
}

// Zero money counts as no gain and hides the crown.
void SetScores(MyLabel (&labels)[4], MyImage (&crowns)[4], const int (&money)[4]) {
    for (int s = 0; s < 4; ++s) {
        if (IsPlaced(labels[s])) labels[s].SetNumber(money[s]);
        ShowIf(crowns[s], money[s] > 0);
    }
}

void ShowIf(MyImage& image, bool on) {
    if (!IsPlaced(image)) return;
    if (on)
        image.Active();
    else
        image.DeActive();
}

}  // namespace score_rows
