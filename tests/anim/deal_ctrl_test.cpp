/*
 * Drives the deal control through its stages with times chosen by the tests: countdown, deal,
 * gathering, the wait with the pile, and spreading. The stages build on each other: the deal puts
 * the bottom hand down in random order, the gathering moves those images, and the spread gives
 * them the cards in the order passed in and moves them back from where the gathering left them.
 * Late calls are made up for by larger steps, and the tests check both the on-time and the late
 * case. The last test lists scripts and pictures that Create must refuse.
 */
#include "panels/deal_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "anim_fixture.h"
#include "platform/shared_random.h"

namespace {

using animtest::AnimFixture;
using session::MakeCard;

// A hand in the hand panel's order.
std::vector<int> Hand() {
    std::vector<int> hand;
    // Suits go round while ranks run from 1 to 13, so all thirteen codes differ and a change of
    // order shows.
    for (int i = 0; i < 13; ++i) hand.push_back(MakeCard(i % 4, i + 1));
    return hand;
}

class DealTest : public AnimFixture {
  protected:
    void SetUp() override {
        AnimFixture::SetUp();
        ctrl = std::make_unique<DealCtrl>(&screen, 23);
        ASSERT_TRUE(ctrl->Create(faces[0].get(), backs[0].get(), small_back.get(),
                                 "resource//dealcard.scp"));
        // Fixes the random order of the bottom hand, so the check that it differs from the hand
        // given cannot fail by chance.
        platform::SeedSharedRandom(99);
    }
    // Drives the deal with calls every `period` ms from `t` until it ends; the positions in
    // the order their counts went up.
    std::vector<int> DealAll(std::uint32_t& t, std::uint32_t period) {
        // The time is advanced through the reference, so the caller goes on from the moment the
        // deal ended. A position is noted once per call, even when its count rises by several
        // cards, and the limit of 1000 calls stops a deal that never ends.
        std::vector<int> order;
        std::array<int, 4> before{};
        for (int calls = 0; calls < 1000; ++calls) {
            const int result = ctrl->AnimaDeal(t += period);
            for (int p = 0; p < 4; ++p)
                if (ctrl->DealtCount(p) != before[p]) order.push_back(p);
            for (int p = 0; p < 4; ++p) before[p] = ctrl->DealtCount(p);
            if (result == 1) break;
        }
        return order;
    }
    int VisibleDealt(int position) const {
        int n = 0;
        for (int i = 0; i < 13; ++i) n += ctrl->Dealt(position, i).IsVisible();
        return n;
    }
    std::unique_ptr<DealCtrl> ctrl;
};

TEST_F(DealTest, CreateLaysTheImagesOutFromTheScriptAllHidden) {
    EXPECT_TRUE(ctrl->IsHidden());
    // The dealt cards, the pile, the deck pictures, two flying cards per position and the
    // countdown: 72 in all.
    EXPECT_EQ(52 + 1 + 7 + 8 + 4, ctrl->Group()->ChildCount());
    // The script row "10 0 100 450" holds the spacing first and the start after it: card 3 lies at
    // 100 + 3 * 10 = 130. The other positions use the 6 x 8 card and go down 6 pixels a card.
    EXPECT_EQ(MyRect::At(100 + 3 * 10, 450, 8, 10), ctrl->Dealt(0, 3).Layout());
    EXPECT_EQ(MyRect::At(700, 100 + 2 * 6, 6, 8), ctrl->Dealt(1, 2).Layout());
    EXPECT_EQ(MyRect::At(300, 20 + 6, 6, 8), ctrl->Dealt(2, 1).Layout());
    EXPECT_EQ(MyRect::At(50, 100, 6, 8), ctrl->Dealt(3, 0).Layout());
    // The deck's rectangle is written height first.
    EXPECT_EQ(MyRect::At(390, 250, 20, 16), ctrl->DeckPicture(6).Layout());
    EXPECT_EQ(MyRect::At(420, 300, 6, 8), ctrl->Flying(1, 0).Layout());  // the third pair
    EXPECT_EQ(MyRect::At(380, 280, 12, 12), ctrl->Countdown(3).Layout());
    for (int i = 0; i < ctrl->Group()->ChildCount(); ++i)
        EXPECT_FALSE(ctrl->Group()->Child(i)->IsVisible()) << i;
}

TEST_F(DealTest, TheCountdownStepsAfterMoreThan80MsAndEndsAtTheSixthStep) {
    ctrl->InitAnimaCount(1000);
    // Picture k is visible in steps k and k + 1, so neighbours overlap by one step, and the sixth
    // step clears the last one and returns true.
    const std::vector<std::vector<int>> shown = {{0}, {0, 1}, {1, 2}, {2, 3}, {3}, {}};
    std::uint32_t t = 1000;
    for (std::size_t step = 0; step < shown.size(); ++step) {
        EXPECT_FALSE(ctrl->AnimaCount(t + 80)) << step;  // exactly 80 ms: nothing yet
        // The limit is strict and each wait counts from the step before, so steps of 81 ms are the
        // fastest that work.
        t += 81;
        EXPECT_EQ(step == 5, ctrl->AnimaCount(t)) << step;
        for (int i = 0; i < 4; ++i) {
            const bool want =
                std::find(shown[step].begin(), shown[step].end(), i) != shown[step].end();
            EXPECT_EQ(want, ctrl->Countdown(i).IsVisible()) << step << " " << i;
        }
    }
    // Once finished, the countdown keeps answering true, whether or not another step would be due.
    EXPECT_TRUE(ctrl->AnimaCount(t + 81));
    EXPECT_TRUE(ctrl->AnimaCount(t + 500));
}

TEST_F(DealTest, CardsGoRoundFromTheStartAndTheDealEndsWhenTheLastPositionHolds13) {
    struct Case {
        int start;
        std::vector<int> first;
    } cases[] = {{2, {2, 3, 0, 1, 2, 3}}, {0, {0, 1, 2, 3, 0, 1}}};
    for (const Case& c : cases) {
        DealCtrl deal(&screen, 23);
        ASSERT_TRUE(deal.Create(faces[0].get(), backs[0].get(), small_back.get(),
                                "resource//dealcard.scp"));
        // Leaves the local control as the only one in use; in the second round the pointer is
        // already null and this does nothing.
        ctrl.reset();
        const auto hand = Hand();
        deal.InitAnimaDeal(0, hand, c.start);
        EXPECT_TRUE(deal.DeckPicture(0).IsVisible());
        std::vector<int> order;
        std::array<int, 4> before{};
        std::uint32_t t = 0;
        int landings = 0;
        for (int calls = 0; calls < 1000; ++calls) {
            // Read before the call, because a moved schedule is how the test recognises a landing
            // among the calls that only move the flying card.
            const std::uint32_t schedule = deal.DealSchedule();
            const int result = deal.AnimaDeal(t += 40);
            if (result == 1) break;
            ASSERT_EQ(2, result);
            if (deal.DealSchedule() != schedule) {
                ++landings;
                // Three calls of 40 ms make one card: two flying pictures, then the landing. On
                // time, schedule and clock stay equal, so the 52nd landing falls at 6240.
                EXPECT_EQ(120u * landings, deal.DealSchedule());  // a card every 120 ms
                EXPECT_EQ(120u * landings, t);
                EXPECT_EQ(1, deal.CardsPerPlacement());
            }
            for (int p = 0; p < 4; ++p)
                if (deal.DealtCount(p) != before[p]) order.push_back(p);
            for (int p = 0; p < 4; ++p) before[p] = deal.DealtCount(p);
        }
        // The 52nd landing still returns 2; the end is reported by a later call, which leaves the
        // loop before it is counted.
        EXPECT_EQ(52, landings);
        EXPECT_EQ(c.first, std::vector<int>(order.begin(), order.begin() + 6));
        // The last card goes to the position before the start: start 2 ends at position 1.
        EXPECT_EQ((c.start + 3) % 4, order.back());
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(13, deal.DealtCount(p));
            int visible = 0;
            for (int i = 0; i < 13; ++i) visible += deal.Dealt(p, i).IsVisible();
            EXPECT_EQ(13, visible) << p;
        }
        for (int i = 0; i < 7; ++i) EXPECT_FALSE(deal.DeckPicture(i).IsVisible()) << i;
        for (int p = 0; p < 4; ++p)
            for (int k = 0; k < 2; ++k) EXPECT_FALSE(deal.Flying(p, k).IsVisible());
        // After its end the deal keeps answering 1 and does not start over.
        EXPECT_EQ(1, deal.AnimaDeal(t + 40));
        EXPECT_EQ(1, deal.AnimaDeal(t + 80));
    }
}

TEST_F(DealTest, AFifthLandingASecondLateHandsThreeCardsFourTimesAndMovesTheSchedule960Ms) {
    ctrl->InitAnimaDeal(0, Hand(), 0);
    std::uint32_t t = 0;
    // Three calls a card: the fourth landing falls at 480 and leaves one card at each position.
    for (int call = 0; call < 12; ++call) ctrl->AnimaDeal(t += 40);  // four landings, on time
    EXPECT_EQ(480u, ctrl->DealSchedule());
    ctrl->AnimaDeal(t += 40);  // flying A
    ctrl->AnimaDeal(t += 40);  // flying B
    // The landing finds itself 1000 ms behind the schedule advanced to 600.
    t = 600 + 1000;
    EXPECT_EQ(2, ctrl->AnimaDeal(t));
    EXPECT_EQ(3, ctrl->CardsPerPlacement());
    // The 960 ms are eight cards of 120 ms: two extra cards for each of the four positions. The 40
    // ms left of the delay remain in the schedule.
    EXPECT_EQ(600u + 960u, ctrl->DealSchedule());
    // Only the landing position has its three cards so far: 1 + 3 = 4 at position 0.
    EXPECT_EQ((std::array<int, 4>{4, 1, 1, 1}),
              (std::array<int, 4>{ctrl->DealtCount(0), ctrl->DealtCount(1), ctrl->DealtCount(2),
                                  ctrl->DealtCount(3)}));
    EXPECT_EQ(4, VisibleDealt(0));
    // The larger number must hold for the rest of the round, or the positions would end up with
    // unequal hands. Three landings of three calls bring the others to 4.
    for (int landing = 0; landing < 3; ++landing)
        for (int phase = 0; phase < 3; ++phase) ctrl->AnimaDeal(t += 40);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(4, ctrl->DealtCount(p)) << p;
    EXPECT_EQ(3, ctrl->CardsPerPlacement());
}

TEST_F(DealTest, BottomCardsArriveInRandomOrderAndSpreadInTheOrderGiven) {
    const auto hand = Hand();
    ctrl->InitAnimaDeal(0, hand, 1);
    // A reference into the control, so it shows the order of the current deal, not a copy.
    const auto& shuffled = ctrl->RandomCards();
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), hand.begin(), hand.end()));
    EXPECT_NE(hand, shuffled);
    for (int j = 0; j < 13; ++j) {
        const MyPoint cell = animtest::CellOrigin(shuffled[j], 8, 10);
        EXPECT_EQ(MyRect::At(cell.x, cell.y, 8, 10), ctrl->Dealt(0, j).SrcRect()) << j;
    }
    std::uint32_t t = 0;
    DealAll(t, 40);

    // Gathering: image j ends at its place + 120 - 20j; image 6 stays.
    std::array<int, 13> place{};
    // Taken after the deal and before the gathering: both the gathered and the final places are
    // measured from here.
    for (int j = 0; j < 13; ++j) place[j] = ctrl->Dealt(0, j).DrawX();
    ctrl->InitAnimaGather(t);
    EXPECT_EQ(3, ctrl->AnimaGather(t + 39));
    EXPECT_EQ(2, ctrl->AnimaGather(t += 40));
    // Image j moves 12 - 2j pixels a step, and ten steps make the full 120 - 20j. Image 0
    // therefore stands at +12 after one step and at +36 after three.
    EXPECT_EQ(place[0] + 12, ctrl->Dealt(0, 0).DrawX());
    // 80 ms after an on-time step: two steps.
    EXPECT_EQ(2, ctrl->AnimaGather(t += 80));
    EXPECT_EQ(place[0] + 36, ctrl->Dealt(0, 0).DrawX());
    int result = 0;
    while ((result = ctrl->AnimaGather(t += 200)) == 2) {
    }
    EXPECT_EQ(1, result);
    // The way is 20 pixels per place from image 6, whatever spacing the script has. With the 10
    // pixels used here the row ends up mirrored: image 0 goes from 100 to 220, image 12 from 220
    // to 100. Calls 200 ms apart must not overshoot it.
    for (int j = 0; j < 13; ++j) EXPECT_EQ(place[j] + 120 - 20 * j, ctrl->Dealt(0, j).DrawX()) << j;

    ctrl->HideDealt(t);
    EXPECT_EQ(0, VisibleDealt(0));
    EXPECT_TRUE(ctrl->Pile().IsVisible());
    // The wait ends only after more than 160 ms, while the gathering steps at exactly 40.
    EXPECT_EQ(3, ctrl->AnimaWait(t + 160));
    EXPECT_EQ(1, ctrl->AnimaWait(t + 161));

    t += 161;
    ctrl->InitAnimaSpread(t);
    EXPECT_FALSE(ctrl->Pile().IsVisible());
    // The images change from the random order to the order given while they are still gathered, so
    // the change of cards comes before any movement.
    for (int j = 0; j < 13; ++j) {
        const MyPoint cell = animtest::CellOrigin(hand[j], 8, 10);
        EXPECT_EQ(MyRect::At(cell.x, cell.y, 8, 10), ctrl->Dealt(0, j).SrcRect()) << j;
        EXPECT_EQ(cell.x, ctrl->Dealt(0, j).SrcX()) << j;
        EXPECT_EQ(place[j] + 120 - 20 * j, ctrl->Dealt(0, j).DrawX()) << j;  // not moved back
        EXPECT_TRUE(ctrl->Dealt(0, j).IsVisible());
    }
    while ((result = ctrl->AnimaSpread(t += 40)) == 2) {
    }
    EXPECT_EQ(1, result);
    for (int j = 0; j < 13; ++j) EXPECT_EQ(place[j], ctrl->Dealt(0, j).DrawX()) << j;
    // Hiding and spreading concern the bottom hand alone; the other positions keep their 13 cards
    // visible throughout.
    for (int p = 1; p < 4; ++p) EXPECT_EQ(13, VisibleDealt(p));
}

TEST_F(DealTest, BottomImagesWithoutACardNeverShow) {
    struct Case {
        const char* what;
        std::vector<int> cards;
        int shown;
    } cases[] = {
        {"a game master's empty hand", {}, 0},
        {"five cards", {1, 2, 3, 4, 5}, 5},
        {"a code outside the deck", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0x3E}, 12},
    };
    for (const Case& c : cases) {
        DealCtrl deal(&screen, 23);
        ASSERT_TRUE(deal.Create(faces[0].get(), backs[0].get(), small_back.get(),
                                "resource//dealcard.scp"));
        // A missing or refused card leaves its image hidden, but the deal still runs its full
        // rounds: the other positions must reach 13 as usual.
        deal.InitAnimaDeal(0, c.cards, 0);
        std::uint32_t t = 0;
        while (deal.AnimaDeal(t += 40) != 1) ASSERT_LT(t, 100000u);
        int shown = 0;
        for (int j = 0; j < 13; ++j) shown += deal.Dealt(0, j).IsVisible();
        EXPECT_EQ(c.shown, shown) << c.what;
        deal.InitAnimaGather(t);
        while (deal.AnimaGather(t += 40) != 1) {
        }
        deal.HideDealt(t);
        deal.InitAnimaSpread(t += 200);
        // Checked right after Init, before any step, because the spread makes images visible again
        // and must leave out those without a card.
        shown = 0;
        for (int j = 0; j < 13; ++j) shown += deal.Dealt(0, j).IsVisible();
        EXPECT_EQ(c.shown, shown) << c.what;
        for (int p = 1; p < 4; ++p) EXPECT_EQ(13, deal.DealtCount(p)) << c.what;
    }
}

TEST_F(DealTest, TimeDifferencesHoldAcrossTheWrapOfTheClock) {
    // Adding 80 already wraps, to 64, and 81 gives 65. Unsigned subtraction still yields 80 and
    // 81, whereas a plain comparison would take both times for earlier than the start.
    const std::uint32_t near_end = 0xFFFFFFF0u;
    ctrl->InitAnimaCount(near_end);
    EXPECT_FALSE(ctrl->AnimaCount(near_end + 80));
    EXPECT_FALSE(ctrl->AnimaCount(near_end + 81));  // wrapped: a step
    EXPECT_TRUE(ctrl->Countdown(0).IsVisible());
}

TEST_F(DealTest, CreateFailsOnAShortScriptAMissingPictureOrALongName) {
    // The script has no keys, only rows in order: 0 to 8 hold sizes and places, 9 to 15 the deck
    // pictures, 16 to 23 the flying places, 24 to 27 the countdown. The row counts in the table
    // cut it at these borders or inside a group.
    const auto rows = animtest::DealScriptRows();
    struct Case {
        const char* what;
        std::string script;
        bool null_face = false;
    } cases[] = {
        {"no script", ""},
        {"only the group", animtest::Join(rows, 1)},
        {"no deck", animtest::Join(rows, 8)},
        {"three deck pictures", animtest::Join(rows, 12)},
        {"no countdown", animtest::Join(rows, 24)},
        {"a short last row", animtest::Join(rows, 27) + "resource//n3.bmp 1 2 3\n"},
        {"a missing deck picture", ""},
        {"a name of 64 characters", ""},
        {"no face sheet", animtest::Join(rows, 99), true},
    };
    auto with_row = [&](std::size_t row, const std::string& value) {
        auto copy = rows;
        copy[row] = value;
        return animtest::Join(copy, 99);
    };
    // Row 12 is the fourth deck picture. Both scripts must be filled in before the loop, where an
    // empty script means that the file is removed.
    cases[6].script = with_row(12, "resource//none.bmp");
    cases[7].script = with_row(12, "resource//" + std::string(50, 'x') + "_long.bmp");
    // The picture exists under the long name, so only the length of the name can make Create fail.
    animtest::WriteBmp(dir / ("resource/" + std::string(50, 'x') + "_long.bmp"), 4, 4, 1);
    for (const Case& c : cases) {
        if (c.script.empty())
            std::filesystem::remove(dir / "resource/dealcard.scp");
        else
            animtest::WriteFile(dir / "resource/dealcard.scp", c.script);
        // A new control for each case, so nothing left by a failed Create reaches the next one.
        DealCtrl deal(&screen, 23);
        EXPECT_FALSE(deal.Create(c.null_face ? nullptr : faces[0].get(), backs[0].get(),
                                 small_back.get(), "resource//dealcard.scp"))
            << c.what;
    }
}

}  // namespace
