#pragma once
// The nine house rules in the order the server states them (SC_RULEOPTIONINFO fields 1..9)
// and the frame keeps them.

namespace session {

enum RuleOptionIndex : int {
    RULE_HOLD2_BONUS = 0,
    RULE_NO_PAYALL = 1,  // no paying for all: a guard must play the highest single
    RULE_CUT_DOUBLE = 2,
    RULE_SOLE_WINNER = 3,
    RULE_EXCHANGE = 4,
    RULE_ONE_WAY = 5,
    RULE_LOWEST3_FIRST = 6,
    RULE_SHOW_TREL = 7,
    RULE_WINNER2_BONUS = 8,
};
inline constexpr int kRuleOptionCount = 9;

}  // namespace session
