// The chief's accept dialog laid out from the pack: its rows, list limit, status line and
// card, and that nothing breaks after a creation that failed.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "dialog_test_pack.h"
#include "dialogs/accept_dlg.h"
#include "gfx/gfx_color.h"

namespace {

// Tests the accept dialog through its public methods and reads the results back from its rows,
// status line, card and face. The fixture builds a fresh dialog from the pack's script for each
// test, on a screen that must exist first. Most tests call the dialog directly, while the click
// test goes through hit testing and the list control. The two failure tests use no fixture: they
// make their own screen and run UseEverything on dialogs whose Create returned false.
const std::uint16_t kYellow555 = GfxColorToRGB555(0x00FFFF);
// The constants go through the 555 conversion because TextColor and BackColor are compared with
// them as 16-bit values.
const std::uint16_t kRed555 = GfxColorToRGB555(0x0000FF);
const std::uint16_t kGreen555 = GfxColorToRGB555(0x00FF00);

class AcceptDlgTest : public dlgtest::PackScreen {
  protected:
    // The base set-up has to come first: it points the game folder at the pack, where Create finds
    // the script, and makes the screen.
    void SetUp() override {
        PackScreen::SetUp();
        dlg = std::make_unique<AcceptDlg>(&screen);
        ASSERT_TRUE(dlg->Create("resource//acceptdlg.scp")) << dlg->Failure().Text();
    }
    // As a member of the derived class, the dialog is destroyed before the base's screen, whose
    // address it was given.
    std::unique_ptr<AcceptDlg> dlg;
};

TEST_F(AcceptDlgTest, CreatedHiddenWithFourEmptyRowsAndABlankStatus) {
    EXPECT_EQ(dlg->GetID(), AcceptDlg::kDialogId);
    EXPECT_TRUE(dlg->IsHidden());
    // Count is the number of items the list was laid out with; the limit is how many of them hold
    // an applicant, so it starts at 0.
    EXPECT_EQ(dlg->List().Count(), 4);
    EXPECT_EQ(dlg->List().GetLimit(), 0);
    EXPECT_EQ(dlg->Status().GetText(), " ");
    EXPECT_FALSE(dlg->GetSelectedName());
    // With nobody listed there is no one left to approve, so the answer is true.
    EXPECT_TRUE(dlg->AllApproved());
    for (int i = 0; i < AcceptDlg::kRows; ++i) EXPECT_EQ(dlg->Row(i).GetText(), " ");
}

TEST_F(AcceptDlgTest, ApplicantsFillTheRowsAndTheLimitFollowsWithinTheItems) {
    dlg->AddApplicant("a1", "小明");
    dlg->AddApplicantDefault("a2");
    EXPECT_EQ(dlg->Row(0).GetText(), "小明");
    EXPECT_EQ(dlg->Row(1).GetText(), "Player");
    EXPECT_EQ(dlg->List().GetLimit(), 2);
    // The first applicant is selected without a click.
    EXPECT_EQ(dlg->GetSelectedName(), "a1");
    // These six make eight in total. Seven are kept, and the limit becomes the smaller of 7
    // applicants and 4 items.
    for (const char* uid : {"a3", "a4", "a5", "a6", "a7", "a8"}) dlg->AddApplicant(uid, uid);
    EXPECT_EQ(dlg->Applicants().Count(), 7) << "the eighth is not listed";
    EXPECT_EQ(dlg->List().GetLimit(), 4) << "no more than the list's items";
}

TEST_F(AcceptDlgTest, ApprovalAndRejectionAnswerTheUidAndColourTheRowRed) {
    dlg->AddApplicant("a1", "小明");
    dlg->AddApplicant("a2", "阿華");
    dlg->AddApplicant("a3", "美美");
    EXPECT_EQ(dlg->Approve("a1"), "a1");
    EXPECT_EQ(dlg->Status().GetText(), "核准此玩家入桌");
    EXPECT_EQ(dlg->Reject("a3"), "a3");
    EXPECT_EQ(dlg->Status().GetText(), "拒絕此玩家入桌");
    // An unlisted or empty uid gives an empty optional instead of a uid.
    EXPECT_FALSE(dlg->Approve("nobody"));
    EXPECT_FALSE(dlg->Reject(""));
    EXPECT_FALSE(dlg->AllApproved());

    // Approved and rejected rows are both red and only the waiting one is yellow, so the colour
    // alone does not tell the two answers apart; the status text does.
    const std::array<std::uint16_t, 3> colours = {kRed555, kYellow555, kRed555};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dlg->Row(i).TextPic().TextColor(), colours[i]);
        EXPECT_EQ(dlg->Row(i).TextPic().BackColor(), kGreen555);
    }
    // The line still shows the answer to a3, the last one handled. This call brings back the
    // status of the selected a1, which was approved.
    dlg->ShowSelectedStatus();
    EXPECT_EQ(dlg->Status().GetText(), "核准此玩家入桌") << "the first row is selected";
}

TEST_F(AcceptDlgTest, ALeaversRowGoesAndTheRowsAreRewrittenByStatus) {
    dlg->AddApplicant("a1", "小明");
    dlg->AddApplicant("a2", "阿華");
    dlg->AddApplicant("a3", "美美");
    dlg->Approve("a3");
    dlg->Reject("a2");
    dlg->OnCommand(AcceptDlg::kListId, DLGEVENT_CLICK);  // the selection stays on row 0
    // The return value is the uid selected after the removal: a2 has moved up into row 0, where
    // the selection stayed.
    EXPECT_EQ(dlg->RemoveApplicant("a1"), "a2");
    EXPECT_EQ(dlg->Row(0).GetText(), "阿華");
    EXPECT_EQ(dlg->Row(1).GetText(), "美美");
    // Three rows were filled and two applicants remain, so the row that fell free has to be
    // blanked again.
    EXPECT_EQ(dlg->Row(2).GetText(), " ");
    EXPECT_EQ(dlg->Row(0).TextPic().TextColor(), kRed555) << "rejected";
    EXPECT_EQ(dlg->Row(1).TextPic().TextColor(), kRed555) << "approved";
    EXPECT_EQ(dlg->List().GetLimit(), 2);
    EXPECT_FALSE(dlg->RemoveApplicant("a1")) << "no longer listed";
    dlg->RemoveApplicant("a2");
    // With the last applicant gone there is no selection left to answer with.
    EXPECT_EQ(dlg->RemoveApplicant("a3"), std::nullopt);
    EXPECT_EQ(dlg->List().GetLimit(), 0);
    dlg->ShowSelectedStatus();
    EXPECT_EQ(dlg->Status().GetText(), " ");
}

// A click on a list row, as the router delivers it: the control, then the dialog.
void ClickRow(AcceptDlg& dlg, int row) {
    // The item's rectangle is relative to the dialog's group, so the group's offset is added to
    // get screen coordinates; 8 pixels more puts the point inside the item.
    const MyRect item = dlg.List().OptionRect(row);
    const int x = dlg.Group()->Offset().x + item.left + 8;
    const int y = dlg.Group()->Offset().y + item.top + 8;
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(dlg.HitTest(x, y));
    MyObject* control = dlg.ChildAt(x, y);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->GetID(), AcceptDlg::kListId);
    control->OnLButtonDown(-1);
    control->OnLButtonUp(-1);
    dlg.OnCommand(AcceptDlg::kListId, DLGEVENT_CLICK);
}

TEST_F(AcceptDlgTest, AClickSelectsAListedRowOnly) {
    dlg->AddApplicant("a1", "小明");
    dlg->AddApplicant("a2", "阿華");
    // The dialog is created hidden, so it is shown before a point on it is hit-tested.
    dlg->ShowDoMode();
    ClickRow(*dlg, 1);
    EXPECT_EQ(dlg->GetSelectedName(), "a2");
    // Row 3 is one of the four items but lies beyond the limit of 2, so the click leaves the
    // selection on row 1.
    ClickRow(*dlg, 3);  // a row without an applicant
    EXPECT_EQ(dlg->GetSelectedName(), "a2");
    EXPECT_EQ(dlg->List().GetSelection(), 1);
}

TEST_F(AcceptDlgTest, TheCardTakesItsTextsAndTheResetShowsTheSelectedStatus) {
    dlg->AddApplicant("a1", "小明");
    const std::string card[] = {"小明", "男", "高手", "3", "12500", "1", "6勝 3敗 1和", "5 ％"};
    dlg->SetInfoTexts(card);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(dlg->Info(i).GetText(), card[i]);
    // Eight texts were given, so the ninth field keeps its blank.
    EXPECT_EQ(dlg->Info(8).GetText(), " ");
    // An empty text is stored as a single space, the same blank the rows and the status line use.
    dlg->SetInfoText(3, "");
    EXPECT_EQ(dlg->Info(3).GetText(), " ");

    const std::string reset[] = {"Player", "不詳", "新手", "0", "0", "0", "0勝 0敗 0和", "0％"};
    dlg->ResetInfo(reset);
    EXPECT_EQ(dlg->Info(0).GetText(), "Player");
    EXPECT_EQ(dlg->Info(7).GetText(), "0％");
    // The status comes from the selected applicant a1, who is still waiting, not from the reset
    // texts.
    EXPECT_EQ(dlg->Status().GetText(), "此玩家等待核准");
    EXPECT_EQ(dlg->FaceState(), ACCEPT_FACE_CHARACTER);
}

TEST_F(AcceptDlgTest, ACustomFaceStaysInFrontOfAnAvatar) {
    struct Case {
        int face_state;
        int layers;
        bool avatar;
    };
    // An avatar is shown when it has at least one layer and the face is not a custom one: 3 layers
    // win over a character face but lose to a custom face.
    const Case cases[] = {
        {ACCEPT_FACE_NONE, 0, false},     {ACCEPT_FACE_CHARACTER, 0, false},
        {ACCEPT_FACE_CHARACTER, 3, true}, {ACCEPT_FACE_CUSTOM, 3, false},
        {ACCEPT_FACE_NONE, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcceptAvatarShown(c.face_state, c.layers), c.avatar)
            << c.face_state << " with " << c.layers << " layers";

    dlg->SetFacePic(&dlg->ComputerPic());
    EXPECT_EQ(dlg->FaceState(), ACCEPT_FACE_CUSTOM);
    EXPECT_TRUE(dlg->Face().IsVisible());
    // A null picture ends the custom state and returns to the character face.
    dlg->SetFacePic(nullptr);
    EXPECT_EQ(dlg->FaceState(), ACCEPT_FACE_CHARACTER);
}

TEST_F(AcceptDlgTest, TheCharacterFaceComesFromTheSourceWithTheClothingModulo100) {
    int asked_face = -1, asked_clothe = -1;
    AcceptDlg other(&screen);
    // The source hands its bitmap over as a unique_ptr and records the numbers it was asked for.
    ASSERT_TRUE(other.Create("resource//acceptdlg.scp", [&](int face, int clothe) {
        asked_face = face;
        asked_clothe = clothe;
        auto bitmap = std::make_unique<platform::Bitmap>(68, 76);
        for (int y = 0; y < 76; ++y)
            for (int x = 0; x < 68; ++x) bitmap->SetColor(x, y, x < 4 ? 0x00FF00 : 0x2040C0);
        return bitmap;
    }));
    // The face number is passed on unchanged, while the clothing becomes 312 % 100 = 12.
    other.SetFace(7, 312);
    EXPECT_EQ(asked_face, 7);
    EXPECT_EQ(asked_clothe, 12);
    EXPECT_EQ(other.FaceState(), ACCEPT_FACE_CHARACTER);
    ASSERT_NE(other.Face().GetPic(), nullptr);
    EXPECT_EQ(other.Face().GetPic()->Width(), 68);
}

TEST_F(AcceptDlgTest, WithoutACharacterPictureTheCardShowsTheComputerNotTheLastFace) {
    MyPic custom;
    ASSERT_TRUE(custom.Load("resource\\accept_back.bmp"));
    dlg->SetFacePic(&custom);
    // The face shows the caller's own picture object, not a copy, so that object must live as long
    // as it is shown.
    EXPECT_EQ(dlg->Face().GetPic(), &custom);
    dlg->SetFace(7, 312);  // no source gives a picture
    EXPECT_EQ(dlg->FaceState(), ACCEPT_FACE_CHARACTER);
    EXPECT_EQ(dlg->Face().GetPic(), &dlg->ComputerPic());
}

// An avatar library of two still items and one of a group the card leaves out.
platform::Bitmap* StillItem(int item, int, int* offset, int) {
    // A null return means there is no such item; the three known codes each give an 8 x 8 picture
    // with no offset.
    if (item != 100010 && item != 200010 && item != 620010) return nullptr;
    offset[0] = offset[1] = 0;
    return new platform::Bitmap(8, 8);
}
platform::Bitmap* NoSet(int, int, int*, int*, int) {
    return nullptr;
}
int NoScript(int, char* buffer, int size, int) {
    // Writes an empty script, and only when the buffer has room for the terminator.
    if (size > 0) buffer[0] = '\0';
    return 0;
}
const DarOviExports kStillAvatars = {nullptr, &StillItem, &NoSet, &NoScript};

TEST_F(AcceptDlgTest, TheAvatarTakesThePlayersItemsAndGivesWayToACustomFace) {
    dlg->SetAvatarLibrary(&kStillAvatars);
    dlg->SetFace(7, 0);
    // The library has a picture for all three codes, so the missing third layer is the dialog's
    // choice.
    dlg->SetAvatar("100010 620010 200010");
    EXPECT_EQ(dlg->AvatarPicture().LayerCount(), 2) << "group 62 is left out";
    EXPECT_TRUE(dlg->AvatarPicture().IsVisible());
    EXPECT_FALSE(dlg->Face().IsVisible());
    EXPECT_FALSE(dlg->IsAvatarAnimating());
    // The next player has no avatar: none of the last one is left.
    dlg->SetAvatar(nullptr);
    EXPECT_EQ(dlg->AvatarPicture().LayerCount(), 0);
    EXPECT_TRUE(dlg->Face().IsVisible());
    // From here the face is custom, so the next avatar stays hidden although its item exists.
    dlg->SetFacePic(&dlg->ComputerPic());
    dlg->SetAvatar("100010");
    EXPECT_TRUE(dlg->Face().IsVisible());
    EXPECT_FALSE(dlg->AvatarPicture().IsVisible());
}

// Every operation of an uncreated dialog is harmless.
void UseEverything(AcceptDlg& dlg) {
    dlg.AddApplicant("a1", "小明");
    dlg.AddApplicantDefault("a2");
    // Two applicants were just added, yet an uncreated dialog reports no selection.
    EXPECT_FALSE(dlg.GetSelectedName());
    dlg.Approve("a1");
    dlg.Reject("a2");
    dlg.ShowSelectedStatus();
    dlg.SetFace(1, 2);
    dlg.SetFacePic(nullptr);
    dlg.ShowFaceOrAvatar();
    dlg.SetAvatar("100010");
    const std::string texts[] = {"x", "y"};
    dlg.SetInfoTexts(texts);
    dlg.ResetInfo(texts);
    dlg.OnCommand(AcceptDlg::kListId, DLGEVENT_CLICK);
    dlg.RemoveApplicant("a1");
    dlg.Hide();
}

TEST(AcceptDlgFailure, AMissingScriptLeavesASafeUncreatedDialog) {
    MyScreen screen;
    ASSERT_TRUE(screen.Create(800, 600));
    AcceptDlg dlg(&screen);
    EXPECT_FALSE(dlg.Create("resource//no_such_acceptdlg.scp"));
    EXPECT_FALSE(dlg.IsCreated());
    UseEverything(dlg);
    // The screen must still draw while a dialog that failed to load exists on it.
    screen.Render();
}

TEST(AcceptDlgFailure, AScriptThatBreaksHalfWayOrAMissingComputerFaceFails) {
    // A folder of its own with the script's pictures but no computer face.
    const std::string dir = ::testing::TempDir() + "accept_failure/resource";
    std::filesystem::create_directories(dir);
    // Every picture of the script, but not the computer's face.
    for (const auto& entry : std::filesystem::directory_iterator(
             std::string(dlgtest::PackGameFolder()) + "/resource")) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 matches only at the start, so this is a prefix test.
        if (name.rfind("accept_", 0) == 0)
            std::filesystem::copy_file(entry.path(), dir + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // This script stops after three lines, so loading fails on the script itself.
    std::ofstream(dir + "/short.scp") << "170 150 460 300\nresource\\accept_back.bmp\n348 56 94\n";
    // This one is the pack's complete script, so its failure has to come from the computer picture
    // that was not copied.
    std::ofstream(dir + "/whole.scp")
        << std::ifstream(std::string(dlgtest::PackGameFolder()) + "/resource/acceptdlg.scp")
               .rdbuf();
    // No fixture restores the game folder here, so the test saves it and puts it back itself.
    const std::string saved = platform::GameFolder();
    platform::SetGameFolder(::testing::TempDir() + "accept_failure");
    MyScreen screen;
    ASSERT_TRUE(screen.Create(800, 600));
    for (const char* script : {"resource//short.scp", "resource//whole.scp"}) {
        SCOPED_TRACE(script);
        AcceptDlg dlg(&screen);
        EXPECT_FALSE(dlg.Create(script));
        EXPECT_FALSE(dlg.Failure().what.empty());
        if (std::string(script) == "resource//whole.scp") {
            EXPECT_NE(dlg.Failure().what.find("computer"), std::string::npos)
                << dlg.Failure().Text();
        }
        UseEverything(dlg);
        screen.Render();
    }
    platform::SetGameFolder(saved);
}

}  // namespace
