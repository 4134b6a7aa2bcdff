/*
 * Builds the short strings the player panels show, by grouping digits and joining parts.
 * FormatMoney and MoneyText rest on GroupDigits, and the record, money and name texts pass through
 * Big5Prefix last, so a limit applies to the finished string.
 */
#include "session/panel_texts.h"

#include "session/big5_text.h"

namespace session {

std::string GroupDigits(std::int64_t value) {
    // Unsigned, so that the smallest value keeps its digits.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string grouped = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // digits.size() - i is the number of digits still to come: 1234567 gets commas at i = 1 (6
        // left) and i = 4 (3 left), giving 1,234,567.
        if (i != 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string FormatMoney(std::int64_t value) {
    return "$ " + GroupDigits(value);
}

std::string RecordText(std::string_view title, int wins, int losses, int draws) {
    std::string text(title);
    text += "(" + std::to_string(wins) + "勝" + std::to_string(losses) + "敗" +
            std::to_string(draws) + "和)";
    return std::string(Big5Prefix(text, kPanelTextLimit));
}

std::string MoneyText(std::int64_t amount, std::int64_t change) {
    const std::string text = FormatMoney(amount) + " (" + GroupDigits(change) + ")";
    return std::string(Big5Prefix(text, kPanelTextLimit));
}

MoneyDisplay MoneyDisplayFor(bool cash_on, int money, int change, int extra) {
    // The braces fill amount, change and tip in that order, so here the parameter change lands in
    // amount and extra lands in change.
    if (cash_on) return {change, extra, FormatMoney(money)};
    return {money, extra, FormatMoney(change)};
}

std::string PanelName(std::string_view buffer) {
    const std::size_t nul = buffer.find('\0');
    if (nul != std::string_view::npos) buffer = buffer.substr(0, nul);
    return std::string(Big5Prefix(buffer, kPanelNameLimit));
}

}  // namespace session
