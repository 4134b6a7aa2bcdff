// Where the default pack puts the table's pieces: nothing lies on a player panel or on
// another piece that is shown at the same time, and the seat draw and the deal put their
// cards where the hands then lie. Every piece is made from its script as the frame makes it
// and measured by the rectangles it draws (or, for a panel, every place its script gives).
// The hand's pieces are also written as a picture ($ZORVIK_TEST_OUT/table_layout.bmp).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "panels/assign_seat_ctrl.h"
#include "panels/deal_ctrl.h"
#include "panels/drop_cards_ctrl.h"
#include "panels/other_cards_ctrl.h"
#include "panels/other_info.h"
#include "panels/self_cards_dlg.h"
#include "panels/self_info.h"
#include "panels/turn_button_bar.h"
#include "platform/paths.h"
#include "session/card_code.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"

namespace {

using session::MakeCard;

struct Piece {
    std::string name;
    std::vector<MyRect> rects;
};

bool Meet(const MyRect& a, const MyRect& b) {
    return !a.IsEmpty() && !b.IsEmpty() && a.left < b.right && b.left < a.right &&
           a.top < b.bottom && b.top < a.bottom;
}

std::string Text(const MyRect& r) {
    std::ostringstream out;
    out << "(" << r.left << ", " << r.top << ", " << r.Width() << " x " << r.Height() << ")";
    return out.str();
}

MyRect Bounds(const std::vector<MyRect>& rects) {
    MyRect all = rects.front();
    for (const MyRect& r : rects) {
        all.left = std::min(all.left, r.left);
        all.top = std::min(all.top, r.top);
        all.right = std::max(all.right, r.right);
        all.bottom = std::max(all.bottom, r.bottom);
    }
    return all;
}

MyRect Drawn(const MyObject& object) {
    return MyRect::At(object.DrawX(), object.DrawY(), object.DrawW(), object.DrawH());
}

// A child's layout rectangle on the screen (children are anchored to their group).
MyRect Placed(const MyObject& object) {
    const MyPoint at = object.IsAnchored() && object.Anchor() ? *object.Anchor() : object.Offset();
    return object.Layout().Moved(at.x, at.y);
}

// The visible children of a dialog, where they are drawn.
std::vector<MyRect> VisibleDrawn(const BaseDialog& dialog) {
    std::vector<MyRect> rects;
    for (int i = 0; i < dialog.Group()->ChildCount(); ++i) {
        const MyObject& child = *dialog.Group()->Child(i);
        if (child.IsVisible()) rects.push_back(Drawn(child));
    }
    return rects;
}

// A panel claims its own rectangle and every place its script gives a member, shown or not.
std::vector<MyRect> Claimed(const BaseDialog& dialog) {
    std::vector<MyRect> rects = {Placed(*dialog.Group())};
    for (int i = 0; i < dialog.Group()->ChildCount(); ++i)
        rects.push_back(Placed(*dialog.Group()->Child(i)));
    return rects;
}

// Every pair of pieces that meet, one line each.
std::string Overlaps(const std::vector<Piece>& pieces) {
    std::string found;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            for (const MyRect& a : pieces[i].rects) {
                const auto hit = std::find_if(pieces[j].rects.begin(), pieces[j].rects.end(),
                                              [&](const MyRect& b) { return Meet(a, b); });
                if (hit == pieces[j].rects.end()) continue;
                found += pieces[i].name + " " + Text(a) + " meets " + pieces[j].name + " " +
                         Text(*hit) + "\n";
                break;
            }
    return found;
}

std::vector<int> FullHand() {
    std::vector<int> hand;
    for (int rank = 1; rank <= 13; ++rank) hand.push_back(MakeCard(rank % 4, rank));
    return hand;
}

class TableLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = platform::GameFolder();
        platform::SetGameFolder(std::string(ZORVIK_RUNTIME_DIR) + "/game");
        ASSERT_TRUE(screen_.Create(800, 600));
        for (const char* name :
             {"resource//smallpool_down.bmp", "resource//cardback1_s.bmp", "resource//trelpic.bmp",
              "resource//biggestpool.bmp", "resource//pool_down.bmp", "resource//pool_right.bmp",
              "resource//pool_top.bmp", "resource//pool_left.bmp", "resource//oi_myturn.bmp",
              "resource//cardback1_00.bmp", "resource//cardback1_01.bmp",
              "resource//cardback1_02.bmp", "resource//cardback1_03.bmp"})
            ASSERT_TRUE(Load(name)) << name;
        ASSERT_TRUE(panel_pic_.LoadWithAlpha("resource//oi_main.bmp", "resource//oi_maina.bmp"));
        MakePanels();
        MakeHandPieces();
    }
    void TearDown() override { platform::SetGameFolder(saved_); }

    MyPic* Load(const std::string& path) {
        auto pic = std::make_unique<MyPic>();
        if (!pic->Load(path.c_str(), 0, 0, 0, 31, 1)) return nullptr;
        pictures_.push_back(std::move(pic));
        return pictures_.back().get();
    }
    MyPic* Pic(int i) { return pictures_[static_cast<std::size_t>(i)].get(); }
    enum {
        kSmallFaces,
        kSmallBack,
        kMark,
        kLargeFaces,
        kPoolDown,
        kPoolRight,
        kPoolTop,
        kPoolLeft,
        kTurnMark,
        kBacks
    };

    // The four player panels (right, top, left, own), the turn buttons and the room's
    // plaque on the table background (table.svg): on the table in every phase.
    void MakePanels() {
        const char* scripts[3] = {"resource//oi_right.scp", "resource//oi_top.scp",
                                  "resource//oi_left.scp"};
        const char* names[3] = {"right panel", "top panel", "left panel"};
        for (int i = 0; i < 3; ++i) {
            others_[i] = std::make_unique<OtherInfo>(&screen_, nullptr, nullptr);
            ASSERT_TRUE(others_[i]->Create(&panel_pic_, Pic(kTurnMark), scripts[i])) << scripts[i];
            fixed_.push_back({names[i], Claimed(*others_[i])});
        }
        self_ = std::make_unique<SelfInfo>(&screen_, nullptr, nullptr);
        ASSERT_TRUE(self_->Create("resource//si_script.scp"));
        fixed_.push_back({"own panel", Claimed(*self_)});
        bar_ = std::make_unique<TurnButtonBar>(&screen_);
        ASSERT_TRUE(bar_->Create("resource//turnbar.scp"));
        fixed_.push_back({"turn buttons", Claimed(*bar_)});
        fixed_.push_back({"room plaque", {MyRect{12, 10, 188, 54}}});
    }

    // In a hand: the three other hands of 13 backs, the four piles each holding a play of
    // five in both sizes (only one is ever large, but none may lie on another), the own hand
    // of 13.
    void MakeHandPieces() {
        const char* other_scripts[3] = {"resource//oc_right.scp", "resource//oc_top.scp",
                                        "resource//oc_left.scp"};
        for (int i = 0; i < 3; ++i) {
            other_hands_[i] = std::make_unique<OtherCardsCtrl>(&screen_, 999 - i);
            ASSERT_TRUE(other_hands_[i]->Create(Pic(kSmallFaces), Pic(kSmallBack), Pic(kMark),
                                                other_scripts[i]));
            other_hands_[i]->SetCount(13);
            other_hands_[i]->ShowBacks();
        }
        const char* pile_scripts[4] = {"resource//tc_down.scp", "resource//tc_right.scp",
                                       "resource//tc_top.scp", "resource//tc_left.scp"};
        for (int i = 0; i < 4; ++i) {
            piles_[i] = std::make_unique<DropCardsCtrl>(&screen_, -1);
            ASSERT_TRUE(piles_[i]->Create(Pic(kLargeFaces), Pic(kSmallFaces), pile_scripts[i]));
            piles_[i]->SetCards(
                {MakeCard(0, 1), MakeCard(1, 2), MakeCard(2, 3), MakeCard(3, 4), MakeCard(0, 5)});
            piles_[i]->ShowAll();
        }
        own_hand_ = std::make_unique<SelfCardsDlg>(&screen_, 2);
        ASSERT_TRUE(own_hand_->Create(Pic(kPoolDown), "resource//selfcards.scp"));
        own_hand_->SetCards(FullHand());
        own_hand_->ShowDoMode();
    }

    // The own hand's card sprites resting, then raised, and the hover frame's 26 places.
    std::vector<MyRect> OwnHandRects() {
        SelfCardsDlg& hand = *own_hand_;
        std::vector<MyRect> rects;
        for (int raised = 0; raised < 2; ++raised) {
            for (int p = 0; p < SelfCardsDlg::kSlots; ++p)
                if (hand.m_Selected[p] != raised) hand.ToggleCard(SelfCardsDlg::kFirstCardId + p);
            for (int p = 0; p < SelfCardsDlg::kSlots; ++p)
                rects.push_back(Drawn(*hand.m_Sprites[p]));
        }
        for (int q = 0; q < SelfCardsDlg::kHoverPositions; ++q) {
            hand.m_pHover->SetPosition(q);
            rects.push_back(Drawn(*hand.m_pHover));
        }
        return rects;
    }
    std::vector<MyRect> RestingCards() {
        SelfCardsDlg& hand = *own_hand_;
        hand.ClearSelection();
        hand.Refresh();
        std::vector<MyRect> rects;
        for (int p = 0; p < SelfCardsDlg::kSlots; ++p) rects.push_back(Drawn(*hand.m_Sprites[p]));
        return rects;
    }

    // For a person to look at ($ZORVIK_TEST_OUT/table_layout.bmp): every piece of a hand at
    // once, the panels unrolled with their turn marks, the right seat's play large, two own
    // cards raised and the pointer over a third.
    void WriteHandPicture() {
        ASSERT_TRUE(screen_.SetBackground("resource//bg_free.bmp"));
        unsigned t = 1000;
        for (auto& panel : others_) {
            panel->InitAnimaSlideOut(t);
            while (!panel->AnimaSlideOut(t += 100)) {
            }
            panel->ShowTurnMark(true);
        }
        self_->StartFadeIn(t);
        while (!self_->AnimaFadeIn(t += 100)) {
        }
        self_->ShowTurnMark(true);
        for (auto& pile : piles_) pile->ShowSmall();
        piles_[1]->ShowBig();
        SelfCardsDlg& hand = *own_hand_;
        hand.ClearSelection();
        hand.Refresh();
        hand.ToggleCard(SelfCardsDlg::kFirstCardId + 3);
        hand.ToggleCard(SelfCardsDlg::kFirstCardId + 4);
        hand.ShowHover(SelfCardsDlg::kFirstCardId + 12);
        screen_.Render();
        const char* out = std::getenv("ZORVIK_TEST_OUT");
        ASSERT_TRUE(out);
        std::filesystem::create_directories(out);
        EXPECT_TRUE(
            GfxWriteFile(std::string(out) + "/table_layout.bmp",
                         GfxEncodeBmp24FromRGB555(screen_.Pixels(), screen_.Pitch(), 800, 600)));
    }

    MyScreen screen_;
    std::string saved_;
    std::vector<std::unique_ptr<MyPic>> pictures_;
    MyPic panel_pic_;
    std::array<std::unique_ptr<OtherInfo>, 3> others_;
    std::unique_ptr<SelfInfo> self_;
    std::unique_ptr<TurnButtonBar> bar_;
    std::vector<Piece> fixed_;
    std::array<std::unique_ptr<OtherCardsCtrl>, 3> other_hands_;
    std::array<std::unique_ptr<DropCardsCtrl>, 4> piles_;
    std::unique_ptr<SelfCardsDlg> own_hand_;
};

TEST_F(TableLayout, NoPieceLiesOnAPanelOrOnAnotherPiece) {
    std::vector<Piece> pieces = fixed_;
    const char* other_names[3] = {"right hand", "top hand", "left hand"};
    for (int i = 0; i < 3; ++i) {
        pieces.push_back({other_names[i], VisibleDrawn(*other_hands_[i])});
        ASSERT_EQ(pieces.back().rects.size(), 13u) << other_names[i];
    }
    const char* pile_names[4] = {"own pile", "right pile", "top pile", "left pile"};
    for (int i = 0; i < 4; ++i) {
        pieces.push_back({pile_names[i], VisibleDrawn(*piles_[i])});
        ASSERT_EQ(pieces.back().rects.size(), 10u) << pile_names[i];
    }
    pieces.push_back({"own hand", OwnHandRects()});
    EXPECT_EQ(Overlaps(pieces), "");
    WriteHandPicture();
}

// The seat draw and the cut, with the panels as they stand.
TEST_F(TableLayout, TheSeatDrawAndTheCutKeepOffThePanelsAndLandOnTheHands) {
    AssignSeatCtrl seats(&screen_, 13);
    ASSERT_TRUE(seats.Create("resource//assign_script.scp",
                             {Pic(kBacks), Pic(kBacks + 1), Pic(kBacks + 2), Pic(kBacks + 3)},
                             {Pic(kPoolDown), Pic(kPoolRight), Pic(kPoolTop), Pic(kPoolLeft)}));
    seats.SetSeedClock([] { return 1u; });
    seats.ShowDoMode();
    seats.InitAnimaFourDeal(0);
    std::vector<Piece> pieces = fixed_;
    const char* names[4] = {"own drawn card", "right drawn card", "top drawn card",
                            "left drawn card"};
    for (int p = 0; p < 4; ++p) pieces.push_back({names[p], {Drawn(seats.PositionCard(p))}});
    EXPECT_EQ(Overlaps(pieces), "") << "the drawn cards";

    // Each drawn card lies on its player's hand, centred along the hand's length.
    const MyRect own_middle = RestingCards()[6];
    EXPECT_EQ(Text(Drawn(seats.PositionCard(0))), Text(own_middle));
    for (int p = 1; p < 4; ++p) {
        const MyRect card = Drawn(seats.PositionCard(p));
        const MyRect hand = Bounds(VisibleDrawn(*other_hands_[p - 1]));
        EXPECT_TRUE(Meet(card, hand)) << names[p] << " " << Text(card) << ", hand " << Text(hand);
        if (p == 2)
            EXPECT_NEAR(card.left + card.right, hand.left + hand.right, 2) << names[p];
        else
            EXPECT_NEAR(card.top + card.bottom, hand.top + hand.bottom, 2) << names[p];
    }

    // The shuffle films, then the spread deck with any card lifted and the cut card.
    std::vector<MyRect> films;
    // A film's image has no picture until it plays: its place is what it claims.
    for (int f = 0; f < AssignSeatCtrl::kFilms; ++f) films.push_back(Placed(seats.FilmImage(f)));
    std::uint32_t t = 1000;
    seats.InitAnimaCut(MakeCard(2, 5), t);
    while (!seats.CutCard().IsVisible()) ASSERT_EQ(3, seats.AnimaCut(t += 30));
    std::vector<MyRect> spread;
    for (int b = 0; b < AssignSeatCtrl::kDeck; ++b) {
        // Spread to the right, resting at the scripted height or lifted above it.
        const MyRect drawn = Drawn(seats.DeckCard(b)), rest = Placed(seats.DeckCard(b));
        spread.push_back({drawn.left, rest.top - AssignSeatCtrl::kLift, drawn.right, rest.bottom});
    }
    const int reach = (AssignSeatCtrl::kDeck - 1) * AssignSeatCtrl::kSpreadSteps;
    EXPECT_EQ(spread.back().left - spread.front().left, reach) << "the deck is spread";
    pieces = fixed_;
    pieces.push_back({"shuffle", films});
    EXPECT_EQ(Overlaps(pieces), "") << "the shuffle";
    pieces = fixed_;
    pieces.push_back({"spread", spread});
    pieces.push_back({"cut card", {Drawn(seats.CutCard())}});
    EXPECT_EQ(Overlaps(pieces), "") << "the cut";
}

// The deal: the own cards land on the own hand's places, the others' on their hands.
TEST_F(TableLayout, TheDealKeepsOffThePanelsAndLandsOnTheHands) {
    DealCtrl deal(&screen_, 23);
    ASSERT_TRUE(
        deal.Create(Pic(kPoolDown), Pic(kBacks), Pic(kSmallBack), "resource//dealcard.scp"));
    std::vector<Piece> pieces = fixed_;
    const char* names[4] = {"own dealt cards", "right dealt cards", "top dealt cards",
                            "left dealt cards"};
    for (int p = 0; p < 4; ++p) {
        std::vector<MyRect> cards;
        for (int i = 0; i < DealCtrl::kHand; ++i) cards.push_back(Drawn(deal.Dealt(p, i)));
        pieces.push_back({names[p], cards});
    }
    std::vector<MyRect> middle = {Drawn(deal.Pile())};
    for (int i = 0; i < DealCtrl::kDeckPictures; ++i) middle.push_back(Drawn(deal.DeckPicture(i)));
    for (int i = 0; i < DealCtrl::kCountdownPictures; ++i)
        middle.push_back(Drawn(deal.Countdown(i)));
    pieces.push_back({"deck", middle});
    std::vector<MyRect> flying;
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < 2; ++i) flying.push_back(Drawn(deal.Flying(p, i)));
    Piece flight{"flying cards", flying};

    // The deck, the flying cards and every position's landed cards lie off the panels.
    std::vector<Piece> against = fixed_;
    for (std::size_t i = fixed_.size(); i < pieces.size(); ++i) {
        against.push_back(pieces[i]);
        EXPECT_EQ(Overlaps(against), "");
        against.pop_back();
    }
    against.push_back(flight);
    EXPECT_EQ(Overlaps(against), "");

    const std::vector<MyRect> resting = RestingCards();
    for (int i = 0; i < DealCtrl::kHand; ++i)
        EXPECT_EQ(Text(Drawn(deal.Dealt(0, i))), Text(resting[i])) << i;
    EXPECT_EQ(Text(Drawn(deal.Pile())), Text(resting[6]))
        << "the gathering closes in on the middle card";
    for (int p = 1; p < 4; ++p) {
        const MyRect stack = Bounds(pieces[fixed_.size() + p].rects);
        const MyRect hand = Bounds(VisibleDrawn(*other_hands_[p - 1]));
        const int x = (stack.left + stack.right) / 2, y = (stack.top + stack.bottom) / 2;
        EXPECT_TRUE(x >= hand.left && x < hand.right && y >= hand.top && y < hand.bottom)
            << names[p] << " " << Text(stack) << " off the hand " << Text(hand);
    }
}

}  // namespace
