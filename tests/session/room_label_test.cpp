#include <gtest/gtest.h>

#include <string>

#include "session/big5_text.h"
#include "session/room_label.h"

using namespace session;

// "什" ends in the byte that starts "區", "柜" starts with the byte that ends it; "化"
// ends in the byte that starts "廳" and "U" is the byte that ends it. A byte search finds
// both characters where there are none.
struct RoomCase {
    const char* name;
    std::string room;
    std::string label;
};

TEST(RoomLabel, ZoneAndHallParts) {
    const RoomCase cases[] = {
        {"zone, hall and more", "新手區大眾廳一號桌", "< 新手區 - 大眾廳 >"},
        {"no zone end: the whole name", "自由場", "< 自由場 >"},
        {"empty name", "", "<  >"},
        {"zone end only", "新手區", "< 新手區 -  >"},
        {"trail byte trap before the zone end", "什柜區大廳", "< 什柜區 - 大廳 >"},
        {"trail byte trap without a zone end", "什柜大廳", "< 什柜大廳 >"},
        {"trail byte trap before the hall end", "區化U廳x", "< 區 - 化U廳 >"},
        {"no hall end in 16 bytes: those", "區abcdefghijklmnopq廳", "< 區 - abcdefghijklmnop >"},
        {"hall end just inside 16 bytes", "區abcdefghijklmn廳", "< 區 - abcdefghijklmn廳 >"},
        {"hall end across the 16th byte", "區abcdefghijklmno廳", "< 區 - abcdefghijklmno >"},
        {"16 bytes never cut a character", "區abcdefghijklmn大眾", "< 區 - abcdefghijklmn大 >"},
        {"odd start never cuts a character", "區abcdefghijklmno大眾", "< 區 - abcdefghijklmno >"},
    };
    for (const RoomCase& c : cases) {
        EXPECT_EQ(RoomLabel(c.room), c.label) << c.name;
    }
}

TEST(Big5Text, PrefixAndSearchKeepWholeCharacters) {
    EXPECT_EQ(Big5Prefix("大眾", 3), "大");
    EXPECT_EQ(Big5Prefix("大眾", 4), "大眾");
    EXPECT_EQ(Big5Prefix("a大", 2), "a");
    EXPECT_EQ(Big5Prefix(std::string("a\xA4"), 2), std::string("a\xA4"));  // dangling lead
    EXPECT_EQ(FindBig5Char("什柜區", "區"), 4u);
    EXPECT_EQ(FindBig5Char("什柜", "區"), std::string_view::npos);
    EXPECT_EQ(FindBig5Char("abc", ""), std::string_view::npos);
}
