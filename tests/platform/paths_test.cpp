#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_folder.h"

namespace fs = std::filesystem;

TEST(NormalizePath, Table) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"resource\\bg_a.bmp", "resource/bg_a.bmp"},
        {"resource//bg_a.bmp", "resource/bg_a.bmp"},
        {"sound\\\\x.wav", "sound/x.wav"},
        {"..\\env.ini", "../env.ini"},
        {"a/\\/b", "a/b"},
        {"plain.txt", "plain.txt"},
        {"", ""},
        // 許 is 0xB3 0x5C in Big5: its trail byte must survive.
        {"resource\\許.bmp", "resource/許.bmp"},
        // A dangling lead byte at the end is kept as it is.
        {"a\\\xB3", "a/\xB3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, platform::NormalizePath(c.in)) << c.in;
}

class ResolvePathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = folder_.path();
        fs::create_directories(root_ / "game" / "Resource");
        std::ofstream(root_ / "game" / "Resource" / "BG_Main.bmp") << "x";
        std::ofstream(root_ / "env.ini") << "x";
        platform::SetGameFolder((root_ / "game").string());
    }
    void TearDown() override { platform::SetGameFolder(""); }
    TempFolder folder_;
    fs::path root_;
};

TEST_F(ResolvePathTest, ExactCaseBlindAndMissing) {
    std::string game = (root_ / "game").string();
    EXPECT_EQ(game + "/Resource/BG_Main.bmp", platform::ResolvePath("Resource\\BG_Main.bmp"));
    EXPECT_EQ(game + "/Resource/BG_Main.bmp", platform::ResolvePath("resource//bg_main.BMP"));
    EXPECT_EQ(game + "/../env.ini", platform::ResolvePath("..\\ENV.INI"));
    // Missing: the normalised joined path, so the caller's open fails cleanly.
    EXPECT_EQ(game + "/resource/none.bmp", platform::ResolvePath("resource\\none.bmp"));
    // Absolute paths are not joined to the game folder.
    std::string abs = (root_ / "env.ini").string();
    EXPECT_EQ(abs, platform::ResolvePath(abs));
}

TEST_F(ResolvePathTest, Big5NamesAreOpenedAsUtf8) {
    std::ofstream(root_ / "game" / "Resource" / u8"許.bmp") << "x";
    std::string got = platform::ResolvePath("resource\\許.bmp");
    EXPECT_EQ((root_ / "game" / "Resource" / u8"許.bmp").string(), got);
}
