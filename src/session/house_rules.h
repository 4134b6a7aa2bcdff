#pragma once
// The nine house rules of the table: their texts, the field order of
// SC_RULEOPTIONINFO (142) and its _RE form (228), and when a rule message is taken.
#include <array>
#include <cstdint>

#include "session/protocol_line.h"
#include "session/rule_option_index.h"

namespace session {

// One byte per rule in RuleOptionIndex order: 1 on, 0 off.
using HouseRules = std::array<std::uint8_t, kRuleOptionCount>;

// The text the round panel shows for each rule, in RuleOptionIndex order.
inline constexpr const char* kRuleOptionTexts[kRuleOptionCount] = {
    "手持2加乘1.5倍",     // RULE_HOLD2_BONUS
    "取消包牌",           // RULE_NO_PAYALL
    "門牌相同加倍",       // RULE_CUT_DOUBLE
    "強制獨贏計分方式",   // RULE_SOLE_WINNER
    "換牌",               // RULE_EXCHANGE
    "單向出牌",           // RULE_ONE_WAY
    "強制階磚3優先出牌",  // RULE_LOWEST3_FIRST
    "強制現牌",           // RULE_SHOW_TREL
    "勝者2加乘",          // RULE_WINNER2_BONUS
};

// Rule i is field i + 1; only the value 1 turns it on.
inline constexpr int kFirstRuleField = 1;

// All nine rules of a rule message: a field of 1 is on, any other value and a missing
// field off; fields beyond the ninth are ignored.
HouseRules ReadRuleOptionInfo(const ProtocolLine& line);

// Whether a rule message of this kind is taken: SC_RULEOPTIONINFO not by the table's chief
// unless the client was started for a matched table (the chief keeps the rules he set);
// SC_RULEOPTIONINFO_RE always.
bool TakesRuleOptionInfo(int kind, bool i_am_chief, bool started_for_match);

}  // namespace session
