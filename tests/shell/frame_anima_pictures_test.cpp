// The seat draw, the shuffle, the cut and the deal as the frame draws them at the table,
// written for a person to look at ($ZORVIK_TEST_OUT/frame_anima_*.bmp): the drawn cards
// face up, a frame of the shuffle, the cut card, the deal half-way and the spread hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "frame_anima_support.h"
#include "gfx/bmp_writer.h"

namespace {

using namespace anima_test;

class FrameAnimaPictures : public FrameAnimaFixture {
  protected:
    static std::string OutFolder() {
        const char* out = std::getenv("ZORVIK_TEST_OUT");
        std::string folder = (out && *out) ? out : ::testing::TempDir();
        std::filesystem::create_directories(folder);
        return folder;
    }
    // Renders the table as the tick does and writes it; how many pixels of `area` changed
    // since the picture before, so a moment that shows nothing new fails.
    int Write(const std::string& name, const MyRect& area = MyRect::At(0, 0, 800, 600)) {
        frame()->RenderAndPresent();
        const MyScreen& screen = *frame()->screen();
        const std::uint16_t* pixels = screen.Pixels();
        std::vector<std::uint16_t> now(pixels, pixels + 800 * 600);
        int changed = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * 800 + x;
                changed += last.empty() || now[i] != last[i];
            }
        last = now;
        const auto bmp = GfxEncodeBmp24FromRGB555(pixels, screen.Pitch(), 800, 600);
        EXPECT_TRUE(GfxWriteFile(OutFolder() + "/" + name, bmp)) << name;
        written.push_back(name);
        return changed;
    }

    std::vector<std::uint16_t> last;
    std::vector<std::string> written;
};

TEST_F(FrameAnimaPictures, TheDrawTheShuffleTheCutTheDealAndTheSpreadHand) {
    JoinTable()
        .Send("172 cpu_w 5 alice 45 cpu_e 7 cpu_n 29")
        .Send("170 12")
        .Send("174 0 54 1 13 2 3 18 19 20 35 36 37 52 53")
        .Await("121 1");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil([&] { return frame()->DealAnimating(); }));
    Write("frame_anima_before.bmp");

    bool drawn = false, shuffle = false, cut = false, mid = false, spread = false;
    const auto each = [&] {
        if (!frame()->DealAnimating()) return;
        const int stage = frame()->deal_table().m_nAssignSeatStage;
        const AssignSeatCtrl* seats = frame()->assign_seat_ctrl();
        const DealCtrl* deal = frame()->deal_ctrl();
        if (stage == 3 && !drawn) {
            drawn = true;
            EXPECT_GT(Write("frame_anima_drawn.bmp"), 4 * 3000);
        }
        if (stage == 8 && !shuffle && seats->FilmImage(1).IsVisible() && seats->Frame() >= 10) {
            shuffle = true;
            EXPECT_GT(Write("frame_anima_shuffle.bmp"), 5000);
        }
        if (stage == 10 && !cut && seats->CutCard().IsVisible()) {
            cut = true;
            EXPECT_GT(Write("frame_anima_cut.bmp"), 3000);
        }
        if (stage == 12 && !mid && deal->DealtCount(0) >= 7) {
            mid = true;
            EXPECT_GT(Write("frame_anima_deal.bmp"), 5000);
        }
        if (stage == 16 && !spread) {
            spread = true;
            EXPECT_GT(Write("frame_anima_spread.bmp"), 3000);
        }
    };
    ASSERT_TRUE(Tick([&] { return !frame()->DealAnimating(); }, each));
    EXPECT_TRUE(drawn && shuffle && cut && mid && spread);
    // The hand panel takes over where the spread left the cards: the hand does not move
    // (the other hands replace the deal's piles).
    EXPECT_EQ(Write("frame_anima_hand.bmp", MyRect::At(198, 474, 436, 126)), 0);
    for (const std::string& name : written)
        EXPECT_TRUE(std::filesystem::exists(OutFolder() + "/" + name)) << name;
    ASSERT_TRUE(PumpUntil([&] { return LinesStartingWith("121 1") == 1; }));
}

}  // namespace
