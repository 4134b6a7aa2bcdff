// The player panels at the table: loaded by the start-up chain, filled from the record
// lines of the scripted game server through the real session library and the real resource
// libraries, brought into view and sent away on the virtual clock, and the turn mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame_test_support.h"
#include "real_session.h"
#include "record_test_lines.h"
#include "roster_test_support.h"
#include "scripted_game_server.h"
#include "session/protocol_kinds.h"
#include "session/record_lines.h"
#include "shell/frame_texts.h"

namespace {

namespace fs = std::filesystem;

// Portal numbers the resource libraries know: a list at once, a list later, a face at once,
// a face later.
constexpr int kListNow = 1001;
constexpr int kListLater = 1002;
constexpr int kFaceNow = 1003;
constexpr int kFaceLater = 1004;

std::string OutDir() {
    const char* env = std::getenv("ZORVIK_TEST_OUT");
    fs::path dir = env && *env ? env : ::testing::TempDir();
    fs::create_directories(dir);
    return dir.string();
}

class FramePanelsTest : public RealSessionTest<> {
  protected:
    // The join's lines up to the roster; `type` is SC_PLAYERTYPE's fields.
    ScriptedGameServer& Join(const std::string& type = "155 0 0") {
        return server.AcceptSession()
            .Await("108 0 ")
            .Send(type)
            .Send("141 0 100 1 15 0 1 8 10 13 Table room 0")
            .Send("142 0 0 0 0 0 0 0 0 0");
    }
    void Begin() {
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(Start(kJoin));
        ASSERT_TRUE(PumpUntil([&] { return LinesHandled(); }));
    }
    // Every line the server sent has been handled (the script's last one sets a mark).
    bool LinesHandled() { return frame()->table().m_szChielfID == "end"; }
    // The virtual clock moves on; the animation steps run as the tick runs them.
    void Animate(std::uint32_t ms) {
        for (std::uint32_t t = 0; t < ms; t += 20) {
            backend.Advance(20);
            frame()->RunAnimaObjs(app->loop().Now());
        }
    }
    InfoDialog* Panel(int pos) { return frame()->InfoPanel(pos); }
    std::string Tip(int id) {
        const std::string* text = frame()->tool_tips().TipText(id);
        return text ? *text : std::string("<none>");
    }
    long Sent(const std::string& line) const { return std::count(sent.begin(), sent.end(), line); }
};

TEST_F(FramePanelsTest, TheRecordLinesFillTheOwnPanel) {
    Join()
        .Send("156 cpu_e")
        .Send("150 1 0 3 alice Alice cpu_e E cpu_n N cpu_w W")
        .Send(Basic("alice", "Alice", kListNow, 2))
        .Send(session::UserMedalLine("alice", {103, 101, 102, 107, 104, 105}))
        .Send(Record("alice", 12000, 30, 1, "1213", "新手"))
        .Send("156 end");
    Begin();
    InfoDialog* self = Panel(0);
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(frame()->PanelUid(0), "alice");
    EXPECT_EQ(self->NameLabel().GetText(), "Alice");
    EXPECT_EQ(self->RecordLabel().GetText(), "新手(2勝1敗1和)");
    // The Cash option (on): the game's change on the label, the money in its tip.
    EXPECT_EQ(self->MoneyLabel().GetText(), "$ 0 (0)");
    // The avatar without its backdrop, the character face under it.
    EXPECT_EQ(self->Avatar().LayerSize(), 4);
    EXPECT_EQ(self->m_FaceImgStatus, FACESTATUS_LOADING);
    EXPECT_TRUE(frame()->IsAnimaQueued(&shell::CMainFrame::AnimaSelfAvatar));
    // Six medals, four shown; two of them animate.
    EXPECT_EQ(self->MedalCount(), 6);
    EXPECT_EQ(self->Slot(0).m_nID, 101);
    EXPECT_EQ(self->Slot(3).m_nID, 104);
    EXPECT_TRUE(self->AnyAnimated());
    EXPECT_TRUE(frame()->IsAnimaQueued(&shell::CMainFrame::AnimaSelfMedals));
    EXPECT_TRUE(self->LeftArrow().IsVisible());
    EXPECT_FALSE(self->LeftArrow().IsEnabled());
    EXPECT_TRUE(self->RightArrow().IsEnabled());

    // It fades in; once shown, the money label has its tip.
    EXPECT_TRUE(frame()->IsAnimaQueued(&shell::CMainFrame::SelfFadeIn));
    Animate(1500);
    EXPECT_EQ(self->m_Status, 2);
    EXPECT_FALSE(frame()->IsAnimaQueued(&shell::CMainFrame::SelfFadeIn));
    EXPECT_EQ(Tip(SelfInfo::kMoneyLabelId), "$ 12,000");

    // The arrows page through the medals: forward shows the last two, back the first four.
    frame()->OnLButtonUp(InfoDialog::kRightArrowId);
    EXPECT_EQ(self->MedalOffset(), 4);
    EXPECT_EQ(self->Slot(0).m_nID, 105);
    EXPECT_EQ(self->Slot(1).m_nID, 107);
    EXPECT_FALSE(self->RightArrow().IsEnabled());
    EXPECT_TRUE(self->LeftArrow().IsEnabled());
    EXPECT_TRUE(frame()->IsAnimaQueued(&shell::CMainFrame::AnimaSelfMedals));
    frame()->OnLButtonUp(InfoDialog::kLeftArrowId);
    EXPECT_EQ(self->MedalOffset(), 0);
    EXPECT_EQ(self->Slot(0).m_nID, 101);

    // A record that follows refills the panel in view without fading it again.
    Line(Record("alice", 13000, 31, 1, "12131", "新手"));
    EXPECT_EQ(frame()->self_info()->Alpha(), 255);
    EXPECT_FALSE(frame()->IsAnimaQueued(&shell::CMainFrame::SelfFadeIn));
    EXPECT_EQ(self->RecordLabel().GetText(), "新手(3勝1敗1和)");

    // The Cash option off: the money on the label and the change in the tip, at once.
    frame()->setting_options()[5] = 0;
    frame()->ApplySetting(1505);
    EXPECT_EQ(self->MoneyLabel().GetText(), "$ 13,000 (0)");
    EXPECT_EQ(Tip(SelfInfo::kMoneyLabelId), "$ 0");
}

// A list and a face that the libraries answer later reach the panels when they come; on a
// matched table only the own panel takes them.
class FramePanelsDeferredTest : public FramePanelsTest,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(FramePanelsDeferredTest, ADeferredListAndFaceAreAppliedOnce) {
    const bool matched = GetParam();
    Join(matched ? "155 0 1" : "155 0 0")
        .Send("156 cpu_n")
        .Send("150 2 0 2 alice Alice bob Bob cpu_n N cpu_w W")
        .Send(Basic("alice", "Alice", kListLater, 3))
        .Send(Basic("bob", "Bob", kFaceLater, 4))
        .Send(Record("alice", 500, 3, 0, "111", "Rookie"))
        .Send(Record("bob", 700, 3, 0, "222", "Rookie"))
        .Send("156 end");
    Begin();
    // The computer players of the list took the first two free panels; bob the third.
    InfoDialog* self = Panel(0);
    InfoDialog* right = Panel(3);
    ASSERT_NE(self, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(frame()->PanelUid(1), "cpu_n");
    EXPECT_EQ(frame()->PanelUid(3), "bob");
    ASSERT_TRUE(PumpUntil([&] {
        return self->Avatar().LayerSize() == 4 && frame()->portal()->FaceCount() == 1 &&
               frame()->portal()->PendingFaces() == 0;
    }));
    EXPECT_TRUE(frame()->IsAnimaQueued(&shell::CMainFrame::AnimaSelfAvatar));
    if (matched) {
        EXPECT_TRUE(right->m_bAllHidden);
        EXPECT_NE(right->m_FaceImgStatus, FACESTATUS_CUSTOM);
    } else {
        EXPECT_EQ(right->m_FaceImgStatus, FACESTATUS_CUSTOM);
        EXPECT_EQ(right->FaceImage().GetPic(), frame()->FindUserFace(kFaceLater));
    }
    // Asked again: the known face is reused; the list is asked anew and applied again to
    // the same layers.
    Line(Basic("bob", "Bob", kFaceLater, 4));
    Line(Basic("alice", "Alice", kListLater, 3));
    EXPECT_EQ(frame()->FindAvatarList(kListLater), nullptr);  // in flight
    ASSERT_TRUE(PumpUntil([&] { return frame()->FindAvatarList(kListLater) != nullptr; }));
    EXPECT_EQ(frame()->portal()->FaceCount(), 1u);
    EXPECT_EQ(frame()->portal()->PendingFaces(), 0u);
    EXPECT_EQ(self->Avatar().LayerSize(), 4);
}

INSTANTIATE_TEST_SUITE_P(Tables, FramePanelsDeferredTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Matched" : "Open");
                         });

class FramePanelsDirectTest : public FramePanelsTest {
  protected:
    // Joined with three computer players; the rest of the lines come straight to the
    // dispatcher.
    void JoinWithComputers() {
        Join()
            .Send("156 alice")
            .Send("150 1 0 3 alice Alice cpu_e East cpu_n North cpu_w West")
            .Send(Basic("alice", "Alice", kFaceNow, 5))
            .Send(Record("alice", 2500, 8, 0, "13", "Player"))
            .Send("156 end");
        Begin();
        Line("156 alice");
    }
    // The computer players of the list hold panels 1..3; they go, so that others can sit.
    void FreeOtherPanels() {
        for (int pos = 1; pos < 4; ++pos) frame()->SendPanelAway(pos);
    }
};

TEST_F(FramePanelsDirectTest, ComputerPanelsUnrollIntoViewAndAPanelSentAwayRollsUp) {
    JoinWithComputers();
    const char* computers[4] = {nullptr, "cpu_e", "cpu_n", "cpu_w"};
    for (int pos = 1; pos < 4; ++pos) {
        frame()->FillInfoDlg(computers[pos], pos);
        frame()->BringPanelIntoView(pos);
    }
    EXPECT_TRUE(frame()->IsAnimaQueued(&shell::CMainFrame::TopSlideOut));
    Animate(3000);
    for (int pos = 1; pos < 4; ++pos) {
        const OtherInfo* panel = frame()->other_info(pos);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->RollerHeight(), OtherInfo::kRollerHeight) << pos;
        EXPECT_EQ(panel->m_Status, OtherInfo::STATUS_ALREADYOUT) << pos;
        EXPECT_EQ(panel->m_FaceImgStatus, FACESTATUS_COMPUTER) << pos;
        EXPECT_EQ(panel->Alpha(), 255) << pos;
    }
    EXPECT_EQ(Panel(2)->NameLabel().GetText(), "North");
    // The own face from the portal, and the chief's mark on the own panel only.
    EXPECT_EQ(Panel(0)->m_FaceImgStatus, FACESTATUS_CUSTOM);
    EXPECT_NE(Panel(0)->MarkImage().GetPic(), nullptr);
    EXPECT_EQ(Panel(1)->MarkImage().GetPic(), nullptr);
    EXPECT_EQ(Tip(671), "$ 0");  // a computer's money, once the top panel is in view

    // Sent away: emptied at once, rolled up on the clock, its tip gone.
    frame()->SendPanelAway(2);
    EXPECT_EQ(frame()->PanelUid(2), "");
    EXPECT_EQ(Panel(2)->NameLabel().GetText(), " ");
    EXPECT_EQ(Panel(2)->Avatar().LayerSize(), 0);
    Animate(3000);
    EXPECT_EQ(frame()->other_info(2)->RollerHeight(), 1);
    EXPECT_EQ(frame()->other_info(2)->m_Status, OtherInfo::STATUS_ALREADYIN);
    EXPECT_EQ(Tip(671), "<none>");
    EXPECT_FALSE(frame()->IsAnimaQueued(&shell::CMainFrame::TopSlideIn));
    // The own panel fades out.
    frame()->SendPanelAway(0);
    Animate(3000);
    EXPECT_EQ(frame()->self_info()->m_Status, 1);
    EXPECT_EQ(frame()->self_info()->Alpha(), 0);
}

// The seat draw's panel work: the three roll up together, take the players of their seats
// with the seat pictures, and unroll together.
TEST_F(FramePanelsDirectTest, TheSeatDrawRollsTheOtherPanelsUpFillsThemAndUnrollsThem) {
    JoinWithComputers();
    const std::uint32_t start = app->loop().Now();
    frame()->StartOtherPanelsSlide(false);
    std::uint32_t now = start;
    while (!frame()->OtherPanelsSlid(now) && now - start < 5000) now += 40;
    for (int pos = 1; pos < 4; ++pos)
        EXPECT_EQ(frame()->other_info(pos)->m_Status, OtherInfo::STATUS_ALREADYIN) << pos;

    Line("172 cpu_w 5 alice 6 cpu_e 7 cpu_n 8");  // I sit at seat 1
    frame()->m_Flags.m_fAssignSeat.on();
    frame()->FillOtherPanelsFromSeats();
    const char* expected[4] = {"alice", "cpu_e", "cpu_n", "cpu_w"};
    for (int pos = 0; pos < 4; ++pos) EXPECT_EQ(frame()->PanelUid(pos), expected[pos]) << pos;
    EXPECT_FALSE(Panel(1)->ExtraImage().IsVisible());
    EXPECT_NE(Panel(1)->ExtraImage().GetPic(), nullptr);

    frame()->StartOtherPanelsSlide(true);
    const std::uint32_t back = now;
    while (!frame()->OtherPanelsSlid(now) && now - back < 5000) now += 40;
    for (int pos = 1; pos < 4; ++pos) {
        EXPECT_EQ(frame()->other_info(pos)->m_Status, OtherInfo::STATUS_ALREADYOUT) << pos;
        EXPECT_EQ(frame()->other_info(pos)->RollerHeight(), OtherInfo::kRollerHeight) << pos;
        EXPECT_TRUE(Panel(pos)->ExtraImage().IsVisible()) << pos;
    }
    EXPECT_EQ(Panel(3)->NameLabel().GetText(), "West");
    EXPECT_EQ(Tip(684), "$ 0");
}

TEST_F(FramePanelsDirectTest, TheTurnMarkFollowsTheTurn) {
    JoinWithComputers();
    Line("172 cpu_w 5 alice 6 cpu_e 7 cpu_n 8");  // I sit at seat 1
    const struct {
        const char* line;
        int pos;
    } turns[] = {{"175 1 0 0", 0}, {"175 2 2 1", 1}, {"175 3 2 2", 2}, {"175 0 2 3", 3}};
    for (const auto& turn : turns) {
        Line(turn.line);
        for (int pos = 0; pos < 4; ++pos)
            EXPECT_EQ(Panel(pos)->TurnMark().IsVisible(), pos == turn.pos) << turn.line;
    }
}

TEST_F(FramePanelsDirectTest, AFrequentLeaverGetsTheMark9999InFrontOfTheMedals) {
    JoinWithComputers();
    Line(session::UserMedalLine("alice", {104, 101}));
    // 4 of 21 games left early: 19 %.
    Line(Record("alice", 2500, 21, 4, "1", "Player"));
    EXPECT_EQ(frame()->records().m_IDToMedal.at("alice").ids, (std::vector<int>{9999, 101, 104}));
    EXPECT_EQ(Panel(0)->Slot(0).m_nID, 9999);
    EXPECT_TRUE(Panel(0)->AnyAnimated());
    // Medals that follow keep it in front, once.
    Line(session::UserMedalLine("alice", {102}));
    EXPECT_EQ(frame()->records().m_IDToMedal.at("alice").ids, (std::vector<int>{9999, 102}));
    EXPECT_EQ(Panel(0)->Slot(1).m_nID, 102);
}

TEST_F(FramePanelsDirectTest, TheChiefStartsAPublicTableAtFourCompleteSeatedPlayers) {
    JoinWithComputers();
    for (const bool between : {false, true}) {
        SCOPED_TRACE(between ? "between games" : "in a game");
        sent.clear();
        if (between) {
            frame()->m_Flags.m_fBetweenGames.on();
        } else {
            frame()->m_Flags.m_fBetweenGames.off();
        }
        Line("150 4 0 0 alice Alice bob Bob carol Carol dave Dave");
        for (const char* uid : {"alice", "bob", "carol", "dave"}) {
            Line(Basic(uid, uid, 2000, 1));
            EXPECT_EQ(Sent("109"), 0) << uid;
            Line(Record(uid, 100, 1, 0, "1", "T"));
        }
        EXPECT_EQ(Sent("109"), between ? 1 : 0);
    }
}

// The records that follow the fourth seated player's (a viewer's, asked for after the
// seated players') do not ask for the start again.
TEST_F(FramePanelsDirectTest, TheChiefAsksForThePublicTablesStartOnce) {
    JoinWithComputers();
    frame()->m_Flags.m_fBetweenGames.on();
    sent.clear();
    Line("150 4 2 0 alice Alice bob Bob carol Carol dave Dave vic Vic val Val");
    long starts = 0;
    for (const std::string uid : {"alice", "bob", "carol", "dave", "vic", "val"}) {
        Line(Basic(uid, uid, 2000, 1));
        Line(Record(uid, 100, 1, 0, "1", "T"));
        if (uid == "dave") starts = 1;
        EXPECT_EQ(Sent("109"), starts) << uid;
    }
}

// The chief does not let in a player whose portal number he ignores; a restored record
// brings the panel into view, and a record of a status other than 0 changes nothing.
TEST_F(FramePanelsDirectTest, RecordLinesOfTheChiefsIgnoredAndRestoredPlayers) {
    JoinWithComputers();
    FreeOtherPanels();
    frame()->m_Table.m_RogueSet.insert("3001");
    Line("150 2 0 0 alice Alice bob Bob");
    sent.clear();
    Line(Basic("bob", "Bob", 3001, 1));
    EXPECT_EQ(Sent("113 bob"), 1);
    EXPECT_FALSE(frame()->records().m_IDToZorvikDB.at("bob").fBasic);

    Line("150 2 0 0 alice Alice carol Carol");
    std::string refused = Record("carol", 900, 2, 0, "1", "T");
    refused.replace(refused.find(" 0 "), 3, " 1 ");  // the status field
    Line(refused);
    EXPECT_FALSE(frame()->records().m_IDToZorvikDB.at("carol").fRecord);
    EXPECT_EQ(frame()->PanelUid(1), "");

    std::string restored = Record("carol", 900, 2, 0, "1", "T");
    restored.replace(0, 3, "229");
    Line(restored);
    EXPECT_EQ(frame()->PanelUid(1), "carol");
    EXPECT_TRUE(frame()->IsAnimaQueued(&shell::CMainFrame::RightSlideOut));
}

// On a private table the chief's accept dialog opens at four; the game starts at once only
// when every applicant is approved (those of the last game are).
TEST_F(FramePanelsDirectTest, TheChiefOfAPrivateTableOpensTheAcceptDialogAtFour) {
    CopyApprovalDialogs(game);
    JoinWithComputers();
    Line("141 1 100 1 15 0 1 8 10 13 Table room 0");
    Line("150 4 0 0 alice Alice bob Bob carol Carol dave Dave");
    for (const char* uid : {"alice", "bob", "carol", "dave"}) {
        Line(Basic(uid, uid, 2000, 1));
        Line(Record(uid, 100, 1, 0, "1", "T"));
    }
    ASSERT_NE(frame()->accept_dlg(), nullptr);
    EXPECT_TRUE(frame()->accept_dlg()->IsCreated());
    EXPECT_FALSE(frame()->accept_dlg()->IsHidden());
    EXPECT_FALSE(frame()->accept_dlg()->AllApproved());
    EXPECT_EQ(Sent("109"), 0);
    EXPECT_TRUE(BoxTexts().empty());

    frame()->ReleaseAcceptDlg();
    frame()->m_Table.m_LastGamers = {"bob", "carol", "dave"};
    Line(Record("dave", 100, 1, 0, "1", "T"));
    ASSERT_NE(frame()->accept_dlg(), nullptr);
    EXPECT_TRUE(frame()->accept_dlg()->AllApproved());
    EXPECT_EQ(Sent("109"), 1);
}

// The money display rule on a filled panel, with and without the Cash option.
TEST_F(FramePanelsDirectTest, FillPathsOfFaceAndMoney) {
    JoinWithComputers();
    FreeOtherPanels();
    Line("150 2 0 0 alice Alice bob Bob");
    Line(Basic("alice", "Alice", kFaceNow, 5));
    const struct {
        const char* what;
        std::string basic;  // "" none
        int face_status;
    } faces[] = {
        {"a portal face", Basic("bob", "Bob", kFaceNow, 7), FACESTATUS_CUSTOM},
        {"a character face", Basic("bob", "Bob", 2000, 7), FACESTATUS_LOADING},
        {"no basic record yet", "", FACESTATUS_COMPUTER},
    };
    for (const auto& c : faces) {
        Line("150 2 0 0 alice Alice bob Bob");
        if (!c.basic.empty()) Line(c.basic);
        Line(Record("bob", -4500, 5, 0, "22", "T"));
        EXPECT_EQ(frame()->PanelUid(1), "bob") << c.what;
        EXPECT_EQ(Panel(1)->m_FaceImgStatus, c.face_status) << c.what;
    }
    const struct {
        int cash;
        const char* label;
    } money[] = {{1, "$ 0 (0)"}, {0, "$ -4,500 (0)"}};
    for (const auto& m : money) {
        frame()->setting_options()[5] = m.cash;
        frame()->FillInfoDlg("bob", 1);
        EXPECT_EQ(Panel(1)->MoneyLabel().GetText(), m.label) << m.cash;
    }
    // The option's click applies it to the panels at once.
    frame()->setting_options()[5] = 1;
    frame()->OnLButtonUp(1505);
    EXPECT_EQ(Panel(1)->MoneyLabel().GetText(), "$ 0 (0)");

    // A long name keeps whole characters: "a" and 31 of 40 two-byte characters.
    std::string name = "a";
    for (int i = 0; i < 40; ++i) name += "名";
    Line("150 2 0 0 alice Alice bob " + name);
    Line(Record("bob", 1, 1, 0, "1", "T"));
    EXPECT_EQ(Panel(1)->NameLabel().GetText(), name.substr(0, 63));
}

// While seats are drawn the money rule takes each seat's change of the game; RefreshMoney
// also takes the turn marks off.
TEST_F(FramePanelsDirectTest, TheMoneyOfEachSeatFollowsTheGamesChange) {
    JoinWithComputers();
    Line("172 alice 5 cpu_e 6 cpu_n 7 cpu_w 8");
    frame()->FillOtherPanelsFromSeats();
    Line("175 1 0 0");
    frame()->m_Flags.m_fAssignSeat.on();
    // Seat 0 (me) won 30, the others pay ten each.
    Line("188 0 3 5 7 0 1 0 0 0 0 0 0 0 0 0 0 0 0 1.5 30 2 -10 0 -10 0 -10 0 0 0 0 0 1 4 0");
    frame()->RefreshMoney();
    // The change and the extra of the seat on the label; the money (booked) in the tip.
    EXPECT_EQ(Panel(0)->MoneyLabel().GetText(), "$ 30 (2)");
    EXPECT_EQ(Panel(1)->MoneyLabel().GetText(), "$ -10 (0)");
    for (int pos = 0; pos < 4; ++pos) EXPECT_FALSE(Panel(pos)->TurnMark().IsVisible()) << pos;
    frame()->setting_options()[5] = 0;
    frame()->OnLButtonUp(1505);
    EXPECT_EQ(Panel(0)->MoneyLabel().GetText(), "$ 2,530 (2)");
}

// The panels' controls carry the ids the command switch and the tool tips tell them by, and
// the right panel's arrows page its medals.
TEST_F(FramePanelsDirectTest, EachPanelIsRenumberedAfterItsCreate) {
    JoinWithComputers();
    const struct {
        int pos, money, medal, back, forward, face, dialog;
    } ids[] = {{1, 661, 662, 666, 667, 670, 4},
               {2, 671, 672, 676, 677, 680, 5},
               {3, 684, 685, 689, 690, 693, 6}};
    for (const auto& c : ids) {
        InfoDialog* p = Panel(c.pos);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->MoneyLabel().GetID(), c.money);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(p->MedalImage(i).GetID(), c.medal + i);
        EXPECT_EQ(p->LeftArrow().GetID(), c.back);
        EXPECT_EQ(p->RightArrow().GetID(), c.forward);
        EXPECT_EQ(p->FaceImage().GetID(), c.face);
        EXPECT_EQ(p->Group()->FindChild(c.money), &p->MoneyLabel());
        EXPECT_GE(frame()->router().IndexOfDlg(p), 0);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Panel(0)->MedalImage(i).GetID(), 703 + i);

    Line(session::UserMedalLine("cpu_e", {101, 102, 103, 104, 105, 106, 107, 108, 109}));
    frame()->FillInfoDlg("cpu_e", 1);
    frame()->OnLButtonUp(667);
    frame()->OnLButtonUp(667);
    EXPECT_EQ(Panel(1)->MedalOffset(), 8);
    EXPECT_FALSE(Panel(1)->RightArrow().IsEnabled());
    frame()->OnLButtonUp(666);
    EXPECT_EQ(Panel(1)->MedalOffset(), 4);
    EXPECT_TRUE(Panel(1)->RightArrow().IsEnabled());
    EXPECT_EQ(Panel(0)->MedalOffset(), 0);  // the own panel's arrows are its own
}

// The whole table with its four panels filled, as a picture for a person to look at.
TEST_F(FramePanelsDirectTest, TheTableWithFourFilledPanelsIsWrittenAsAPicture) {
    // The pack's own background and panel pictures, so that the picture shows the table.
    for (const char* name : {"bg_free.bmp", "icon_seat0.bmp", "icon_seat1.bmp", "icon_seat2.bmp",
                             "icon_seat3.bmp", "prize_first.bmp", "prize_firsta.bmp"})
        fs::copy_file(std::string(ZORVIK_RUNTIME_DIR) + "/game/resource/" + name,
                      game + "/resource/" + name, fs::copy_options::overwrite_existing);
    JoinWithComputers();
    Line(session::UserMedalLine("alice", {103, 101, 102, 107, 104, 105}));
    Line(Record("alice", 2500, 8, 0, "1312", "Player"));
    Line(session::UserMedalLine("cpu_e", {110, 111}));
    Line(session::UserMedalLine("cpu_n", {106, 108, 109, 112, 101}));
    Line("172 alice 5 cpu_e 6 cpu_n 7 cpu_w 8");
    frame()->FillOtherPanelsFromSeats();
    for (int pos = 1; pos < 4; ++pos) frame()->BringPanelIntoView(pos);
    Line("175 2 0 0");
    Animate(3000);
    EXPECT_TRUE(Panel(1)->ExtraImage().IsVisible());
    EXPECT_TRUE(Panel(2)->TurnMark().IsVisible());
    MyScreen* screen = frame()->screen();
    screen->Render();
    const std::vector<std::uint8_t> bmp =
        GfxEncodeBmp24FromRGB555(screen->Pixels(), screen->Pitch(), 800, 600);
    ASSERT_TRUE(GfxWriteFile(OutDir() + "/frame_panels.bmp", bmp));
    EXPECT_EQ(frame()->self_info()->m_Status, 2);
    for (int pos = 1; pos < 4; ++pos)
        EXPECT_EQ(frame()->other_info(pos)->m_Status, OtherInfo::STATUS_ALREADYOUT);
}

// A panel whose script is missing shows its box and is freed; the other panels after it
// are not made.
struct LoaderCase {
    const char* missing;
    const char* box;
    bool right, top, left, self;
};

class PanelLoaderTest : public FrameFixture, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(PanelLoaderTest, AMissingScriptShowsItsBoxAndFreesThePanel) {
    const LoaderCase& c = GetParam();
    fs::remove(game + "/resource/" + c.missing);
    ASSERT_TRUE(Start(kJoin));
    RunToEnd();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{c.box, shell::kTextSessionLibraryMissing}));
    EXPECT_EQ(frame()->other_info(1) != nullptr, c.right);
    EXPECT_EQ(frame()->other_info(2) != nullptr, c.top);
    EXPECT_EQ(frame()->other_info(3) != nullptr, c.left);
    EXPECT_EQ(frame()->self_info() != nullptr, c.self);
    if (c.right) EXPECT_GE(frame()->router().IndexOfDlg(frame()->InfoPanel(1)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PanelLoaderTest,
    ::testing::Values(
        LoaderCase{"oi_right.scp", "load other info 0 fail!!", false, false, false, true},
        LoaderCase{"oi_top.scp", "load other info 1 fail!!", true, false, false, true},
        LoaderCase{"oi_left.scp", "load seotherlf info 2 fail!!", true, true, false, true},
        LoaderCase{"si_script.scp", "load self info fail!!", true, true, true, false}));

}  // namespace
