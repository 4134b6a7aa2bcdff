#pragma once
// A table in the middle of a hand, drawn from the default pack: the room's background, the
// own hand of ten cards with two raised and the hover frame on a third, the four piles (the
// last play large, the earlier ones small) and the three other hands as backs, two of them
// marked. Shared by the table picture test and the table-frame benchmark.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "panels/drop_cards_ctrl.h"
#include "panels/other_cards_ctrl.h"
#include "panels/self_cards_dlg.h"
#include "platform/paths.h"
#include "session/card_code.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"

namespace tablescene {

class TableScene {
  public:
    // Everything is read from the game folder `game` (the runtime layout's game/); false when
    // a picture or a script does not load (`failure` says which).
    bool Build(const std::string& game) {
        saved_ = platform::GameFolder();
        platform::SetGameFolder(game);
        const bool ok = BuildHere();
        platform::SetGameFolder(saved_);
        return ok;
    }
    MyScreen& Screen() { return screen_; }
    std::string failure;

    SelfCardsDlg* hand = nullptr;
    std::array<DropCardsCtrl*, 4> piles{};
    std::array<OtherCardsCtrl*, 3> others{};

  private:
    bool Fail(const std::string& what) {
        failure = what;
        return false;
    }
    MyPic* Load(const char* path) {
        auto pic = std::make_unique<MyPic>();
        if (!pic->Load(path, 0, 0, 0, 31, 1)) return nullptr;
        pictures_.push_back(std::move(pic));
        return pictures_.back().get();
    }

    bool BuildHere() {
        using session::MakeCard;
        if (!screen_.Create(800, 600)) return Fail("screen");
        if (!screen_.SetBackground("resource//bg_gamble.bmp")) return Fail("bg_gamble.bmp");
        MyPic* faces = Load("resource//pool_down.bmp");
        MyPic* large = Load("resource//biggestpool.bmp");
        MyPic* small = Load("resource//smallpool_down.bmp");
        MyPic* back = Load("resource//cardback1_s.bmp");
        MyPic* mark = Load("resource//trelpic.bmp");
        if (!faces || !large || !small || !back || !mark) return Fail("a card picture");

        // The frame's load order: other hands, piles, then the own hand.
        const char* other_scripts[] = {"resource//oc_right.scp", "resource//oc_top.scp",
                                       "resource//oc_left.scp"};
        for (int i = 0; i < 3; ++i) {
            owned_others_[i] = std::make_unique<OtherCardsCtrl>(&screen_, 999 - i);
            others[i] = owned_others_[i].get();
            if (!others[i]->Create(small, back, mark, other_scripts[i]))
                return Fail(other_scripts[i]);
        }
        const char* pile_scripts[] = {"resource//tc_down.scp", "resource//tc_right.scp",
                                      "resource//tc_top.scp", "resource//tc_left.scp"};
        for (int i = 0; i < 4; ++i) {
            owned_piles_[i] = std::make_unique<DropCardsCtrl>(&screen_, -1);
            piles[i] = owned_piles_[i].get();
            if (!piles[i]->Create(large, small, pile_scripts[i])) return Fail(pile_scripts[i]);
        }
        owned_hand_ = std::make_unique<SelfCardsDlg>(&screen_, 2);
        hand = owned_hand_.get();
        if (!hand->Create(faces, "resource//selfcards.scp")) return Fail("selfcards.scp");

        // Ten cards left, a pair of 9s raised, the pointer over the Q.
        hand->SetCards({MakeCard(0, 2), MakeCard(2, 3), MakeCard(1, 5), MakeCard(3, 7),
                        MakeCard(0, 7), MakeCard(2, 8), MakeCard(1, 10), MakeCard(3, 11),
                        MakeCard(0, 12), MakeCard(2, 13)});
        hand->ShowDoMode();
        hand->ToggleCard(SelfCardsDlg::kFirstCardId + 3);
        hand->ToggleCard(SelfCardsDlg::kFirstCardId + 4);
        hand->ShowHover(SelfCardsDlg::kFirstCardId + 7);

        // The trick so far: a straight of mine, then the right seat's flush, top's and
        // left's before that; the right seat's play is the last, shown large.
        piles[0]->SetCards(
            {MakeCard(1, 1), MakeCard(2, 2), MakeCard(0, 3), MakeCard(3, 4), MakeCard(1, 5)});
        piles[2]->SetCards({MakeCard(0, 6), MakeCard(1, 6)});
        piles[3]->SetCards({MakeCard(3, 9)});
        piles[1]->SetCards(
            {MakeCard(2, 1), MakeCard(2, 4), MakeCard(2, 6), MakeCard(2, 9), MakeCard(2, 11)});
        for (DropCardsCtrl* pile : piles) pile->ShowSmall();
        piles[1]->ShowBig();
        piles[1]->RaiseToTop();
        hand->RaiseToTop();

        const int counts[] = {8, 11, 12};
        const int marked[] = {1, 0, 2};
        for (int i = 0; i < 3; ++i) {
            others[i]->SetMarked(marked[i]);
            others[i]->SetCount(counts[i]);
            others[i]->ShowBacks();
        }
        return true;
    }

    MyScreen screen_;
    std::string saved_;
    std::vector<std::unique_ptr<MyPic>> pictures_;
    std::array<std::unique_ptr<OtherCardsCtrl>, 3> owned_others_;
    std::array<std::unique_ptr<DropCardsCtrl>, 4> owned_piles_;
    std::unique_ptr<SelfCardsDlg> owned_hand_;
};

}  // namespace tablescene
