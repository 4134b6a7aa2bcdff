#pragma once
// Texts of the player panels: money, the record line and the names from the resource
// libraries. Every cut keeps whole Big5 characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace session {

// The panels' record and money texts are at most this many bytes.
inline constexpr std::size_t kPanelTextLimit = 63;
// Medal and guild names are kept to this many bytes.
inline constexpr std::size_t kPanelNameLimit = 50;

// The value in decimal with a comma between groups of three digits, counted from the
// right; the minus sign stays in front and counts as no digit.
std::string GroupDigits(int value);

// Every money text: "$ " and the grouped value: 0 "$ 0", -1234 "$ -1,234".
std::string FormatMoney(int value);

// The record line "title(w勝l敗d和)", at most kPanelTextLimit bytes.
std::string RecordText(std::string_view title, int wins, int losses, int draws);

// The money line "$ amount (change)", both grouped, at most kPanelTextLimit bytes.
std::string MoneyText(int amount, int change);

// A medal or guild name as the resource library wrote it into its buffer (up to the first
// NUL), at most kPanelNameLimit bytes.
std::string PanelName(std::string_view buffer);

}  // namespace session
