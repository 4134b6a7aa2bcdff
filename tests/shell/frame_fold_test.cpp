// Where the table's pieces meet, against the scripted game server through the real stand-in
// session library: the game's music as the start, a short hand and the settings switch it;
// the chief's approvals and the applicants' records, whichever comes last.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "frame_anima_support.h"
#include "record_test_lines.h"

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

class FrameFoldApprovalTest : public EntryServerFixture {
  protected:
    // The lines that complete a player's records.
    void RecordsCome(const std::string& uid) {
        Line(Basic(uid, uid, 2000, 1));
        Line(Record(uid, 100, 1, 0, "1", "T"));
    }
    long Starts() const { return std::count(sent.begin(), sent.end(), "109"); }
};

TEST_F(FrameFoldApprovalTest, EveryoneApprovedBeforeTheLastRecordStartsThePrivateTableWithIt) {
    server.AcceptSession()
        .Await("108 0 ")
        .Send("155 0 0")
        .Send("141 1 100 1 15 0 1 8 10 13 Table room 0")
        .Send("142 0 0 0 0 0 0 0 0 0")
        .Send("150 4 0 0 alice Alice bob Bob carol Carol dave Dave")
        .Send("156 alice");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil(
        [&] { return frame()->accept_dlg() != nullptr && !frame()->accept_dlg()->IsHidden(); }));
    for (const char* uid : {"alice", "bob", "carol"}) RecordsCome(uid);
    sent.clear();

    // The chief approves all three before dave's records are in: no start yet.
    for (int row = 0; row < 3; ++row) {
        ClickRow(row);
        Click(entry_layout::kApproveX, entry_layout::kApproveY);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"103 bob", "103 carol", "103 dave"}));
    ASSERT_TRUE(frame()->accept_dlg()->AllApproved());

    // Dave's records complete the fourth seated player: now the game starts.
    RecordsCome("dave");
    EXPECT_EQ(Starts(), 1);
}

}  // namespace
