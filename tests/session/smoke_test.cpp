#include <gtest/gtest.h>

TEST(Smoke, Big5Literals) {
    // Narrow literals are compiled to Big5: 系 is 0xA8 0x74.
    const char* s = "系";
    ASSERT_EQ(2u, std::char_traits<char>::length(s));
    EXPECT_EQ(0xA8, static_cast<unsigned char>(s[0]));
    EXPECT_EQ(0x74, static_cast<unsigned char>(s[1]));
}
