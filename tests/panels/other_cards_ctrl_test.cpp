// The other players' hands: backs and their marks, faces, counts and truncation.
#include "panels/other_cards_ctrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panels_test_support.h"
#include "session/card_code.h"
#include "ui/my_group.h"

namespace {

using session::MakeCard;

// Cells 4 x 5; the panel at (700, 100); card 0 at (1, 2), each next one 6 px down.
constexpr const char* kScript = "4 5\n700 100 10 90\n1 2 4 5\n0 6\n";

// Holds the pictures the hands point to. back_ and mark_ look alike but are separate objects,
// because Row tells them apart by address.
class OtherCards : public panelstest::PanelTest {
  protected:
    // The base runs first, as Write needs its folder. Face cells and backs are both 4 x 5 here, so
    // a face fills its whole cell; the test with a larger sheet swaps faces_.
    void SetUp() override {
        PanelTest::SetUp();
        faces_ = panelstest::PicOf(panelstest::SheetBmp(4, 5));
        back_ = panelstest::PicOf(panelstest::PlainBmp(4, 5));
        mark_ = panelstest::PicOf(panelstest::PlainBmp(4, 5));
        Write("oc_right.scp", std::string(kScript));
    }
    // Reads faces_ and the script file at the time of the call, so a test that changes either must
    // do so before calling this.
    std::unique_ptr<OtherCardsCtrl> Made() {
        auto hand = std::make_unique<OtherCardsCtrl>(&screen_, 999);
        EXPECT_TRUE(hand->Create(faces_.get(), back_.get(), mark_.get(), "resource//oc_right.scp"));
        return hand;
    }
    // What each of the 13 images shows: '.' hidden, 'b' back, 'm' mark, 'f' face.
    std::string Row(const OtherCardsCtrl& hand) const {
        std::string row;
        for (const auto& image : hand.m_Images) {
            // Visibility is asked first, since a hidden image may still hold a picture. This is
            // the image's own flag, not the group's.
            if (!image->IsVisible())
                row += '.';
            else if (image->GetPic() == back_.get())
                row += 'b';
            else if (image->GetPic() == mark_.get())
                row += 'm';
            else if (image->GetPic() == faces_.get())
                row += 'f';
            else
                row += '?';
        }
        return row;
    }
    std::unique_ptr<MyPic> faces_, back_, mark_;
};

TEST_F(OtherCards, CreateMakesAHiddenColumnOfBacks) {
    auto hand = Made();
    EXPECT_TRUE(hand->IsHidden());
    EXPECT_FALSE(hand->Group()->IsVisible());
    EXPECT_FALSE(hand->Group()->IsEnabled());
    ASSERT_EQ(hand->Group()->ChildCount(), 13);
    for (int i = 0; i < 13; ++i) {
        // Panel corner plus card corner: 700 + 1 and 100 + 2. The last card lies at y = 102 + 6 *
        // 12 = 174.
        EXPECT_EQ(hand->m_Images[i]->DrawX(), 701);
        EXPECT_EQ(hand->m_Images[i]->DrawY(), 102 + 6 * i);
    }
    EXPECT_EQ(hand->GetCount(), 13);
    // The group is still hidden, yet its thirteen images are already laid out and flagged visible;
    // ShowBacks then brings the group into view.
    EXPECT_EQ(Row(*hand), "bbbbbbbbbbbbb");
    hand->ShowBacks();
    EXPECT_FALSE(hand->IsHidden());
    EXPECT_TRUE(hand->Group()->IsVisible());
}

TEST_F(OtherCards, CreateFailsWithoutItsPicturesOrAWholeScript) {
    const std::string full = kScript;
    struct Case {
        const char* what;
        std::string script;
        bool faces = true, back = true;
    };
    // Dropping the last two characters leaves a step across without the step down. The face corner
    // after the step may be missing altogether, but one number of it without the other fails.
    const std::vector<Case> cases = {
        {"no script", ""},
        {"no faces", full, false, true},
        {"no back", full, true, false},
        {"cut in the step", full.substr(0, full.size() - 2)},
        {"half a face corner", full + "4\n"},
    };
    for (const Case& c : cases) {
        // Takes away the previous row's file, so that an empty script means no file at all.
        std::filesystem::remove(dir_ + "/resource/oc_right.scp");
        if (!c.script.empty()) Write("oc_right.scp", c.script);
        OtherCardsCtrl hand(&screen_, 999);
        EXPECT_FALSE(hand.Create(c.faces ? faces_.get() : nullptr, c.back ? back_.get() : nullptr,
                                 mark_.get(), "resource//oc_right.scp"))
            << c.what;
    }
    // The marks are optional.
    Write("oc_right.scp", full);
    OtherCardsCtrl hand(&screen_, 999);
    EXPECT_TRUE(hand.Create(faces_.get(), back_.get(), nullptr, "resource//oc_right.scp"));
    // Without a mark picture the marked places show plain backs, so the marks cost no card: five
    // stay five.
    hand.SetMarked(2);
    hand.SetCount(5);
    EXPECT_EQ(Row(hand), "bbbbb........");
}

TEST_F(OtherCards, BacksCountAndTheirMarks) {
    struct Case {
        const char* what;
        int count;
        int marked;
        std::string row;
    };
    // Marks take the last places of the row: with ten backs and two marks, places 0 to 7 are backs
    // and 8 and 9 are marks. Backs are held to 0..13 and marks to four, so 13 with 9 gives nine
    // backs and four marks. When the marks outnumber the backs, none is drawn.
    const std::vector<Case> cases = {
        {"ten backs, two 2s", 10, 2, "bbbbbbbbmm..."},
        {"more marks than backs", 2, 3, "bb..........."},
        {"as many marks as backs", 3, 3, "mmm.........."},
        {"twenty backs", 20, 0, "bbbbbbbbbbbbb"},
        {"marks above four", 13, 9, "bbbbbbbbbmmmm"},
        {"no backs", -4, 1, "............."},
    };
    for (const Case& c : cases) {
        auto hand = Made();
        // The marks go in before the count, so the row SetCount lays out already has them; neither
        // ShowBacks nor Refresh is called.
        hand->SetMarked(c.marked);
        hand->SetCount(c.count);
        EXPECT_EQ(Row(*hand), c.row) << c.what;
    }
}

TEST_F(OtherCards, PlaysTakeBacksAndMarksAwayOnRefresh) {
    auto hand = Made();
    hand->SetCount(13);
    hand->SetMarked(2);
    hand->ShowBacks();
    // These two change the numbers and leave the images alone until Refresh. Then 13 - 3 = 10
    // places show and 2 - 1 = 1 of them is marked: nine backs, one mark, three hidden.
    hand->DecCount(3);
    hand->DecMarked(1);
    EXPECT_EQ(Row(*hand), "bbbbbbbbbbbmm") << "nothing redrawn yet";
    hand->Refresh();
    EXPECT_EQ(Row(*hand), "bbbbbbbbbm...");
    EXPECT_EQ(hand->GetCount(), 10);
    // Both counts stop at zero: 3 - 5 gives 0, and so does taking nine marks from the one left.
    hand->SetCount(3);
    hand->DecCount(5);
    EXPECT_EQ(hand->GetCount(), 0);
    hand->DecMarked(9);
    EXPECT_EQ(hand->GetMarked(), 0);
}

// Revealed hands: cards set while backs show, then ShowFaces, never leave a back showing.
TEST_F(OtherCards, ShowFacesLaysTheCardsOutAgain) {
    auto hand = Made();
    // Starts from a full row of backs, so any place past the sixth card that is not hidden again
    // would show up as 'b'.
    hand->SetCount(13);
    hand->ShowBacks();
    const std::vector<int> six = {MakeCard(0, 1), MakeCard(1, 4),  MakeCard(2, 5),
                                  MakeCard(3, 9), MakeCard(0, 12), MakeCard(3, 13)};
    hand->SetCards(six);
    hand->ShowFaces();
    EXPECT_EQ(hand->GetMode(), OtherCardsCtrl::Mode::kFaces);
    EXPECT_EQ(Row(*hand), "ffffff.......");
    EXPECT_EQ(hand->GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const int cell = session::CardPictureCell(six[i]);
        EXPECT_EQ(hand->m_Images[i]->SrcRect(), MyRect::At(cell % 13 * 4, cell / 13 * 5, 4, 5));
    }
    // A play from a revealed hand.
    hand->RemoveCards({six[1], six[4]});
    hand->Refresh();
    EXPECT_EQ(Row(*hand), "ffff.........");
    EXPECT_EQ(hand->GetCount(), 4);
    // Backs again for the next deal.
    hand->SetCount(13);
    hand->ShowBacks();
    EXPECT_EQ(Row(*hand), "bbbbbbbbbbbbb");
}

// The part of a face drawn for one card: the sheet's own 13 x 4 grid, one back's size, at the
// script's corner, never reaching into the next cell.
TEST(FaceSheetCut, GridFromTheSheetCutInsideOneCell) {
    struct Case {
        const char* what;
        int sheet_w, sheet_h;
        MyPoint at;
        bool ok;
        int cell_w, cell_h;
        MyRect cut;
    };
    // A cell is the sheet's width / 13 by its height / 4: 1144 x 256 gives 88 x 64. A 36 x 50 cut
    // can then start no further than (52, 14), so (99, 99) is pulled back to that and (-5, -9) up
    // to (0, 0). A cell smaller than a back is used whole. A 12 x 3 sheet gives cells of zero size
    // and is refused.
    const std::vector<Case> cases = {
        {"a side sheet, top right", 1144, 256, {52, 0}, true, 88, 64, MyRect::At(52, 0, 36, 50)},
        {"the top sheet, top left", 832, 352, {0, 0}, true, 64, 88, MyRect::At(0, 0, 36, 50)},
        {"cells of a back's size", 468, 200, {52, 0}, true, 36, 50, MyRect::At(0, 0, 36, 50)},
        {"a corner past the cell", 1144, 256, {99, 99}, true, 88, 64, MyRect::At(52, 14, 36, 50)},
        {"a corner before it", 1144, 256, {-5, -9}, true, 88, 64, MyRect::At(0, 0, 36, 50)},
        {"cells smaller than a back", 260, 120, {3, 3}, true, 20, 30, MyRect::At(0, 0, 20, 30)},
        {"no 13 x 4 sheet", 12, 3, {0, 0}, false, 0, 0, MyRect()},
    };
    for (const Case& c : cases) {
        FaceSheetCut got;
        ASSERT_EQ(MakeFaceSheetCut(c.sheet_w, c.sheet_h, 36, 50, c.at, got), c.ok) << c.what;
        // After a refusal the result is not looked at.
        if (!c.ok) continue;
        EXPECT_EQ(got.cell_width, c.cell_w) << c.what;
        EXPECT_EQ(got.cell_height, c.cell_h) << c.what;
        EXPECT_EQ(got.cut, c.cut) << c.what;
    }
}

// A face sheet larger than a back (the seat's turned sheet): each card's face is cut from
// its own cell of that sheet, at the script's corner, the size of a back.
TEST_F(OtherCards, FacesComeFromTheirCellsOfALargerSheet) {
    // Replaced before any hand exists, as a hand keeps the pointer it was created with.
    faces_ = panelstest::PicOf(panelstest::SheetBmp(8, 6));
    struct Case {
        const char* corner;
        int dx, dy;
    };
    // Cells of 8 x 6 leave a 4 x 5 cut room to move by 4 and 1. No corner means (0, 0), and "9 9"
    // is held to (4, 1).
    const std::vector<Case> cases = {{"", 0, 0}, {"4 1\n", 4, 1}, {"9 9\n", 4, 1}};
    const std::vector<int> cards = {MakeCard(0, 1), MakeCard(1, 7), MakeCard(3, 13)};
    for (const Case& c : cases) {
        Write("oc_right.scp", std::string(kScript) + c.corner);
        auto hand = Made();
        hand->SetCards(cards);
        hand->ShowFaces();
        EXPECT_EQ(Row(*hand), "fff..........") << c.corner;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const int cell = session::CardPictureCell(cards[i]);
            // With cell 17 and corner (4, 1) the cut starts at (36, 7) and ends at (40, 12),
            // exactly the far edges of that cell.
            EXPECT_EQ(hand->m_Images[i]->SrcRect(),
                      MyRect::At(cell % 13 * 8 + c.dx, cell / 13 * 6 + c.dy, 4, 5))
                << "corner '" << c.corner << "', card " << i;
        }
        // The backs keep their own size.
        hand->SetCount(2);
        hand->ShowBacks();
        EXPECT_EQ(hand->m_Images[0]->SrcRect(), MyRect::At(0, 0, 4, 5));
    }
}

TEST_F(OtherCards, FaceUpHandsHoldAtMostThirteenValidCards) {
    auto hand = Made();
    // 15 and 0 are not valid cards and take no place; the card added after the thirteen valid ones
    // is dropped.
    std::vector<int> cards = {15, 0};
    for (int r = 1; r <= 13; ++r) cards.push_back(MakeCard(1, r));
    cards.push_back(MakeCard(3, 1));
    hand->SetCards(cards);
    hand->ShowFaces();
    EXPECT_EQ(hand->GetCount(), 13);
    EXPECT_EQ(Row(*hand), "fffffffffffff");
    // Reset leaves an empty hand, unlike Create, which starts with thirteen backs.
    hand->Reset();
    EXPECT_EQ(Row(*hand), ".............");
    EXPECT_EQ(hand->GetCount(), 0);
}

}  // namespace
