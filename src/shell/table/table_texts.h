#pragma once
// Texts and marks of the table's handlers.
namespace shell {

// SC_LISTSEAT_RE names no chief: my own seat cannot be found.
inline constexpr char kTextNoSelfSeat[] = "can not get self's seat!!";
// A seat's state in SC_LISTSEAT(_RE).
inline constexpr int kListSeatAutoPlay = 1;
inline constexpr int kListSeatPaused = 666;

}  // namespace shell
