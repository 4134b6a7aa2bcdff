/*
 * Writes small env.ini files into a temporary game folder, loads them with IniSection and checks
 * which lines are kept and what Get returns for them. Load and Get answer 0 for success and -1 for
 * failure, and a load replaces what the object held before. The sound switch is tested on top of
 * this, since it is decided from the loaded lines.
 */
#include "shell/ini_section.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/paths.h"
#include "shell/config_files.h"
#include "temp_folder.h"

namespace {

using shell::IniSection;

class IniSectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "game/resource");
        // The game folder is set for the whole process, so it is set again before each test to
        // point at that test's own folder.
        platform::SetGameFolder(dir / "game");
    }
    // Binary mode keeps the line ends and NUL bytes as the test wrote them. The temporary stream
    // closes at the end of the statement, so the file is complete before it is loaded.
    void WriteEnv(const std::string& text) {
        std::ofstream(dir / "game/resource/env.ini", std::ios::binary) << text;
    }
    TempFolder dir;
};

// Nothing is trimmed and case counts, so a blank on either side of "=" or after the value leaves
// the sound on. Loaded without a section name, the lines under a header count as well.
TEST_F(IniSectionTest, SoundIsOffOnlyForTheExactKeyAndValue) {
    struct Case {
        const char* file;
        bool off;
    } cases[] = {
        {"Sound=off\r\n", true},
        {"Sound=off", true},
        {"Sound=OFF\r\n", false},
        {"Sound = off\r\n", false},
        {"sound=off\r\n", false},
        {"Sound=off \r\n", false},
        {"#Sound=off\r\n", false},
        {" Sound=off\r\n", false},
        {"Sound=on\r\nSound=off\r\n", false},  // the first line of a key wins
        {"Other=1\n\n[Section]\nSound=off\n", true},
        {"", false},
    };
    for (const Case& c : cases) {
        WriteEnv(c.file);
        IniSection env;
        // Even an empty file loads with 0; -1 is kept for a file or section that is not there.
        ASSERT_EQ(0, env.Load(shell::kEnvIniPath)) << c.file;
        EXPECT_EQ(c.off, shell::IsSoundSwitchedOff(env)) << c.file;
    }
}

TEST_F(IniSectionTest, AMissingFileLeavesSoundOn) {
    IniSection env;
    EXPECT_EQ(-1, env.Load(shell::kEnvIniPath));
    EXPECT_FALSE(shell::IsSoundSwitchedOff(env));
}

TEST_F(IniSectionTest, OnlyLinesBeginningWithALetterAreKept) {
    WriteEnv("Key=a=b\r\n1st=x\r\n=v\r\n;c=d\r\n[H]\r\nNoValue\r\n\tTab=1\r\nZ=\r\n");
    IniSection ini;
    ASSERT_EQ(0, ini.Load(shell::kEnvIniPath));
    // Kept are Key, NoValue and Z. A line without "=" still counts as a key, with an empty value.
    EXPECT_EQ(3u, ini.Count());
    std::string v = "stale";
    EXPECT_EQ(0, ini.Get("Key", v));
    EXPECT_EQ("a=b", v);  // split at the first "="
    EXPECT_EQ(0, ini.Get("NoValue", v));
    EXPECT_EQ("", v);
    EXPECT_EQ(0, ini.Get("Z", v));
    EXPECT_EQ("", v);
    // Filled again to show that a failed Get empties the string instead of leaving the old value.
    v = "stale";
    EXPECT_EQ(-1, ini.Get("1st", v));
    EXPECT_EQ("", v);
    EXPECT_EQ(-1, ini.Get("Tab", v));
}

TEST_F(IniSectionTest, ASectionKeepsOnlyItsOwnLines) {
    WriteEnv("A=top\n[Audio]\nA=audio\nB=2\n[Video]\nA=video\n[audio]\nC=3\n");
    IniSection ini;
    // A=top stands before the first header, so it belongs to no section and is left out.
    ASSERT_EQ(0, ini.Load(shell::kEnvIniPath, "Audio"));
    std::string v;
    EXPECT_EQ(0, ini.Get("A", v));
    EXPECT_EQ("audio", v);
    EXPECT_EQ(2u, ini.Count());
    EXPECT_EQ(-1, ini.Get("C", v));  // section names are case-sensitive
    EXPECT_EQ(0, ini.Load(shell::kEnvIniPath, "Video"));
    EXPECT_EQ(1u, ini.Count());
    // A failed load empties the object too; the line from Video is gone.
    EXPECT_EQ(-1, ini.Load(shell::kEnvIniPath, "Missing"));
    EXPECT_EQ(0u, ini.Count());
}

TEST_F(IniSectionTest, AnOverlongLineIsCutAndItsRestDropped) {
    const std::string value(700, 'v');
    WriteEnv("Long=" + value + "Sound=off\nNext=1\n");
    IniSection ini;
    ASSERT_EQ(0, ini.Load(shell::kEnvIniPath));
    std::string v;
    ASSERT_EQ(0, ini.Get("Long", v));
    // The limit covers the whole line, so the value loses the 5 characters of "Long=".
    EXPECT_EQ(IniSection::kLineLimit - 5, v.size());
    EXPECT_EQ(2u, ini.Count());  // the rest of the long line is no line of its own
    EXPECT_FALSE(shell::IsSoundSwitchedOff(ini));
    EXPECT_EQ(0, ini.Get("Next", v));
}

TEST_F(IniSectionTest, ALineEndsAtANulByte) {
    // The length is given because a string built from a plain literal would end at the NUL: 9 + 1
    // + 4 + 2 bytes for the first line and 7 for the second make 23.
    WriteEnv(std::string("Sound=off\0junk\r\nNext=1\n", 23));
    IniSection ini;
    ASSERT_EQ(0, ini.Load(shell::kEnvIniPath));
    EXPECT_TRUE(shell::IsSoundSwitchedOff(ini));
    std::string v;
    // Only the rest of that line is lost; reading goes on after its line end.
    EXPECT_EQ(0, ini.Get("Next", v));
    EXPECT_EQ("1", v);
}

TEST_F(IniSectionTest, LoadingAgainDropsTheLinesKeptBefore) {
    WriteEnv("A=1\n");
    // This file lies one folder above the game folder, where the second load looks for it.
    std::ofstream(dir / "env.ini") << "B=2\n";
    IniSection ini;
    ASSERT_EQ(0, ini.Load(shell::kEnvIniPath));
    ASSERT_EQ(0, ini.Load(shell::kParentEnvIniPath));
    std::string v;
    EXPECT_EQ(-1, ini.Get("A", v));
    EXPECT_EQ(0, ini.Get("B", v));
    EXPECT_EQ(-1, ini.Load("resource\\none.ini"));
    EXPECT_EQ(0u, ini.Count());
}

}  // namespace
