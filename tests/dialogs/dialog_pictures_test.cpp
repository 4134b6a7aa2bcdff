// Writes the filled dialogs of the default pack, drawn over a table background, as BMPs a
// person looks at ($ZORVIK_TEST_OUT, else the test's temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dialog_test_support.h"
#include "dialogs/new_score_dlg.h"
#include "dialogs/result_dlg.h"
#include "dialogs/small_score_dlg.h"
#include "gfx/bmp_writer.h"

namespace {

// Fills the hand score, small score and result dialogs with sample data and writes each one as a
// BMP over a table background. A test creates a dialog, fills it, starts its countdown and shows
// it, and only then calls Write, which renders the screen and saves its pixels. Write also
// compares two pixels of the dialog's area, so a picture of one flat colour fails.
class DialogPictures : public dlgtest::PackDialogs {
  protected:
    void SetUp() override {
        PackDialogs::SetUp();
        ASSERT_TRUE(screen_.SetBackground("resource//bg_gamble.bmp"));
        const char* out = std::getenv("ZORVIK_TEST_OUT");
        // A variable that is set but empty counts as unset.
        out_ = (out && *out) ? out : ::testing::TempDir();
        std::filesystem::create_directories(out_);
    }
    // Draws the screen and writes it; the dialog's area must hold more than one colour.
    void Write(const char* name, const BaseDialog& dlg) {
        screen_.Render();
        const std::string path = out_ + "/" + name;
        ASSERT_TRUE(
            GfxWriteFile(path, GfxEncodeBmp24FromRGB555(screen_.Pixels(), screen_.Pitch(),
                                                        screen_.Width(), screen_.Height())));
        const MyGroup* g = dlg.Group();
        const std::uint16_t* px = screen_.Pixels();
        // The first sample lies 4 pixels below the dialog's top edge at half its width; the second
        // is 40 pixels lower and 40 to the left.
        const int x = g->DrawX() + g->DrawW() / 2, y = g->DrawY() + 4;
        EXPECT_NE(px[y * screen_.Width() + x], px[(y + 40) * screen_.Width() + x - 40]) << name;
    }
    static HandScoreView Score() {
        HandScoreView v;
        v.names = {"阿明", "小華", "老王", "美美"};
        v.mark_seat = 2;
        v.items = {{{0, 0, 0, 0}, {5, 2, 3, 0}, {12, 3, 0, 4}, {8, 0, 2, 0}}};
        v.bonus_first = 3;
        v.bonus_second = 2;
        v.factor = 2.0;
        // The amounts add up to zero: 2400 - 500 - 1200 - 700.
        v.money = {2400, -500, -1200, -700};
        v.pay_all = {0, 0, 1, 0};
        v.show_bonus_type = true;
        v.bonus_type = 1;
        v.bonus_value = 600;
        return v;
    }
    std::string out_;
};

TEST_F(DialogPictures, HandScoreDialogs) {
    NewScoreDlg big(&screen_);
    ASSERT_TRUE(big.Create(NewScoreDlg::kScript)) << big.LoadFailure().Text();
    big.Fill(Score());
    big.ShowWinnerAvatar(nullptr);
    big.StartCountDown(kScoreSeconds, clock_.Now());
    // The extra items are stepped once so the picture shows them after a frame change.
    big.AnimateOtherItems(clock_.Now() + 200);
    big.ShowDoMode();
    Write("dialog_new_score.bmp", big);
    // The big dialog is hidden so that it does not appear in the small one's picture.
    big.Hide();

    SmallScoreDlg small(&screen_);
    ASSERT_TRUE(small.Create(SmallScoreDlg::kScript)) << small.LoadFailure().Text();
    const HandScoreView v = Score();
    small.SetNames(v.names);
    small.SetSeatMark(v.mark_seat);
    small.SetScores({v.money[0], v.money[1], v.money[2], v.money[3]});
    // With 10 seconds gone the label starts at 29 - 10 = 19.
    small.StartCountDown(ScoreSecondsAfter(10), clock_.Now());
    small.ShowDoMode();
    Write("dialog_small_score.bmp", small);
}

TEST_F(DialogPictures, ResultDialogsOfEachKind) {
    // The kind selects the script, so each kind needs a dialog of its own.
    for (int kind : {0, 1, 2}) {
        ResultDlg dlg(&screen_);
        ASSERT_TRUE(dlg.Create(ResultDlg::ScriptOfKind(kind))) << dlg.LoadFailure().Text();
        GameResultView v;
        v.kind = kind;
        v.names = {"阿明", "小華", "老王", "美美"};
        v.mark_seat = 0;
        v.scores = {150, -20, -60, -70};
        // Each seat gets a different result code, so one picture shows all four.
        v.codes = {RESULT_WIN, RESULT_LOSS, RESULT_DRAW, RESULT_LEFT};
        v.money = {4500, -600, -1800, -2100};
        // Only kind 1 is drawn without the possibility to continue.
        v.can_continue = kind != 1;
        dlg.Fill(v);
        dlg.StartCountDown(ResultDlg::kCountDownSeconds, clock_.Now());
        dlg.ShowDoMode();
        Write(("dialog_result_kind" + std::to_string(kind) + ".bmp").c_str(), dlg);
    }
}

}  // namespace
