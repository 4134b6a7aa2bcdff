/*
 * Checks a settings store kept in ini-style text files, working on real files in a temporary
 * folder. The cases open a Profile with a base folder and two names, write or read values by
 * section and key, then compare the returned values or the raw bytes on disk. Open has to succeed
 * first: a Profile that was not opened refuses writes. The last case touches no file and only
 * checks how environment variables pick the user's folder.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "temp_folder.h"

namespace {

using platform::Profile;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Profile, AMissingFileGivesTheDefaults) {
    TempFolder dir;
    Profile p;
    ASSERT_TRUE(p.Open(dir.path(), "Zorvik", "Zorvik"));
    EXPECT_EQ(dir / "Zorvik/Zorvik.ini", p.path());
    EXPECT_EQ(7, p.GetInt("Setting", "Tone", 7));
    EXPECT_EQ("dflt", p.GetString("Setting", "Name", "dflt"));
}

TEST(Profile, ValuesWrittenAreReadBackByANewProfile) {
    TempFolder dir;
    {
        // The inner scope ends the writer's life before the file is read, so the checks below see
        // only what reached the disk.
        Profile p;
        ASSERT_TRUE(p.Open(dir.path(), "Zorvik", "Zorvik"));
        EXPECT_TRUE(p.WriteInt("Setting", "BGM", 0));
        EXPECT_TRUE(p.WriteInt("Setting", "Tone", -2));
        EXPECT_TRUE(p.WriteString("Other", "Name", "名字=x"));
        EXPECT_TRUE(p.WriteInt("Setting", "BGM", 1));  // replaced, not added
    }
    // The whole text is compared, which pins the order of first writing, the plain \n line ends
    // and BGM changed in place. The value holds a '=' itself, so reading must split a line at its
    // first one only.
    EXPECT_EQ("[Setting]\nBGM=1\nTone=-2\n[Other]\nName=名字=x\n",
              ReadFile(dir / "Zorvik/Zorvik.ini"));
    Profile again;
    ASSERT_TRUE(again.Open(dir.path(), "Zorvik", "Zorvik"));
    EXPECT_EQ(1, again.GetInt("Setting", "BGM", 5));
    EXPECT_EQ(-2, again.GetInt("Setting", "Tone", 5));
    EXPECT_EQ("名字=x", again.GetString("Other", "Name", ""));
    // Names match without regard to case, as the registry's do.
    EXPECT_EQ(1, again.GetInt("setting", "bgm", 5));
}

TEST(Profile, ValuesThatAreNoNumbersReadAsTheDefault) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "Zorvik");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Open.
    std::ofstream(dir / "Zorvik/Zorvik.ini")
        << "[Setting]\r\nA=12x\r\nB=\r\nC=99999999999\r\nD= 4\r\nE=-7\r\nnot a value\r\n";
    Profile p;
    ASSERT_TRUE(p.Open(dir.path(), "Zorvik", "Zorvik"));
    // Trailing text spoils the whole number: 12x gives the default 1, not 12.
    EXPECT_EQ(1, p.GetInt("Setting", "A", 1));
    EXPECT_EQ(1, p.GetInt("Setting", "B", 1));
    // 99999999999 does not fit a 32-bit int and gives the default, neither clamped nor wrapped.
    EXPECT_EQ(1, p.GetInt("Setting", "C", 1));
    EXPECT_EQ(4, p.GetInt("Setting", "D", 1));
    EXPECT_EQ(-7, p.GetInt("Setting", "E", 1));
}

TEST(Profile, WritesThatWouldBreakTheFileAreRefused) {
    TempFolder dir;
    Profile p;
    ASSERT_TRUE(p.Open(dir.path(), "Zorvik", "Zorvik"));
    // Each refused text would change how the file parses: a line break starts a new line, '=' ends
    // the key early and ']' closes the section header early.
    EXPECT_FALSE(p.WriteString("Setting", "Name", "two\nlines"));
    EXPECT_FALSE(p.WriteString("Setting", "a=b", "x"));
    EXPECT_FALSE(p.WriteString("Set]ting", "a", "x"));
    EXPECT_FALSE(p.WriteString("Setting", "", "x"));
    Profile closed;
    EXPECT_FALSE(closed.WriteInt("Setting", "BGM", 1));
    EXPECT_FALSE(p.Open("", "Zorvik", "Zorvik"));
    EXPECT_FALSE(p.Open(dir.path(), "../x", "Zorvik"));
}

TEST(Profile, TheUserFolderIsTheXdgConfigFolderElseHomeConfig) {
    // Each test case runs in a process of its own, so the environment is ours.
    setenv("XDG_CONFIG_HOME", "/some/where", 1);
    EXPECT_EQ("/some/where", Profile::UserConfigFolder());
    // A relative path is passed over, and the folder then comes from HOME.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ("/home/player/.config", Profile::UserConfigFolder());
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ("/home/player/.config", Profile::UserConfigFolder());
}

}  // namespace
