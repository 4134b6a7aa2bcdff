#include "platform/big5.h"

#include <gtest/gtest.h>

TEST(Big5, RoundTripsThroughUtf8) {
    const char* big5 = "系統公告: 許 OK";
    std::string utf8 = platform::Big5ToUtf8(big5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(u8"系統公告: 許 OK")), utf8);
    EXPECT_EQ(big5, platform::Utf8ToBig5(utf8));
}

TEST(Big5, BrokenBytesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"A\xB3", U"A\uFFFD"},          // dangling lead byte at the end
        {"\xB3\x20Z", U"\uFFFD Z"},     // lead byte with a trail outside the trail ranges
        {"\x80\xFF", U"\uFFFD\uFFFD"},  // bytes that start nothing
        {"\xB3\x5C", U"許"},            // trail byte 0x5C is a valid trail
        {"", U""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, platform::Big5ToUnicode(c.in));
}

TEST(Big5, UnconvertibleUtf8BecomesQuestionMark) {
    // An emoji (written as an escape: the macros stringify it into a Big5 literal) has no Big5
    // form; broken UTF-8 neither.
    EXPECT_EQ("a?b", platform::Utf8ToBig5(reinterpret_cast<const char*>(u8"a\U0001F600b")));
    EXPECT_EQ("a?b", platform::Utf8ToBig5("a\xC3"
                                          "b"));
}
