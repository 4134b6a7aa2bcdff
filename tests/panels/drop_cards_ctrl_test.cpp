// The piles of played cards: both sizes of each card, which set shows, and the 13 places.
#include "panels/drop_cards_ctrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panels_test_support.h"
#include "session/card_code.h"
#include "ui/my_group.h"

namespace {

using session::MakeCard;

// Large cells 6 x 8, small 4 x 5; the panel at (200, 250); large cards 6 x 8, 5 px apart;
// small card 0 at (2, 1), 4 x 5, 3 px apart.
constexpr const char* kScript = "6 8\n4 5\n200 250 80 20\n6 8\n5 0\n2 1 4 5\n3 0\n";

// Keeps both card sheets alive for the piles, which get plain pointers to them; a pile made in a
// test body is gone before the fixture's members are.
class DropCards : public panelstest::PanelTest {
  protected:
    // The base runs first because it sets dir_, which Write needs. The sheets' cells match the
    // script's first two lines: 13 x 4 cells of 6 x 8 make a 78 x 32 sheet.
    void SetUp() override {
        PanelTest::SetUp();
        large_ = panelstest::PicOf(panelstest::SheetBmp(6, 8));
        small_ = panelstest::PicOf(panelstest::SheetBmp(4, 5));
        Write("tc_down.scp", std::string(kScript));
    }
    // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
    std::unique_ptr<DropCardsCtrl> Made() {
        auto pile = std::make_unique<DropCardsCtrl>(&screen_, -1);
        EXPECT_TRUE(pile->Create(large_.get(), small_.get(), "resource//tc_down.scp"));
        return pile;
    }
    // Adds up each image's own visible flag, so it tells how many places show but not which.
    static int Shown(const std::array<OwnedPtr<MyImage>, 13>& set) {
        int n = 0;
        for (const auto& image : set) n += image->IsVisible();
        return n;
    }
    std::unique_ptr<MyPic> large_, small_;
};

TEST_F(DropCards, CreatePlacesBothSetsSmallOverLarge) {
    auto pile = Made();
    EXPECT_EQ(pile->GetID(), -1);
    MyGroup* group = pile->Group();
    EXPECT_FALSE(group->IsEnabled());
    EXPECT_TRUE(group->IsVisible());
    // ASSERT, because the loop below reads all 26 children by index: the large images first, then
    // small image i as child 13 + i.
    ASSERT_EQ(group->ChildCount(), 26);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(group->Child(i), pile->m_Large[i].Get());
        EXPECT_EQ(group->Child(13 + i), pile->m_Small[i].Get());
        EXPECT_EQ(pile->m_Large[i]->DrawX(), 200 + 5 * i);
        EXPECT_EQ(pile->m_Large[i]->DrawY(), 250);
        // Panel corner, card corner and steps add up: the last small card lies at 200 + 2 + 3 * 12
        // = 238.
        EXPECT_EQ(pile->m_Small[i]->DrawX(), 202 + 3 * i);
        EXPECT_EQ(pile->m_Small[i]->DrawY(), 251);
        EXPECT_FALSE(pile->m_Large[i]->IsVisible() || pile->m_Small[i]->IsVisible());
        EXPECT_FALSE(pile->m_Large[i]->IsEnabled());
    }
}

TEST_F(DropCards, CreateFailsWithoutAPictureOrAWholeScript) {
    const std::string full = kScript;
    struct Case {
        const char* what;
        std::string script;
        // Rows that leave these out get both sheets.
        bool large = true, small = true;
    };
    // The first cut ends in "2 1 ", a corner without a size; the second ends in "3", a step across
    // without the step down.
    const std::vector<Case> cases = {
        {"no script", ""},
        {"no large sheet", full, false, true},
        {"no small sheet", full, true, false},
        {"cut in the small card", full.substr(0, full.find("2 1 4 5") + 4)},
        {"cut in the last step", full.substr(0, full.size() - 3)},
    };
    for (const Case& c : cases) {
        // Takes away the previous row's file, so a row with an empty script finds none wherever it
        // stands in the table.
        std::filesystem::remove(dir_ + "/resource/tc_down.scp");
        if (!c.script.empty()) Write("tc_down.scp", c.script);
        DropCardsCtrl pile(&screen_, -1);
        EXPECT_FALSE(pile.Create(c.large ? large_.get() : nullptr, c.small ? small_.get() : nullptr,
                                 "resource//tc_down.scp"))
            << c.what;
    }
}

TEST_F(DropCards, APileShowsItsCardsLargeOrSmall) {
    auto pile = Made();
    const std::vector<int> five = {MakeCard(1, 3), MakeCard(0, 9), MakeCard(3, 13), MakeCard(2, 1),
                                   MakeCard(1, 12)};
    pile->SetCards(five);
    EXPECT_EQ(pile->Cards(), five);  // in the order given
    for (int i = 0; i < 5; ++i) {
        const int cell = session::CardPictureCell(five[i]);
        // Cell 17, for example, is column 4 of row 1: the large image reads from (24, 8), the
        // small one from (16, 5).
        EXPECT_EQ(pile->m_Large[i]->SrcRect(), MyRect::At(cell % 13 * 6, cell / 13 * 8, 6, 8));
        EXPECT_EQ(pile->m_Small[i]->SrcRect(), MyRect::At(cell % 13 * 4, cell / 13 * 5, 4, 5));
    }
    // SetCards alone leaves both sets showing; ShowBig and ShowSmall then pick one.
    EXPECT_EQ(Shown(pile->m_Large), 5);
    EXPECT_EQ(Shown(pile->m_Small), 5);
    pile->ShowBig();
    EXPECT_EQ(Shown(pile->m_Large), 5);
    EXPECT_EQ(Shown(pile->m_Small), 0);
    pile->ShowSmall();
    EXPECT_EQ(Shown(pile->m_Large), 0);
    EXPECT_EQ(Shown(pile->m_Small), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(pile->m_Small[i]->IsVisible()) << i;

    pile->ShowBig();
    pile->Clear();
    EXPECT_EQ(pile->GetCardCount(), 0);
    EXPECT_EQ(Shown(pile->m_Large) + Shown(pile->m_Small), 0);
}

TEST_F(DropCards, APileHoldsAtMostThirteenValidCards) {
    auto pile = Made();
    // Neither 0 nor 77 is a valid card. They are skipped without using up a place, and the
    // fourteenth valid card, added last, is dropped.
    std::vector<int> cards = {0, 77};
    for (int r = 1; r <= 13; ++r) cards.push_back(MakeCard(2, r));
    cards.push_back(MakeCard(0, 1));
    pile->SetCards(cards);
    // front() and back() need a non-empty list, so a wrong count stops the test here.
    ASSERT_EQ(pile->GetCardCount(), 13);
    EXPECT_EQ(pile->Cards().front(), MakeCard(2, 1));
    EXPECT_EQ(pile->Cards().back(), MakeCard(2, 13));
    pile->ShowBig();
    EXPECT_EQ(Shown(pile->m_Large), 13);
}

TEST_F(DropCards, RaiseToTopDrawsThePileLast) {
    // The second pile gives the first one a layer to pass.
    auto first = Made();
    auto second = Made();
    first->RaiseToTop();
    EXPECT_EQ(screen_.IndexOfLayer(first->Group()), screen_.LayerCount() - 1);
}

}  // namespace
