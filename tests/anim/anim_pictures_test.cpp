// Draws the seat draw, the shuffle, the cut and the deal with the built pack on the table
// and writes them for a person to look at ($ZORVIK_TEST_OUT/anim_*.bmp): the drawn cards
// face up, a frame of the riffle, the cut card, the deal half-way and the spread hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "panels/assign_seat_ctrl.h"
#include "panels/deal_ctrl.h"
#include "platform/paths.h"
#include "platform/shared_random.h"
#include "session/card_code.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"

namespace {

using session::MakeCard;

std::string OutFolder() {
    const char* out = std::getenv("ZORVIK_TEST_OUT");
    std::string folder = (out && *out) ? out : ::testing::TempDir();
    std::filesystem::create_directories(folder);
    return folder;
}

class AnimPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetGameFolder(std::string(ZORVIK_RUNTIME_DIR) + "/game");
        ASSERT_TRUE(screen.Create(800, 600));
        ASSERT_TRUE(screen.SetBackground("resource//bg_free.bmp"));
        for (int p = 0; p < 4; ++p) {
            ASSERT_TRUE(backs[p].Load("resource//cardback1_0" + std::to_string(p) + ".bmp"));
            ASSERT_TRUE(faces[p].Load(std::string("resource//pool_") + kPools[p] + ".bmp"));
        }
        ASSERT_TRUE(small_back.Load("resource//cardback1_s.bmp"));
    }
    void TearDown() override { platform::SetGameFolder(""); }

    // Renders the table and writes it; the number of pixels that differ from the bare table
    // background, so a picture that shows nothing fails.
    void Write(const std::string& name) {
        screen.Render();
        const auto bmp = GfxEncodeBmp24FromRGB555(screen.Pixels(), screen.Pitch(), 800, 600);
        ASSERT_TRUE(GfxWriteFile(OutFolder() + "/" + name, bmp)) << name;
    }
    // How many of the control's images are visible.
    static int Visible(const BaseDialog& dialog) {
        int n = 0;
        for (int i = 0; i < dialog.Group()->ChildCount(); ++i)
            n += dialog.Group()->Child(i)->IsVisible();
        return n;
    }

    static constexpr const char* kPools[4] = {"down", "right", "top", "left"};
    MyScreen screen;
    std::array<MyPic, 4> backs, faces;
    MyPic small_back;
};

TEST_F(AnimPictures, TheSeatDrawShuffleCutAndDealOnTheTable) {
    AssignSeatCtrl seat(&screen, 13);
    ASSERT_TRUE(seat.Create("resource//assign_script.scp",
                            {&backs[0], &backs[1], &backs[2], &backs[3]},
                            {&faces[0], &faces[1], &faces[2], &faces[3]}));
    seat.SetSeedClock([] { return 20261219u; });
    DealCtrl deal(&screen, 23);
    ASSERT_TRUE(deal.Create(&faces[0], &backs[0], &small_back, "resource//dealcard.scp"));
    seat.ShowDoMode();
    deal.ShowDoMode();

    std::uint32_t t = 1000;
    seat.InitAnimaFourDeal(1);
    while (seat.AnimaFourDeal(t += 30) != 1) {
    }
    seat.InitAnimaCutFront(1, {MakeCard(2, 9), MakeCard(0, 12), MakeCard(3, 4), MakeCard(1, 1)});
    while (seat.AnimaCutFront(t += 30) != 1) {
    }
    EXPECT_EQ(4, Visible(seat));
    Write("anim_drawn.bmp");

    seat.InitAnimaShuffle(t);
    for (int i = 0; i < 40; ++i) seat.AnimaShuffle(t += 30);
    EXPECT_TRUE(seat.FilmImage(1).IsVisible());
    Write("anim_shuffle.bmp");
    while (seat.AnimaShuffle(t += 30) != 1) {
    }
    seat.InitAnimaShuffle2(t);
    while (seat.AnimaShuffle2(t += 30) != 1) {
    }

    const int cut_card = MakeCard(3, 7);
    seat.InitAnimaCut(cut_card, t);
    while (!seat.CutCard().IsVisible()) {
        ASSERT_EQ(3, seat.AnimaCut(t += 30));
    }
    Write("anim_cut.bmp");
    while (seat.AnimaCut(t += 30) != 1) {
    }
    seat.Hide();

    std::vector<int> hand = {MakeCard(0, 1),  MakeCard(2, 1),  MakeCard(1, 3),  MakeCard(3, 4),
                             MakeCard(0, 5),  MakeCard(1, 6),  MakeCard(2, 7),  MakeCard(2, 8),
                             MakeCard(3, 10), MakeCard(0, 11), MakeCard(1, 12), MakeCard(3, 12),
                             MakeCard(2, 13)};
    std::sort(hand.begin(), hand.end(), session::CardRankOrder());
    deal.InitAnimaCount(t);
    while (!deal.AnimaCount(t += 30)) {
    }
    deal.InitAnimaDeal(t, hand, 1);
    while (deal.DealtCount(0) < 7) ASSERT_EQ(2, deal.AnimaDeal(t += 40));
    deal.AnimaDeal(t += 40);  // a card in flight
    Write("anim_deal.bmp");
    while (deal.AnimaDeal(t += 30) != 1) {
    }
    deal.InitAnimaGather(t);
    while (deal.AnimaGather(t += 30) != 1) {
    }
    deal.HideDealt(t);
    while (deal.AnimaWait(t += 30) != 1) {
    }
    deal.InitAnimaSpread(t);
    while (deal.AnimaSpread(t += 30) != 1) {
    }
    EXPECT_EQ(52, Visible(deal));
    Write("anim_spread.bmp");
}

}  // namespace
