/*
 * Decodes the rule fields into on/off bytes and decides whether a rule message applies to this
 * client.
 */
#include "session/house_rules.h"

#include "session/protocol_kinds.h"

namespace session {

HouseRules ReadRuleOptionInfo(const ProtocolLine& line) {
    HouseRules rules{};
    for (int i = 0; i < kRuleOptionCount; ++i) {
        const int field = kFirstRuleField + i;
        // A field of 2 therefore gives 0, just like a missing one.
        rules[i] = line.Has(field) && line.Int(field) == 1 ? 1 : 0;
    }
    return rules;
}

bool TakesRuleOptionInfo(int kind, bool i_am_chief, bool started_for_match) {
    if (kind == SC_RULEOPTIONINFO_RE) return true;
    return !i_am_chief || started_for_match;
}

}  // namespace session
