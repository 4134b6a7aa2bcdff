/*
 * Checks that the Format functions build the exact line for their kind in a MsgBuffer: the kind
 * number, then the fields with single blanks between them. The caller hands in the buffer, the
 * function starts a new line in it, and a false result leaves it empty and refused. As blanks
 * separate fields, a uid with a blank is refused and a blank in a table name is replaced by \x03,
 * while free text such as a chat goes last and keeps its blanks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "session/protocol_format.h"
#include "session/protocol_kinds.h"
#include "session/protocol_line.h"

using namespace session;
using session::MsgBuffer;

struct FormatCase {
    const char* name;
    // A std::function can hold the plain lambdas as well as the one that captures the note.
    std::function<bool(MsgBuffer&)> format;
    std::string line;
};

TEST(ProtocolFormat, EveryClientKind) {
    TableNote note;
    note.game_type = 1;
    note.stake = 500;
    note.rounds = 2;
    note.move_seconds = 15;
    note.net_option = 0;
    note.viewers_allowed = 1;
    note.multipliers = {2, 3, 4};
    note.table_name = "fun table";

    // The note case captures note by reference, so note must outlive this array. Rule options go
    // out as their number, 9, then 0 or 1 each, so 7 and -1 both become 1. Dropped cards are
    // counted and sorted: {33, 1} becomes 2 1 33. Exchanged cards 45, 2, 18 keep their order and
    // carry no count.
    const FormatCase cases[] = {
        {"accept", [](MsgBuffer& b) { return FormatAccept(b, "amy"); }, "103 amy"},
        {"reject", [](MsgBuffer& b) { return FormatReject(b, "amy"); }, "104 amy"},
        {"note", [&](MsgBuffer& b) { return FormatNote(b, note); },
         "105 1 500 2 15 0 1 2 3 4 fun\x03table"},
        {"rule option, rule 4 on",
         [](MsgBuffer& b) {
             return FormatRuleOption(b, {0, 0, 0, 0, 1, 0, 0, 0, 0});
         },
         "106 9 0 0 0 0 1 0 0 0 0"},
        {"rule option, any non-zero is on",
         [](MsgBuffer& b) {
             return FormatRuleOption(b, {7, 0, -1, 0, 0, 0, 0, 0, 1});
         },
         "106 9 1 0 1 0 0 0 0 0 1"},
        {"login", [](MsgBuffer& b) { return FormatLoginPlayer(b, "ID=abc;K=9 x"); },
         "108 0 ID=abc;K=9 x"},
        {"game start", [](MsgBuffer& b) { return FormatGameStart(b); }, "109"},
        {"kick-out", [](MsgBuffer& b) { return FormatKickout(b, "amy"); }, "113 amy"},
        {"user record", [](MsgBuffer& b) { return FormatUserRecord(b, "amy"); }, "114 amy 20"},
        {"user medal", [](MsgBuffer& b) { return FormatUserMedal(b, "amy"); }, "116 amy"},
        {"chat keeps the text as typed",
         [](MsgBuffer& b) { return FormatChat(b, "hi  all %d %s"); }, "120 hi  all %d %s"},
        {"chat why", [](MsgBuffer& b) { return FormatChat(b, "why ?"); }, "120 why ?"},
        {"deal over", [](MsgBuffer& b) { return FormatDealCardOver(b, 3); }, "121 3"},
        {"pass", [](MsgBuffer& b) { return FormatPass(b, 1, PASS_NORMAL); }, "124 1 0"},
        {"pass on time-out", [](MsgBuffer& b) { return FormatPass(b, 0, PASS_TIMEOUT); },
         "124 0 1"},
        {"drop cards in code order",
         [](MsgBuffer& b) {
             return FormatDropCard(b, 2, {33, 1});
         },
         "125 2 2 1 33"},
        {"drop five",
         [](MsgBuffer& b) {
             return FormatDropCard(b, 0, {61, 5, 29, 17, 3});
         },
         "125 0 5 3 5 17 29 61"},
        {"score over", [](MsgBuffer& b) { return FormatScoreOver(b); }, "128"},
        {"ready restart", [](MsgBuffer& b) { return FormatReadyRestart(b); }, "129"},
        {"auto", [](MsgBuffer& b) { return FormatAuto(b); }, "130"},
        {"pause", [](MsgBuffer& b) { return FormatPause(b); }, "131"},
        {"phrase", [](MsgBuffer& b) { return FormatPhrase(b, "amy", 1, 2, 3, 0); },
         "132 amy 1 2 3 0"},
        {"tone", [](MsgBuffer& b) { return FormatTone(b, 3); }, "134 3"},
        {"keep-alive", [](MsgBuffer& b) { return FormatKeepAlive(b); }, "135"},
        {"acknowledge", [](MsgBuffer& b) { return FormatAcknowledge(b, SC_EXIT); }, "138 198"},
        {"miracle", [](MsgBuffer& b) { return FormatMiracle(b, "amy", 26); }, "199 amy 26"},
        {"effect delay", [](MsgBuffer& b) { return FormatEffectDelay(b); }, "202 2500"},
        {"phrase continue", [](MsgBuffer& b) { return FormatPhraseContinue(b, "amy", 0, 1); },
         "206 amy 0 1"},
        {"close connect", [](MsgBuffer& b) { return FormatCloseConnect(b); }, "208"},
        {"start exchange in the order given",
         [](MsgBuffer& b) {
             return FormatStartExchange(b, 1, {45, 2, 18});
         },
         "210 1 45 2 18"},
        {"exchange over", [](MsgBuffer& b) { return FormatExchangeOver(b, 2); }, "212 2"},
        {"emotion", [](MsgBuffer& b) { return FormatEmotion(b, "amy", 4, "so  glad"); },
         "213 amy 4 so  glad"},
        {"emotion without text", [](MsgBuffer& b) { return FormatEmotion(b, "amy", 4, ""); },
         "213 amy 4 "},
        {"phrase exchange", [](MsgBuffer& b) { return FormatPhraseExchange(b, "amy", 1, 3); },
         "216 amy 1 3"},
        {"user record restore", [](MsgBuffer& b) { return FormatUserRecordRe(b, "amy"); },
         "230 amy 20"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        MsgBuffer buf;
        // Leaves old text in the buffer, to show that the function under test starts a new line
        // and does not append.
        buf.Format("stale %d", 1);
        ASSERT_TRUE(c.format(buf));
        EXPECT_EQ(c.line, buf.Text());
        EXPECT_EQ(static_cast<int>(c.line.size()) + 1, buf.Length());
    }
}

TEST(ProtocolFormat, TableNameBlanksAndEmptyName) {
    MsgBuffer buf;
    TableNote note;
    note.table_name = "a b";
    ASSERT_TRUE(FormatNote(buf, note));
    const std::string line = buf.Text();
    // The literal is split after \x03 because a hex escape takes all the hex digits that follow:
    // \x03b would be the single character 0x3B, not the mark and a letter b.
    EXPECT_EQ(
        "105 0 0 0 0 0 0 0 0 0 a\x03"
        "b",
        line);

    note.table_name = "";
    ASSERT_TRUE(FormatNote(buf, note));
    // An empty name would leave the last field with nothing in it, so a fixed name goes out in its
    // place.
    EXPECT_EQ(std::string("105 0 0 0 0 0 0 0 0 0 ") + "無名", buf.Text());
    // Pins the bytes as well, so that a source file saved in another encoding fails here even if
    // the literal above still matched.
    EXPECT_EQ("105 0 0 0 0 0 0 0 0 0 \xB5\x4C\xA6\x57", std::string(buf.Text()));  // Big5

    // What the server sends back shows the blank again.
    const std::string echoed =
        "141 0 0 0 0 0 0 0 0 0 my\x03"
        "big\x03table room 0";
    ProtocolLine read;
    ASSERT_TRUE(read.Parse(echoed.data(), echoed.size()));
    // The kind is field 0 and nine numbers follow, so the name is field 10. Both marks come back
    // as blanks, yet the name stays one field.
    EXPECT_STREQ("my big table", read.Text(10));
}

TEST(ProtocolFormat, UidsThatWouldSplitAreRefused) {
    const char* bad_uids[] = {"", "a b", nullptr};
    for (const char* uid : bad_uids) {
        SCOPED_TRACE(uid == nullptr ? "null" : uid);
        MsgBuffer buf;
        // Puts a valid line in the buffer first, so the empty text below proves that the refusal
        // wiped it.
        buf.Format("%d", 1);
        EXPECT_FALSE(FormatAccept(buf, uid));
        EXPECT_STREQ("", buf.Text());  // no line left to send
        // From here on the buffer is already refused; each call has to refuse again by itself and
        // not start a new line.
        EXPECT_FALSE(FormatUserRecord(buf, uid));
        EXPECT_FALSE(FormatPhrase(buf, uid, 0, 0, 0, 0));
        EXPECT_FALSE(FormatMiracle(buf, uid, 0));
        EXPECT_FALSE(FormatEmotion(buf, uid, 0, "x"));
        EXPECT_FALSE(FormatPhraseContinue(buf, uid, 0, 0));
        EXPECT_FALSE(FormatUserRecordRe(buf, uid));
        EXPECT_STREQ("", buf.Text());
        // Refused like a line that does not fit: nothing can be appended to it either.
        EXPECT_TRUE(buf.Refused());
        EXPECT_FALSE(buf.AppendFormat(" %d", 5));
        EXPECT_STREQ("", buf.Text());
    }
    MsgBuffer buf;
    // A play of no cards is refused in the same way as a bad uid.
    EXPECT_FALSE(FormatDropCard(buf, 1, {}));
    EXPECT_TRUE(buf.Refused());
}

TEST(ProtocolFormat, EmptyPlayAndOverlongTextsAreRefused) {
    MsgBuffer buf;
    EXPECT_FALSE(FormatDropCard(buf, 0, {}));
    EXPECT_STREQ("", buf.Text());

    // This is over the capacity even before the kind is added, so the chat is dropped whole and
    // not cut.
    const std::string huge(MsgBuffer::kCapacity, 'x');
    EXPECT_FALSE(FormatChat(buf, huge.c_str()));
    EXPECT_STREQ("", buf.Text());
    EXPECT_EQ(1, buf.Length());

    // The longest chat that fits goes out whole.
    const std::string longest(MsgBuffer::kCapacity - 1 - std::strlen("120 "), 'y');
    // The kind and its blank take 4 bytes and the NUL takes 1, so kCapacity - 5 characters of text
    // fill the buffer to the last byte.
    ASSERT_TRUE(FormatChat(buf, longest.c_str()));
    EXPECT_EQ(static_cast<int>(MsgBuffer::kCapacity), buf.Length());
}
