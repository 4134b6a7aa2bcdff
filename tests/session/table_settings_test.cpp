/*
 * Follows the table settings from server line to panel text. ReadServerInfo lays a line's fields
 * over a starting ParameterServer, and ServerInfoLabels turns the result into eight labels;
 * ReadRuleOptionInfo does the same job for nine house rules, whose labels RuleLabels packs into
 * eight places. TakesRuleOptionInfo decides whether a rule message is to be used.
 */
#include <gtest/gtest.h>

#include <string>

#include "read_line.h"
#include "session/house_rules.h"
#include "session/parameter_server.h"
#include "session/protocol_kinds.h"
#include "session/protocol_line.h"
#include "session/round_panel_labels.h"

using namespace session;

namespace {

HouseRules On(std::initializer_list<int> rules) {
    // The braces zero the flags, so rules not listed are off. Indexes must stay within 0 to 8.
    HouseRules r{};
    for (int i : rules) r[i] = 1;
    return r;
}

}  // namespace

TEST(ServerInfo, FieldsInOrderAndTheTableNamesBlanks) {
    ParameterServer start;
    start.RoomName = "新手區大眾廳";
    const ParameterServer p =
        ReadServerInfo(Read("141 1 50 2 15 3 1 2 3 14 好\x03玩\x03桌 高手區一廳 24"), start);
    EXPECT_EQ(p.GameType, ParameterServer::PRIVATE);
    EXPECT_EQ(p.Money, 50);
    EXPECT_EQ(p.Round, 2);
    EXPECT_EQ(p.Time, 15);
    EXPECT_EQ(p.Net, 3);
    EXPECT_EQ(p.View, 1);
    EXPECT_EQ(p.MulA, 2);
    EXPECT_EQ(p.MulB, 3);
    EXPECT_EQ(p.MulC, 14);
    EXPECT_EQ(p.TableName, "好 玩 桌");
    EXPECT_EQ(p.RoomName, "高手區一廳");
    EXPECT_EQ(p.Flags, 24);

    // A short line keeps what it lacks: the command line's room name stays.
    const ParameterServer short_line = ReadServerInfo(Read("227 0 10"), start);
    EXPECT_EQ(short_line.Money, 10);
    EXPECT_EQ(short_line.RoomName, "新手區大眾廳");

    // Names are kept to 1023 bytes without cutting a character.
    std::string big5;
    // 600 characters of two bytes plus the leading a make 1201 bytes. The limit falls after the a
    // and 511 whole characters: 1 + 511 * 2 = 1023.
    for (int i = 0; i < 600; ++i) big5 += "大";
    const ParameterServer cut =
        ReadServerInfo(Read("141 0 1 1 1 1 1 1 1 1 n a" + big5 + " 0"), start);
    EXPECT_EQ(cut.RoomName.size(), 1023u);
    EXPECT_EQ(cut.RoomName.substr(0, 3), "a大");
    EXPECT_EQ(cut.RoomName.substr(1021), "大");
}

TEST(ServerInfo, RoundPanelLabels) {
    ParameterServer p;
    p.RoomName = "新手區大眾廳一號";
    p.GameType = 0;
    p.TableName = "來 玩";
    p.Money = 100;
    p.Round = 2;
    p.Time = 20;
    p.MulA = 2;
    p.MulB = 3;
    p.MulC = 14;
    p.View = 1;
    const auto labels = ServerInfoLabels(p);
    EXPECT_EQ(labels[0], "< 新手區 - 大眾廳 >");
    EXPECT_EQ(labels[1], "型態：公開局");
    EXPECT_EQ(labels[2], "局名：來 玩");
    EXPECT_EQ(labels[3], "設定：100 金幣／每張");
    EXPECT_EQ(labels[4], "手數： 10 手");
    EXPECT_EQ(labels[5], "加乘制度：2／3／X");
    EXPECT_EQ(labels[6], "出手時間： 20 秒");
    EXPECT_EQ(labels[7], "觀局設定：可觀局");

    struct Case {
        int game_type, mul_c, view, round;
        const char *type, *mul, *viewers, *hands;
    };
    // Game type 0 alone reads as public and view 1 alone as open to viewers; other values take the
    // second wording. A third multiplier of 14 shows as X, while 13 stays a number. The hands are
    // computed wider than int: 2147483647 * 5 is shown in full, where TotalHands would stop at
    // INT_MAX.
    const Case cases[] = {
        {1, 4, 0, 1, "型態：私人局", "加乘制度：2／3／4", "觀局設定：不可觀局", "手數： 5 手"},
        {2, 13, 2, 0, "型態：私人局", "加乘制度：2／3／13", "觀局設定：不可觀局", "手數： 0 手"},
        {0, 14, 1, 2147483647, "型態：公開局", "加乘制度：2／3／X", "觀局設定：可觀局",
         "手數： 10737418235 手"},
    };
    for (const Case& c : cases) {
        // p is reused, so the multipliers 2 and 3 from above stay in the expected texts.
        p.GameType = c.game_type;
        p.MulC = c.mul_c;
        p.View = c.view;
        p.Round = c.round;
        const auto l = ServerInfoLabels(p);
        EXPECT_EQ(l[1], c.type);
        EXPECT_EQ(l[5], c.mul);
        EXPECT_EQ(l[7], c.viewers);
        EXPECT_EQ(l[4], c.hands);
    }
}

TEST(HouseRules, ReadSetsAllNineFlags) {
    struct Case {
        const char* line;
        HouseRules rules;
    };
    // Rule i is read from field i + 1: ones in fields 5 and 8 turn on rules 4 and 7. Fields after
    // the ninth are ignored. Values go through the lenient number reading, so 1x and 01 both count
    // as 1.
    const Case cases[] = {
        {"142 0 0 0 0 1 0 0 1 0", On({RULE_EXCHANGE, RULE_SHOW_TREL})},
        {"142 1 1 1 1 1 1 1 1 1 1 1", On({0, 1, 2, 3, 4, 5, 6, 7, 8})},
        {"142 2 -1 1x 01", On({2, 3})},  // only the value 1 is on; missing fields are off
        {"228", On({})},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadRuleOptionInfo(Read(c.line)), c.rules) << c.line;
}

TEST(HouseRules, WhoTakesARuleMessage) {
    EXPECT_TRUE(TakesRuleOptionInfo(SC_RULEOPTIONINFO, false, false));
    // For SC_RULEOPTIONINFO a true second argument blocks the message unless the third is true as
    // well; the _RE kind is taken even with the third false.
    EXPECT_FALSE(TakesRuleOptionInfo(SC_RULEOPTIONINFO, true, false));
    EXPECT_TRUE(TakesRuleOptionInfo(SC_RULEOPTIONINFO, true, true));
    EXPECT_TRUE(TakesRuleOptionInfo(SC_RULEOPTIONINFO_RE, true, false));
}

TEST(HouseRules, RuleLabels) {
    using Labels = std::array<std::string, kRuleLabelCount>;
    const std::string b = kBlankLabel;
    struct Case {
        const char* name;
        HouseRules rules;
        Labels labels;
    };
    // Rules that are on fill the labels from the front in rule order, leaving no gaps, and the
    // rest stay blank. With nine on there is one text too many, so the eighth label joins rules 7
    // and 8; with eight on each has its own.
    const Case cases[] = {
        {"rules 4 and 7", On({4, 7}), {"換牌", "強制現牌", b, b, b, b, b, b}},
        {"none: every label blank", On({}), {b, b, b, b, b, b, b, b}},
        {"all nine: the eighth holds the last two",
         On({0, 1, 2, 3, 4, 5, 6, 7, 8}),
         {"手持2加乘1.5倍", "取消包牌", "門牌相同加倍", "強制獨贏計分方式", "換牌", "單向出牌",
          "強制階磚3優先出牌", "強制現牌、勝者2加乘"}},
        {"eight on fill every label",
         On({1, 2, 3, 4, 5, 6, 7, 8}),
         {"取消包牌", "門牌相同加倍", "強制獨贏計分方式", "換牌", "單向出牌", "強制階磚3優先出牌",
          "強制現牌", "勝者2加乘"}},
    };
    for (const Case& c : cases) EXPECT_EQ(RuleLabels(c.rules), c.labels) << c.name;
    EXPECT_STREQ(kRuleHeading, "特殊規則：");
}
