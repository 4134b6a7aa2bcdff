#pragma once
// The rules the two score dialogs share for their four seat rows: the own-row marker, the
// names and the money with its crown.
#include <cstdint>
#include <span>
#include <string>

class MyImage;
class MyLabel;

namespace score_rows {

// All four texts, or nothing changes.
void SetNames(MyLabel (&labels)[4], std::span<const std::string> names);
// 0..3 shows that row's marker (others unchanged), true; -1 nothing, true; else false.
bool ShowSeatMark(MyImage (&marks)[4], int seat);
// -1..3: every marker hidden, then that row's (none for -1); other seats change nothing.
void SetSeatMark(MyImage (&marks)[4], int seat);
// The money as decimal text; a crown on every row that gained.
void SetScores(MyLabel (&labels)[4], MyImage (&crowns)[4], const int (&money)[4]);
// Shows the control when `on`, else hides it; a control never made is skipped.
void ShowIf(MyImage& image, bool on);

}  // namespace score_rows
