/*
 * Tests sound output at two levels: the conversions from hundredths of a decibel to mixer units,
 * and playback through SDL_mixer on the dummy audio driver. The playback cases write a five-second
 * tone to a temporary folder, load it into buffers tied to an open device and ask the mixer which
 * channels sound. Only one device can be open at a time, and a buffer loads only through an open
 * one. A test sound can also play without a device, on an output of its own that a later device
 * takes over.
 */
#include "platform/sound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/sdl_backend.h"
#include "platform/sound_levels.h"
#include "temp_folder.h"

namespace {

using namespace platform;

// A gain is 255 * 10^(-|pan| / 2000), rounded: 2000 is 20 dB, a factor of 0.1, so 25.5 becomes 26.
// A positive pan lowers the first gain, a negative one the second, and the other stays at 255.
TEST(SoundLevels, PanAttenuatesTheOtherSideInHundredthsOfADecibel) {
    struct Case {
        int pan;
        StereoGain gain;
    } cases[] = {
        {0, {255, 255}},    {5000, {1, 255}},  {-5000, {255, 1}},  {2000, {26, 255}},
        {-600, {255, 128}}, {10000, {0, 255}}, {-10000, {255, 0}}, {20000, {0, 255}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.gain, PanToGain(c.pan)) << c.pan;
}

// The same law on a scale of 128: -1000 is 10 dB down, 128 * 0.316 = 40.5, giving 40. Values above
// 0 cannot amplify, so 300 stays at 128.
TEST(SoundLevels, VolumeIsAnAttenuationInHundredthsOfADecibel) {
    struct Case {
        int volume;
        int mixer;
    } cases[] = {
        {0, 128}, {-500, 72}, {-1000, 40}, {-2000, 13}, {-10000, 0}, {-20000, 0}, {300, 128},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mixer, VolumeToMixer(c.volume)) << c.volume;
}

// A wave file of `seconds` of a 440 Hz tone, 16-bit mono.
void WriteWave(const std::string& path, double seconds) {
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t data = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's head make 36. Five seconds are 110250 samples or 220500 bytes, so
    // 220536 is written.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    // The format chunk has a 16-byte body: PCM, one channel, the rate, bytes per second, bytes per
    // sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
}

// Opens a device on the dummy driver and writes a tone long enough not to run out while a test
// still expects it to play. Buffers are locals of the test bodies, so they go before the device
// does.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(device.Create(nullptr)) << Mix_GetError();
        wave = dir / "qz_button.wav";
        WriteWave(wave, 5.0);
    }
    TempFolder dir;
    SoundDevice device;
    std::string wave;
};

TEST_F(SoundTest, AWaveFilePlaysOnceOrLoopingAndStops) {
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Load(device, wave, 1));
    EXPECT_FALSE(buffer.IsPlaying());
    ASSERT_TRUE(buffer.Play(SoundBuffer::kPlayOnce, 5000, -500));
    EXPECT_TRUE(buffer.IsPlaying());
    buffer.Stop();
    EXPECT_FALSE(buffer.IsPlaying());
    ASSERT_TRUE(buffer.Play(SoundBuffer::kPlayLooping, 0, -1000));
    EXPECT_TRUE(buffer.IsPlaying());
    // Channel -1 asks for the number of all playing channels.
    EXPECT_EQ(1, Mix_Playing(-1));
}

TEST_F(SoundTest, TheVolumeReachesTheChannelThatPlays) {
    SoundBuffer quiet, loud;
    ASSERT_TRUE(quiet.Load(device, wave, 1));
    ASSERT_TRUE(loud.Load(device, wave, 1));
    ASSERT_TRUE(quiet.Play(SoundBuffer::kPlayLooping, 0, -1000));
    ASSERT_TRUE(loud.Play(SoundBuffer::kPlayOnce, -5000, 0));
    std::vector<int> volumes;
    // An argument of -1 makes Mix_AllocateChannels and Mix_Volume report their value without
    // changing it.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) volumes.push_back(Mix_Volume(c, -1));
    // Which channel each sound got is not fixed, so the volumes are sorted before comparing: 40,
    // then 128.
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ((std::vector<int>{VolumeToMixer(-1000), VolumeToMixer(0)}), volumes);
}

TEST_F(SoundTest, OneCopyRestartsWhileMoreCopiesOverlap) {
    SoundBuffer one;
    ASSERT_TRUE(one.Load(device, wave, 1));
    one.Play(SoundBuffer::kPlayOnce, 0, 0);
    one.Play(SoundBuffer::kPlayOnce, 0, 0);
    EXPECT_EQ(1, Mix_Playing(-1));
    SoundBuffer two;
    ASSERT_TRUE(two.Load(device, wave, 2));
    two.Play(SoundBuffer::kPlayOnce, 0, 0);
    two.Play(SoundBuffer::kPlayOnce, 0, 0);
    two.Play(SoundBuffer::kPlayOnce, 0, 0);
    // The buffer with two copies fills two channels, and its third play reuses one of them. With
    // the one channel of the first buffer that makes 3, not 4.
    EXPECT_EQ(3, Mix_Playing(-1));
    one.Stop();
    EXPECT_EQ(2, Mix_Playing(-1));
}

TEST_F(SoundTest, DestroyingABufferEndsItsSound) {
    {
        SoundBuffer buffer;
        ASSERT_TRUE(buffer.Load(device, wave, 1));
        buffer.Play(SoundBuffer::kPlayLooping, 0, 0);
        EXPECT_EQ(1, Mix_Playing(-1));
    }
    EXPECT_EQ(0, Mix_Playing(-1));
}

TEST_F(SoundTest, AMissingOrBrokenFileLoadsNothing) {
    SoundBuffer buffer;
    EXPECT_FALSE(buffer.Load(device, dir / "none.wav", 1));
    // The file starts with the right tag but has no chunks to decode, so the tag alone must not be
    // enough.
    std::ofstream(dir / "broken.wav") << "RIFF....";
    EXPECT_FALSE(buffer.Load(device, dir / "broken.wav", 1));
    EXPECT_FALSE(buffer.Play(SoundBuffer::kPlayOnce, 0, 0));
    EXPECT_FALSE(buffer.IsPlaying());
}

TEST_F(SoundTest, OneDeviceAtATime) {
    SoundDevice second;
    EXPECT_FALSE(second.Create(nullptr));
    device.Destroy();
    EXPECT_TRUE(second.Create(nullptr));
    SoundBuffer buffer;
    EXPECT_FALSE(buffer.Load(device, wave, 1));  // the first is closed
    EXPECT_TRUE(buffer.Load(second, wave, 1));
}

TEST_F(SoundTest, ATestSoundPlaysOnTheOpenDeviceAndEndsWithIt) {
    ASSERT_TRUE(PlaySoundFile(wave));
    EXPECT_TRUE(IsSoundFilePlaying());
    EXPECT_EQ(1, Mix_Playing(-1));
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Load(device, wave, 1));
    ASSERT_TRUE(buffer.Play(SoundBuffer::kPlayOnce, 0, 0));
    // The test sound and the buffer play side by side, one channel each.
    EXPECT_EQ(2, Mix_Playing(-1));
    buffer.Stop();  // leaves the test sound alone
    EXPECT_TRUE(IsSoundFilePlaying());
    device.Destroy();
    EXPECT_FALSE(IsSoundFilePlaying());
}

// The start-up test, before any device: the sound holds an output of its own.
class SoundFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        wave = dir / "qz_button.wav";
        WriteWave(wave, 5.0);
    }
    // The test sound belongs to the process, not to the fixture, so it is stopped even when a
    // failed check leaves a test early.
    void TearDown() override { StopSoundFile(); }
    TempFolder dir;
    std::string wave;
};

TEST_F(SoundFileTest, PlaysAtOnceWithoutADeviceAndStops) {
    platform::SdlBackend backend;
    ASSERT_TRUE(backend.PlaySoundFile(wave)) << Mix_GetError();
    EXPECT_TRUE(IsSoundFilePlaying());
    // Playing again replaces the first sound.
    ASSERT_TRUE(backend.PlaySoundFile(wave));
    EXPECT_EQ(1, Mix_Playing(-1));
    backend.StopSoundFile();
    EXPECT_FALSE(IsSoundFilePlaying());
    // The output is closed again: the device opens it afresh.
    SoundDevice device;
    EXPECT_TRUE(device.Create(nullptr));
}

TEST_F(SoundFileTest, TheDeviceTakesTheOutputOverFromATestSoundLeftPlaying) {
    ASSERT_TRUE(PlaySoundFile(wave));
    SoundDevice device;
    ASSERT_TRUE(device.Create(nullptr));
    // Opening a device ends the test sound, while one started on an open device plays until that
    // device closes.
    EXPECT_FALSE(IsSoundFilePlaying());
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Load(device, wave, 1));
    EXPECT_TRUE(buffer.Play(SoundBuffer::kPlayOnce, 0, 0));
}

TEST_F(SoundFileTest, WhatCannotBePlayedIsSaidSo) {
    EXPECT_FALSE(PlaySoundFile(dir / "none.wav"));
    std::ofstream(dir / "broken.wav") << "RIFF....";
    EXPECT_FALSE(PlaySoundFile(dir / "broken.wav"));
    EXPECT_FALSE(IsSoundFilePlaying());
    // The wave file is good here; the unknown driver name makes opening the output fail. This
    // reaches SDL only if the earlier failures left no output open.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(PlaySoundFile(wave));
    // The working driver is put back before the device opens, so a failure there would point to
    // something left open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Nothing was left open by the failures.
    SoundDevice device;
    EXPECT_TRUE(device.Create(nullptr));
}

}  // namespace
