/*
 * Writes finished panel texts from the table's settings and house rules; both functions only read
 * their argument and return a full array.
 */
#include "session/round_panel_labels.h"

#include <string_view>
#include <vector>

#include "session/room_label.h"

namespace session {

std::array<std::string, kSettingLabelCount - 1> ServerInfoLabels(const ParameterServer& p) {
    const auto n = [](long long value) { return std::to_string(value); };
    // Widened before the multiplication, so a large Round cannot overflow int.
    const long long hands = static_cast<long long>(p.Round) * kHandsPerRound;
    const std::string third = p.MulC == ParameterServer::kMulOff ? std::string("X") : n(p.MulC);
    return {
        RoomLabel(p.RoomName),
        std::string("型態：") + (p.GameType == 0 ? "公開局" : "私人局"),
        "局名：" + p.TableName,
        "設定：" + n(p.Money) + " 金幣／每張",
        "手數： " + n(hands) + " 手",
        "加乘制度：" + n(p.MulA) + "／" + n(p.MulB) + "／" + third,
        "出手時間： " + n(p.Time) + " 秒",
        std::string("觀局設定：") + (p.View == 1 ? "可觀局" : "不可觀局"),
    };
}

std::array<std::string, kRuleLabelCount> RuleLabels(const HouseRules& rules) {
    std::array<std::string, kRuleLabelCount> labels;
    labels.fill(kBlankLabel);
    int next = 0;
    for (int i = 0; i < kRuleOptionCount; ++i) {
        if (rules[i] != 1) continue;
        if (next < kRuleLabelCount) {
            labels[next++] = kRuleOptionTexts[i];
        } else {
            // next stays at kRuleLabelCount once the labels are full. With all nine rules on, i =
            // 8 finds next at 8, so label 7 holds rule 7's text, kRuleJoin and rule 8's text.
            labels[kRuleLabelCount - 1] += kRuleJoin;
            labels[kRuleLabelCount - 1] += kRuleOptionTexts[i];
        }
    }
    return labels;
}

}  // namespace session
