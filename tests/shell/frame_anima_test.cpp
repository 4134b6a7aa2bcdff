// The seat draw, the shuffle, the cut and the deal in the frame against the scripted game
// server, on the virtual clock: the stages in order with their holds and sounds, exactly one
// end of the deal, both controls released, the hand shown sorted where the deal spread it;
// the doubled hand's notice; and the deal's end for a viewer, a game master and a table
// whose scripts are missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame_anima_support.h"
#include "session/card_code.h"

namespace {

using namespace anima_test;

const std::vector<int> kSortedHand = {1, 2, 18, 3, 19, 35, 20, 36, 52, 37, 53, 54, 13};
constexpr char kFirstDeal[] = "174 0 54 1 13 2 3 18 19 20 35 36 37 52 53";
constexpr char kNextDeal[] = "174 1 54 1 13 2 3 18 19 20 35 36 37 52 53";

class FrameAnimaTest : public FrameAnimaFixture {
  protected:
    std::uint16_t SeatStage() { return frame()->deal_table().m_nAssignSeatStage; }
    std::uint16_t DealStage() { return frame()->deal_table().m_nDealStage; }

    // The cell origin of a card on a sheet whose cells are `w` x `h`.
    static MyPoint CellOf(int card, int w, int h) {
        const int cell = session::CardPictureCell(card);
        return {cell % 13 * w, cell / 13 * h};
    }
    // The position card shows the face of `card` from the frame's sheet of that position.
    void ExpectFace(int pos, int card) {
        const AnimaImage& shown = frame()->assign_seat_ctrl()->PositionCard(pos);
        EXPECT_TRUE(shown.IsVisible()) << pos;
        EXPECT_EQ(shown.GetPic(), frame()->pictures().pools[pos].Get()) << pos;
        const MyRect& src = shown.SrcRect();
        const MyPoint cell = CellOf(card, src.Width(), src.Height());
        EXPECT_EQ(src.left, cell.x) << pos;
        EXPECT_EQ(src.top, cell.y) << pos;
    }
};

TEST_F(FrameAnimaTest, TheFirstHandDrawsSeatsShufflesCutsAndDealsInOrder) {
    JoinTable()
        .Send("172 cpu_w 5 alice 6 cpu_e 7 cpu_n 8")  // I sit at seat 1
        .Send("170 12")                               // an A: dealing starts at seat 1
        .Send(kFirstDeal)
        .Await("121 1");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpToDeal());
    const std::size_t dialogs = frame()->router().Stack().size();

    const shell::CMainFrame::DealTable& deal = frame()->deal_table();
    EXPECT_EQ(frame()->table().m_SeatToPos, (std::array<int, 4>{3, 0, 1, 2}));
    EXPECT_EQ(deal.m_CutCardsByPos, (std::array<int, 4>{6, 7, 8, 5}));
    // No panel shows anybody yet: the panels' order is the seats'.
    EXPECT_EQ(deal.m_CutCardsByPanel, (std::array<int, 4>{5, 6, 7, 8}));
    EXPECT_EQ(deal.m_StartDealPos, 0);
    EXPECT_TRUE(frame()->self_cards()->IsHidden());

    // The time each stage was first seen, and the sounds played in the tick that reached it.
    std::map<int, std::uint32_t> reached;
    std::map<int, std::vector<std::string>> sounds_at;
    std::size_t heard = 0;
    bool faces_checked = false, seats_checked = false, spread_checked = false;
    const auto each = [&] {
        const int stage = frame()->DealAnimating() ? SeatStage() : 17;
        const std::vector<platform::SoundPlay> sounds = TableSounds();
        for (; heard < sounds.size(); ++heard) sounds_at[stage].push_back(sounds[heard].path);
        if (!reached.count(stage)) reached[stage] = backend.Now();
        if (stage == 3 && !faces_checked) {
            // The drawn cards face up in front of the panels.
            faces_checked = true;
            for (int pos = 0; pos < 4; ++pos) ExpectFace(pos, deal.m_CutCardsByPanel[pos]);
        }
        if (stage == 6 && !seats_checked) {
            seats_checked = true;
            for (int pos = 0; pos < 4; ++pos) ExpectFace(pos, deal.m_CutCardsByPos[pos]);
        }
        if (stage == 16 && !spread_checked) {
            // The spread hand lies where the hand panel shows it, card for card.
            spread_checked = true;
            const DealCtrl& dealt = *frame()->deal_ctrl();
            const SelfCardsDlg& hand = *frame()->self_cards();
            for (int j = 0; j < 13; ++j) {
                const AnimaImage& card = dealt.Dealt(0, j);
                EXPECT_TRUE(card.IsVisible()) << j;
                EXPECT_EQ(card.DrawX(), hand.m_Sprites[j]->DrawX()) << j;
                EXPECT_EQ(card.DrawY(), hand.m_Sprites[j]->DrawY()) << j;
                EXPECT_EQ(card.DrawW(), hand.m_Sprites[j]->DrawW()) << j;
                EXPECT_EQ(card.DrawH(), hand.m_Sprites[j]->DrawH()) << j;
                const MyPoint cell = CellOf(kSortedHand[j], 64, 88);
                EXPECT_EQ(card.SrcRect().left, cell.x) << j;
                EXPECT_EQ(card.SrcRect().top, cell.y) << j;
            }
        }
    };
    ASSERT_TRUE(Tick([&] { return !frame()->DealAnimating(); }, each));
    EXPECT_TRUE(faces_checked && seats_checked && spread_checked);

    // Every stage came, in order; the holds are the controls' 1500 ms.
    for (int stage = 1; stage <= 17; ++stage) {
        ASSERT_TRUE(reached.count(stage)) << stage;
        if (stage > 1) {
            EXPECT_GE(reached[stage], reached[stage - 1]) << stage;
        }
    }
    const std::uint32_t turned_down = reached[4];
    EXPECT_GE(reached[5] - turned_down, 1500u);
    EXPECT_LE(reached[5] - turned_down, 1540u);
    const std::uint32_t seat_cards = reached[6];
    EXPECT_GE(reached[8] - seat_cards, 1500u);
    EXPECT_LE(reached[8] - seat_cards, 1540u);

    // The sounds of each stage: the four cards dealt and turned up, turned down, the seat
    // cards, the shuffle, the cut, then the deal's steps.
    using Sounds = std::vector<std::string>;
    EXPECT_EQ(sounds_at[1], Sounds(3, kSoundDeal));
    EXPECT_EQ(sounds_at[2], (Sounds{kSoundDeal, kSoundFace, kSoundFace, kSoundFace}));
    EXPECT_EQ(sounds_at[3], Sounds{kSoundFace});
    EXPECT_EQ(sounds_at[4], Sounds{kSoundFace});
    EXPECT_EQ(sounds_at[6], Sounds{kSoundFace});
    EXPECT_EQ(sounds_at[8], Sounds{kSoundShuffle});
    EXPECT_EQ(sounds_at[10], Sounds{kSoundDeal});
    for (int stage : {5, 7, 9, 11, 14, 16, 17}) EXPECT_TRUE(sounds_at[stage].empty()) << stage;
    EXPECT_GE(sounds_at[12].size(), 100u);  // three steps a card
    for (int stage : {12, 13, 15}) {
        EXPECT_FALSE(sounds_at[stage].empty()) << stage;
        EXPECT_EQ(sounds_at[stage], Sounds(sounds_at[stage].size(), kSoundDeal)) << stage;
    }
    for (const platform::SoundPlay& play : TableSounds()) {
        EXPECT_EQ(play.pan, 0);
        EXPECT_EQ(play.volume, 0);
        EXPECT_FALSE(play.looping);
    }

    // The end: both controls gone, the hand shown sorted, the deal's end sent once.
    EXPECT_EQ(frame()->assign_seat_ctrl(), nullptr);
    EXPECT_EQ(frame()->deal_ctrl(), nullptr);
    EXPECT_EQ(frame()->router().Stack().size(), dialogs - 2);
    EXPECT_FALSE(frame()->self_cards()->IsHidden());
    EXPECT_EQ(frame()->self_cards()->m_Cards, kSortedHand);
    for (int pos = 1; pos < 4; ++pos) EXPECT_FALSE(frame()->other_cards(pos)->IsHidden());
    ASSERT_TRUE(server.WaitForScriptEnd());
    Tick([] { return false; }, {}, 500);
    int ends = 0;
    for (const std::string& line : sent) ends += line.rfind("121", 0) == 0;
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(LinesStartingWith("121"), 1);
    EXPECT_TRUE(backend.boxes().empty());
}

// Mode 1 after a doubled cut shows the notice once, at the cut's end; a seat draw with a
// doubled cut shows none, and the doubling does not reach the next hand.
TEST_F(FrameAnimaTest, ADoubledHandIsAnnouncedOnceByTheDealAlone) {
    JoinTable(0, "cpu_n", "142 0 0 1 0 0 0 0 0 0")
        .Send("172 cpu_w 5 alice 6 cpu_e 7 cpu_n 8")
        .Send("170 12")
        .Send("176")
        .Send(kFirstDeal)
        .Await("121 1")
        .Send("147 1 0 0")
        .Send("170 25")
        .Send("176")
        .Send(kNextDeal)
        .Await("121 1")
        .Send("147 2 0 0")
        .Send("170 25")
        .Send(kNextDeal)
        .Await("121 1");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    const std::string notice = "[系統公告]: 本手有門牌加倍";
    const auto notices = [&] {
        int n = 0;
        for (const auto& [line, colour] : chat) {
            if (line != notice) continue;
            EXPECT_EQ(colour, 0xFFu);
            ++n;
        }
        return n;
    };

    for (int hand = 0; hand < 3; ++hand) {
        ASSERT_TRUE(PumpToDeal()) << hand;
        const bool doubled = hand < 2;
        EXPECT_EQ(frame()->flags().m_fCutDouble.be_on(), doubled) << hand;
        bool seen_before_count = false;
        ASSERT_TRUE(Tick([&] { return !frame()->DealAnimating(); },
                         [&] {
                             // The notice comes with the cut's end, before the countdown ends.
                             if (hand == 1 && DealStage() == 4 && notices() == 1)
                                 seen_before_count = true;
                         }))
            << hand;
        EXPECT_FALSE(frame()->flags().m_fCutDouble.be_on()) << hand;
        EXPECT_EQ(notices(), hand == 0 ? 0 : 1) << hand;
        if (hand == 1) {
            EXPECT_TRUE(seen_before_count);
        }
        ASSERT_TRUE(PumpUntil([&] { return LinesStartingWith("121 1") == hand + 1; })) << hand;
    }
    EXPECT_TRUE(server.WaitForScriptEnd());
    EXPECT_TRUE(backend.boxes().empty());
}

// Codes outside the 52 valid ones pick no card picture: a drawn card keeps its back, the cut
// card stays hidden, and dealing starts at seat 0; the deal still ends.
TEST_F(FrameAnimaTest, BadCardCodesShowNoFaceAndTheDealGoesOn) {
    JoinTable()
        .Send("172 cpu_w 5 alice 99 cpu_e 7 cpu_n 8")
        .Send("170 14")
        .Send(kFirstDeal)
        .Await("121 1");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpToDeal());
    // Seat 0 is on my left.
    EXPECT_EQ(frame()->deal_table().m_StartDealPos, 3);
    bool drawn_checked = false, cut_checked = false;
    ASSERT_TRUE(Tick([&] { return !frame()->DealAnimating(); },
                     [&] {
                         if (!frame()->DealAnimating()) return;
                         const AssignSeatCtrl* seats = frame()->assign_seat_ctrl();
                         if (SeatStage() == 3 && !drawn_checked) {
                             drawn_checked = true;
                             // Seat 1's 99 is turned up in front of the second panel.
                             const AnimaImage& bad = seats->PositionCard(1);
                             EXPECT_TRUE(bad.IsVisible());
                             EXPECT_EQ(bad.GetPic(), frame()->pictures().card_backs[2].Get());
                             ExpectFace(0, 5);
                         }
                         if (SeatStage() == 10 && seats->DeckCard(0).IsVisible()) {
                             cut_checked = true;
                             EXPECT_FALSE(seats->CutCard().IsVisible());
                         }
                     }));
    EXPECT_TRUE(drawn_checked && cut_checked);
    ASSERT_TRUE(PumpUntil([&] { return LinesStartingWith("121 1") == 1; }));
    EXPECT_EQ(frame()->self_cards()->m_Cards, kSortedHand);
}

// With the settings' "Table" option off the deal is silent, and it still ends.
TEST_F(FrameAnimaTest, TheTableOptionOffSilencesTheDeal) {
    std::filesystem::create_directories(dir / "config/Zorvik");
    std::ofstream(dir / "config/Zorvik/Zorvik.ini") << "[Setting]\nTable=0\n";
    JoinTable()
        .Send("172 cpu_w 5 alice 6 cpu_e 7 cpu_n 8")
        .Send("170 12")
        .Send(kFirstDeal)
        .Await("121 1");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpToDeal());
    ASSERT_TRUE(Tick([&] { return !frame()->DealAnimating(); }));
    ASSERT_TRUE(PumpUntil([&] { return LinesStartingWith("121 1") == 1; }));
    EXPECT_TRUE(TableSounds().empty());
    EXPECT_TRUE(frame()->sound().sound_on);
}

// A viewer, a game master and tables without the controls' files each reach the deal's end.
struct EndCase {
    const char* name;
    int type;                       // 155: 0 seated, 1 viewer, 3 game master
    std::vector<const char*> gone;  // files taken from the game folder
    std::vector<std::string> boxes;
};

class FrameAnimaEndTest : public FrameAnimaTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FrameAnimaEndTest, TheDealEnds) {
    const EndCase& c = GetParam();
    for (const char* file : c.gone) std::filesystem::remove(game + "/resource/" + file);
    const bool seated = c.type == 0;
    JoinTable(c.type, seated ? "alice" : "cpu_n")
        .Send(seated ? "172 cpu_w 5 alice 6 cpu_e 7 cpu_n 8" : "172 cpu_w 5 bob 6 cpu_e 7 cpu_n 8")
        .Send("170 12")
        .Send(seated ? kFirstDeal : "174 0")
        .Await("121");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    // Without its controls the deal ends at once, inside the deal's line.
    ASSERT_TRUE(
        PumpUntil([&] { return frame()->DealAnimating() || LinesStartingWith("121") == 1; }));
    // The spread hand at the bottom: a viewer's thirteen backs, nothing for a game master.
    int spread_seen = 0;
    ASSERT_TRUE(Tick([&] { return !frame()->DealAnimating(); },
                     [&] {
                         if (!frame()->DealAnimating() || SeatStage() != 16 || spread_seen) return;
                         const DealCtrl& deal = *frame()->deal_ctrl();
                         for (int j = 0; j < 13; ++j) {
                             const AnimaImage& card = deal.Dealt(0, j);
                             spread_seen += card.IsVisible();
                             if (c.type == 1) {
                                 EXPECT_EQ(card.GetPic(), frame()->pictures().pools[4].Get());
                             }
                         }
                         if (spread_seen == 0) spread_seen = -1;
                     }));
    if (c.gone.empty()) {
        EXPECT_EQ(spread_seen, c.type == 3 ? -1 : 13);
    }
    ASSERT_TRUE(PumpUntil([&] { return LinesStartingWith("121") == 1; }));
    EXPECT_EQ(frame()->assign_seat_ctrl(), nullptr);
    EXPECT_EQ(frame()->deal_ctrl(), nullptr);
    EXPECT_EQ(BoxTexts(), c.boxes);
    // A viewer sees the table from the chief's seat and is dealt thirteen backs.
    if (c.type == 1) {
        EXPECT_EQ(frame()->table().m_SelfSeat, 3);
        EXPECT_EQ(frame()->HandCards().size(), 13u);
    }
    if (c.type == 3) {
        EXPECT_TRUE(frame()->HandCards().empty());
    }
    if (c.gone.empty()) {
        // The whole sequence ran: the shuffle was heard.
        bool shuffled = false;
        for (const auto& play : TableSounds()) shuffled |= play.path == kSoundShuffle;
        EXPECT_TRUE(shuffled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameAnimaEndTest,
    ::testing::Values(
        EndCase{"Viewer", 1, {}, {}}, EndCase{"GameMaster", 3, {}, {}},
        EndCase{"NoSeatDrawScript", 0, {"assign_script.wad"}, {}},
        EndCase{"NoDealScript", 0, {"dealcard.scp"}, {"load deal ctrl fail!!"}},
        EndCase{"ViewerWithoutDealScript", 1, {"dealcard.scp"}, {"load  deal ctrl fail!!"}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
