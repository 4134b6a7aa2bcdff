#include "session/panel_texts.h"

#include "session/big5_text.h"

namespace session {

std::string GroupDigits(int value) {
    const std::string digits = std::to_string(value);
    const std::size_t first = value < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, first);
    const std::size_t n = digits.size() - first;
    for (std::size_t i = 0; i < n; ++i) {
        if (i != 0 && (n - i) % 3 == 0) grouped += ',';
        grouped += digits[first + i];
    }
    return grouped;
}

std::string FormatMoney(int value) {
    return "$ " + GroupDigits(value);
}

std::string RecordText(std::string_view title, int wins, int losses, int draws) {
    std::string text(title);
    text += "(" + std::to_string(wins) + "勝" + std::to_string(losses) + "敗" +
            std::to_string(draws) + "和)";
    return std::string(Big5Prefix(text, kPanelTextLimit));
}

std::string MoneyText(int amount, int change) {
    const std::string text = FormatMoney(amount) + " (" + GroupDigits(change) + ")";
    return std::string(Big5Prefix(text, kPanelTextLimit));
}

MoneyDisplay MoneyDisplayFor(bool cash_on, int money, int change, int extra) {
    if (cash_on) return {change, extra, FormatMoney(money)};
    return {money, extra, FormatMoney(change)};
}

std::string PanelName(std::string_view buffer) {
    const std::size_t nul = buffer.find('\0');
    if (nul != std::string_view::npos) buffer = buffer.substr(0, nul);
    return std::string(Big5Prefix(buffer, kPanelNameLimit));
}

}  // namespace session
