#pragma once
// The table options and house rules as the lobby offers them, and the reading of the
// lobby's parameter string into them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

// Bit set = the lobby left the item editable.
enum TableParamMask : int {
    PARAM_GAMETYPE = 0x01,
    PARAM_MONEY = 0x02,
    PARAM_ROUND = 0x04,
    PARAM_TIME = 0x08,
    PARAM_NET = 0x10,
    PARAM_VIEW = 0x20,
    PARAM_MULTIPLIER = 0x40,
    PARAM_TABLENAME = 0x80,
};

// A list of choices the lobby offers; never more than it can hold.
struct ChoiceList {
    static constexpr int kCapacity = 16;
    std::array<int, kCapacity> values{};
    int count = 0;
};

struct MultiplierStep {
    int lower = 0;
    int upper = 0;
    int value = 0;
};

struct TableParam {
    static constexpr size_t kNameLimit = 255;

    int mask = 0;
    ChoiceList game_types;
    int m_nGameType = 0;
    ChoiceList stakes;
    // The stake value; after the open-table dialog's OK with an editable stake, its position
    // in `stakes`.
    int m_nMoney = 0;
    ChoiceList rounds;
    int m_nRound = 0;
    int time_lower = 0;
    int time_upper = 0;
    int m_nTime = 0;
    ChoiceList nets;
    int m_nNet = 0;
    ChoiceList views;
    int m_nView = 0;
    std::array<MultiplierStep, 3> steps{};
    std::string m_szTableName;  // Big5, at most kNameLimit bytes

    // The position of the stake value `m_nMoney` in the stake list (the last equal entry);
    // the first entry when it is not listed.
    int StakePosition() const;
};

struct RuleParam {
    static constexpr int kRuleCount = 9;
    // Bit i set = rule i is fixed by the lobby.
    int mask = 0;
    std::array<std::uint8_t, kRuleCount> rules{};
};

struct ParsedParameter {
    int server_type = 0;
    TableParam table;
    RuleParam rules;
    int features = 0;  // a set bit switches a feature off
};

// Reads the parameter string: tokens split at blanks and tabs, numbers as decimal integers
// (a token that is no number, or a missing one, reads 0). Counts of choices are limited to
// the list's capacity and to the tokens present.
ParsedParameter ParseTableParameter(std::string_view text);

}  // namespace shell
