// The hand's money and the game's result at the table, from the players' side: what a score
// line books into the records and totals, the winner's effect, the score dialog's steps,
// the game totals restored, and the result of each kind for each kind of player, with the
// records it books and what its countdown does. The filled dialogs are written as pictures
// for a person to look at ($ZORVIK_TEST_OUT/frame_*.bmp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "frame_test_support.h"
#include "gfx/bmp_writer.h"
#include "shell/frame_timers.h"

namespace {

// Seat 0 (East, a computer) won the hand; seat 1 (me) pays 20 and paid for all; the bonus
// (type 2, 7) belongs to seat 1; extra changes 2, -1, 0, -1.
constexpr char kMoney[] =
    "188 0 3 5 7 0 1 0 0 0 0 0 0 0 0 0 0 2 0 1.5 40 2 -20 -1 -10 0 -10 -1 0 1 0 0 2 7 1";

struct Effect {
    int effect, pos, gender, tone;
    bool operator==(const Effect&) const = default;
};

class FrameScoresTest : public FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        frame_options = [this](shell::FrameOptions& f) {
            f.action_effect = [this](int e, int p, int g, int t) {
                effects.push_back({e, p, g, t});
            };
            if (small_score_shown) app->profile().WriteInt("Setting", "ScoreDlg", 0);
        };
    }

    // Joins as `player_type` (0 seated, 1 viewer) at a table whose feature bits are
    // `features`: I sit at seat 1, computers at 0, 2 and 3; East is the chief.
    void Join(int player_type = 0, int features = 0) {
        ASSERT_TRUE(Start(kJoin));
        ASSERT_NE(frame(), nullptr);
        // The settings are read by the start-up's own step.
        if (small_score_shown)
            for (int i = 0; i < 1000 && frame()->chain().step <= shell::INIT_SETTING; ++i)
                app->loop().RunOnce(false);
        frame()->m_Table.m_szSelfID = "me";
        Line("155 " + std::to_string(player_type) + " 0");
        Line("141 0 100 1 15 0 1 8 10 13 Table room " + std::to_string(features));
        Line("142 0 0 0 0 0 0 0 0 0");
        Line("146");
        Line("156 cpu_e");
        Line("150 1 0 3 me Me cpu_e East cpu_n North cpu_w West");
        Line("172 cpu_e 5 me 6 cpu_n 7 cpu_w 8");
        sent.clear();
    }

    const session::ZorvikDB& Record(const std::string& uid) {
        return frame()->player_records().m_IDToZorvikDB.at(uid);
    }

    long Count(const char* line) const { return std::count(sent.begin(), sent.end(), line); }

    void WriteScreen(const char* name) {
        MyScreen* screen = frame()->screen();
        screen->Render();
        const char* out = std::getenv("ZORVIK_TEST_OUT");
        const std::string folder = out && *out ? out : ::testing::TempDir();
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(GfxWriteFile(folder + "/" + name,
                                 GfxEncodeBmp24FromRGB555(screen->Pixels(), screen->Pitch(),
                                                          screen->Width(), screen->Height())));
    }

    std::vector<Effect> effects;
    bool small_score_shown = false;
};

TEST_F(FrameScoresTest, AHandsScoreBooksMoneyAndTotalsAndPlaysTheWinnersEffectAtItsSeat) {
    Join();
    Line(kMoney);
    EXPECT_EQ(Record("cpu_e").Record.money, 40);
    EXPECT_EQ(Record("me").Record.money, -20);
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{40, -20, -10, -10}));
    EXPECT_EQ(frame()->extra_totals(), (std::array<int, 4>{2, -1, 0, -1}));
    // East sits at seat 0, drawn on my left.
    EXPECT_EQ(effects, (std::vector<Effect>{{10, 3, 0, 0}}));

    const NewScoreDlg* big = frame()->new_score_dlg();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->NameLabel(0).GetText(), "East");
    EXPECT_TRUE(big->SeatMark(1).IsVisible());
    EXPECT_FALSE(big->SeatMark(0).IsVisible());
    EXPECT_TRUE(big->Crown(0).IsVisible());
    EXPECT_FALSE(big->Crown(1).IsVisible());
    EXPECT_TRUE(big->PayAll(1).IsVisible());
    // The first count of 2, then the 1.5 multiplier.
    EXPECT_EQ(big->OtherKind(0), 0);
    EXPECT_EQ(big->OtherKind(1), 2);
    // The bonus is mine: its box shows.
    EXPECT_TRUE(big->BonusBack().IsVisible());
    EXPECT_EQ(big->BonusNumber().GetNumber(), 7);
    // No avatar is known: the light alone.
    EXPECT_TRUE(big->WinnerLight().IsVisible());
    EXPECT_EQ(big->Avatar().LayerCount(), 0);
    EXPECT_TRUE(frame()->small_score_dlg()->SeatMark(1).IsVisible());

    // A second hand adds up; a hand nobody won plays no effect.
    std::string second = kMoney;
    second.replace(4, 1, "1");  // East's first item
    Line(second);
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{80, -40, -20, -20}));
    EXPECT_EQ(Record("me").Record.money, -40);
    EXPECT_EQ(effects.size(), 1u);
    // The next game starts from nothing.
    Line("146");
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{}));
}

TEST_F(FrameScoresTest, TheBonusOfAnotherSeatAndEveryMarkStayHiddenFromAViewer) {
    Join(1);
    std::string line = kMoney;
    line.back() = '0';  // the bonus is East's
    Line(line);
    const NewScoreDlg* big = frame()->new_score_dlg();
    ASSERT_NE(big, nullptr);
    EXPECT_FALSE(big->BonusBack().IsVisible());
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(big->SeatMark(seat).IsVisible()) << seat;
        EXPECT_FALSE(frame()->small_score_dlg()->SeatMark(seat).IsVisible()) << seat;
    }
    // The records and totals are booked for a viewer too.
    EXPECT_EQ(Record("cpu_e").Record.money, 40);
}

TEST_F(FrameScoresTest, AScoreEndsAPauseOrAutoPlayOnlyWhereTheTableForbidsIt) {
    Join();
    const struct {
        int features;
        bool paused_after, auto_after;
    } cases[] = {{0, true, true}, {0x02, false, true}, {0x01, true, false}, {0x03, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.features);
        Line("141 0 100 1 15 0 1 8 10 13 Table room " + std::to_string(c.features));
        frame()->m_Flags.m_fPaused.on();
        frame()->m_Flags.m_fAutoPlay.on();
        Line(kMoney);
        EXPECT_EQ(frame()->flags().m_fPaused.be_on(), c.paused_after);
        EXPECT_EQ(frame()->flags().m_fAutoPlay.be_on(), c.auto_after);
    }
}

TEST_F(FrameScoresTest, TheScoreDialogsStepsRunWhileItIsLoadedAndGoWithIt) {
    Join();
    Line(kMoney);
    EXPECT_EQ(frame()->score_dialog_steps(), 2);
    // A second score replaces the dialog and its steps, one of each.
    Line(kMoney);
    EXPECT_EQ(frame()->score_dialog_steps(), 2);
    Run(3000, {shell::TIMER_ENDHAND});
    // The button releases the small dialog only: the big one's steps go on.
    frame()->OnLButtonUp(NewScoreDlg::kCloseId);
    EXPECT_EQ(Count("128"), 1);
    EXPECT_EQ(frame()->score_dialog_steps(), 2);
    Line("189 1 30 -10 -10 -10 1 2 2 2");
    EXPECT_EQ(frame()->new_score_dlg(), nullptr);
    EXPECT_EQ(frame()->score_dialog_steps(), 0);
}

TEST_F(FrameScoresTest, AResultBeforeTheDisplayCancelsItAndAScoreOverGoesOncePerScore) {
    Join();
    Line(kMoney);
    Line("189 1 30 -10 -10 -10 1 2 2 2");
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_ENDHAND));
    Run(40000, {shell::TIMER_ENDHAND, shell::TIMER_SCOREDLG});
    EXPECT_EQ(frame()->new_score_dlg(), nullptr);
    EXPECT_EQ(Count("128"), 0);
}

TEST_F(FrameScoresTest, TheGameTotalsAreRestoredOnlyAtAJoinedTable) {
    Join();
    Line("219 100 5 -20 0 -30 0 -50 -5");
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{100, -20, -30, -50}));
    EXPECT_EQ(frame()->extra_totals(), (std::array<int, 4>{5, 0, 0, -5}));
    // Fields the line lacks read 0.
    Line("219 7");
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{7, 0, 0, 0}));
    // The jackpot stake changes nothing yet and shows nothing.
    Line("220 10 5000");
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{7, 0, 0, 0}));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FrameScoresTest, TheGameTotalsOfAnUnjoinedTableAreNotTouched) {
    ASSERT_TRUE(Start(kJoin));
    Line("219 100 5 -20 0 -30 0 -50 -5");
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{}));
}

// One result for one kind of player.
struct ResultCase {
    int kind;
    int player_type;  // 0 seated, 1 viewer
    bool matched;
    bool server_ended;  // the server's exit came first
};

TEST_F(FrameScoresTest, EachResultKindForEachKindOfPlayer) {
    std::vector<ResultCase> cases;
    for (int kind : {0, 1, 2, 5})
        for (int type : {0, 1})
            for (bool matched : {false, true})
                for (bool ended : {false, true}) cases.push_back({kind, type, matched, ended});
    Join();
    int games = 0;
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << c.kind << " type " << c.player_type << " matched " << c.matched
                     << " ended " << c.server_ended);
        // Viewer, or back to a seated player.
        Line(c.player_type == 1 ? "155 1 0" : "155 4 0");
        c.matched ? frame()->m_fMatch.on() : frame()->m_fMatch.off();
        c.server_ended ? frame()->m_Flags.m_fQuanOverExit.on()
                       : frame()->m_Flags.m_fQuanOverExit.off();
        std::array<session::ZorvikDB, 4> before;
        for (int seat = 0; seat < 4; ++seat)
            before[seat] = Record(frame()->table().m_SeatToID[seat]);
        // East won, I lost, North drew, West left early.
        Line("189 " + std::to_string(c.kind) + " 30 -10 -5 -15 1 2 3 4 900 -300 -100 -500");
        ++games;
        const ResultDlg* result = frame()->result_dlg();
        ASSERT_NE(result, nullptr);
        ResultDlg* dlg = const_cast<ResultDlg*>(result);
        EXPECT_TRUE(BoxTexts().empty());
        EXPECT_FALSE(result->IsHidden());
        const bool gamer = c.player_type == 0;
        EXPECT_EQ(result->ContinueButton().IsEnabled(), gamer && !c.matched && !c.server_ended);
        const int scores[4] = {30, -10, -5, -15};
        const int money[4] = {900, -300, -100, -500};
        const char* names[4] = {"East", "Me", "North", "West"};
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_EQ(result->NameLabel(seat).GetText(), names[seat]);
            EXPECT_EQ(result->SelfMark(seat).IsVisible(), gamer && seat == 1);
            EXPECT_EQ(result->MoneyLabel(seat).IsVisible(), c.kind == 0);
            if (c.kind == 0) {
                EXPECT_EQ(result->MoneyLabel(seat).GetText(), std::to_string(money[seat]));
            }
            const int code = c.kind == 2 ? 3 : seat + 1;
            EXPECT_EQ(result->ScoreLabel(seat).GetText(),
                      std::to_string(c.kind == 2 ? 0 : scores[seat]));
            EXPECT_EQ(result->RankImage(seat).GetPic(), dlg->RankPicture(code));
            // Booked: one more game, the code at the end of the last ten, its counter.
            const session::ZorvikDB& record = Record(frame()->table().m_SeatToID[seat]);
            EXPECT_EQ(record.Record.games, games);
            ASSERT_EQ(record.Record.winlose_10.size(), 10u);
            EXPECT_EQ(record.Record.winlose_10.back(), '0' + code);
            EXPECT_EQ(record.Record.win - before[seat].Record.win, code == 1 ? 1 : 0);
            EXPECT_EQ(record.Record.lose - before[seat].Record.lose, code == 2 ? 1 : 0);
            EXPECT_EQ(record.Record.disconnect - before[seat].Record.disconnect, code == 4 ? 1 : 0);
            // The panel at the seat's position was given the player again.
            EXPECT_EQ(frame()->PanelUid(frame()->table().m_SeatToPos[seat]),
                      frame()->table().m_SeatToID[seat]);
        }
        const bool note = c.kind == 2;
        EXPECT_EQ(result->NoteLabel().IsVisible(), note);
        EXPECT_EQ(dlg->RecordLink().IsVisible(), note);
        EXPECT_EQ(dlg->HomePageLink().IsVisible(), note);
        // Only the seated people are asked back: no computer.
        EXPECT_EQ(frame()->table().m_LastGamers, std::vector<std::string>{"me"});
        EXPECT_TRUE(app->loop().HasTimer(shell::TIMER_RESULTDLG));
        EXPECT_EQ(result->GetCountDown(), 10);
    }
}

TEST_F(FrameScoresTest, ASeatWithoutARecordIsShownAndOnlyItsBookingIsSkipped) {
    Join();
    Line("172 cpu_e 5 me 6 ghost 7 cpu_w 8");
    Line("189 1 30 -10 -5 -15 1 2 3 2");
    const ResultDlg* result = frame()->result_dlg();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ScoreLabel(2).GetText(), "-5");
    EXPECT_EQ(result->NameLabel(3).GetText(), "West");
    EXPECT_EQ(result->ScoreLabel(3).GetText(), "-15");
    EXPECT_EQ(Record("cpu_w").Record.games, 1);
    EXPECT_EQ(Record("cpu_w").Record.lose, 1);
    EXPECT_EQ(frame()->player_records().m_IDToZorvikDB.count("ghost"), 0u);
}

TEST_F(FrameScoresTest, TwoGamesShiftTheLastTenAndCountAgain) {
    Join();
    Line("189 1 30 -10 -5 -15 1 2 3 4");
    frame()->OnLButtonUp(ResultDlg::kContinueId);
    Line("189 1 30 -10 -5 -15 2 1 3 4");
    EXPECT_EQ(Record("me").Record.winlose_10, "0000000021");
    EXPECT_EQ(Record("me").Record.games, 2);
    EXPECT_EQ(Record("me").CurrWIN, 1);
    EXPECT_EQ(Record("me").CurrLOSE, 1);
    EXPECT_EQ(Record("cpu_w").Record.winlose_10, "0000000044");
    EXPECT_EQ(Record("cpu_w").CurrLOSE, 2);
    EXPECT_EQ(Record("cpu_w").Record.disconnect, 2);
}

class ForbiddenContinue : public FrameScoresTest,
                          public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(ForbiddenContinue, LeavesInsteadAndSendsNothing) {
    const auto [matched, ended] = GetParam();
    Join();
    if (matched) frame()->m_fMatch.on();
    if (ended) frame()->m_Flags.m_fQuanOverExit.on();
    frame()->m_Flags.m_fInGame.on();
    Line("189 1 30 -10 -5 -15 1 2 3 4");
    frame()->OnLButtonUp(ResultDlg::kContinueId);
    EXPECT_TRUE(sent.empty()) << sent.front();
    EXPECT_EQ(frame()->result_dlg(), nullptr);
    EXPECT_FALSE(frame()->flags().m_fInGame.be_on());
    RunToEnd();
    EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(MatchedOrEnded, ForbiddenContinue,
                         ::testing::Values(std::tuple{true, false}, std::tuple{false, true}));

TEST_F(FrameScoresTest, AtZeroAViewersResultStays) {
    Join(1);
    frame()->m_Flags.m_fInGame.on();
    Line("189 1 30 -10 -5 -15 1 2 3 4");
    Run(12000, {shell::TIMER_RESULTDLG});
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_RESULTDLG));
    ASSERT_NE(frame()->result_dlg(), nullptr);
    EXPECT_EQ(frame()->result_dlg()->GetCountDown(), 0);
    // The close of a finished game clears this first; nothing was closed.
    EXPECT_TRUE(frame()->flags().m_fInGame.be_on());
}

TEST_F(FrameScoresTest, AtZeroAGamersWindowClosesUnasked) {
    Join();
    frame()->m_Flags.m_fInGame.on();
    Line("189 1 30 -10 -5 -15 1 2 3 4");
    Run(9500, {shell::TIMER_RESULTDLG});
    EXPECT_TRUE(app->loop().HasTimer(shell::TIMER_RESULTDLG));
    Run(1000, {shell::TIMER_RESULTDLG});
    EXPECT_FALSE(frame()->flags().m_fInGame.be_on());
    RunToEnd();
    // Closed without the question of a game in progress.
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FrameScoresTest, AResultDialogThatCannotBeLoadedIsReportedAndTheGameStillEnds) {
    Join();
    frame()->m_Flags.m_fInGame.on();
    std::filesystem::remove(game + "/resource/result.scp");
    Line("189 1 30 -10 -5 -15 1 2 3 4");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"load result fail!!"});
    ASSERT_NE(frame()->result_dlg(), nullptr);
    EXPECT_LT(frame()->router().IndexOfDlg(frame()->result_dlg()), 0);
    EXPECT_TRUE(frame()->result_dlg()->IsHidden());
    EXPECT_EQ(Record("me").Record.games, 1);
    EXPECT_EQ(frame()->table().m_LastGamers, std::vector<std::string>{"me"});
    Run(10500, {shell::TIMER_RESULTDLG});
    EXPECT_FALSE(frame()->flags().m_fInGame.be_on());
    RunToEnd();
}

TEST_F(FrameScoresTest, PicturesOfTheFilledScoreAndResultDialogsOnTheTable) {
    Join();
    Line(kMoney);
    Run(3000, {shell::TIMER_ENDHAND});
    frame()->RunAnimaObjs(app->loop().Now());
    WriteScreen("frame_hand_score.bmp");
    frame()->OnLButtonUp(NewScoreDlg::kCloseId);
    Line("189 0 30 -10 -5 -15 1 2 3 4 900 -300 -100 -500");
    WriteScreen("frame_result.bmp");
}

TEST_F(FrameScoresTest, PictureOfTheSmallScoreDialogChosenByTheSetting) {
    small_score_shown = true;
    Join();
    Line(kMoney);
    Run(3000, {shell::TIMER_ENDHAND});
    ASSERT_NE(frame()->small_score_dlg(), nullptr);
    EXPECT_FALSE(frame()->small_score_dlg()->IsHidden());
    EXPECT_TRUE(frame()->new_score_dlg()->IsHidden());
    WriteScreen("frame_small_score.bmp");
}

}  // namespace
