/*
 * Checks the texts shown in the player panels and on the accept card, built from plain numbers,
 * names and a ZorvikDB record. Amounts get commas between groups of three digits, and long texts
 * are cut by bytes without splitting a two-byte character. The expected sizes therefore count
 * bytes, not characters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "session/accept_card_texts.h"
#include "session/panel_texts.h"

using namespace session;

TEST(PanelTexts, FormatMoney) {
    struct Case {
        int value;
        const char* text;
    };
    // No comma may stand between the sign and the first digit: -999999 gives -999,999. INT_MIN is
    // included because its positive value does not fit in an int.
    const Case cases[] = {
        {0, "$ 0"},
        {999, "$ 999"},
        {1000, "$ 1,000"},
        {-123, "$ -123"},
        {-1234, "$ -1,234"},
        {1234567, "$ 1,234,567"},
        {-999999, "$ -999,999"},
        {INT_MIN, "$ -2,147,483,648"},
        {INT_MAX, "$ 2,147,483,647"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMoney(c.value), c.text) << c.value;
}

TEST(PanelTexts, RecordAndMoneyLinesAreCutOnACharacterBoundary) {
    EXPECT_EQ(RecordText("高手", 4, 4, 2), "高手(4勝4敗2和)");
    EXPECT_EQ(RecordText("", 0, 0, 0), "(0勝0敗0和)");
    EXPECT_EQ(MoneyText(1234567, -2500), "$ 1,234,567 (-2,500)");

    // A title of 31 two-byte characters and one byte: the cut at 63 bytes falls on the
    // boundary after 'a' + 31 characters; one more byte of 'a' moves it inside a character.
    std::string title = "a";
    for (int i = 0; i < 40; ++i) title += "大";
    const std::string record = RecordText(title, 1, 2, 3);
    EXPECT_EQ(record.size(), 63u);
    EXPECT_EQ(record, title.substr(0, 63));
    // Two one-byte characters and 30 two-byte ones make 62 bytes. The next character would end at
    // 64, so byte 63 is given up.
    const std::string shifted = RecordText("b" + title, 1, 2, 3);
    EXPECT_EQ(shifted.size(), 62u);
    EXPECT_EQ(shifted, ("b" + title).substr(0, 62));

    EXPECT_LE(MoneyText(INT_MIN, INT_MIN).size(), kPanelTextLimit);
}

TEST(PanelTexts, MoneyDisplaySwapsWithTheCashOption) {
    // With the option on, the second amount is shown and the first becomes the tip; off swaps the
    // two, and the change stays.
    const MoneyDisplay on = MoneyDisplayFor(true, 12000, -300, 5);
    EXPECT_EQ(on.amount, -300);
    EXPECT_EQ(on.change, 5);
    EXPECT_EQ(on.tip, "$ 12,000");
    const MoneyDisplay off = MoneyDisplayFor(false, 12000, -300, 5);
    EXPECT_EQ(off.amount, 12000);
    EXPECT_EQ(off.change, 5);
    EXPECT_EQ(off.tip, "$ -300");
}

TEST(PanelTexts, MedalAndGuildNames) {
    // The length 9 covers the four bytes of the name, the NUL and the junk; the name must end at
    // the NUL.
    EXPECT_EQ(PanelName(std::string("勳章\0junk", 9)), "勳章");
    std::string name = "x";
    for (int i = 0; i < 30; ++i) name += "金";
    // The limit is 50 bytes: 1 + 24 * 2 = 49 fits and one more character would make 51. Without
    // the x, 25 characters fill all 50.
    EXPECT_EQ(PanelName(name), name.substr(0, 49));
    EXPECT_EQ(PanelName(name.substr(1)), name.substr(1, 50));
}

TEST(AcceptCard, FilledFromTheRecord) {
    ZorvikDB db;
    db.BasicRecord.face = 7;
    db.Record.money = 12345;
    db.Record.games = 21;
    db.Record.disconnect = 4;
    db.Record.title = "新手";
    // The card shows entries 1 and 4 of these, 11 and 14; distinct values make a wrong index
    // visible.
    db.Record.counters_a = {10, 11, 12, 13, 14};
    db.CurrWIN = 3;
    db.CurrLOSE = 5;
    db.CurrDRAW = 2;
    const AcceptCardTexts texts = FillAcceptCard("阿華", db);
    const AcceptCardTexts expected = {"阿華",  "女", "新手",        "11",
                                      "12345", "14", "3勝 5敗 2和", "19 ％"};
    EXPECT_EQ(texts, expected);

    db.BasicRecord.face = kNoFace;
    db.Record.games = 5;
    // 7 of 5 would be 140 %, so the rate is held at 100. With 0 games it is 0, as there is nothing
    // to divide by.
    db.Record.disconnect = 7;
    EXPECT_EQ(FillAcceptCard("x", db)[CARD_GENDER], "男");
    EXPECT_EQ(FillAcceptCard("x", db)[CARD_RATE], "100 ％");
    db.Record.games = 0;
    EXPECT_EQ(FillAcceptCard("x", db)[CARD_RATE], "0 ％");

    const AcceptCardTexts reset = {"Player", "不詳", "新手", "0", "0", "0", "0勝 0敗 0和", "0％"};
    EXPECT_EQ(ResetAcceptCard(), reset);
}

TEST(PanelTexts, MoneyOfEveryWidthGroupsItsDigits) {
    EXPECT_EQ(FormatMoney(INT64_C(1234567)), "$ 1,234,567");
    EXPECT_EQ(GroupDigits(INT64_C(-100000)), "-100,000");
    // The smallest 64-bit value has no positive counterpart in its type, so simply negating it
    // would overflow.
    EXPECT_EQ(GroupDigits(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(MoneyText(INT64_C(5000000000), -1000), "$ 5,000,000,000 (-1,000)");
}
