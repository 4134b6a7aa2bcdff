/*
 * Feeds raw server lines to ProtocolLine and compares the kind number, the 1-based fields and the
 * card lists that come out. Cases for plain text go through Read, which fails the test when Parse
 * returns false; the length, NUL and copy cases call Parse directly for its result or an exact
 * byte count. ReadDecimal is checked alone, and the last test holds the kind tables to their
 * counts, order and range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "read_line.h"
#include "session/protocol_kinds.h"
#include "session/protocol_line.h"

using namespace session;

namespace {

// Field numbers start at 1. The strings are copies, so one comparison covers the number, order and
// bytes of the fields.
std::vector<std::string> Fields(const ProtocolLine& line) {
    std::vector<std::string> fields;
    for (int i = 1; i <= line.Count(); ++i) fields.emplace_back(line.Text(i));
    return fields;
}

}  // namespace

struct LineCase {
    const char* name;
    std::string text;
    int kind;
    std::vector<std::string> fields;
};

TEST(ProtocolLine, ReceivedLines) {
    // A text field begins one blank after the field before it and further blanks belong to the
    // text: "166 bob   hi" gives "  hi", while a run before bob is skipped. In kinds 141 and 227
    // the table name is field 10. The restore case splits its literal because the b after the
    // second 0x03 is a hex digit and would join the escape.
    const LineCase cases[] = {
        {"single blanks", "178 2 1", SC_PASS, {"2", "1"}},
        {"blank runs read as one", "178   2  1", SC_PASS, {"2", "1"}},
        {"leading and trailing blanks", "  178 2 1   ", SC_PASS, {"2", "1"}},
        {"kind alone", "146", SC_STARTGAME, {}},
        {"kind and a trailing blank", "146 ", SC_STARTGAME, {}},
        {"kind that is no number", "abc 1 2", 0, {"1", "2"}},
        {"kind with trailing letters", "175x 1 2 3", SC_NEXTSEAT, {"1", "2", "3"}},
        {"empty line", "", 0, {}},
        {"blanks only", "    ", 0, {}},
        // The table name: 0x03 back to a blank, only in its own field.
        {"table name",
         "141 0 100 2 15 0 1 1 2 3 my\x03table room\x03x 5",
         SC_SERVERINFO,
         {"0", "100", "2", "15", "0", "1", "1", "2", "3", "my table", "room\x03x", "5"}},
        {"table name on restore",
         "227 1 5 1 20 0 0 1 2 4 a\x03\x03"
         "b r 0",
         SC_SERVERINFO_RE,
         {"1", "5", "1", "20", "0", "0", "1", "2", "4", "a  b", "r", "0"}},
        {"0x03 elsewhere stays", "151 u\x03v name 0", SC_PLAYERJOIN, {"u\x03v", "name", "0"}},
        // Texts that run to the end of the line, blanks and all.
        {"chat", "166 bob hello  there ", SC_CHAT, {"bob", "hello  there "}},
        {"chat with blanks first", "166 bob   hi", SC_CHAT, {"bob", "  hi"}},
        {"chat with the uid after a blank run", "166   bob hi", SC_CHAT, {"bob", "hi"}},
        {"chat without text", "166 bob", SC_CHAT, {"bob"}},
        {"announcement", "149 the table  closes soon", SC_ANNOUNCE, {"the table  closes soon"}},
        {"limit", "162 1 bob too many  games", SC_LIMITOUT, {"1", "bob", "too many  games"}},
        {"kick-out", "163 you were removed", SC_KICKOUT, {"you were removed"}},
        {"emotion", "214 bob 3 so  happy", SC_EMOTION, {"bob", "3", "so  happy"}},
        {"exit reason text", "198 2 the table  is over", SC_EXIT, {"2", "the table  is over"}},
        {"exit without text", "198 4", SC_EXIT, {"4"}},
        {"pause refused with reason",
         "192 1 2 already  used",
         SC_PUASE,
         {"1", "2", "already  used"}},
        {"pause started", "192 3 1", SC_PUASE, {"3", "1"}},
        // Other kinds are split at every blank.
        {"player join is split", "151 bob Bob Lee 1", SC_PLAYERJOIN, {"bob", "Bob", "Lee", "1"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProtocolLine line = Read(c.text);
        EXPECT_EQ(c.kind, line.Kind());
        EXPECT_EQ(c.fields, Fields(line));
    }
}

// x7 counts as a field though it reads as 0, so Int cannot tell a bad or missing field from a real
// zero; Has shows which are missing.
TEST(ProtocolLine, MissingFieldsReadAsZeroAndEmpty) {
    const ProtocolLine line = Read("175 2 x7 -3");
    EXPECT_EQ(3, line.Count());
    EXPECT_EQ(2, line.Int(1));
    EXPECT_EQ(0, line.Int(2));  // no number
    EXPECT_EQ(-3, line.Int(3));
    EXPECT_FALSE(line.Has(4));
    EXPECT_EQ(0, line.Int(4));
    EXPECT_STREQ("", line.Text(4));
    EXPECT_STREQ("", line.Text(0));
    EXPECT_STREQ("", line.Text(-1));
    EXPECT_EQ(0, line.Int(1000));
}

TEST(ProtocolLine, KeepsAtMost256Fields) {
    std::string text = "188";
    // Field i holds the number i, so 256 in field 256 shows that the first 256 fields are kept and
    // the last 44 dropped.
    for (int i = 1; i <= 300; ++i) text += " " + std::to_string(i);
    const ProtocolLine line = Read(text);
    EXPECT_EQ(SC_MONEY, line.Kind());
    ASSERT_EQ(ProtocolLine::kMaxFields, line.Count());
    EXPECT_EQ(1, line.Int(1));
    EXPECT_EQ(256, line.Int(256));
    EXPECT_FALSE(line.Has(257));
}

TEST(ProtocolLine, ReadsUpTo4095BytesAndRefusesLongerLines) {
    std::string longest = "149 ";
    // Four bytes of kind and blank, 4090 of x and a final y make 4095, which puts the y at index
    // 4090 of the text.
    longest += std::string(ProtocolLine::kMaxLength - longest.size() - 1, 'x') + "y";
    ASSERT_EQ(4095u, longest.size());
    ProtocolLine line;
    ASSERT_TRUE(line.Parse(longest.data(), longest.size()));
    EXPECT_EQ(SC_ANNOUNCE, line.Kind());
    ASSERT_EQ(4091u, std::strlen(line.Text(1)));  // nothing cut, at 1024 or anywhere
    EXPECT_EQ('y', line.Text(1)[4090]);

    // One byte more makes 4096. The object still holds the line read above, so the zeros show that
    // a refused Parse clears the old kind and fields.
    const std::string too_long = longest + "z";
    EXPECT_FALSE(line.Parse(too_long.data(), too_long.size()));
    EXPECT_EQ(0, line.Kind());
    EXPECT_EQ(0, line.Count());
}

TEST(ProtocolLine, StopsAtTheNulTheSessionSendsWithTheLine) {
    const char block[] = "178 1 0\0garbage 9";
    ProtocolLine line;
    ASSERT_TRUE(line.Parse(block, sizeof block));
    EXPECT_EQ(SC_PASS, line.Kind());
    EXPECT_EQ(2, line.Count());

    // A block without a NUL is read to its length only.
    const char unterminated[] = {'1', '7', '8', ' ', '3', '4'};
    // The length leaves out the last byte, so the field is 3 and not 34.
    ASSERT_TRUE(line.Parse(unterminated, 5));
    EXPECT_EQ(3, line.Int(1));
    EXPECT_EQ(1, line.Count());

    // A null pointer with length 0 parses as an empty line instead of being refused.
    ASSERT_TRUE(line.Parse(nullptr, 0));
    EXPECT_EQ(0, line.Kind());
}

TEST(ProtocolLine, IsItsOwnCopy) {
    std::string text = "166 bob hi there";
    ProtocolLine line;
    ASSERT_TRUE(line.Parse(text.data(), text.size()));
    // The source is overwritten in place and line is parsed again below, so a copy that pointed
    // into either buffer would show the change.
    text.assign(text.size(), '#');
    ProtocolLine copy = line;
    line.Parse("146", 3);
    EXPECT_STREQ("bob", copy.Text(1));
    EXPECT_STREQ("hi there", copy.Text(2));
}

TEST(ProtocolLine, CardsDropBadCodes) {
    // SC_DROPCARD: seat 1, three cards (one of them no card), then cards left and the guard.
    const ProtocolLine line = Read("179 1 3 33 14 61 7 -1");
    // The arguments are the first field and the number of fields to look at. Fields 3 to 5 hold
    // 33, 14 and 61; 14 is dropped and no later field replaces it.
    EXPECT_EQ((std::vector<int>{33, 61}), line.Cards(3, line.Int(2)));
    EXPECT_EQ((std::vector<int>{7}), line.Cards(6, 1));  // 7 is also a card code
    EXPECT_EQ((std::vector<int>{}), line.Cards(7, 5));   // -1, then past the end
    EXPECT_EQ((std::vector<int>{}), line.Cards(3, 0));
    EXPECT_EQ((std::vector<int>{}), line.Cards(3, -4));
    EXPECT_EQ((std::vector<int>{}), line.Cards(0, 3));
    EXPECT_EQ((std::vector<int>{33, 61, 7}), line.Cards(3, INT_MAX));
    // Adding these two as ints would overflow, so the end of the range has to be found another
    // way.
    EXPECT_EQ((std::vector<int>{}), line.Cards(INT_MAX, INT_MAX));
}

// A leading blank is skipped, one sign is taken and reading stops at the first byte that is no
// digit. Values outside int are held at its limits: 99999999999 gives 2147483647.
TEST(ProtocolLine, LenientDecimals) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+5", 5},
        {"12ab", 12},
        {"ab12", 0},
        {"", 0},
        {"-", 0},
        {" 9", 9},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
        {"007", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, ReadDecimal(c.text)) << c.text;
    EXPECT_EQ(0, ReadDecimal(nullptr));
}

TEST(ProtocolKinds, TablesMatchTheirCounts) {
    EXPECT_EQ(62u, std::size(kServerKinds));
    EXPECT_EQ(30u, std::size(kClientKinds));
    // Every kind of 141..235 is either handled or ignored, never both.
    for (int kind = kFirstServerKind; kind <= kLastServerKind; ++kind) {
        const bool handled = ServerKindName(kind) != nullptr;
        const bool ignored =
            std::find(std::begin(kIgnoredServerKinds), std::end(kIgnoredServerKinds), kind) !=
            std::end(kIgnoredServerKinds);
        // Unequal bools mean exactly one is true. The range has 95 kinds and 62 are handled, which
        // leaves 33 to ignore.
        EXPECT_NE(handled, ignored) << kind;
    }
    for (std::size_t i = 1; i < std::size(kServerKinds); ++i) {
        // Strictly rising order also rules out a kind listed twice.
        EXPECT_LT(kServerKinds[i - 1].kind, kServerKinds[i].kind);
    }
    for (std::size_t i = 1; i < std::size(kClientKinds); ++i) {
        EXPECT_LT(kClientKinds[i - 1].kind, kClientKinds[i].kind);
    }
    for (const ProtocolKind& k : kClientKinds) {
        EXPECT_GE(k.kind, 103);
        EXPECT_LE(k.kind, 230);
    }
    EXPECT_STREQ("SC_PUASE", ServerKindName(192));
    EXPECT_STREQ("CS_USERRECORD_RE", ClientKindName(230));
    EXPECT_EQ(nullptr, ServerKindName(143));
    EXPECT_EQ(nullptr, ServerKindName(236));
}
