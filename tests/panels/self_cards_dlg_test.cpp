// The own hand: creation from its script, the order of the hand, layout after plays, the
// selection and the hover frame, the viewer's placeholders and the play check's reasons.
#include "panels/self_cards_dlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panels_test_support.h"
#include "session/card_code.h"
#include "session/card_combo.h"
#include "ui/my_group.h"

namespace {

using session::MakeCard;

// Cells 4 x 5; the panel at (100, 400); card 0 at (10, 20) inside it, 12 px apart, raised
// by 8; the hover frame 8 x 9 at (8, 18), steps (12, -8).
constexpr const char* kScript =
    "4 5\n"
    "100 400 300 60\n"
    "10 20 4 5\n"
    "0 -8\n"
    "12 0\n"
    "resource//hover.bmp\n"
    "8 9 8 18\n"
    "12 -8\n";

class SelfCards : public panelstest::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        sheet_ = panelstest::PicOf(panelstest::SheetBmp(4, 5));
        backs_ = panelstest::PicOf(panelstest::SheetBmp(4, 5));
        Write("hover.bmp", panelstest::PlainBmp(8, 9));
        Write("selfcards.scp", std::string(kScript));
    }
    // A created panel.
    std::unique_ptr<SelfCardsDlg> Made() {
        auto dlg = std::make_unique<SelfCardsDlg>(&screen_, 2);
        EXPECT_TRUE(dlg->Create(sheet_.get(), "resource//selfcards.scp"));
        return dlg;
    }
    static int Id(int slot) { return SelfCardsDlg::kFirstCardId + slot; }

    std::unique_ptr<MyPic> sheet_, backs_;
};

// The sheet's cell of a card: its source's top-left corner.
MyPoint CellOf(int code) {
    const int cell = session::CardPictureCell(code);
    return {cell % 13 * 4, cell / 13 * 5};
}

TEST_F(SelfCards, CreateMakesThirteenSpritesInsideThePanelAndAHoverFrame) {
    auto dlg = Made();
    EXPECT_EQ(dlg->GetID(), 2);
    EXPECT_TRUE(dlg->IsHidden());
    EXPECT_FALSE(dlg->Group()->IsVisible());
    EXPECT_EQ(screen_.IndexOfLayer(dlg->Group()), 0);
    ASSERT_EQ(dlg->Group()->ChildCount(), 14);
    for (int p = 0; p < 13; ++p) {
        MyAnimaSprite* s = dlg->m_Sprites[p].Get();
        ASSERT_EQ(dlg->Group()->Child(p), s);
        EXPECT_EQ(dlg->Group()->ChildId(p), Id(p));
        EXPECT_EQ(s->GetID(), Id(p));
        EXPECT_EQ(s->Count(), 2);
        // The script's places are inside the panel: the panel's offset is added.
        EXPECT_EQ(s->DrawX(), 110 + 12 * p) << p;
        EXPECT_EQ(s->DrawY(), 420) << p;
        s->SetPosition(1);
        EXPECT_EQ(s->DrawY(), 412) << p;
        EXPECT_FALSE(s->IsVisible()) << "no cards yet";
    }
    MyAnimaSprite* hover = dlg->m_pHover.Get();
    EXPECT_EQ(dlg->Group()->Child(13), hover);
    EXPECT_EQ(hover->GetID(), 0);
    EXPECT_FALSE(hover->IsEnabled());
    EXPECT_EQ(hover->Count(), 26);
    hover->SetPosition(13 + 5);
    EXPECT_EQ(hover->DrawX(), 108 + 60);
    EXPECT_EQ(hover->DrawY(), 418 - 8);
}

// A script that cannot be read or stops early, a missing hover picture or no card sheet:
// Create fails and the panel stays hidden.
TEST_F(SelfCards, CreateFailsOnAMissingOrShortScriptOrPicture) {
    const std::string full = kScript;
    struct Case {
        const char* what;
        std::string script;  // empty: no script file
        bool with_sheet = true;
    };
    std::vector<Case> cases = {
        {"no script", ""},
        {"no card sheet", full, false},
        {"cut in the card spacing", full.substr(0, full.find("12 0\n") + 3)},
        {"cut before the hover frame", full.substr(0, full.find("resource//"))},
        {"cut in the hover frame's size", full.substr(0, full.find("8 9 8 18") + 4)},
        {"cut in the hover steps", full.substr(0, full.rfind("-8"))},
        {"a word for a number", "4 5\n100 400 x 60\n"},
        {"no hover picture", std::string(kScript).replace(full.find("hover.bmp"), 5, "absnt")},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir_ + "/resource/selfcards.scp");
        if (!c.script.empty()) Write("selfcards.scp", c.script);
        SelfCardsDlg dlg(&screen_, 2);
        EXPECT_FALSE(dlg.Create(c.with_sheet ? sheet_.get() : nullptr, "resource//selfcards.scp"))
            << c.what;
        EXPECT_TRUE(dlg.IsHidden()) << c.what;
    }
}

TEST_F(SelfCards, SetCardsKeepsRankThenSuitOrder) {
    auto dlg = Made();
    struct Case {
        std::vector<int> given;
        std::vector<int> held;
    };
    const int c3 = MakeCard(0, 1), d3 = MakeCard(1, 1), s2 = MakeCard(3, 13), c2 = MakeCard(0, 13);
    const int hA = MakeCard(2, 12), d4 = MakeCard(1, 2);
    const std::vector<Case> cases = {
        {{s2, c3, hA, d4, d3, c2}, {c3, d3, d4, hA, c2, s2}},
        {{c2}, {c2}},
        {{}, {}},
        // Codes that are no card are dropped.
        {{0, c3, 14, 64, -1, d3}, {c3, d3}},
    };
    for (const Case& c : cases) {
        dlg->SetCards(c.given);
        EXPECT_EQ(dlg->m_Cards, c.held);
        EXPECT_EQ(dlg->GetCardCount(), static_cast<int>(c.held.size()));
    }
    // A hand holds at most 13 cards.
    std::vector<int> fifteen;
    for (int r = 1; r <= 13; ++r) fifteen.push_back(MakeCard(1, r));
    fifteen.push_back(MakeCard(0, 1));
    fifteen.push_back(MakeCard(0, 2));
    dlg->SetCards(fifteen);
    EXPECT_EQ(dlg->GetCardCount(), 13);
}

TEST_F(SelfCards, LayoutCutsEachCardsFaceAndHidesTheRest) {
    auto dlg = Made();
    const std::vector<int> hand = {MakeCard(3, 13), MakeCard(0, 1), MakeCard(2, 7)};
    dlg->SetCards(hand);
    const std::vector<int> sorted = {MakeCard(0, 1), MakeCard(2, 7), MakeCard(3, 13)};
    for (int p = 0; p < 13; ++p) {
        MyAnimaSprite* s = dlg->m_Sprites[p].Get();
        if (p < 3) {
            EXPECT_TRUE(s->IsVisible() && s->IsEnabled()) << p;
            EXPECT_EQ(s->SrcRect(), MyRect::At(CellOf(sorted[p]).x, CellOf(sorted[p]).y, 4, 5));
            EXPECT_EQ(s->GetPosition(), 0);
        } else {
            EXPECT_FALSE(s->IsVisible() || s->IsEnabled()) << p;
        }
    }
}

// A play of three from positions 4..6 of a ten-card hand, echoed by the server.
TEST_F(SelfCards, AfterAPlayTheCardsLeftMoveLeftInOrderAndLowered) {
    auto dlg = Made();
    std::vector<int> ten;
    for (int r = 1; r <= 10; ++r) ten.push_back(MakeCard(r % 4, r));
    dlg->SetCards(ten);
    for (int p : {1, 4, 5, 6}) dlg->ToggleCard(Id(p));
    const std::vector<int> played = {ten[4], ten[5], ten[6]};
    ASSERT_TRUE(dlg->RemoveCards(played));
    dlg->Layout();
    const std::vector<int> left = {ten[0], ten[1], ten[2], ten[3], ten[7], ten[8], ten[9]};
    EXPECT_EQ(dlg->m_Cards, left);
    for (int p = 0; p < 13; ++p) {
        MyAnimaSprite* s = dlg->m_Sprites[p].Get();
        EXPECT_EQ(dlg->m_Selected[p], 0) << p;
        if (p < 7) {
            EXPECT_TRUE(s->IsVisible()) << p;
            EXPECT_EQ(s->GetPosition(), 0) << p;
            EXPECT_EQ(s->SrcRect().left, CellOf(left[p]).x) << p;
            EXPECT_EQ(s->SrcRect().top, CellOf(left[p]).y) << p;
        } else {
            EXPECT_FALSE(s->IsVisible() || s->IsEnabled()) << p;
        }
    }
    int first = -1;
    EXPECT_FALSE(dlg->FindFirstSelected(first));
}

TEST_F(SelfCards, RemoveCardsIsTrueOnlyWhenEveryListedCardWasHeld) {
    const int c3 = MakeCard(0, 1), d3 = MakeCard(1, 1), h9 = MakeCard(2, 7), s2 = MakeCard(3, 13);
    struct Case {
        const char* what;
        std::vector<int> removed;
        bool result;
        std::vector<int> left;
    };
    const std::vector<Case> cases = {
        {"all held", {h9, c3}, true, {d3, s2}},
        {"nothing", {}, true, {c3, d3, h9, s2}},
        {"one not held", {h9, MakeCard(1, 5)}, false, {c3, d3, s2}},
        {"a card listed twice", {d3, d3}, false, {c3, h9, s2}},
    };
    for (const Case& c : cases) {
        auto dlg = Made();
        dlg->SetCards({c3, d3, h9, s2});
        dlg->ToggleCard(Id(1));
        dlg->ToggleCard(Id(3));
        EXPECT_EQ(dlg->RemoveCards(c.removed), c.result) << c.what;
        EXPECT_EQ(dlg->m_Cards, c.left) << c.what;
        // A failed removal leaves the marks as they were; a good one clears them.
        const std::uint8_t mark = c.result ? 0 : 1;
        EXPECT_EQ(dlg->m_Selected[1], mark) << c.what;
        EXPECT_EQ(dlg->m_Selected[3], mark) << c.what;
    }
}

TEST_F(SelfCards, AnEmptyHandShowsAndFindsNothing) {
    auto dlg = Made();
    dlg->SetCards({MakeCard(0, 1), MakeCard(0, 2)});
    dlg->ToggleCard(Id(0));
    dlg->ClearCards();
    dlg->ShowDoMode();
    EXPECT_EQ(dlg->GetCardCount(), 0);
    int p = -1;
    EXPECT_FALSE(dlg->FindFirstSelected(p));
    for (auto& s : dlg->m_Sprites) EXPECT_FALSE(s->IsVisible() || s->IsEnabled());
    EXPECT_EQ(dlg->m_Selected[0], 0);
    // A click on an empty place marks nothing that could be played.
    dlg->OnCommand(Id(0), DLGEVENT_CLICK);
    EXPECT_FALSE(dlg->FindFirstSelected(p));
    EXPECT_FALSE(dlg->m_pHover->IsVisible());
}

// Pointer moves, clicks and the pointer leaving, as the router sends them.
TEST_F(SelfCards, ClicksRaiseAndLowerCardsAndTheHoverFrameFollows) {
    auto dlg = Made();
    std::vector<int> five;
    for (int r = 1; r <= 5; ++r) five.push_back(MakeCard(0, r));
    dlg->SetCards(five);
    dlg->ShowDoMode();
    MyAnimaSprite* hover = dlg->m_pHover.Get();
    MyAnimaSprite* card3 = dlg->m_Sprites[3].Get();
    MyGroup* group = dlg->Group();
    struct Step {
        int event;
        int slot;
        bool raised;         // card 3 drawn raised afterwards
        bool hover_shown;    // the frame shown afterwards
        int hover_position;  // when shown
    };
    const Step steps[] = {
        {DLGEVENT_MOUSEOVER, 3, false, true, 3},
        {DLGEVENT_CLICK, 3, true, false, 0},
        {DLGEVENT_MOUSEOVER, 3, true, true, 16},
        {DLGEVENT_CLICK, 3, false, false, 0},
        {DLGEVENT_MOUSEOVER, 3, false, true, 3},
        {DLGEVENT_CLICK, 3, true, false, 0},
        {DLGEVENT_MOUSEOVER, 3, true, true, 16},
        {DLGEVENT_MOUSELEAVE, 3, true, false, 0},
        // Places without a card never show the frame.
        {DLGEVENT_MOUSEOVER, 9, true, false, 0},
    };
    int n = 0;
    for (const Step& s : steps) {
        dlg->OnCommand(Id(s.slot), s.event);
        EXPECT_EQ(card3->GetPosition(), s.raised ? 1 : 0) << "step " << n;
        EXPECT_EQ(hover->IsVisible(), s.hover_shown) << "step " << n;
        if (s.hover_shown) {
            EXPECT_EQ(hover->GetPosition(), s.hover_position) << "step " << n;
            // Under card 3, over the cards to its left.
            EXPECT_EQ(group->IndexOfChild(hover) + 1, group->IndexOfChild(card3)) << "step " << n;
        }
        ++n;
    }
    int first = -1;
    ASSERT_TRUE(dlg->FindFirstSelected(first));
    EXPECT_EQ(first, 3);
    // Ids of other controls do nothing.
    dlg->OnCommand(199, DLGEVENT_CLICK);
    dlg->OnCommand(213, DLGEVENT_CLICK);
    EXPECT_EQ(dlg->m_Selected[3], 1);
    dlg->ClearSelection();
    EXPECT_EQ(card3->GetPosition(), 0);
    EXPECT_FALSE(dlg->FindFirstSelected(first));
}

TEST_F(SelfCards, ShowDoModeKeepsTheLayerOrder) {
    SelfCardsDlg other(&screen_, 9);
    auto dlg = Made();
    const int at = screen_.IndexOfLayer(dlg->Group());
    dlg->SetCards({MakeCard(0, 1), MakeCard(0, 2)});
    dlg->ShowDoMode();
    EXPECT_FALSE(dlg->IsHidden());
    EXPECT_TRUE(dlg->Group()->IsVisible());
    EXPECT_EQ(screen_.IndexOfLayer(dlg->Group()), at);
    EXPECT_TRUE(dlg->m_Sprites[1]->IsVisible());
    EXPECT_FALSE(dlg->m_Sprites[2]->IsVisible());
    dlg->RaiseToTop();
    EXPECT_EQ(screen_.IndexOfLayer(dlg->Group()), screen_.LayerCount() - 1);
}

// A viewer's hand: the sheet of backs in the panel and every sprite, placeholders of code 1.
TEST_F(SelfCards, AViewerSeesPlaceholdersOnTheSheetOfBacks) {
    auto dlg = Made();
    dlg->SetCardPicture(backs_.get());
    dlg->SetPlaceholders(13);
    EXPECT_EQ(dlg->m_pCardPic, backs_.get());
    for (int p = 0; p < 13; ++p) {
        EXPECT_EQ(dlg->m_Sprites[p]->GetPic(), backs_.get()) << p;
        EXPECT_EQ(dlg->m_Sprites[p]->SrcRect(), MyRect::At(0, 0, 4, 5)) << p;
        EXPECT_TRUE(dlg->m_Sprites[p]->IsVisible()) << p;
    }
    // A play of three leaves ten placeholders.
    dlg->SetPlaceholders(dlg->GetCardCount() - 3);
    EXPECT_EQ(dlg->GetCardCount(), 10);
    EXPECT_FALSE(dlg->m_Sprites[10]->IsVisible());
    dlg->SetPlaceholders(-2);
    EXPECT_EQ(dlg->GetCardCount(), 0);
    // The faces come back for a revealed hand.
    dlg->SetCardPicture(sheet_.get());
    EXPECT_EQ(dlg->m_Sprites[0]->GetPic(), sheet_.get());
}

// The rule itself is tested with the session; here the panel passes its hand, selection
// and house rule and keeps the reason.
TEST_F(SelfCards, CheckDropKeepsTheReasonOfTheLastCheck) {
    auto dlg = Made();
    const int c3 = MakeCard(0, 1), d5 = MakeCard(1, 3), h5 = MakeCard(2, 3), s2 = MakeCard(3, 13);
    dlg->SetCards({c3, d5, h5, s2});
    session::CardCombo lead;  // nothing on the table
    session::CardCombo single;
    single.SetCards({MakeCard(0, 2)});
    struct Case {
        const char* what;
        std::vector<int> selected;  // hand positions
        const session::CardCombo* last;
        bool lowest, guard, no_payall;
        bool ok;
        session::DropReason reason;
    };
    const std::vector<Case> cases = {
        {"empty lead", {}, &lead, false, false, false, false, session::DROP_NO_COMBO},
        {"first lead without the 3",
         {1, 2},
         &lead,
         true,
         false,
         false,
         false,
         session::DROP_NEED_LOWEST},
        {"first lead with it", {0}, &lead, true, false, false, true, session::DROP_OK},
        {"guard, no pay-all", {1}, &single, false, true, true, false, session::DROP_GUARD_REFUSED},
        {"guard, pay-all", {1}, &single, false, true, false, true, session::DROP_GUARD_PAYALL},
        {"guard, the highest", {3}, &single, false, true, true, true, session::DROP_OK},
    };
    for (const Case& c : cases) {
        dlg->m_Selected.fill(0);
        for (int p : c.selected) dlg->m_Selected[p] = 1;
        dlg->m_RuleFlags[session::RULE_NO_PAYALL] = c.no_payall ? 1 : 0;
        EXPECT_EQ(dlg->CheckDrop(*c.last, c.lowest, c.guard), c.ok) << c.what;
        EXPECT_EQ(dlg->m_LastReason, c.reason) << c.what;
    }
    EXPECT_EQ(dlg->GetBiggestCard(), s2);
    dlg->ClearCards();
    EXPECT_EQ(dlg->GetBiggestCard(), -1);
}

TEST_F(SelfCards, HintsStartCleared) {
    auto dlg = Made();
    dlg->m_HintMask = 5;
    dlg->m_HintIndex[2] = 4;
    dlg->ResetHints();
    EXPECT_EQ(dlg->m_HintMask, 0);
    EXPECT_EQ(dlg->m_OpeningMask, 0);
    for (int i : dlg->m_HintIndex) EXPECT_EQ(i, -1);
}

}  // namespace
