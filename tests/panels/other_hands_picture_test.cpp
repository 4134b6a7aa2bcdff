// The three other hands drawn from the default pack with the pictures the frame gives them
// (the small upright card faces, the small back, the marks), revealed and face down, written
// to the test output folder (other_hands_revealed.bmp, other_hands_backs.bmp) for a person to
// look at.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "panels/other_cards_ctrl.h"
#include "platform/paths.h"
#include "session/card_code.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"

namespace {

using session::MakeCard;

// Right, top and left, as the frame loads them.
struct Seat {
    const char* script;
    const char* faces;
    const char* back;
    std::vector<int> cards;
    // The strip a covered card leaves visible, relative to its slot.
    MyRect strip;
};

class OtherHandsPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = platform::GameFolder();
        platform::SetGameFolder(std::string(ZORVIK_RUNTIME_DIR) + "/game");
        ASSERT_TRUE(screen_.Create(800, 600));
        ASSERT_TRUE(screen_.SetBackground("resource//bg_gamble.bmp"));
        mark_ = Load("resource//trelpic.bmp");
        ASSERT_TRUE(mark_);
        for (int i = 0; i < 3; ++i) {
            const Seat& seat = kSeats[i];
            MyPic* faces = Load(seat.faces);
            MyPic* back = Load(seat.back);
            ASSERT_TRUE(faces && back) << seat.faces;
            hands_[i] = std::make_unique<OtherCardsCtrl>(&screen_, 999 - i);
            ASSERT_TRUE(hands_[i]->Create(faces, back, mark_, seat.script)) << seat.script;
        }
    }
    void TearDown() override { platform::SetGameFolder(saved_); }

    MyPic* Load(const char* path) {
        auto pic = std::make_unique<MyPic>();
        if (!pic->Load(path, 0, 0, 0, 31, 1)) return nullptr;
        pictures_.push_back(std::move(pic));
        return pictures_.back().get();
    }
    void Write(const char* name) {
        const char* out = std::getenv("ZORVIK_TEST_OUT");
        ASSERT_TRUE(out);
        std::filesystem::create_directories(out);
        const std::vector<std::uint8_t> bmp =
            GfxEncodeBmp24FromRGB555(screen_.Pixels(), screen_.Pitch(), 800, 600);
        EXPECT_TRUE(GfxWriteFile(std::string(out) + "/" + name, bmp));
    }
    // Pixels of the card's inks (the index and the middle: near black, or red) inside r.
    int Ink(const MyRect& r) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const std::uint16_t p = screen_.Pixels()[y * screen_.Pitch() / 2 + x];
                const int red = p >> 10 & 31, green = p >> 5 & 31, blue = p & 31;
                n += (red < 8 && green < 8 && blue < 8) || (red > 18 && green < 8 && blue < 8);
            }
        return n;
    }

    static inline const std::array<Seat, 3> kSeats = {{
        {"resource//oc_right.scp",
         "resource//smallpool_down.bmp",
         "resource//cardback1_s.bmp",
         {MakeCard(0, 1), MakeCard(1, 8), MakeCard(2, 10), MakeCard(3, 11), MakeCard(1, 13)},
         MyRect::At(0, 0, 36, 14)},
        {"resource//oc_top.scp",
         "resource//smallpool_down.bmp",
         "resource//cardback1_s.bmp",
         {MakeCard(1, 2), MakeCard(2, 9), MakeCard(3, 12)},
         MyRect::At(0, 0, 14, 50)},
        {"resource//oc_left.scp",
         "resource//smallpool_down.bmp",
         "resource//cardback1_s.bmp",
         {MakeCard(0, 3), MakeCard(1, 4), MakeCard(2, 6), MakeCard(3, 7), MakeCard(0, 8),
          MakeCard(3, 10), MakeCard(2, 12)},
         MyRect::At(0, 0, 36, 14)},
    }};

    MyScreen screen_;
    std::string saved_;
    std::vector<std::unique_ptr<MyPic>> pictures_;
    MyPic* mark_ = nullptr;
    std::array<std::unique_ptr<OtherCardsCtrl>, 3> hands_;
};

// Revealed: right 5, top 3, left 7; the strip of every covered card shows its rank and the
// last card is whole, and no part is cut from a neighbouring cell.
TEST_F(OtherHandsPicture, RevealedHandsShowAnIndexOnEveryVisiblePart) {
    for (int i = 0; i < 3; ++i) {
        hands_[i]->SetCards(kSeats[i].cards);
        hands_[i]->ShowFaces();
    }
    screen_.Render();
    Write("other_hands_revealed.bmp");

    for (int i = 0; i < 3; ++i) {
        const Seat& seat = kSeats[i];
        const OtherCardsCtrl& hand = *hands_[i];
        ASSERT_EQ(hand.GetCount(), static_cast<int>(seat.cards.size()));
        const int cell_width = hand.m_pFacePic->Width() / 13;
        const int cell_height = hand.m_pFacePic->Height() / 4;
        for (std::size_t c = 0; c < seat.cards.size(); ++c) {
            const MyImage& image = *hand.m_Images[c];
            const int cell = session::CardPictureCell(seat.cards[c]);
            const MyRect own = MyRect::At(cell % 13 * cell_width, cell / 13 * cell_height,
                                          cell_width, cell_height);
            const MyRect src = image.SrcRect();
            EXPECT_TRUE(src.left >= own.left && src.right <= own.right && src.top >= own.top &&
                        src.bottom <= own.bottom)
                << seat.script << " card " << c << " is cut across cells";
            const bool last = c + 1 == seat.cards.size();
            const MyRect strip =
                last ? MyRect::At(image.DrawX(), image.DrawY(), 36, 50)
                     : MyRect::At(image.DrawX() + seat.strip.left, image.DrawY() + seat.strip.top,
                                  seat.strip.Width(), seat.strip.Height());
            EXPECT_GT(Ink(strip), 15) << seat.script << " card " << c << ": no index in sight";
        }
    }
}

// Face down, nothing changes: every back is the small back, the last
// ones marked for the 2s held.
TEST_F(OtherHandsPicture, FaceDownHandsKeepTheirBacksAndMarks) {
    const int counts[] = {5, 3, 7};
    const int marked[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        hands_[i]->SetMarked(marked[i]);
        hands_[i]->SetCount(counts[i]);
        hands_[i]->ShowBacks();
    }
    screen_.Render();
    Write("other_hands_backs.bmp");

    for (int i = 0; i < 3; ++i) {
        const OtherCardsCtrl& hand = *hands_[i];
        EXPECT_EQ(hand.GetCount(), counts[i]);
        for (int c = 0; c < 13; ++c) {
            const MyImage& image = *hand.m_Images[c];
            EXPECT_EQ(image.IsVisible(), c < counts[i]) << kSeats[i].script << " back " << c;
            if (c >= counts[i]) continue;
            EXPECT_EQ(image.SrcRect(), MyRect::At(0, 0, 36, 50));
            EXPECT_EQ(image.GetPic(), c >= counts[i] - marked[i] ? mark_ : hand.m_pBackPic)
                << kSeats[i].script << " back " << c;
        }
    }
}

}  // namespace
