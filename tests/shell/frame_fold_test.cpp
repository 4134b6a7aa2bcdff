// Where the table's pieces meet, against the scripted game server through the real stand-in
// session library: the game's music as the start, a short hand and the settings switch it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frame_anima_support.h"

namespace {

using anima_test::FrameAnimaFixture;

constexpr char kNormalMusic[] = "sound//qz_bgmnormal.wav";
constexpr char kLastFiveMusic[] = "sound//qz_bgmlast5.wav";

}  // namespace

namespace platform {
void PrintTo(const SoundPlay& play, std::ostream* os) {
    *os << "{" << play.path << " pan " << play.pan << " volume " << play.volume
        << (play.looping ? " looping}" : "}");
}
}  // namespace platform

namespace {

class FrameFoldTest : public FrameAnimaFixture {
  protected:
    // The music's plays so far.
    std::vector<platform::SoundPlay> MusicPlays() const {
        std::vector<platform::SoundPlay> out;
        for (const platform::SoundPlay& play : backend.sound_plays())
            if (play.path == kNormalMusic || play.path == kLastFiveMusic) out.push_back(play);
        return out;
    }
};

TEST_F(FrameFoldTest, BothMusicsPlayLoopingTurnedDownWhoeverStartsThem) {
    // A viewer of cpu_e's table: the other hands show the counts the server sends.
    JoinTable(1, "cpu_e").Send("172 cpu_w 5 cpu_s 6 cpu_e 7 cpu_n 8");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil([&] { return frame()->table().m_SeatToID[3] == "cpu_n"; }));
    const platform::SoundPlay normal{kNormalMusic, 0, -1000, true};
    const platform::SoundPlay last_five{kLastFiveMusic, 0, -1000, true};
    ASSERT_EQ(MusicPlays(), std::vector<platform::SoundPlay>{normal}) << "the game's start";

    // A seat left with five cards: the last five's music takes over.
    Line("179 3 1 20 5 -1");
    EXPECT_EQ(MusicPlays(), (std::vector<platform::SoundPlay>{normal, last_five}));

    // The settings' music switch restarts the music of the hand.
    frame()->OnLButtonUp(1500);
    EXPECT_EQ(MusicPlays(), (std::vector<platform::SoundPlay>{normal, last_five, last_five}));

    // The next hand's music is the normal one again.
    Line("147 1");
    EXPECT_EQ(MusicPlays(),
              (std::vector<platform::SoundPlay>{normal, last_five, last_five, normal}));
}

}  // namespace
