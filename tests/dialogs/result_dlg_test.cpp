// The result dialog from the default pack's three scripts: the rows of each result kind,
// money labels, note and links, marks, the continue button, link lighting and failures.
#include "dialogs/result_dlg.h"

#include <gtest/gtest.h>

#include "dialog_test_support.h"

namespace {

class Result : public dlgtest::PackDialogs {
  protected:
    // Only `kind` varies, so a difference between kinds comes from the dialog. Names, scores and
    // money differ at each seat, which lets a swapped column show; can_continue keeps the struct's
    // default.
    static GameResultView View(int kind) {
        GameResultView v;
        v.kind = kind;
        v.names = {"阿明", "小華", "老王", "美美"};
        v.mark_seat = 1;
        v.scores = {120, -40, -30, -50};
        v.codes = {RESULT_WIN, RESULT_LOSS, RESULT_LOSS, RESULT_LEFT};
        v.money = {3600, -1200, -900, -1500};
        return v;
    }
};

TEST_F(Result, ScriptOfEachKind) {
    EXPECT_STREQ(ResultDlg::ScriptOfKind(0), "resource//gresult.scp");
    EXPECT_STREQ(ResultDlg::ScriptOfKind(2), "resource//fresult.scp");
    // Kind 1 shares its script with the numbers 3 and -1, so an unexpected kind still names a
    // script to load.
    for (int kind : {1, 3, -1}) EXPECT_STREQ(ResultDlg::ScriptOfKind(kind), "resource//result.scp");
}

TEST_F(Result, EachKindFillsItsRows) {
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        ResultDlg dlg(&screen_);
        ASSERT_TRUE(dlg.Create(ResultDlg::ScriptOfKind(kind))) << dlg.LoadFailure().Text();
        EXPECT_TRUE(dlg.IsHidden());
        EXPECT_EQ(dlg.GetID(), ResultDlg::DialogId);
        const GameResultView v = View(kind);
        dlg.Fill(v);
        // The step is measured on the name labels and then applied to the seals, which ties both
        // rows to one column width: the seal of seat 3 must stand three steps right of seat 0.
        const int step = dlg.NameLabel(1).Layout().left - dlg.NameLabel(0).Layout().left;
        EXPECT_GT(step, 0);
        for (int s = 0; s < 4; ++s) {
            // Columns side by side, never moved up or down.
            EXPECT_EQ(dlg.RankImage(s).Layout().left - dlg.RankImage(0).Layout().left, s * step);
            EXPECT_EQ(dlg.ScoreLabel(s).Layout().top, dlg.ScoreLabel(0).Layout().top);
            EXPECT_EQ(dlg.NameLabel(s).GetText(), v.names[s]);
            EXPECT_EQ(dlg.SelfMark(s).IsVisible(), s == 1) << s;
            // Kind 2: every score 0 and every seal a draw, whatever the line carried.
            EXPECT_EQ(dlg.ScoreLabel(s).GetText(), kind == 2 ? "0" : std::to_string(v.scores[s]));
            EXPECT_EQ(dlg.RankImage(s).GetPic(),
                      dlg.RankPicture(kind == 2 ? RESULT_DRAW : v.codes[s]));
            // Money only in kind 0.
            EXPECT_EQ(dlg.MoneyLabel(s).IsVisible(), kind == 0);
            // Outside kind 0 the hidden label must hold "0" and not the amount passed in: seat 0
            // gives "3600" in kind 0 and "0" in kinds 1 and 2.
            EXPECT_EQ(dlg.MoneyLabel(s).GetText(), kind == 0 ? std::to_string(v.money[s]) : "0");
        }
        EXPECT_EQ(dlg.NoteLabel().IsVisible(), kind == 2);
        EXPECT_EQ(dlg.RecordLink().IsVisible(), kind == 2);
        EXPECT_EQ(dlg.HomePageLink().IsVisible(), kind == 2);
        EXPECT_FALSE(dlg.NoteLabel().GetText().empty());  // the script's word
        EXPECT_EQ(dlg.Group()->FindChild(ResultDlg::kHomePageLinkId), &dlg.HomePageLink());
        // View does not set can_continue, so this pins the button as enabled for a view that
        // leaves the field alone.
        EXPECT_TRUE(dlg.ContinueButton().IsEnabled());
    }
}

TEST_F(Result, ContinueOnlyForASeatedGamerWhoMayPlayOn) {
    const struct {
        bool gamer, matched, ended, allowed;
    } cases[] = {
        {true, false, false, true}, {false, false, false, false}, {true, true, false, false},
        {true, false, true, false}, {false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gamer << c.matched << c.ended);
        EXPECT_EQ(ResultDlg::ContinueAllowed(c.gamer, c.matched, c.ended), c.allowed);
        ResultDlg dlg(&screen_);
        ASSERT_TRUE(dlg.Create(ResultDlg::ScriptOfKind(1)));
        GameResultView v = View(1);
        // Seat -1 stands for a viewer, so none of the four self marks may show in that case.
        v.mark_seat = c.gamer ? 0 : -1;
        v.can_continue = ResultDlg::ContinueAllowed(c.gamer, c.matched, c.ended);
        dlg.Fill(v);
        EXPECT_EQ(dlg.ContinueButton().IsEnabled(), c.allowed);
        EXPECT_TRUE(dlg.LeaveButton().IsEnabled());
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(dlg.SelfMark(s).IsVisible(), c.gamer && s == 0) << s;  // a viewer: none
    }
}

TEST_F(Result, SettersIgnoreSeatsAndCodesOutOfRange) {
    ResultDlg dlg(&screen_);
    ASSERT_TRUE(dlg.Create(ResultDlg::ScriptOfKind(1)));
    dlg.SetRankImage(0, RESULT_WIN);
    // Codes 5 and 0 must leave the picture set just before. Seats 4 and -1 lie one step outside 0
    // to 3; those calls have no expectation of their own and need only return.
    dlg.SetRankImage(0, 5);
    dlg.SetRankImage(0, 0);
    dlg.SetRankImage(4, RESULT_LOSS);
    dlg.SetName(-1, "x");
    dlg.SetScore(4, 9);
    EXPECT_EQ(dlg.RankImage(0).GetPic(), dlg.RankPicture(RESULT_WIN));
    dlg.ShowSelfMark(2);
    dlg.ShowSelfMark(6);  // changes nothing
    EXPECT_TRUE(dlg.SelfMark(2).IsVisible());
    // Here -1 clears the mark, whereas 6 above left it standing: "no seat" and a seat out of range
    // are handled differently.
    dlg.ShowSelfMark(-1);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(dlg.SelfMark(s).IsVisible());
}

TEST_F(Result, PointingAtTheHomePageLineLightsBothLines) {
    ResultDlg dlg(&screen_);
    ASSERT_TRUE(dlg.Create(ResultDlg::ScriptOfKind(2)));
    dlg.Fill(View(2));
    MyLinkLabel& home = dlg.HomePageLink();
    MyLinkLabel& record = dlg.RecordLink();
    // The router lights the control under the pointer, then tells the dialog.
    home.OnMouseOver();
    // The test plays the router: the link's own handler runs first, and this command is where the
    // dialog gets its chance to light the record line as well.
    dlg.OnCommand(ResultDlg::kHomePageLinkId, DLGEVENT_MOUSEOVER);
    EXPECT_FALSE(home.ShowingNormal());
    EXPECT_FALSE(record.ShowingNormal());
    dlg.OnCommand(ResultDlg::kHomePageLinkId, DLGEVENT_CLICK);  // other events: nothing
    EXPECT_FALSE(record.ShowingNormal());
    home.OnMouseLeave();
    dlg.OnCommand(ResultDlg::kHomePageLinkId, DLGEVENT_MOUSELEAVE);
    EXPECT_TRUE(home.ShowingNormal());
    EXPECT_TRUE(record.ShowingNormal());
    // The record line alone lights only itself.
    record.OnMouseOver();
    dlg.OnCommand(ResultDlg::kRecordLinkId, DLGEVENT_MOUSEOVER);
    EXPECT_FALSE(record.ShowingNormal());
    EXPECT_TRUE(home.ShowingNormal());
    record.OnMouseLeave();
    dlg.OnCommand(ResultDlg::kRecordLinkId, DLGEVENT_MOUSELEAVE);
    EXPECT_TRUE(record.ShowingNormal());
}

TEST_F(Result, CountdownOfTenSeconds) {
    ResultDlg dlg(&screen_);
    ASSERT_TRUE(dlg.Create(ResultDlg::ScriptOfKind(0)));
    dlg.StartCountDown(ResultDlg::kCountDownSeconds, clock_.Now());
    EXPECT_EQ(dlg.CountDownLabel().GetText(), "10");
    int changes = 0;
    // Thirty steps cover 15 s, five more than the countdown. A change counts once per second
    // shown, from 10 to 9 down to 1 to 0, so polls between seconds and after zero must report
    // none.
    for (int half = 0; half < 30; ++half) {  // timer 119: every 500 ms
        clock_.Sleep(500);
        changes += dlg.UpdateCountDown(clock_.Now());
    }
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(dlg.GetCountDown(), 0);
}

TEST_F(Result, FailedLoadsAndTheSecondStepValue) {
    // A short script fails at the row it ran out in; the dialog can still be filled.
    UseChangedPack("result.scp", PackScriptCut("result.scp", "resource\\rs_win.bmp").c_str());
    ResultDlg shortened(&screen_);
    EXPECT_FALSE(shortened.Create(ResultDlg::ScriptOfKind(1)));
    EXPECT_EQ(shortened.LoadFailure().key, "win seal");
    // Fill runs on a dialog whose load stopped at the win seal: the name label still takes its
    // text, while the rank image has no picture to show.
    shortened.Fill(View(1));
    EXPECT_EQ(shortened.NameLabel(2).GetText(), "老王");
    EXPECT_EQ(shortened.RankImage(0).GetPic(), nullptr);
    EXPECT_TRUE(shortened.IsHidden());

    // A seal that is not there.
    std::string text = PackScriptCut("result.scp", "zzz");
    // Both names are 11 characters long. If the first were not in the script, find would return
    // npos and replace would throw, so the test cannot pass on an unchanged script.
    text.replace(text.find("rs_draw.bmp"), 11, "rs_none.bmp");
    UseChangedPack("result.scp", text.c_str());
    ResultDlg missing(&screen_);
    EXPECT_FALSE(missing.Create(ResultDlg::ScriptOfKind(1)));
    EXPECT_EQ(missing.LoadFailure().key, "draw and left-early seals");

    // The second value of the step line moves nothing; an archive beside it is not read.
    text = PackScriptCut("result.scp", "zzz");
    text.replace(text.find("110 0"), 5, "110 77");
    UseChangedPack("result.scp", text.c_str());
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before Create runs.
    std::ofstream(platform::GameFolder() + "/resource/result.wad") << "not an archive";
    ResultDlg step(&screen_);
    ASSERT_TRUE(step.Create(ResultDlg::ScriptOfKind(1))) << step.LoadFailure().Text();
    EXPECT_EQ(step.NameLabel(3).Layout().top, step.NameLabel(0).Layout().top);
    // Three column steps of 110, the first value of the step line: 3 * 110 = 330.
    EXPECT_EQ(step.NameLabel(3).Layout().left - step.NameLabel(0).Layout().left, 330);
}

}  // namespace
