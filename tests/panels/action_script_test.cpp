/*
 * Exercises CActionScript, which turns a text into a frame size and rows of values and then
 * answers lookups on them. A text is a header followed by blocks such as "{1,1 0 1}": the pair
 * before the first blank holds the row's key and its looping flag, and the rest are its values. A
 * table of texts covers the parsing, and the later tests cover the limits, the lookups and rows
 * set directly without a text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/action_script.h"
#include "platform/shared_random.h"

namespace {

struct ParseCase {
    const char* text;
    int width, height;
    std::vector<std::vector<int>> rows;  // values of each row
};

class ActionScriptParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ActionScriptParse, GivesHeaderAndRows) {
    const ParseCase& c = GetParam();
    CActionScript script;
    script.SetText(c.text);
    EXPECT_EQ(script.FrameWidth(), c.width);
    EXPECT_EQ(script.FrameHeight(), c.height);
    // The counts are asserted, not just expected, because the loops below use them to index the
    // expected rows.
    ASSERT_EQ(script.RowCount(), static_cast<int>(c.rows.size()));
    for (int r = 0; r < script.RowCount(); ++r) {
        ASSERT_EQ(script.ValueCount(r), static_cast<int>(c.rows[r].size())) << "row " << r;
        for (int i = 0; i < script.ValueCount(r); ++i) {
            const int v = c.rows[r][i];
            // A negative value is still counted in its row but reads back as -1: -5 in the last
            // text gives -1, and the 7 after it is unaffected.
            EXPECT_EQ(script.GetValue(r, i), v < 0 ? -1 : v) << "row " << r << " value " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ActionScriptParse,
    ::testing::Values(
        ParseCase{"", 0, 0, {{0}}},  // still medal on frame 0
        ParseCase{"32,32,0,0 {1,1 0 1 2 3 300}", 32, 32, {{0, 1, 2, 3, 300}}},
        ParseCase{"32,32,0,0", 32, 32, {}},                  // header only
        ParseCase{" {1,1 0 1}", 0, 0, {}},                   // a leading blank: all header
        ParseCase{"24,20 {1,1 0 1 }", 24, 20, {{0, 1, 0}}},  // trailing blank: one more 0
        ParseCase{"8,8 {1,0 }", 8, 8, {{0}}},                // only blanks: one value 0
        ParseCase{"8,8 {nospace} {1,1 5}", 8, 8, {{5}}},     // a body without a blank is skipped
        ParseCase{"8,8 {1,1 1} junk {2,0 2   3}", 8, 8, {{1}, {2, 3}}},
        ParseCase{"8,8 {1,1 1} {1,1 2", 8, 8, {{1}}},  // unclosed block ends the parsing
        ParseCase{"99999999999,-99999999999 {1,1 -99999999999}",
                  2147483647,
                  -2147483647 - 1,
                  {{-1}}},  // numbers held to the range of int
        ParseCase{"8,8 {1,1 -5 7}", 8, 8, {{-5, 7}}}));

TEST(ActionScript, KeepsEightRowsAndSixtyFourValues) {
    // Ten blocks with the keys 1, 2, 4 up to 512. Eight are kept, so key 128 is in row 7 and key
    // 256 is not found.
    std::string text = "4,4 ";
    for (int i = 0; i < 10; ++i)
        text += "{" + std::to_string(1 << i) + ",1 " + std::to_string(i) + "}";
    std::string long_row = "{1024,1";
    for (int i = 0; i < 70; ++i) long_row += " " + std::to_string(i);
    long_row += "}";
    CActionScript script;
    script.SetText(text);
    EXPECT_EQ(script.RowCount(), CActionScript::kMaxRows);
    EXPECT_EQ(script.FindRow(1 << 7), 7);
    EXPECT_EQ(script.FindRow(1 << 8), -1);
    // The new text replaces the old rows: row 0 held one value before and now holds 64 of the 70
    // given.
    script.SetText("4,4 " + long_row);
    EXPECT_EQ(script.ValueCount(0), CActionScript::kMaxValues);
    EXPECT_EQ(script.GetValue(0, 63), 63);
    // Looping: past the end wraps.
    EXPECT_EQ(script.GetValue(0, 64), 0);
}

TEST(ActionScript, AnswersKindValueAndRowLookups) {
    CActionScript script;
    script.SetText("16,16,0,0 {2,0 4 60} {3,1 1 49 50 1000000 1000300}");
    // A key is matched by its bits: 3 contains 1, so row 1 answers. Both rows contain 2, and the
    // first of them wins.
    EXPECT_EQ(script.FindRow(1), 1);
    EXPECT_EQ(script.FindRow(2), 0);
    EXPECT_EQ(script.FindRow(4), -1);
    struct Ask {
        int row, index, kind, value;
    };
    // In these rows the kind follows the value, not the position: 1, 4 and 49 give 0, while 50, 60
    // and 1000000 give 1. A missing row or a negative index gives -1 for both answers, even in a
    // looping row.
    const Ask asks[] = {
        {0, 0, 0, 4},    {0, 1, 1, 60},  {0, 2, -1, -1},  // not looping: past the end nothing
        {1, 0, 0, 1},    {1, 1, 0, 49},  {1, 2, 1, 50},   {1, 3, 1, 0},  // 1000000: 0
        {1, 5, 0, 1},                                                    // looping wraps
        {-1, 0, -1, -1}, {2, 0, -1, -1}, {1, -1, -1, -1},
    };
    for (const Ask& a : asks) {
        EXPECT_EQ(script.IsOn(a.row, a.index), a.kind) << a.row << "," << a.index;
        EXPECT_EQ(script.GetValue(a.row, a.index), a.value) << a.row << "," << a.index;
    }
    // The value 1000300 stands for a random number below 300, drawn anew at each call. The fixed
    // seed makes the fifty draws the same in every run.
    platform::SeedSharedRandom(5);
    for (int i = 0; i < 50; ++i) {
        const int v = script.GetValue(1, 4);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 300);
    }
}

TEST(ActionScript, SetRowIgnoresIndexesOutsideTheRows) {
    CActionScript script;
    const int values[] = {1, 2};
    // Rows run from 0 to 7, so 8 and -1 are the nearest indexes outside and must leave the script
    // empty.
    script.SetRow(8, 1, 1, 2, values);
    script.SetRow(-1, 1, 1, 2, values);
    EXPECT_EQ(script.RowCount(), 0);
    script.SetRow(2, 1, 0, 2, values);
    // Setting row 2 first raises the count to 3. The two rows before it exist in the count but
    // hold nothing, and FindRow passes over them.
    EXPECT_EQ(script.RowCount(), 3);
    EXPECT_EQ(script.FindRow(1), 2);
    EXPECT_EQ(script.GetValue(0, 0), -1);  // rows 0 and 1 were never made
}

}  // namespace
