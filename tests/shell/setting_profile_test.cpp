/*
 * Checks how the tone and the switches of the [Setting] section are read and written: defaults for
 * missing values, limits applied on reading, and no write before a read. Tests put text into a
 * profile in a temporary folder, run the settings object on it and compare the values or the
 * file's text.
 */
#include "shell/setting_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_folder.h"

namespace {

using shell::SettingProfile;

class SettingProfileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(profile.Open(dir.path(), "Zorvik", "Zorvik")); }
    void WriteFile(const std::string& text) {
        std::filesystem::create_directories(dir / "Zorvik");
        std::ofstream(profile.path()) << text;
        // Opened again after the write, so that the profile works from the new text.
        ASSERT_TRUE(profile.Open(dir.path(), "Zorvik", "Zorvik"));
    }
    std::string FileText() {
        std::ifstream in(profile.path());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    TempFolder dir;
    platform::Profile profile;
};

TEST_F(SettingProfileTest, AMissingProfileGivesTheDefaults) {
    SettingProfile s(profile);
    const auto v = s.Read();
    EXPECT_EQ(0, v.tone);
    EXPECT_EQ((shell::SettingOptions{1, 1, 1, 1, 1, 1, 1}), v.options);
    EXPECT_TRUE(s.WasRead());
}

// A tone of 3 is kept, while 7 and -1 fall back to 0. A switch given as 5 or -1 counts as on.
// Values in another section are ignored.
TEST_F(SettingProfileTest, ValuesAreLimitedAsTheyAreRead) {
    struct Case {
        const char* file;
        int tone;
        // In the order BGM, Table, Phrase, Picture, Bubble, Cash, ScoreDlg; Sound is not among
        // them.
        shell::SettingOptions options;
    } cases[] = {
        {"[Setting]\nTone=3\nBGM=0\nTable=5\nPhrase=-1\n", 3, {0, 1, 1, 1, 1, 1, 1}},
        {"[Setting]\nTone=7\nPicture=0\nBubble=0\nCash=0\nScoreDlg=0\n", 0, {1, 1, 1, 0, 0, 0, 0}},
        {"[Setting]\nTone=-1\n", 0, {1, 1, 1, 1, 1, 1, 1}},
        {"[Other]\nTone=2\nBGM=0\n", 0, {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        WriteFile(c.file);
        SettingProfile s(profile);
        const auto v = s.Read();
        EXPECT_EQ(c.tone, v.tone) << c.file;
        EXPECT_EQ(c.options, v.options) << c.file;
    }
}

TEST_F(SettingProfileTest, AToneOfSevenIsWrittenBackAsZero) {
    WriteFile("[Setting]\nTone=7\n");
    SettingProfile s(profile);
    const auto v = s.Read();
    ASSERT_TRUE(s.Write(true, v.tone, &v.options));
    // The default 9 is never a stored value, so it would reveal a missing entry.
    EXPECT_EQ(0, profile.GetInt("Setting", "Tone", 9));
    EXPECT_EQ(
        "[Setting]\nTone=0\nSound=1\nBGM=1\nTable=1\nPhrase=1\nPicture=1\nBubble=1\nCash=1\n"
        "ScoreDlg=1\n",
        FileText());
}

TEST_F(SettingProfileTest, NothingIsWrittenBeforeTheProfileWasRead) {
    WriteFile("[Setting]\nBGM=0\nTone=2\n");
    SettingProfile s(profile);
    EXPECT_FALSE(s.Write(false, 0, nullptr));
    EXPECT_EQ("[Setting]\nBGM=0\nTone=2\n", FileText());
}

// With a null record all seven switches are written as 1, even over the file's BGM=0 and Cash=0.
// The first argument of Write is stored as Sound.
TEST_F(SettingProfileTest, WithoutASettingsRecordTheOptionsAreWrittenAsOne) {
    WriteFile("[Setting]\nBGM=0\nCash=0\n");
    SettingProfile s(profile);
    s.Read();
    ASSERT_TRUE(s.Write(false, 2, nullptr));
    EXPECT_EQ(0, profile.GetInt("Setting", "Sound", 9));
    EXPECT_EQ(2, profile.GetInt("Setting", "Tone", 9));
    for (const char* name : shell::kOptionValues) EXPECT_EQ(1, profile.GetInt("Setting", name, 9));
    // Alternating values would show up two neighbouring switches written in each other's place.
    const shell::SettingOptions mine{0, 1, 0, 1, 0, 1, 0};
    ASSERT_TRUE(s.Write(true, 1, &mine));
    for (int i = 0; i < shell::kOptionCount; ++i)
        EXPECT_EQ(mine[i], profile.GetInt("Setting", shell::kOptionValues[i], 9));
}

}  // namespace
