/*
 * Checks a fixed-size buffer in which lines are built, and the splitters that cut text into
 * tokens. Format starts a line and AppendFormat extends it; a line that does not fit is dropped
 * whole, appends then fail, and the next Format makes the buffer usable again. The splitters need
 * no buffer object and work in the caller's own memory, so their tokens live only as long as that
 * memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "session/msg_buffer.h"

using session::MsgBuffer;

TEST(MsgBuffer, FormatsAndAppends) {
    MsgBuffer buf;
    EXPECT_STREQ("", buf.Text());
    // The length counts the terminating NUL, so an empty buffer has length 1, not 0.
    EXPECT_EQ(1, buf.Length());

    ASSERT_TRUE(buf.Format("%d %d", 108, 0));
    ASSERT_TRUE(buf.AppendFormat(" %s", "id"));
    EXPECT_STREQ("108 0 id", buf.Text());
    EXPECT_EQ(9, buf.Length());  // the NUL goes with the line

    ASSERT_TRUE(buf.Format("%s", "abcde"));  // Format starts over
    EXPECT_STREQ("abcde", buf.Text());
    EXPECT_EQ(6, buf.Length());

    // Outside text passed as an argument is never read as a format.
    ASSERT_TRUE(buf.Format("%s", "%s%n%d"));
    EXPECT_STREQ("%s%n%d", buf.Text());
}

TEST(MsgBuffer, RefusesALineThatDoesNotFit) {
    MsgBuffer buf;
    // The capacity includes the NUL, so kCapacity - 1 characters is the longest text that fits.
    const std::string fits(MsgBuffer::kCapacity - 1, 'a');
    ASSERT_TRUE(buf.Format("%s", fits.c_str()));
    EXPECT_EQ(static_cast<int>(MsgBuffer::kCapacity), buf.Length());

    // One byte more: refused, and nothing cut is left behind.
    EXPECT_FALSE(buf.AppendFormat("%s", "b"));
    EXPECT_TRUE(buf.Refused());
    EXPECT_STREQ("", buf.Text());
    EXPECT_EQ(1, buf.Length());
    // Appending after a refusal must not build a half line.
    EXPECT_FALSE(buf.AppendFormat(" %d", 5));
    EXPECT_STREQ("", buf.Text());

    // The next Format starts a fresh line.
    ASSERT_TRUE(buf.Format("%d", 135));
    EXPECT_FALSE(buf.Refused());
    EXPECT_STREQ("135", buf.Text());

    // This many characters leave no room for the NUL, so Format itself has to refuse the text, not
    // only an append.
    const std::string too_long(MsgBuffer::kCapacity, 'c');
    EXPECT_FALSE(buf.Format("%s", too_long.c_str()));
    EXPECT_STREQ("", buf.Text());

    ASSERT_TRUE(buf.Format("%d", 1));
    buf.Clear();
    EXPECT_STREQ("", buf.Text());
    EXPECT_EQ(1, buf.Length());

    // A sender's own refusal behaves the same: no line, nothing appended to it.
    ASSERT_TRUE(buf.Format("%d", 103));
    buf.Refuse();
    EXPECT_TRUE(buf.Refused());
    EXPECT_STREQ("", buf.Text());
    EXPECT_FALSE(buf.AppendFormat(" %s", "amy"));
    EXPECT_EQ(1, buf.Length());
    ASSERT_TRUE(buf.Format("%d", 109));
    EXPECT_FALSE(buf.Refused());
}

TEST(MsgBuffer, AppendsUpToTheLastByte) {
    MsgBuffer buf;
    // kCapacity - 3 characters and the two appended ones make kCapacity - 1, which with the NUL
    // fills the buffer exactly. The 'c' then sits at index kCapacity - 2, just before the NUL.
    ASSERT_TRUE(buf.Format("%s", std::string(MsgBuffer::kCapacity - 3, 'a').c_str()));
    ASSERT_TRUE(buf.AppendFormat("%s", "bc"));
    EXPECT_EQ(static_cast<int>(MsgBuffer::kCapacity), buf.Length());
    EXPECT_EQ('c', buf.Text()[MsgBuffer::kCapacity - 2]);
}

TEST(MsgBuffer, SplitFirst) {
    struct Case {
        const char* text;
        const char* token;  // nullptr: none
        const char* rest;   // nullptr: none
    };
    const Case cases[] = {
        {"one two three", "one", "two three"},
        {"single", "single", nullptr},
        {"  lead", "lead", nullptr},
        {"kind ", "kind", nullptr},
        {"kind  two", "kind", " two"},  // one delimiter is consumed; the rest stays whole
        {"", nullptr, nullptr},
        {"   ", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string copy = c.text;
        // The splitter ends the token with a NUL inside the text itself, so it needs a writable
        // copy and cannot work on the literal.
        std::vector<char> text(copy.begin(), copy.end());
        text.push_back('\0');
        // Starts as a value that is not null, so a null afterwards shows that the call itself set
        // it.
        char* rest = reinterpret_cast<char*>(1);
        char* token = MsgBuffer::SplitFirst(text.data(), &rest, " ");
        if (c.token == nullptr) {
            EXPECT_EQ(nullptr, token);
        } else {
            ASSERT_NE(nullptr, token);
            EXPECT_STREQ(c.token, token);
        }
        if (c.rest == nullptr) {
            EXPECT_EQ(nullptr, rest);
        } else {
            ASSERT_NE(nullptr, rest);
            EXPECT_STREQ(c.rest, rest);
            // Both point into the caller's copy.
            EXPECT_GE(rest, text.data());
            EXPECT_LT(rest, text.data() + text.size());
        }
    }
    char* rest = nullptr;
    EXPECT_EQ(nullptr, MsgBuffer::SplitFirst(nullptr, &rest, " "));
}

TEST(MsgBuffer, SplitFirstLeavesTheSharedBufferAlone) {
    MsgBuffer buf;
    ASSERT_TRUE(buf.Format("%s", "notice text"));
    char line[] = "166 bob hi";
    char* rest = nullptr;
    char* kind = MsgBuffer::SplitFirst(line, &rest, " ");
    EXPECT_STREQ("166", kind);
    ASSERT_TRUE(buf.Format("%s", "overwritten"));  // the buffer moves on; the tokens stay
    EXPECT_STREQ("166", kind);
    EXPECT_STREQ("bob hi", rest);
}

TEST(MsgBuffer, SplitStaysWithinItsCapacity) {
    char text[] = "  a bb  ccc d  ";
    // Leading and repeated blanks give no empty tokens. With room for three, the fourth word d is
    // left out and the result is 3, so the caller can use it directly as the number of filled
    // slots.
    char* tokens[3] = {nullptr, nullptr, nullptr};
    ASSERT_EQ(3, MsgBuffer::Split(text, tokens, 3, " "));
    EXPECT_STREQ("a", tokens[0]);
    EXPECT_STREQ("bb", tokens[1]);
    EXPECT_STREQ("ccc", tokens[2]);

    // Each character of the last argument is a delimiter by itself, and the pair ;; yields no
    // empty token between y and z.
    char all[] = "x,y;;z";
    char* parts[8] = {};
    ASSERT_EQ(3, MsgBuffer::Split(all, parts, 8, ",;"));
    EXPECT_STREQ("x", parts[0]);
    EXPECT_STREQ("y", parts[1]);
    EXPECT_STREQ("z", parts[2]);
    // The slot past the last token still holds the null it began with.
    EXPECT_EQ(nullptr, parts[3]);

    char none[] = "   ";
    EXPECT_EQ(0, MsgBuffer::Split(none, parts, 8, " "));
    EXPECT_EQ(0, MsgBuffer::Split(nullptr, parts, 8, " "));
    // With no room at all the result is 0, although the text has tokens.
    char some[] = "a b";
    EXPECT_EQ(0, MsgBuffer::Split(some, parts, 0, " "));
}
