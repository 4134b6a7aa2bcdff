// The hand score dialog from the default pack: one score row per case (pictures, numbers,
// signs and how far they move), the extra items and their animation, money, crowns,
// pay-all marks, the own-row marker and the bonus box.
#include "dialogs/new_score_dlg.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "dialog_test_support.h"
#include "platform/bitmap.h"
#include "platform/resource_library_api.h"

namespace {

using dlgtest::Shift;

class NewScore : public dlgtest::PackDialogs {
  protected:
    void SetUp() override {
        PackDialogs::SetUp();
        dlg_ = std::make_unique<NewScoreDlg>(&screen_);
        ASSERT_TRUE(dlg_->Create(NewScoreDlg::kScript)) << dlg_->LoadFailure().Text();
    }
    std::unique_ptr<NewScoreDlg> dlg_;
};

TEST_F(NewScore, LoadsHiddenWithItsControlsPlaced) {
    EXPECT_TRUE(dlg_->IsHidden());
    EXPECT_EQ(dlg_->GetID(), NewScoreDlg::DialogId);
    EXPECT_EQ(dlg_->Group()->FindChild(NewScoreDlg::kCloseId), &dlg_->CloseButton());
    // Rows a label step apart; item slots a score step apart; number slots at their offsets.
    const int step = dlg_->NameLabel(1).Layout().top - dlg_->NameLabel(0).Layout().top;
    EXPECT_GT(step, 0);
    EXPECT_EQ(dlg_->SumLabel(3).Layout().top - dlg_->SumLabel(0).Layout().top, 3 * step);
    EXPECT_EQ(dlg_->Crown(2).Layout().top - dlg_->Crown(0).Layout().top, 2 * step);
    EXPECT_GT(dlg_->ItemImage(0, 1).Layout().left, dlg_->ItemImage(0, 0).Layout().left);
    EXPECT_EQ(dlg_->ItemImage(0, 2).Layout().left - dlg_->ItemImage(0, 1).Layout().left,
              dlg_->ItemImage(0, 1).Layout().left - dlg_->ItemImage(0, 0).Layout().left);
    EXPECT_EQ(dlg_->ScoreNumber(2, 1).Layout().left, dlg_->ScoreNumber(0, 1).Layout().left);
    // The four markers come from the key's plus lines, one rectangle each.
    for (int s = 1; s < 4; ++s)
        EXPECT_GT(dlg_->SeatMark(s).Layout().top, dlg_->SeatMark(s - 1).Layout().top);
    for (int s = 0; s < 4; ++s) {
        EXPECT_FALSE(dlg_->SeatMark(s).IsVisible());
        EXPECT_EQ(dlg_->NameLabel(s).GetText(), "uid");
        EXPECT_EQ(dlg_->SumLabel(s).GetText(), "sum");
        EXPECT_FALSE(dlg_->Crown(s).IsVisible());
    }
    EXPECT_EQ(dlg_->CountDownLabel().GetText(), "0");
}

// One row: what each slot shows and how far the moved controls went.
struct RowCase {
    int a, b, c, d;
    int item_pic[3];   // score-item picture 1..3 per slot, 0 none
    int number[4];     // shown value per number slot, or kHidden
    MyPoint moved[4];  // per number slot
    bool sign[2];      // shown
    MyPoint sign_moved[2];
};
constexpr int kHidden = -999;

TEST_F(NewScore, ScoreRowsFillFromTheLeft) {
    const RowCase cases[] = {
        // Everything 0: picture 1 with 0 in slot 0 and nothing else.
        {0, 0, 0, 0, {1, 0, 0}, {0, kHidden, kHidden, kHidden}, {}, {false, false}, {}},
        // A one-digit first item: the count and its sign close up 15 pixels.
        {5,
         2,
         0,
         0,
         {1, 0, 0},
         {5, kHidden, kHidden, 2},
         {{}, {}, {}, {-15, 0}},
         {true, false},
         {{-15, 0}, {}}},
        {12, 2, 0, 0, {1, 0, 0}, {12, kHidden, kHidden, 2}, {}, {true, false}, {}},
        // No first item: the second picture takes slot 0, its sign 137 left, the number 14 right.
        {-1,
         0,
         3,
         0,
         {2, 0, 0},
         {3, kHidden, kHidden, kHidden},
         {{14, 0}},
         {false, true},
         {{}, {-137, 0}}},
        // The third picture in slot 1 pulls its number 14 left.
        {0, 0, 1, 4, {1, 3, 0}, {0, 4, kHidden, kHidden}, {{}, {-14, 0}}, {false, false}, {}},
        // All three.
        {3, 0, 2, 5, {1, 2, 3}, {3, 2, 5, kHidden}, {}, {false, true}, {}},
        // Negative values are drawn with the minus glyph.
        {-1, 0, 0, -7, {3, 0, 0}, {-7, kHidden, kHidden, kHidden}, {}, {false, false}, {}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d);
        NewScoreDlg dlg(&screen_);
        ASSERT_TRUE(dlg.Create(NewScoreDlg::kScript));
        const int seat = 2;
        MyRect num_home[4], sign_home[2];
        for (int k = 0; k < 4; ++k) num_home[k] = dlg.ScoreNumber(seat, k).Layout();
        for (int j = 0; j < 2; ++j) sign_home[j] = dlg.Sign(seat, j).Layout();
        dlg.SetScoreItems(seat, c.a, c.b, c.c, c.d);
        for (int k = 0; k < 3; ++k) {
            const MyImage& item = dlg.ItemImage(seat, k);
            EXPECT_EQ(item.IsVisible(), c.item_pic[k] != 0) << "slot " << k;
            if (c.item_pic[k]) {
                EXPECT_EQ(item.GetPic(), dlg.ItemPicture(c.item_pic[k] - 1)) << k;
            }
        }
        for (int k = 0; k < 4; ++k) {
            const MyNumber& n = dlg.ScoreNumber(seat, k);
            EXPECT_EQ(n.IsVisible(), c.number[k] != kHidden) << "number " << k;
            if (c.number[k] != kHidden) {
                EXPECT_EQ(n.GetNumber(), c.number[k]) << k;
            }
            EXPECT_EQ(Shift(n, num_home[k]), c.moved[k]) << "number " << k;
        }
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(dlg.Sign(seat, j).IsVisible(), c.sign[j]) << "sign " << j;
            EXPECT_EQ(Shift(dlg.Sign(seat, j), sign_home[j]), c.sign_moved[j]) << "sign " << j;
        }
        // Other rows untouched.
        EXPECT_FALSE(dlg.ItemImage(1, 0).IsVisible());
        EXPECT_FALSE(dlg.ScoreNumber(3, 0).IsVisible());
    }
}

TEST_F(NewScore, ExtraItemsTakeSlotsFromTheLeftAndAnimateEvery120Ms) {
    // Counts below 2 and a factor of 1.0 show nothing.
    dlg_->SetBonus(1, 1, 1.0);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(dlg_->OtherItem(slot).IsVisible());
        EXPECT_EQ(dlg_->OtherKind(slot), -1);
    }
    EXPECT_FALSE(dlg_->OtherNumber().IsVisible());

    NewScoreDlg dlg(&screen_);
    ASSERT_TRUE(dlg.Create(NewScoreDlg::kScript));
    const MyRect home0 = dlg.OtherItem(0).Layout();
    const MyRect home1 = dlg.OtherItem(1).Layout();
    dlg.SetBonus(0, 3, 2.0);
    EXPECT_EQ(dlg.OtherItem(0).GetPic(), dlg.OtherItemPicture(1));
    EXPECT_EQ(Shift(dlg.OtherItem(0), home0), (MyPoint{-23, 11}));
    EXPECT_EQ(dlg.OtherItem(1).GetPic(), dlg.OtherItemPicture(2));
    EXPECT_EQ(Shift(dlg.OtherItem(1), home1), (MyPoint{0, 0}));
    EXPECT_FALSE(dlg.OtherItem(2).IsVisible());
    EXPECT_FALSE(dlg.OtherNumber().IsVisible());
    EXPECT_EQ(dlg.OtherAnima(0).GetPic(), dlg.AnimaPicture(3));
    EXPECT_EQ(dlg.OtherAnima(1).GetPic(), dlg.AnimaPicture(6));

    // Frames 0 -> 1 -> 2 -> 0, each at least 120 ms after the last change.
    const std::uint32_t t0 = 5000;
    struct Step {
        std::uint32_t at;
        int frame;
    } steps[] = {{t0, 1}, {t0 + 80, 1}, {t0 + 119, 1}, {t0 + 120, 2}, {t0 + 240, 0}, {t0 + 300, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(dlg.AnimateOtherItems(s.at), 0);
        EXPECT_EQ(dlg.OtherAnima(0).GetPic(), dlg.AnimaPicture(3 + s.frame)) << s.at - t0;
        EXPECT_EQ(dlg.OtherAnima(1).GetPic(), dlg.AnimaPicture(6 + s.frame)) << s.at - t0;
        EXPECT_FALSE(dlg.OtherAnima(2).IsVisible());
    }

    // A first count of 2 or more: its number and sign; the factor alone in slot 0 moves.
    NewScoreDlg first(&screen_);
    ASSERT_TRUE(first.Create(NewScoreDlg::kScript));
    first.SetBonus(4, 0, 1.5);
    EXPECT_EQ(first.OtherItem(0).GetPic(), first.OtherItemPicture(0));
    EXPECT_TRUE(first.OtherNumber().IsVisible());
    EXPECT_EQ(first.OtherNumber().GetNumber(), 4);
    EXPECT_TRUE(first.OtherSign().IsVisible());
    EXPECT_EQ(first.OtherItem(1).GetPic(), first.OtherItemPicture(2));
    EXPECT_EQ(first.OtherKind(1), 2);
    NewScoreDlg factor(&screen_);
    ASSERT_TRUE(factor.Create(NewScoreDlg::kScript));
    factor.SetBonus(0, 0, 1.5);
    EXPECT_EQ(factor.OtherItem(0).GetPic(), factor.OtherItemPicture(2));
    EXPECT_EQ(Shift(factor.OtherItem(0), home0), (MyPoint{-24, 11}));
}

TEST_F(NewScore, MoneyCrownsPayAllAndMarkers) {
    dlg_->SetScores({50, -20, -20, -10});
    const char* texts[] = {"50", "-20", "-20", "-10"};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(dlg_->SumLabel(s).GetText(), texts[s]);
        EXPECT_EQ(dlg_->Crown(s).IsVisible(), s == 0) << s;
    }
    dlg_->SetScores({0, 30, 0, -30});  // crowns follow the latest money
    for (int s = 0; s < 4; ++s) EXPECT_EQ(dlg_->Crown(s).IsVisible(), s == 1) << s;

    dlg_->ShowSeatFlags({0, 1, 2, 1});
    for (int s = 0; s < 4; ++s) EXPECT_EQ(dlg_->PayAll(s).IsVisible(), s == 1 || s == 3) << s;

    EXPECT_TRUE(dlg_->ShowSeatMark(1));
    EXPECT_TRUE(dlg_->ShowSeatMark(2));
    EXPECT_TRUE(dlg_->SeatMark(1).IsVisible() && dlg_->SeatMark(2).IsVisible());
    EXPECT_TRUE(dlg_->ShowSeatMark(-1));
    EXPECT_FALSE(dlg_->ShowSeatMark(4));
    dlg_->SetSeatMark(5);  // nothing changes
    EXPECT_TRUE(dlg_->SeatMark(1).IsVisible() && dlg_->SeatMark(2).IsVisible());
    dlg_->SetSeatMark(3);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(dlg_->SeatMark(s).IsVisible(), s == 3) << s;
    dlg_->SetSeatMark(-1);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(dlg_->SeatMark(s).IsVisible()) << s;
}

TEST_F(NewScore, BonusBoxShowsTypesOneAndTwoOnly) {
    dlg_->SetBonusType(2, 800);
    EXPECT_EQ(dlg_->BonusType().GetPic(), dlg_->BonusTypePicture(2));
    EXPECT_TRUE(dlg_->BonusType().IsVisible());
    EXPECT_TRUE(dlg_->BonusBack().IsVisible());
    EXPECT_TRUE(dlg_->BonusNumber().IsVisible());
    EXPECT_EQ(dlg_->BonusNumber().GetNumber(), 800);
    dlg_->SetBonusType(1, 300);
    EXPECT_EQ(dlg_->BonusType().GetPic(), dlg_->BonusTypePicture(1));
    dlg_->SetBonusType(3, 300);
    EXPECT_FALSE(dlg_->BonusType().IsVisible());
    EXPECT_FALSE(dlg_->BonusBack().IsVisible());
    EXPECT_FALSE(dlg_->BonusNumber().IsVisible());
}

TEST_F(NewScore, FillOfAViewerAndOfTheBonusOwner) {
    HandScoreView view;
    view.names = {"阿明", "小華", "老王", "美美"};
    view.mark_seat = -1;
    view.items = {{{0, 0, 0, 0}, {5, 2, 0, 0}, {3, 0, 0, 0}, {7, 3, 0, 0}}};
    view.bonus_first = 2;
    view.factor = 1.5;
    view.money = {180, -50, -30, -100};
    view.pay_all = {0, 0, 0, 1};
    view.bonus_type = 1;
    view.bonus_value = 500;
    dlg_->Fill(view);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(dlg_->NameLabel(s).GetText(), view.names[s]);
        EXPECT_FALSE(dlg_->SeatMark(s).IsVisible());
        EXPECT_EQ(dlg_->ScoreNumber(s, 0).GetNumber(), view.items[s][0]);
    }
    EXPECT_EQ(dlg_->OtherKind(0), 0);
    EXPECT_EQ(dlg_->OtherKind(1), 2);  // the factor 1.5
    EXPECT_TRUE(dlg_->Crown(0).IsVisible());
    EXPECT_TRUE(dlg_->PayAll(3).IsVisible());
    EXPECT_FALSE(dlg_->BonusBack().IsVisible());  // not the player's own bonus

    NewScoreDlg own(&screen_);
    ASSERT_TRUE(own.Create(NewScoreDlg::kScript));
    view.mark_seat = 2;
    view.show_bonus_type = true;
    own.Fill(view);
    EXPECT_TRUE(own.SeatMark(2).IsVisible());
    EXPECT_TRUE(own.BonusBack().IsVisible());
    EXPECT_EQ(own.BonusNumber().GetNumber(), 500);
}

// A stand-in avatar library: every code gives an 8 x 8 still layer, codes ending in 1 a
// three-frame one with a script.
platform::Bitmap* StillLayer(int, int, int* offset, int) {
    offset[0] = offset[1] = 0;
    return new platform::Bitmap(8, 8);
}
platform::Bitmap* FrameLayers(int, int, int* offset, int* frames, int) {
    offset[0] = offset[1] = 0;
    *frames = 3;
    return new platform::Bitmap(24, 8);
}
int FrameScript(int, char* buffer, int size, int) {
    snprintf(buffer, size, "%s", "0,80,1,80,2,80,");
    return 0;
}
const DarOviExports kAvatars = {nullptr, &StillLayer, &FrameLayers, &FrameScript};

TEST_F(NewScore, WinnerAvatarUnderTheLight) {
    EXPECT_FALSE(dlg_->WinnerLight().IsVisible());
    dlg_->ShowWinnerAvatar(nullptr);
    EXPECT_TRUE(dlg_->WinnerLight().IsVisible());
    EXPECT_EQ(dlg_->Avatar().LayerCount(), 0);

    NewScoreDlg dlg(&screen_, NewScoreDlg::DialogId, &kAvatars);
    ASSERT_TRUE(dlg.Create(NewScoreDlg::kScript));
    // The avatar picture lies over the light, its layers seen from their origin.
    EXPECT_TRUE(dlg.Avatar().IsVisible());
    EXPECT_EQ(dlg.Avatar().Layout(), dlg.WinnerLight().Layout());
    EXPECT_EQ(dlg.Avatar().View(), MyRect::At(0, 0, 250, 300));
    dlg.ShowWinnerAvatar("100010 300011 bad 12");
    EXPECT_TRUE(dlg.WinnerLight().IsVisible());
    ASSERT_EQ(dlg.Avatar().LayerCount(), 2);
    EXPECT_TRUE(dlg.AvatarBuilder().IsAnimating());
    // Its step moves the animated layer on.
    for (std::uint32_t now = 1000; now <= 1160; now += 40) dlg.UpdateAvatar(now);
    EXPECT_EQ(dlg.Avatar().Layer(1).frame, 1);
    // A second winner replaces the layers.
    dlg.ShowWinnerAvatar("100010");
    EXPECT_EQ(dlg.Avatar().LayerCount(), 1);
    EXPECT_FALSE(dlg.AvatarBuilder().IsAnimating());
}

}  // namespace
