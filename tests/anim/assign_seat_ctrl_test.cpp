/*
 * Drives the seat-draw control with clock values chosen by the tests instead of real time, so that
 * both sides of a time limit can be checked to the millisecond. A stage begins with its Init call;
 * after that its Anima function is called with growing times, and it returns 1 at the end and
 * another code while it waits or moves. The stages share the position cards and, in the turning
 * test, the time of the last step. The last tests cover the numbered picture names and the scripts
 * that Create must refuse.
 */
#include "panels/assign_seat_ctrl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "anim_fixture.h"
#include "panels/numbered_name.h"
#include "platform/shared_random.h"

namespace {

using animtest::AnimFixture;
using session::MakeCard;

// The control holds pictures and a screen that belong to the base fixture. As a member of the
// derived class it is destroyed before them.
class AssignSeatTest : public AnimFixture {
  protected:
    void SetUp() override {
        AnimFixture::SetUp();
        ctrl = std::make_unique<AssignSeatCtrl>(&screen, 13);
        ASSERT_TRUE(ctrl->Create("resource//assign_script.scp", Backs(), Faces()));
        // A fixed seed makes the lifted card of the cut predictable; the cut test seeds the shared
        // random numbers with the same 4242 to find it.
        ctrl->SetSeedClock([] { return 4242u; });
    }
    bool Shown(int p) const { return ctrl->PositionCard(p).IsVisible(); }
    std::unique_ptr<AssignSeatCtrl> ctrl;
};

TEST_F(AssignSeatTest, TheFourDealWaitsMoreThan200MsAndGoesRoundFromTheStart) {
    // Init takes no time, and the first wait counts from 0: 200 is still too early, 201 shows a
    // card. Later waits count from the step before, so 401 waits and 402 shows. The fourth card
    // answers 1 instead of 2.
    ctrl->InitAnimaFourDeal(2);
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(Shown(p));
        EXPECT_EQ(backs[p].get(), ctrl->PositionCard(p).GetPic());
    }
    struct Step {
        std::uint32_t at;
        int result;
        int shown;  // the position shown by the step, -1 none
    } steps[] = {{200, 3, -1}, {201, 2, 2}, {401, 3, -1}, {402, 2, 3},
                 {602, 3, -1}, {603, 2, 0}, {804, 1, 1}};
    int count = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(s.result, ctrl->AnimaFourDeal(s.at)) << s.at;
        if (s.shown >= 0) {
            ++count;
            EXPECT_TRUE(Shown(s.shown)) << s.at;
        }
        // Counting the visible cards as well shows that a step brought up no other position and
        // that earlier cards stayed.
        int visible = 0;
        for (int p = 0; p < 4; ++p) visible += Shown(p);
        EXPECT_EQ(count, visible) << s.at;
    }
}

TEST_F(AssignSeatTest, TurningShowsEachPositionsOwnCardInTheSameOrderAndABadCodeKeepsTheBack) {
    ctrl->InitAnimaFourDeal(2);
    // Steps fall at 201, 402, 603 and 804, and t stays at 804 when the deal ends.
    std::uint32_t t = 201;
    while (ctrl->AnimaFourDeal(t) != 1) t += 201;
    const std::array<int, 4> cards = {MakeCard(0, 1), MakeCard(3, 13), 0x0E, MakeCard(1, 12)};
    ctrl->InitAnimaCutFront(2, cards);
    const int order[] = {2, 3, 0, 1};
    for (int k = 0; k < 4; ++k) {
        // The turning has no start time of its own: its first wait runs on from the last dealt
        // card at 804, so 1004 waits and 1005 turns position 2.
        EXPECT_EQ(3, ctrl->AnimaCutFront(t + 200)) << k;
        EXPECT_EQ(k == 3 ? 1 : 2, ctrl->AnimaCutFront(t + 201)) << k;
        t += 201;
        const int p = order[k];
        const AnimaImage& card = ctrl->PositionCard(p);
        // The refused code still uses up its turn: the call returned 2 and the next position has
        // to wait its full 201 ms.
        if (p == 2) {  // code 14: rank 14 is no card
            EXPECT_EQ(backs[2].get(), card.GetPic());
            continue;
        }
        const bool side = p % 2 == 1;
        // The cell size follows the position, since the side sheets hold 10 x 8 cells.
        const MyPoint cell = animtest::CellOrigin(cards[p], side ? 10 : 8, side ? 8 : 10);
        EXPECT_EQ(faces[p].get(), card.GetPic()) << p;
        EXPECT_EQ(MyRect::At(cell.x, cell.y, side ? 10 : 8, side ? 8 : 10), card.SrcRect()) << p;
        // Not yet turned: still the back.
        if (k < 3) {
            EXPECT_EQ(backs[order[k + 1]].get(), ctrl->PositionCard(order[k + 1]).GetPic());
        }
    }
}

TEST_F(AssignSeatTest, TheHoldEndsAt1500MsAfterTurningBackAndAfterTheSeatCards) {
    // Here the limit itself counts, unlike the 200 ms of the deal: 5000 + 1500 = 6500 already ends
    // the hold. IsHoldOver must give the same answer as AnimaHold for the same time.
    ctrl->InitAnimafourBack(5000);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(backs[p].get(), ctrl->PositionCard(p).GetPic());
    EXPECT_EQ(3, ctrl->AnimaHold(6499));
    EXPECT_FALSE(ctrl->IsHoldOver(6499));
    EXPECT_EQ(1, ctrl->AnimaHold(6500));
    EXPECT_TRUE(ctrl->IsHoldOver(6500));

    // The seat cards are face up and visible straight from Init, with no turning steps, and the
    // hold starts anew at 9000.
    ctrl->InitAnimaSeatCards({MakeCard(0, 2), MakeCard(1, 2), MakeCard(2, 2), MakeCard(3, 2)},
                             9000);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(faces[p].get(), ctrl->PositionCard(p).GetPic());
        EXPECT_TRUE(Shown(p));
    }
    EXPECT_FALSE(ctrl->IsHoldOver(10499));
    EXPECT_TRUE(ctrl->IsHoldOver(10500));
}

TEST_F(AssignSeatTest, TheFirstShuffleStartsAt200MsThenShowsAPictureEvery40Ms) {
    ctrl->InitAnimaShuffle(1000);
    const MyImage& film1 = ctrl->FilmImage(0);
    const MyImage& film2 = ctrl->FilmImage(1);
    EXPECT_TRUE(film1.IsVisible());
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(Shown(p));
    EXPECT_FALSE(ctrl->CutCard().IsVisible());
    // Kept to show that the call which only changes the stage leaves the picture as it was.
    MyPic* first = film1.GetPic();
    EXPECT_EQ(0, ctrl->AnimaShuffle(1199));
    EXPECT_EQ(0, ctrl->AnimaShuffle(1200));  // stage 1, step time kept
    EXPECT_EQ(0, ctrl->Frame());
    EXPECT_EQ(first, film1.GetPic());
    // The 200 ms already count for the first frame.
    EXPECT_EQ(0, ctrl->AnimaShuffle(1200));
    EXPECT_EQ(1, ctrl->Frame());
    // Picture 1 came at 1200, so picture 15 comes at 1200 + 14 * 40 = 1760 and the change of film
    // at 1800.
    std::uint32_t t = 1200;
    EXPECT_EQ(0, ctrl->AnimaShuffle(t + 39));
    EXPECT_EQ(1, ctrl->Frame());
    for (int frame = 2; frame < 16; ++frame) {
        t += 40;
        EXPECT_EQ(0, ctrl->AnimaShuffle(t));
        EXPECT_EQ(frame, ctrl->Frame());
    }
    t += 40;
    EXPECT_EQ(0, ctrl->AnimaShuffle(t));  // frame 16: over to film 2, no new step time
    EXPECT_FALSE(film1.IsVisible());
    EXPECT_TRUE(film2.IsVisible());
    EXPECT_EQ(0, ctrl->Frame());
    // The same time again brings picture 1 of film 2: the change of film left the step time at
    // 1760, so 40 ms have already passed.
    EXPECT_EQ(0, ctrl->AnimaShuffle(t));
    EXPECT_EQ(1, ctrl->Frame());
    // The end takes a call of its own: 31 calls show pictures 2 to 32, one more reaches 33 and
    // still returns 0, and only the next returns 1 and hides the film.
    int calls = 0;
    int result = 0;
    while ((result = ctrl->AnimaShuffle(t += 40)) == 0) ++calls;
    EXPECT_EQ(32, calls);  // pictures 2..32, then the call that finds 33
    EXPECT_EQ(1, result);
    EXPECT_FALSE(film2.IsVisible());
    EXPECT_EQ(1, ctrl->AnimaShuffle(t + 1));  // again: finished, stage back to 0
    EXPECT_EQ(0, ctrl->AnimaShuffle(t + 2));
}

TEST_F(AssignSeatTest, TheSecondShuffleRunsFilmsThreeAndFourEvery40Ms) {
    // No 200 ms lead here: the first picture change is due 40 ms after Init.
    ctrl->InitAnimaShuffle2(0);
    EXPECT_TRUE(ctrl->FilmImage(2).IsVisible());
    EXPECT_EQ(0, ctrl->AnimaShuffle2(39));
    EXPECT_EQ(0, ctrl->Frame());
    std::uint32_t t = 0;
    // Film 3 has 9 pictures, so picture 8 shows at 320 and the call at 360 changes to film 4.
    for (int frame = 1; frame < 9; ++frame) {
        EXPECT_EQ(0, ctrl->AnimaShuffle2(t += 40));
        EXPECT_EQ(frame, ctrl->Frame());
    }
    EXPECT_EQ(0, ctrl->AnimaShuffle2(t += 40));
    EXPECT_FALSE(ctrl->FilmImage(2).IsVisible());
    EXPECT_TRUE(ctrl->FilmImage(3).IsVisible());
    for (int frame = 1; frame < 17; ++frame) EXPECT_EQ(0, ctrl->AnimaShuffle2(t += 40));
    EXPECT_EQ(0, ctrl->AnimaShuffle2(t += 40));  // 17: stage 2
    // The last two calls repeat the same time, because these stages wait for a call and not for
    // the clock. Film 4 stays visible until the call that returns 1.
    EXPECT_EQ(0, ctrl->AnimaShuffle2(t));        // stage 3
    EXPECT_TRUE(ctrl->FilmImage(3).IsVisible());
    EXPECT_EQ(1, ctrl->AnimaShuffle2(t));
    EXPECT_FALSE(ctrl->FilmImage(3).IsVisible());
}

TEST_F(AssignSeatTest, TheCutSpreadsSevenStepsCatchingUpLateCallsThenLiftsAndShowsTheCutCard) {
    const int card = MakeCard(2, 7);
    ctrl->InitAnimaCut(card, 0);
    // The whole deck starts at one place, so these two values serve as the origin of every deck
    // card in the checks below.
    const int base_x = ctrl->DeckCard(0).DrawX();
    const int base_y = ctrl->DeckCard(0).DrawY();
    for (int b = 0; b < 52; ++b) EXPECT_TRUE(ctrl->DeckCard(b).IsVisible());
    EXPECT_FALSE(ctrl->CutCard().IsVisible());
    // The cut card's cell is already chosen at Init, while the image is still hidden.
    const MyPoint cell = animtest::CellOrigin(card, 8, 10);
    EXPECT_EQ(MyRect::At(cell.x, cell.y, 8, 10), ctrl->CutCard().SrcRect());

    // Deck card b moves b pixels a step, so card 51 has the largest shift: 102 pixels after two
    // steps, 357 after seven. The division would hide a small error, so the loop below also checks
    // cards 0, 1 and 25 exactly.
    auto steps_made = [&] { return (ctrl->DeckCard(51).DrawX() - base_x) / 51; };
    EXPECT_EQ(3, ctrl->AnimaCut(199));
    EXPECT_EQ(3, ctrl->AnimaCut(200));  // stage 1
    struct Step {
        std::uint32_t at;
        int steps;  // made so far
    } spread[] = {
        {279, 0},            // not 80 ms yet
        {280, 2},            // the schedule started with the cut, 200 ms behind: two steps
        {360, 3},            // on time: one
        {560, 5},            // 200 ms after the last step: two
        {640, 6}, {840, 7},  // two due, but never past seven
    };
    for (const Step& s : spread) {
        EXPECT_EQ(3, ctrl->AnimaCut(s.at)) << s.at;
        EXPECT_EQ(s.steps, steps_made()) << s.at;
        for (int b : {0, 1, 25}) EXPECT_EQ(base_x + b * s.steps, ctrl->DeckCard(b).DrawX()) << s.at;
    }
    EXPECT_EQ(3, ctrl->AnimaCut(841));  // the lift
    // Repeats the control's own draw: after seeding with the clock's 4242, the first number below
    // 52 must be the lifted card. It has to come after the call that lifts, so that this draw
    // cannot disturb the control's.
    platform::SeedSharedRandom(4242);
    const int lifted = platform::SharedRandomBelow(52);
    EXPECT_EQ(lifted, ctrl->LiftedCard());
    EXPECT_EQ(base_y - 50, ctrl->DeckCard(lifted).DrawY());
    EXPECT_EQ(3, ctrl->AnimaCut(841 + 519));
    EXPECT_TRUE(ctrl->DeckCard(lifted).IsVisible());
    // The lifted card gives way to the cut card 520 ms after the lift, at 1361, and the 1000 ms
    // until the end count from there. Both limits are inclusive.
    EXPECT_EQ(3, ctrl->AnimaCut(841 + 520));
    EXPECT_FALSE(ctrl->DeckCard(lifted).IsVisible());
    EXPECT_TRUE(ctrl->CutCard().IsVisible());
    EXPECT_EQ(3, ctrl->AnimaCut(1361 + 999));
    EXPECT_EQ(1, ctrl->AnimaCut(1361 + 1000));
    for (int b = 0; b < 52; ++b) EXPECT_FALSE(ctrl->DeckCard(b).IsVisible());
    // The finished stage answers 1 once more and only then falls back to the start, so a caller
    // must stop at the first 1.
    EXPECT_EQ(1, ctrl->AnimaCut(5000));
    EXPECT_EQ(3, ctrl->AnimaCut(5001));  // stage 0 again
}

TEST_F(AssignSeatTest, ACutCardOutsideTheDeckStaysHidden) {
    // The code has no picture, but the cut must still run to its end, or a caller waiting for 1
    // would hang.
    ctrl->InitAnimaCut(0x3F, 0);
    std::uint32_t t = 0;
    while (ctrl->AnimaCut(t += 100) != 1) {
        EXPECT_FALSE(ctrl->CutCard().IsVisible()) << t;
        // Turns an animation that never ends into a failure instead of an endless loop.
        ASSERT_LT(t, 10000u);
    }
}

// The formats come from script text, and printf would read an argument that was not passed for a
// second conversion or take the integer for a pointer with %s. So precision, length modifiers and
// a * width are refused too, while flags, a small width and %% pass.
TEST(NumberedName, TakesExactlyOneIntegerConversionAndAtMost63Characters) {
    struct Case {
        const char* format;
        const char* name;  // null: refused
    } cases[] = {
        {"resource//s_%d.bmp", "resource//s_7.bmp"},
        {"resource//s_%02d.bmp", "resource//s_07.bmp"},
        {"s%-3ia.bmp", "s7  a.bmp"},
        {"100%%_%d", "100%_7"},
        {"s_%s.bmp", nullptr},
        {"s_%d_%d.bmp", nullptr},
        {"s.bmp", nullptr},
        {"s_%n.bmp", nullptr},
        {"s_%.2d.bmp", nullptr},
        {"s_%ld.bmp", nullptr},
        {"s_%*d.bmp", nullptr},
        {"s_%999d.bmp", nullptr},
        {"s_%", nullptr},
        {"s_%x.bmp", nullptr},
    };
    for (const Case& c : cases) {
        const auto name = NumberedName(c.format, 7);
        if (c.name) {
            ASSERT_TRUE(name.has_value()) << c.format;
            EXPECT_EQ(c.name, *name) << c.format;
        } else {
            EXPECT_FALSE(name.has_value()) << c.format;
        }
    }
    // The limit is on the finished name, not on the format: 62 characters and "7" make 63, 62 and
    // "10" make 64.
    const std::string long_prefix(62, 'x');
    EXPECT_TRUE(NumberedName(long_prefix + "%d", 7).has_value());
    EXPECT_FALSE(NumberedName(long_prefix + "%d", 10).has_value());
}

// Has no control of its own, because the test changes the script before each Create.
class AssignSeatCreateTest : public AnimFixture {};

TEST_F(AssignSeatCreateTest, FailsOnAMissingOrShortSectionABadFormatOrAMissingPicture) {
    struct Case {
        const char* what;
        std::string script;
        std::string remove;  // a picture file taken away
        bool null_face = false;
    } cases[] = {
        {"no GROUP", "", ""},
        {"no SHUFFLE3", "", ""},
        {"no ONE_CUTCARD", "", ""},
        {"short 52CARDS", "", ""},
        {"a %s format", animtest::AssignScript("resource//f%d_%%s.bmp"), ""},
        {"two conversions", animtest::AssignScript("resource//f%d_%%d%%d.bmp"), ""},
        {"no conversion", animtest::AssignScript("resource//f%d_.bmp"), ""},
        {"a missing film picture", animtest::AssignScript(), "resource/f2_32.bmp"},
        {"a missing alpha picture", animtest::AssignScript(), "resource/f4_0a.bmp"},
        {"a missing face sheet", animtest::AssignScript(), "", true},
    };
    // Cuts out the key's whole line with its line break. The key must be present, since erase
    // throws on a position past the end, and it must not be the tail of an earlier key, since the
    // first match counts.
    auto without = [](std::string text, const std::string& key) {
        const auto at = text.find(key + " =");
        const auto end = text.find('\n', at);
        return text.erase(at, end - at + 1);
    };
    const std::string good = animtest::AssignScript();
    // These indexes follow the order of the table above; a case put in before them shifts them.
    cases[0].script = without(good, "GROUP");
    cases[1].script = without(good, "SHUFFLE3");
    cases[2].script = without(good, "ONE_CUTCARD");
    cases[3].script = without(good, "52CARDS") + "52CARDS = 200 300 8\n";
    for (const Case& c : cases) {
        animtest::WriteFile(dir / "resource/assign_script.scp", c.script);
        // The picture is moved away and brought back after the check, so that the next case fails
        // for its own reason alone.
        if (!c.remove.empty()) std::filesystem::rename(dir / c.remove, dir / "gone.bmp");
        auto faces_of = Faces();
        if (c.null_face) faces_of[3] = nullptr;
        AssignSeatCtrl ctrl(&screen, 13);
        EXPECT_FALSE(ctrl.Create("resource//assign_script.scp", Backs(), faces_of)) << c.what;
        if (!c.remove.empty()) std::filesystem::rename(dir / "gone.bmp", dir / c.remove);
    }
    // The same folder with the good script must work again, which shows that the refusals came
    // from the changes and not from a folder left damaged.
    animtest::WriteFile(dir / "resource/assign_script.scp", good);
    AssignSeatCtrl ctrl(&screen, 13);
    EXPECT_TRUE(ctrl.Create("resource//assign_script.scp", Backs(), Faces()));
    EXPECT_TRUE(ctrl.IsHidden());
}

}  // namespace
