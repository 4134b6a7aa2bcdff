// Pictures of the table with the approval dialogs as the frame shows them, from the default
// pack, for a person to look at ($ZORVIK_TEST_OUT, else the test's temporary folder): the
// chief's accept dialog with three applicants, one approved and the card of the selected one
// filled; a joiner's wait dialog after the chief's approval.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "entry_fixture.h"
#include "gfx/bmp_writer.h"

namespace {

class EntryPicturesTest : public EntryFixture {
  protected:
    void SetUp() override {
        EntryFixture::SetUp();
        // The pack's own table under the dialogs.
        std::filesystem::copy_file(std::string(ZORVIK_RUNTIME_DIR) + "/game/resource/bg_free.bmp",
                                   game + "/resource/bg_free.bmp",
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(Start(kJoin));
        frame()->m_Table.m_szSelfID = "me";
        const char* out = std::getenv("ZORVIK_TEST_OUT");
        out_ = (out && *out) ? out : ::testing::TempDir();
        std::filesystem::create_directories(out_);
    }

    // Draws the screen and writes it; the dialog's middle must not be the table's colour.
    void Write(const char* name, const BaseDialog& dlg) {
        MyScreen* screen = frame()->screen();
        screen->Render();
        const std::string path = out_ + "/" + name;
        ASSERT_TRUE(
            GfxWriteFile(path, GfxEncodeBmp24FromRGB555(screen->Pixels(), screen->Pitch(),
                                                        screen->Width(), screen->Height())));
        const MyGroup* g = dlg.Group();
        const std::uint16_t* px = screen->Pixels();
        const int x = g->DrawX() + g->DrawW() / 2, y = g->DrawY() + 4;
        EXPECT_NE(px[y * screen->Width() + x], px[(g->DrawY() - 10) * screen->Width() + x]) << name;
    }

    std::string out_;
};

TEST_F(EntryPicturesTest, TheChiefsAcceptDialogWithThreeApplicantsOneApprovedAndACard) {
    Line("155 0 0");
    Line("141 1 100 1 15 0 1 8 10 13 Table room 0");
    Line("150 4 0 0 me 桌長 u1 小明 u2 阿華 u3 美美");
    session::ZorvikDB& record = frame()->player_records().m_IDToZorvikDB["u2"];
    record.BasicRecord.face = 7;
    record.Record.money = 1250000;
    record.Record.games = 50;
    record.Record.disconnect = 1;
    record.Record.title = "牌桌高手";
    record.Record.counters_a = {3, 120, 0, 0, 36};
    record.CurrWIN = 6;
    record.CurrLOSE = 3;
    record.CurrDRAW = 1;
    Line("156 me");
    ASSERT_NE(frame()->accept_dlg(), nullptr);
    ClickRow(0);
    Click(entry_layout::kApproveX, entry_layout::kApproveY);
    ClickRow(1);
    const AcceptDlg& dlg = *frame()->accept_dlg();
    EXPECT_EQ(dlg.Info(0).GetText(), "阿華");
    EXPECT_EQ(dlg.Info(1).GetText(), "女");
    EXPECT_EQ(dlg.Info(2).GetText(), "牌桌高手");
    EXPECT_EQ(dlg.Info(3).GetText(), "120");
    EXPECT_EQ(dlg.Info(4).GetText(), "1250000");
    EXPECT_EQ(dlg.Info(5).GetText(), "36");
    EXPECT_EQ(dlg.Info(6).GetText(), "6勝 3敗 1和");
    EXPECT_EQ(dlg.Info(7).GetText(), "2 ％");
    EXPECT_EQ(dlg.Status().GetText(), "此玩家等待核准");
    EXPECT_EQ(dlg.Applicants().At(0).status, APPLICANT_APPROVED);
    // No character picture comes from the portal yet: the computer's face.
    EXPECT_EQ(dlg.Face().GetPic(), &const_cast<AcceptDlg&>(dlg).ComputerPic());
    Write("entry_accept_dialog.bmp", dlg);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EntryPicturesTest, AJoinersWaitDialogAfterTheChiefsApproval) {
    Line("155 0 0");
    Line("141 1 100 1 15 0 1 8 10 13 Table room 0");
    Line("156 u1");
    Line("150 2 0 0 u1 桌長 me 阿華");
    Line("144 1");
    ASSERT_NE(frame()->wait_dlg(), nullptr);
    EXPECT_FALSE(frame()->wait_dlg()->LeaveButton().IsEnabled());
    Write("entry_wait_dialog.bmp", *frame()->wait_dlg());
    EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
