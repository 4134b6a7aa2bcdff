/*
 * Checks that the back buffer is saved as numbered bitmap files in the Picture folder beside the
 * game folder, and that successes and failures are reported as log lines. The fixture paints a
 * known pattern, sends F12 through key input, hot keys and frame tick to the screenshot object,
 * and reads the file back byte by byte. The game folder is a process-wide setting, so it is
 * swapped for a temporary one and restored after each test.
 */
#include "shell/screenshots.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/key_input.h"
#include "platform/paths.h"
#include "shell/frame_tick.h"
#include "shell/hot_keys.h"
#include "temp_folder.h"
#include "ui/my_screen.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, so callers must check the size before
// indexing.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
// Little-endian: the bytes 36 F9 15 00 give 0x15F936, which is 1440054. The top byte is cast
// before its shift because a promoted int would overflow from 0x80 on.
std::uint32_t U32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

struct Line {
    std::string text;
    std::uint32_t color;
    // Lets the tests compare whole vectors of lines, text and colour together.
    bool operator==(const Line&) const = default;
};

// A game folder of its own under a temporary portal folder, a back buffer with a pattern,
// and F12 wired to the screenshot as the frame wires it.
class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = platform::GameFolder();
        fs::create_directories(root.path() + "/game");
        platform::SetGameFolder(root.path() + "/game");
        screen.Create(800, 600);
        shots.screen = [this] { return &screen; };
        shots.present = [this] { ++presents; };
        shots.log_message = [this](const std::string& t, std::uint32_t c) {
            lines.push_back({t, c});
        };
        shots.leaving = [this] { return leaving; };
        hot.actions.take_screenshot = [this] { shots.TakeScreenshot(); };
        hot.Start(&keys, 0);
        tick.SetHotKeys(&hot);
        tick.SetScreen(&screen);
    }
    void TearDown() override { platform::SetGameFolder(previous_); }

    // The mask keeps 15 bits, five per colour. Another seed shifts every pixel's value, so a
    // picture of an earlier buffer would not pass for the current one.
    void Paint(int seed) {
        std::uint16_t* p = screen.Pixels();
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                p[y * 800 + x] = static_cast<std::uint16_t>((x * 7 + y * 13 + seed) & 0x7FFF);
    }
    // F12 pressed, and one tick: the picture is of the buffer as it stands before the tick
    // renders it again.
    void PressF12(std::uint32_t now) {
        keys.KeyChanged(platform::keys::kF12, true);
        tick.UpdateFrame(now);
        // Released again so that the next call is a fresh press and not a key still held down.
        keys.KeyChanged(platform::keys::kF12, false);
    }
    std::string Picture(const std::string& name) { return root.path() + "/Picture/" + name; }

    // The file is a 24-bit, bottom-up picture of what Paint(seed) drew.
    void ExpectPictureOf(const std::string& path, int seed) {
        const Bytes b = ReadFile(path);
        // 54 bytes of headers plus 800 x 600 x 3 bytes of pixels. A row of 2400 bytes is a
        // multiple of four and needs no padding. The ASSERT also keeps the reads below inside the
        // vector.
        ASSERT_EQ(b.size(), 1440054u);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(U32(b, 2), 1440054u);
        EXPECT_EQ(U32(b, 10), 54u);
        EXPECT_EQ(U32(b, 14), 40u);
        EXPECT_EQ(U32(b, 18), 800u);
        EXPECT_EQ(U32(b, 22), 600u);
        EXPECT_EQ(U16(b, 26), 1);
        EXPECT_EQ(U16(b, 28), 24);
        EXPECT_EQ(U32(b, 30), 0u);
        EXPECT_EQ(U32(b, 34), 1440000u);
        int wrong = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const std::uint16_t c =
                    static_cast<std::uint16_t>((x * 7 + y * 13 + seed) & 0x7FFF);
                // The rows are stored bottom up: the top row, y = 0, starts at 54 + 599 x 2400 =
                // 1437654, and the bottom row at 54.
                const std::size_t at = 54 + static_cast<std::size_t>(599 - y) * 2400 + x * 3;
                // The bytes are blue, green, red. Five bits become eight by a shift of three, so
                // 31 is stored as 248. Mismatches are counted so that a bad picture gives one
                // failure instead of up to 480000.
                wrong += b[at] != ((c & 31) << 3) || b[at + 1] != (((c >> 5) & 31) << 3) ||
                         b[at + 2] != (((c >> 10) & 31) << 3);
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    TempFolder root;
    std::string previous_;
    MyScreen screen;
    shell::Screenshots shots;
    platform::KeyInput keys;
    shell::HotKeys hot;
    shell::FrameTick tick;
    std::vector<Line> lines;
    int presents = 0;
    bool leaving = false;
};

TEST_F(ScreenshotTest, TheHotKeyWritesTheBackBufferAndTheNextTakesTheNextNumber) {
    Paint(1);
    PressF12(1000);
    ExpectPictureOf(Picture("QZ0000.bmp"), 1);
    Paint(2);
    PressF12(2000);
    ExpectPictureOf(Picture("QZ0001.bmp"), 2);
    EXPECT_EQ(presents, 2);
    EXPECT_EQ(lines, (std::vector<Line>{{"遊戲畫面已存至 ..\\Picture\\QZ0000.bmp.", 0xFFFF},
                                        {"遊戲畫面已存至 ..\\Picture\\QZ0001.bmp.", 0xFFFF}}));
}

TEST_F(ScreenshotTest, TheNumberIsOneAboveTheHighestAndNoFileIsReplaced) {
    fs::create_directories(root.path() + "/Picture");
    for (const char* name : {"QZ0007.bmp", "qz0002.BMP", "QZ0000.bmp", "QZabc.bmp", "QZ0099.txt"})
        std::ofstream(Picture(name)) << "keep";
    EXPECT_EQ(shell::NextScreenshotNumber(root.path() + "/Picture"), 8);
    Paint(3);
    ASSERT_EQ(shots.TakeScreenshot(), std::optional<std::string>("..\\Picture\\QZ0008.bmp"));
    ExpectPictureOf(Picture("QZ0008.bmp"), 3);
    // Writing to a name that is taken fails and leaves the file alone.
    EXPECT_FALSE(shots.SaveScreenshot("..\\Picture\\QZ0007.bmp"));
    EXPECT_EQ(ReadFile(Picture("QZ0007.bmp")), (Bytes{'k', 'e', 'e', 'p'}));
}

TEST_F(ScreenshotTest, AFailedWriteIsReportedAndNothingIsClaimed) {
    // The picture folder's name is taken by a file.
    std::ofstream(root.path() + "/Picture") << "x";
    EXPECT_EQ(shots.TakeScreenshot(), std::nullopt);
    EXPECT_EQ(lines, (std::vector<Line>{{"[系統公告]: 遊戲畫面存檔失敗。", 0xFF}}));
    lines.clear();
    // While leaving, the write fails just the same, but no line is logged.
    leaving = true;
    EXPECT_EQ(shots.TakeScreenshot(), std::nullopt);
    EXPECT_TRUE(lines.empty());
    // No back buffer yet.
    shell::Screenshots none;
    EXPECT_FALSE(none.SaveScreenshot("..\\Picture\\x.bmp"));
}

TEST_F(ScreenshotTest, OpeningTheFolderCreatesIt) {
    std::string opened;
    shots.open_folder = [&](const std::string& folder) {
        opened = folder;
        return true;
    };
    EXPECT_TRUE(shots.OpenScreenshotFolder());
    EXPECT_TRUE(fs::is_directory(root.path() + "/Picture"));
    // Compares the folders themselves and not their spelling, as the path passed on may be written
    // differently.
    EXPECT_TRUE(fs::equivalent(opened, root.path() + "/Picture"));
}

// Case does not matter and more than four digits are fine, but the whole name must match. Ten
// nines do not fit an int and give -1 instead of an overflowed number.
TEST(ScreenshotNameTest, Numbers) {
    struct Case {
        const char* name;
        int number;
    };
    for (const Case& c : std::vector<Case>{{"QZ0003.bmp", 3},
                                           {"qz0012.BMP", 12},
                                           {"QZ12345.bmp", 12345},
                                           {"QZ.bmp", -1},
                                           {"QZ00a1.bmp", -1},
                                           {"QX0001.bmp", -1},
                                           {"QZ0001.bmp.tmp", -1},
                                           {"QZ9999999999.bmp", -1}}) {
        EXPECT_EQ(shell::ScreenshotNumber(c.name), c.number) << c.name;
    }
}

}  // namespace
