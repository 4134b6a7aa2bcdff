// Entering a private table against the scripted game server, through the real stand-in
// session library: the chief's accept dialog and its decisions, a joiner's wait dialog and
// the chief's answers, and a viewer's table drawn around the chief's seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "gfx/gfx_color.h"

namespace {

constexpr char kPrivateTable[] = "141 1 100 1 15 0 1 8 10 13 Table room 0";
constexpr char kPublicTable[] = "141 0 100 1 15 0 1 8 10 13 Table room 0";
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kRed = 0x0000FF;

class EntryApprovalTest : public EntryServerFixture {
  protected:
    bool Known(const char* uid) { return frame()->table().m_IDToName.count(uid) != 0; }
    bool AcceptShown() {
        return frame()->accept_dlg() != nullptr && !frame()->accept_dlg()->IsHidden();
    }
};

TEST_F(EntryApprovalTest, TheChiefApprovesThreeApplicantsAndStartsTheGameOnceAfterTheThird) {
    server.AcceptSession()
        .Await("108 0 ")
        .Send("155 0 0")
        .Send(kPrivateTable)
        .Send("142 0 0 0 0 0 0 0 0 0")
        .Send("150 4 0 0 alice Alice bob Bob carol Carol dave Dave")
        .Await("135")
        .Send("156 alice")
        .Await("109");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil([&] { return Known("dave"); }));
    // A seated player of a private table waits until the chief's word.
    frame()->LoadWaitDlg(shell::kWaitScript);
    ASSERT_NE(frame()->wait_dlg(), nullptr);
    Release();

    // I am the chief: my wait is over and the three others are my applicants.
    ASSERT_TRUE(PumpUntil([&] { return AcceptShown(); }));
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
    EXPECT_FALSE(frame()->WaitStepQueued());
    EXPECT_EQ(ApplicantUids(), (std::vector<std::string>{"bob", "carol", "dave"}));
    const AcceptDlg& dlg = *frame()->accept_dlg();
    EXPECT_EQ(dlg.Row(0).GetText(), "Bob");
    EXPECT_EQ(dlg.Row(2).GetText(), "Dave");
    EXPECT_EQ(dlg.Info(0).GetText(), "Bob");  // the card shows the applicant selected first
    EXPECT_FALSE(dlg.AllApproved());
    RecordsArrived({"alice", "bob", "carol", "dave"});
    sent.clear();

    ClickRow(0);
    Click(entry_layout::kApproveX, entry_layout::kApproveY);
    EXPECT_EQ(sent, std::vector<std::string>{"103 bob"});
    ClickRow(1);
    EXPECT_EQ(dlg.Info(0).GetText(), "Carol");  // the card of the one selected
    Click(entry_layout::kApproveX, entry_layout::kApproveY);
    EXPECT_EQ(sent, (std::vector<std::string>{"103 bob", "103 carol"}));
    ClickRow(2);
    Click(entry_layout::kApproveX, entry_layout::kApproveY);
    EXPECT_EQ(sent, (std::vector<std::string>{"103 bob", "103 carol", "103 dave", "109"}));
    EXPECT_TRUE(dlg.AllApproved());
    EXPECT_EQ(dlg.Status().GetText(), "核准此玩家入桌");

    ASSERT_TRUE(server.WaitForScriptEnd());
    const std::vector<std::string> lines = server.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "109"), 1);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EntryApprovalTest, ARejectedApplicantIsRefusedThenSentAwayAndItsRowGoesWhenItLeaves) {
    server.AcceptSession()
        .Await("108 0 ")
        .Send("155 0 0")
        .Send(kPrivateTable)
        .Send("150 4 0 0 alice Alice bob Bob carol Carol dave Dave")
        .Send("156 alice")
        .Await("104 carol")
        .Await("113 carol")
        .Send("152 carol");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil([&] { return AcceptShown(); }));
    const AcceptDlg& dlg = *frame()->accept_dlg();
    sent.clear();

    ClickRow(1);
    EXPECT_EQ(dlg.Info(0).GetText(), "Carol");
    // A double click on the list shows the card again, with what is known now.
    frame()->m_Table.m_IDToName["carol"] = "Caroline";
    frame()->OnLButtonDB(AcceptDlg::kListId);
    EXPECT_EQ(dlg.Info(0).GetText(), "Caroline");
    Click(entry_layout::kRejectX, entry_layout::kRejectY);
    EXPECT_EQ(sent, (std::vector<std::string>{"104 carol", "113 carol"}));
    EXPECT_EQ(dlg.Status().GetText(), "拒絕此玩家入桌");
    EXPECT_EQ(dlg.Row(1).TextPic().TextColor(), GfxColorToRGB555(kRed));
    EXPECT_EQ(dlg.Row(0).TextPic().TextColor(), GfxColorToRGB555(kYellow));

    // The server lets her go; the leave takes her row.
    ASSERT_TRUE(PumpUntil([&] { return !Known("carol"); }));
    frame()->RemoveApplicant("carol");
    EXPECT_EQ(ApplicantUids(), (std::vector<std::string>{"bob", "dave"}));
    EXPECT_EQ(dlg.Row(1).GetText(), "Dave");
    EXPECT_EQ(dlg.Row(2).GetText(), " ");
    EXPECT_EQ(dlg.Info(0).GetText(), "Dave");
    EXPECT_EQ(dlg.Status().GetText(), "此玩家等待核准");
    EXPECT_TRUE(server.WaitForScriptEnd());
}

TEST_F(EntryApprovalTest, AJoinerIsToldTheChiefsAnswersInTheWaitDialog) {
    server.AcceptSession()
        .Await("108 0 ")
        .Send("155 0 0")
        .Send(kPrivateTable)
        .Send("156 bob")
        .Send("150 2 0 0 bob Bob alice Alice")
        .Send("144 1")
        .Await("135")
        .Send("144 1")
        .Send("145");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));

    ASSERT_TRUE(PumpUntil(
        [&] { return frame()->wait_dlg() != nullptr && frame()->wait_dlg()->Answered(); }));
    const Wait* wait = frame()->wait_dlg();
    EXPECT_FALSE(wait->IsHidden());
    ASSERT_EQ(wait->Lines().LineCount(), 1);
    EXPECT_EQ(wait->Lines().Line(0).text, kWaitApproved);
    EXPECT_EQ(wait->Lines().Line(0).color, GfxColorToRGB555(kYellow));
    EXPECT_FALSE(wait->LeaveButton().IsEnabled());
    EXPECT_FALSE(frame()->WaitStepQueued());
    EXPECT_TRUE(frame()->flags().m_fAlreadyAccept.be_on());
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].first, NoticeLine(kWaitApproved));
    EXPECT_EQ(chat[0].second, kYellow);

    // Five seconds of the virtual clock after the answer the dialog goes.
    backend.Advance(4999);
    DispatchQueued();
    EXPECT_NE(frame()->wait_dlg(), nullptr);
    backend.Advance(1);
    DispatchQueued();
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_WAITDLG));

    // A second approval changes nothing; a refusal opens the dialog again, in red.
    Release();
    ASSERT_TRUE(PumpUntil([&] { return frame()->wait_dlg() != nullptr; }));
    wait = frame()->wait_dlg();
    ASSERT_EQ(wait->Lines().LineCount(), 1);
    EXPECT_EQ(wait->Lines().Line(0).text, kWaitRejected);
    EXPECT_EQ(wait->Lines().Line(0).color, GfxColorToRGB555(kRed));
    EXPECT_FALSE(wait->IsHidden());
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[1].first, NoticeLine(kWaitRejected));
    EXPECT_EQ(chat[1].second, kYellow);
    EXPECT_TRUE(app->loop().HasTimer(shell::TIMER_WAITDLG));
    EXPECT_TRUE(server.WaitForScriptEnd());
}

TEST_F(EntryApprovalTest, TheWaitDialogsLeaveButtonClosesTheWindow) {
    server.AcceptSession()
        .Await("108 0 ")
        .Send("155 0 0")
        .Send(kPrivateTable)
        .Send("156 bob")
        .Send("150 2 0 0 bob Bob alice Alice");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil([&] { return Known("alice"); }));
    frame()->LoadWaitDlg(shell::kWaitScript);
    frame()->OnLButtonUp(Wait::kLeaveId);
    RunToEnd();
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EntryApprovalTest, AViewersTableIsDrawnAroundTheChiefsSeatAndMovesWithANewChief) {
    server.AcceptSession()
        .Await("108 0 ")
        .Send("155 1 0")
        .Send(kPublicTable)
        .Send("150 4 2 0 p0 P0 p1 P1 p2 P2 p3 P3 alice Alice vic Vic")
        .Send("156 p3")  // before the seats are known
        .Send("146")
        .Send("172 p0 5 p1 6 p2 7 p3 8")
        .Send("174 0 54 1 13 2 3 18 19 20 35 36 37 52 53")
        .Await("121")
        .Send("179 1 1 20 12 -1")
        .Send("179 2 2 18 34 11 -1")
        .Send("156 vic")  // a chief without a seat
        .Send("156 p1")
        .Await("135")
        .Send("155 4 0");  // seated after all
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));

    // A viewer: locked, the drawers of a player closed, the chief's hand drawn as backs.
    ASSERT_TRUE(PumpUntil([&] { return frame()->table().m_szChielfID == "p3"; }));
    EXPECT_TRUE(frame()->flags().m_fInputLocked.be_on());
    for (int id : {500, 503, 505, 508}) EXPECT_TRUE(frame()->function_button_enabled(id)) << id;
    for (int id : {501, 502, 504, 506, 507, 509})
        EXPECT_FALSE(frame()->function_button_enabled(id)) << id;
    ASSERT_NE(frame()->self_cards(), nullptr);
    EXPECT_EQ(frame()->self_cards()->m_pCardPic, frame()->pictures().card_backs[0].Get());
    EXPECT_EQ(frame()->table().m_SeatToPos, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_TRUE(BoxTexts().empty());

    // Seated with the chief at seat 3: seat 3 at the bottom, seat 0 on the right.
    ASSERT_TRUE(PumpUntil([&] { return frame()->other_cards(3)->GetCount() == 11; }));
    EXPECT_EQ(frame()->table().m_SeatToPos, (std::array<int, 4>{1, 2, 3, 0}));
    EXPECT_EQ(frame()->self_cards()->GetCardCount(), 13);
    EXPECT_EQ(frame()->other_cards(2)->GetCount(), 12);

    ASSERT_TRUE(PumpUntil([&] { return !BoxTexts().empty(); }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"can not get chiefs's seat!!"});
    EXPECT_EQ(frame()->table().m_SeatToPos, (std::array<int, 4>{1, 2, 3, 0}));

    // The new chief's seat 1 comes to the bottom with the twelve cards it holds.
    ASSERT_TRUE(PumpUntil([&] { return frame()->table().m_szChielfID == "p1"; }));
    EXPECT_EQ(frame()->table().m_SeatToPos, (std::array<int, 4>{3, 0, 1, 2}));
    EXPECT_EQ(frame()->table().m_SelfSeat, 1);
    const SelfCardsDlg* hand = frame()->self_cards();
    EXPECT_EQ(hand->GetCardCount(), 12);
    EXPECT_FALSE(hand->IsHidden());
    EXPECT_EQ(hand->m_pCardPic, frame()->pictures().card_backs[0].Get());
    EXPECT_EQ(frame()->other_cards(1)->GetCount(), 11);  // seat 2
    EXPECT_EQ(frame()->other_cards(2)->GetCount(), 13);  // seat 3
    EXPECT_EQ(frame()->other_cards(3)->GetCount(), 13);  // seat 0
    EXPECT_EQ(BoxTexts().size(), 1u);

    // Seated: input free, a game running for me, my cards showing their faces.
    Release();
    ASSERT_TRUE(PumpUntil([&] { return frame()->table().m_PlayerType == 0; }));
    EXPECT_FALSE(frame()->flags().m_fInputLocked.be_on());
    EXPECT_TRUE(frame()->flags().m_fInGame.be_on());
    EXPECT_EQ(hand->m_pCardPic, frame()->pictures().pools[0].Get());
    EXPECT_TRUE(server.WaitForScriptEnd());
}

}  // namespace
