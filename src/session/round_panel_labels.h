#pragma once
// The texts of the round panel's settings and rule labels, written from the table's
// settings and house rules. The panel has nine setting labels (the eight settings, then
// the rules' heading) and eight rule labels.
#include <array>
#include <string>

#include "session/house_rules.h"
#include "session/parameter_server.h"

namespace session {

inline constexpr int kSettingLabelCount = 9;
inline constexpr int kRuleLabelCount = 8;
// The setting label that heads the rule labels, and its text.
inline constexpr int kRuleHeadingLabel = 8;
inline constexpr char kRuleHeading[] = "特殊規則：";
// The text of a label that shows nothing (the panel's labels start with it).
inline constexpr char kBlankLabel[] = " ";
// Between two rules that share the last rule label.
inline constexpr char kRuleJoin[] = "、";

// Setting labels 0..7: room, type, table name, stake, hands, multiplier steps, seconds per
// move, viewers.
std::array<std::string, kSettingLabelCount - 1> ServerInfoLabels(const ParameterServer& p);

// The rule labels for a rule message: the rules that are on, in rule order, one per label;
// when more are on than there are labels, the last label holds the rest joined; labels left
// over are blank, so a later message rewrites every label.
std::array<std::string, kRuleLabelCount> RuleLabels(const HouseRules& rules);

}  // namespace session
