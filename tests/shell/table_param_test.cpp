// The lobby's parameter string read into the table options and house rules.
#include "shell/table_param.h"

#include <gtest/gtest.h>

namespace {

using shell::ParseTableParameter;

// Every item editable: each group's flag 1 with its choices, the name left empty.
constexpr char kAllEditable[] =
    "3  1 2 0 1 1  1 3 10 20 50 20  1 3 0 1 2 2  1 10 30 25  1 2 0 1 1  1 2 0 1 0"
    "  1 2 6 3 4 10 5 6 14 7  1  0x5  1 0 0 0 1 0 0 0 0  9 9 9 9 21";

TEST(ProcParameterTest, EverythingEditable) {
    // The tokens are read strictly in order. After the server type, a list group is flag, count,
    // choices, value: "1 3 10 20 50 20" is editable, three stakes, 20 chosen. The time is flag,
    // lower, upper, value, and the steps share one flag before three triples of lower, upper,
    // value.
    const auto p = ParseTableParameter(kAllEditable);
    const auto& t = p.table;
    EXPECT_EQ(p.server_type, 3);
    // One bit for each group flagged editable: game type, stake, round, time, net, view, steps and
    // name make eight.
    EXPECT_EQ(t.mask, 0xFF);
    EXPECT_EQ(t.game_types.count, 2);
    EXPECT_EQ(t.m_nGameType, 1);
    ASSERT_EQ(t.stakes.count, 3);
    EXPECT_EQ(t.stakes.values[2], 50);
    EXPECT_EQ(t.m_nMoney, 20);
    // The position is worked out from the list and the value: 20 stands at index 1 of 10, 20, 50.
    EXPECT_EQ(t.StakePosition(), 1);
    EXPECT_EQ(t.rounds.count, 3);
    EXPECT_EQ(t.m_nRound, 2);
    EXPECT_EQ(t.time_lower, 10);
    EXPECT_EQ(t.time_upper, 30);
    EXPECT_EQ(t.m_nTime, 25);
    EXPECT_EQ(t.m_nNet, 1);
    EXPECT_EQ(t.m_nView, 0);
    EXPECT_EQ(t.steps[0].lower, 2);
    EXPECT_EQ(t.steps[0].upper, 6);
    EXPECT_EQ(t.steps[0].value, 3);
    EXPECT_EQ(t.steps[1].value, 5);
    EXPECT_EQ(t.steps[2].lower, 6);
    EXPECT_EQ(t.steps[2].upper, 14);
    EXPECT_EQ(t.steps[2].value, 7);
    EXPECT_EQ(t.m_szTableName, "");
    // "0x5" is no decimal number past its "0".
    EXPECT_EQ(p.rules.mask, 0);
    EXPECT_EQ(p.rules.rules, (std::array<std::uint8_t, 9>{1, 0, 0, 0, 1, 0, 0, 0, 0}));
    // The four 9s after the rules are passed over; 21 is the token behind them.
    EXPECT_EQ(p.features, 21);
}

TEST(ProcParameterTest, EverythingLockedGivesMaskZeroAndOneValuePerItem) {
    // A locked group is its flag 0 and one value, without count or bounds: "0 30" is the stake, "0
    // 20" the time. The text ends with the ninth rule, so the features read 0.
    const auto p =
        ParseTableParameter("1 0 1 0 30 0 2 0 20 0 1 0 0 0 14 0 高手桌 3 1 1 1 1 1 1 1 1 1");
    const auto& t = p.table;
    EXPECT_EQ(t.mask, 0);
    EXPECT_EQ(t.m_nGameType, 1);
    EXPECT_EQ(t.m_nMoney, 30);
    EXPECT_EQ(t.stakes.count, 0);
    EXPECT_EQ(t.m_nRound, 2);
    EXPECT_EQ(t.m_nTime, 20);
    EXPECT_EQ(t.m_nNet, 1);
    EXPECT_EQ(t.m_nView, 0);
    // Only the third step's value is given.
    EXPECT_EQ(t.steps[2].value, 14);
    EXPECT_EQ(t.steps[0].value, 0);
    EXPECT_EQ(t.m_szTableName, "高手桌");
    EXPECT_EQ(p.rules.mask, 3);
    EXPECT_EQ(p.rules.rules, (std::array<std::uint8_t, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(p.features, 0);
}

TEST(ProcParameterTest, AnEditableNameReadsNoTokenSoTheNextIsTheRuleMask) {
    // Seven locked pairs follow the server type, then the name's flag 1 and at once the 5. If a
    // name token were read here, 5 would become the name and the fields after it would shift by
    // one.
    const auto p = ParseTableParameter("1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 5 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(p.table.mask, shell::PARAM_TABLENAME);
    EXPECT_EQ(p.table.m_szTableName, "");
    EXPECT_EQ(p.rules.mask, 5);
}

// The feature bits follow four skipped tokens after the nine rules.
struct FeatureCase {
    // Appended straight to the ninth rule, so a tail that is not empty must begin with its own
    // separator.
    const char* tail;
    int features;
};

class FeatureBitsTest : public ::testing::TestWithParam<FeatureCase> {};

TEST_P(FeatureBitsTest, AreTheFifthTokenAfterTheRules) {
    // N takes the locked name's place; the 0 after it is the rule mask and the nine others are the
    // rules.
    const std::string text =
        std::string("1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 N 0 0 0 0 0 0 0 0 0 0") + GetParam().tail;
    // Fewer than five tokens give 0, a tab separates like a space, and a sixth token (the 99) does
    // not matter.
    EXPECT_EQ(ParseTableParameter(text).features, GetParam().features);
}

INSTANTIATE_TEST_SUITE_P(Tails, FeatureBitsTest,
                         ::testing::Values(FeatureCase{"", 0}, FeatureCase{" 1 2 3 4", 0},
                                           FeatureCase{" 1 2 3 4 63", 63},
                                           FeatureCase{"\t1\t2 3 4 8 99", 8}));

TEST(ProcParameterTest, MissingTokensReadZeroAndNonNumbersReadZero) {
    // x is the server type, 1 the game type's flag, 3 its count and 7 the only choice. Nothing is
    // left for the chosen value, which therefore reads 0.
    const auto p = ParseTableParameter("x 1 3 7");
    EXPECT_EQ(p.server_type, 0);
    EXPECT_EQ(p.table.mask, shell::PARAM_GAMETYPE);
    // Three choices announced, one present: the count keeps to the tokens there.
    EXPECT_EQ(p.table.game_types.count, 1);
    EXPECT_EQ(p.table.game_types.values[0], 7);
    EXPECT_EQ(p.table.m_nGameType, 0);
    EXPECT_EQ(p.table.m_szTableName, "");
}

TEST(ProcParameterTest, ChoiceCountsAreClampedToTheListsCapacity) {
    // A locked game type 0, then an editable stake list that announces 40 choices, 100 to 139.
    std::string text = "1 0 0 1 40";
    for (int i = 0; i < 40; ++i) text += " " + std::to_string(100 + i);
    text += " 55 0 1";
    const auto p = ParseTableParameter(text);
    EXPECT_EQ(p.table.stakes.count, shell::ChoiceList::kCapacity);
    // 115 is 100 + 15, the sixteenth choice: a list that is too long keeps its beginning.
    EXPECT_EQ(p.table.stakes.values[shell::ChoiceList::kCapacity - 1], 115);
    // The choices beyond the capacity are passed over: the value follows them.
    EXPECT_EQ(p.table.m_nMoney, 55);
    // The "0 1" behind 55 is the locked round, which shows that the reading is still in step after
    // the surplus choices.
    EXPECT_EQ(p.table.m_nRound, 1);
}

TEST(ProcParameterTest, AStakeOutsideItsListSelectsTheFirstEntry) {
    shell::TableParam t;
    t.stakes.count = 3;
    t.stakes.values = {10, 20, 10};
    t.m_nMoney = 10;
    EXPECT_EQ(t.StakePosition(), 2);  // the last equal entry
    t.m_nMoney = 35;
    // A match on the first entry gives 0 too, so the position alone does not tell that the stake
    // is missing from the list.
    EXPECT_EQ(t.StakePosition(), 0);
}

TEST(ProcParameterTest, ANameIsCutTo255Bytes) {
    const std::string name(300, 'n');
    const auto p = ParseTableParameter("1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 " + name);
    EXPECT_EQ(p.table.m_szTableName.size(), 255u);
}

}  // namespace
