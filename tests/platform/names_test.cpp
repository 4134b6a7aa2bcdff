#include "platform/names.h"

#include <gtest/gtest.h>

TEST(SameNameNoCase, Table) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"BG_Main.BMP", "bg_main.bmp", true},
        {".WAD", ".wad", true},
        {"a", "ab", false},
        {"", "", true},
        {"[]", "{}", false},  // only letters fold
        // 乙 is 0xA4 0x41: its trail byte looks like "A" and must compare exactly.
        {"\xA4\x41.bmp", "\xA4\x61.bmp", false},
        {"\xA4\x41.BMP", "\xA4\x41.bmp", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.same, platform::SameNameNoCase(c.a, c.b)) << c.a;
        // Sets of names keyed by NameKeyNoCase agree with the comparison.
        EXPECT_EQ(c.same, platform::NameKeyNoCase(c.a) == platform::NameKeyNoCase(c.b)) << c.a;
    }
}
