// The headless backend records the sound device's plays instead of sounding them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless_backend.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "temp_folder.h"

namespace {

using namespace platform;

TEST(SoundRecorder, AHeadlessWindowsDeviceLogsEachPlayWithItsPanAndVolume) {
    TempFolder game;
    // File names given to Load are looked up below this folder. The setting outlives the test's
    // objects, which is why the last line clears it.
    SetGameFolder(game.path());
    std::filesystem::create_directories(game / "sound");
    // The explicit length keeps the NUL bytes: 4 for RIFF, 4 for the size and 8 for the tags make
    // 16. Without it the string would end after five characters. This bare header, with no
    // samples, is enough for Load here.
    const std::string header("RIFF\x24\0\0\0WAVEfmt ", 16);
    std::ofstream(game / "sound/qz_deal.wav", std::ios::binary) << header;
    std::ofstream(game / "sound/not_a_wave.wav", std::ios::binary) << "hello, world";

    HeadlessBackend backend;
    Window window(backend);
    SoundDevice device;
    ASSERT_TRUE(device.Create(&window));
    SoundBuffer deal, bad, missing;
    ASSERT_TRUE(deal.Load(device, "sound//qz_deal.wav"));
    EXPECT_TRUE(deal.IsLoaded());
    EXPECT_FALSE(bad.Load(device, "sound//not_a_wave.wav"));
    EXPECT_FALSE(missing.Load(device, "sound//none.wav"));
    EXPECT_FALSE(bad.Play(SoundBuffer::kPlayOnce, 0, 0));

    EXPECT_TRUE(deal.Play(SoundBuffer::kPlayOnce, 5000, -500));
    EXPECT_TRUE(deal.IsPlaying());
    deal.Stop();
    EXPECT_FALSE(deal.IsPlaying());
    EXPECT_TRUE(deal.Play(SoundBuffer::kPlayLooping, 0, -1000));
    // The log keeps the name as it was passed, double slash included, and the last field is true
    // for looping. Stop adds no entry.
    EXPECT_EQ((std::vector<SoundPlay>{{"sound//qz_deal.wav", 5000, -500, false},
                                      {"sound//qz_deal.wav", 0, -1000, true}}),
              backend.sound_plays());

    // A second device still fails while one is open; after the device goes nothing plays.
    SoundDevice second;
    EXPECT_FALSE(second.Create(&window));
    device.Destroy();
    EXPECT_FALSE(deal.Play(SoundBuffer::kPlayOnce, 0, 0));
    // The refused play was not logged.
    EXPECT_EQ(2u, backend.sound_plays().size());
    SetGameFolder("");
}

}  // namespace
