// Pictures of the accept and wait dialogs on a table, for a person to look at
// ($ZORVIK_TEST_OUT/accept_dialog.bmp and wait_dialog.bmp).
#include <gtest/gtest.h>

#include <string>

#include "dialog_test_pack.h"
#include "dialogs/accept_dlg.h"
#include "dialogs/wait_dlg.h"
#include "gfx/bmp_writer.h"

namespace {

// Draws a filled accept dialog and an answered wait dialog over a table and saves each as a BMP.
// The tests load a background, create the dialog, bring it into the wanted state and show it
// before Write renders the screen. Each ends with a small check of the state in the picture.
class DialogSamples : public dlgtest::PackScreen {
  protected:
    void Write(const char* name) {
        screen.Render();
        const std::string out = dlgtest::PictureOutFolder() + "/" + name;
        // The row size is the width times 2, as each 555 pixel takes two bytes.
        ASSERT_TRUE(GfxWriteFile(out, GfxEncodeBmp24FromRGB555(screen.Pixels(), screen.Width() * 2,
                                                               screen.Width(), screen.Height())));
    }
};

TEST_F(DialogSamples, AcceptDialogWithThreeApplicantsOneApproved) {
    ASSERT_TRUE(screen.SetBackground("resource\\bg_free.bmp"));
    AcceptDlg dlg(&screen);
    ASSERT_TRUE(dlg.Create("resource//acceptdlg.scp")) << dlg.Failure().Text();
    dlg.AddApplicant("1001", "小明");
    dlg.AddApplicant("1002", "阿華");
    dlg.AddApplicant("1003", "美美");
    ASSERT_EQ(dlg.Approve("1001"), "1001");
    dlg.SetFacePic(&dlg.ComputerPic());
    const std::string card[] = {"小明",        "男", "牌桌高手",    "120",
                                "$ 1,250,000", "36", "6勝 3敗 1和", "2 ％"};
    dlg.SetInfoTexts(card);
    // The first applicant is selected and was approved, so the line shows the approval text.
    dlg.ShowSelectedStatus();
    dlg.ShowDoMode();
    Write("accept_dialog.bmp");
    EXPECT_EQ(dlg.Status().GetText(), "核准此玩家入桌");
}

TEST_F(DialogSamples, WaitDialogApproved) {
    ASSERT_TRUE(screen.SetBackground("resource\\bg_free.bmp"));
    Wait dlg(&screen);
    ASSERT_TRUE(dlg.Create("resource//waitdlg.scp")) << dlg.Failure().Text();
    dlg.InitAnimate(0);
    // Three steps, at 80, 160 and 240 ms, move the animation on from its start at 0.
    for (std::uint32_t now = 80; now <= 240; now += 80) dlg.Animate(now);
    dlg.ShowAnswer(kWaitApproved, kWaitApprovedColor);
    dlg.ShowDoMode();
    Write("wait_dialog.bmp");
    // Once the player is approved, the leave button is disabled.
    EXPECT_FALSE(dlg.LeaveButton().IsEnabled());
}

}  // namespace
