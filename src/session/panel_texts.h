#pragma once
// Texts of the player panels: money, the record line and the names from the resource
// libraries. Every cut keeps whole Big5 characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace session {

// The panels' record and money texts are at most this many bytes.
inline constexpr std::size_t kPanelTextLimit = 63;
// Medal and guild names are kept to this many bytes.
inline constexpr std::size_t kPanelNameLimit = 50;

// The value in decimal with a comma between groups of three digits, counted from the
// right; the minus sign stays in front and counts as no digit.
std::string GroupDigits(std::int64_t value);

// Every money text: "$ " and the grouped value: 0 "$ 0", -1234 "$ -1,234".
std::string FormatMoney(std::int64_t value);

// The record line "title(w勝l敗d和)", at most kPanelTextLimit bytes.
std::string RecordText(std::string_view title, int wins, int losses, int draws);

// The money line "$ amount (change)", both grouped, at most kPanelTextLimit bytes.
std::string MoneyText(std::int64_t amount, std::int64_t change);

// The money display of one panel: what its money label shows (InfoDialog::SetMoney's
// amount and change) and its tool tip. With the Cash option on the label shows the game's
// change and extra and the tip the player's money; off, the label shows the money and the
// extra and the tip the change. Without a seat for the panel the caller passes 0 change and
// extra.
struct MoneyDisplay {
    int amount = 0;
    int change = 0;
    std::string tip;
};
MoneyDisplay MoneyDisplayFor(bool cash_on, int money, int change, int extra);

// A medal or guild name as the resource library wrote it into its buffer (up to the first
// NUL), at most kPanelNameLimit bytes.
std::string PanelName(std::string_view buffer);

}  // namespace session
