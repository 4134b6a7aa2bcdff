// Players and viewers at the table, the table's settings and rules, and the start of a game:
// server lines handed to SessionEvent, what the frame sends, the chat's notices, the panels'
// uids and the approval dialogs checked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame_test_support.h"
#include "record_test_lines.h"
#include "roster_test_support.h"
#include "session/accept_card_texts.h"
#include "session/zorvik_player.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF;

class TableRosterTest : public FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        CopyApprovalDialogs(game);
        ASSERT_TRUE(Start(kJoin));
        ASSERT_NE(frame(), nullptr);
        // The session's start is not run here: my uid as it would give it.
        frame()->m_Table.m_szSelfID = "me";
    }

    // A seated player at a private table of `chief`, with three others seated.
    void PrivateTable(const std::string& chief) {
        Line("155 0 0");
        Line("156 " + chief);
        Line("227 1 100 1 15 0 1 8 10 13 Table room 0");
        Line("150 4 0 0 me Me bob Bob carl Carl dave Dave");
        sent.clear();
        chat.clear();
    }

    bool HasRecord(const std::string& uid) {
        return frame()->player_records().m_IDToZorvikDB.count(uid) != 0;
    }
    static std::pair<std::string, std::uint32_t> System(const std::string& text,
                                                        std::uint32_t colour) {
        return {"[系統公告]: " + text, colour};
    }
};

TEST_F(TableRosterTest, JoinsAndLeavesWriteNoticesAskForRecordsAndPlacePanels) {
    Line("155 0 0");
    sent.clear();
    Line("150 1 1 1 me Me vic Vic cpu Robot");
    // Seated players and viewers are asked for; the computer player shows at once.
    EXPECT_EQ(sent, (std::vector<std::string>{"116 me", "114 me 20", "116 vic", "114 vic 20"}));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"", "cpu", "", ""}));
    EXPECT_TRUE(chat.empty());
    sent.clear();

    Line("151 bob Bob 0");
    Line("151 ann Ann 1");
    Line("151 gm GM 3");
    Line("151 bad Bad 7");  // no such role: dropped
    EXPECT_EQ(sent, (std::vector<std::string>{"116 bob", "114 bob 20", "116 ann", "114 ann 20",
                                              "116 gm", "114 gm 20"}));
    EXPECT_EQ(chat, (std::vector<std::pair<std::string, std::uint32_t>>{
                        System("Bob 加入。", kWhite), System("Ann 加入觀局。", kWhite)}));
    // Viewers and game masters have no panel; the game master has a record.
    EXPECT_EQ(Panels(), (std::vector<std::string>{"", "cpu", "bob", ""}));
    EXPECT_TRUE(HasRecord("gm"));
    EXPECT_FALSE(HasRecord("bad"));
    EXPECT_EQ(frame()->table().m_RoleCount, (std::array<int, 4>{2, 2, 1, 1}));

    // Bob comes back: his old count first, the restoring query, the same panel.
    sent.clear();
    chat.clear();
    Line("226 bob Bob 0");
    EXPECT_EQ(sent, (std::vector<std::string>{"116 bob", "230 bob 20"}));
    EXPECT_EQ(
        chat,
        (std::vector<std::pair<std::string, std::uint32_t>>{System("Bob 重新加入。", kWhite)}));
    EXPECT_EQ(frame()->table().m_RoleCount[0], 2);
    EXPECT_EQ(Panels(), (std::vector<std::string>{"", "cpu", "bob", ""}));

    // A computer player takes Bob's seat over: record and panel stay.
    chat.clear();
    Line("152 bob 1");
    EXPECT_EQ(chat,
              (std::vector<std::pair<std::string, std::uint32_t>>{System("Bob 離開。", kWhite)}));
    EXPECT_EQ(frame()->table().m_IDToRole.at("bob"), session::ROLE_COMPUTER);
    EXPECT_TRUE(HasRecord("bob"));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"", "cpu", "bob", ""}));

    // Leaving without a takeover empties the panel; an unknown uid changes nothing.
    Line("152 cpu");
    Line("152 nobody");
    EXPECT_EQ(Panels(), (std::vector<std::string>{"", "", "bob", ""}));
    EXPECT_FALSE(HasRecord("cpu"));
    EXPECT_EQ(frame()->table().m_IDToName.count("cpu"), 0u);
    EXPECT_EQ(chat.size(), 2u);
    // A newcomer takes the first free panel.
    Line("151 eve Eve 2");
    EXPECT_EQ(Panels(), (std::vector<std::string>{"", "eve", "bob", ""}));
    EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(TableRosterTest, AMatchedTableWritesNoNoticesAndKeepsMyOwnJoinOutOfTheRoster) {
    Line("155 0 1");
    Line("151 bob Bob 0");
    Line("152 bob");
    EXPECT_TRUE(chat.empty());
    // My own join line: no record is remade, no query.
    sent.clear();
    Line("151 me Me 0");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(frame()->table().m_IDToName.count("me"), 0u);
}

TEST_F(TableRosterTest, MyOwnLeaveEmptiesTheTableClosesTheDialogsAndAsksWhy) {
    PrivateTable("bob");
    ASSERT_TRUE(HasRecord("me"));
    frame()->FillInfoDlg("me", 0);
    frame()->FillInfoDlg("bob", 1);
    Line("141 1 100 1 15 0 1 8 10 13 Table room 0");
    ASSERT_NE(frame()->wait_dlg(), nullptr);
    frame()->ShowApplicants("resource//acceptdlg.scp");
    ASSERT_NE(frame()->accept_dlg(), nullptr);
    frame()->m_Flags.m_fAlreadyAccept.on();
    frame()->m_Flags.m_fContinued.on();
    Line("152 me");
    EXPECT_EQ(Panels(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
    EXPECT_EQ(frame()->accept_dlg(), nullptr);
    EXPECT_EQ(sent, std::vector<std::string>{"120 why ?"});
    // Nothing tells me to wait for others at a table I left.
    EXPECT_EQ(chat,
              (std::vector<std::pair<std::string, std::uint32_t>>{System("Me 離開。", kWhite)}));
    EXPECT_TRUE(BoxTexts().empty());

    // Once I am being removed, the server's report of it says nothing more.
    Line("151 me2 Me2 0");
    frame()->m_Table.m_szSelfID = "me2";
    frame()->m_Flags.m_fLeaving.on();
    sent.clear();
    chat.clear();
    Line("152 me2");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(chat.empty());
}

TEST_F(TableRosterTest, AnApplicantWhoIsNotApprovedWaitsAgainWhenASeatedPlayerLeaves) {
    PrivateTable("bob");
    EXPECT_EQ(frame()->wait_dlg(), nullptr);  // the restoring settings line opens none
    Line("152 dave");
    ASSERT_NE(frame()->wait_dlg(), nullptr);
    EXPECT_FALSE(frame()->wait_dlg()->IsHidden());
    EXPECT_TRUE(BoxTexts().empty());

    // A viewer's leave and a takeover leave the table's seats as they were.
    frame()->ReleaseWaitDlg();
    Line("151 ann Ann 1");
    Line("152 ann");
    Line("152 carl 1");
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
}

TEST_F(TableRosterTest, AnApprovedPlayerWhoContinuedIsToldToWaitForOthers) {
    PrivateTable("bob");
    frame()->m_Flags.m_fAlreadyAccept.on();
    Line("152 dave");
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
    EXPECT_EQ(chat.size(), 1u);  // the leave's notice only
    frame()->m_Flags.m_fContinued.on();
    Line("152 carl");
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
    EXPECT_EQ(chat, (std::vector<std::pair<std::string, std::uint32_t>>{
                        System("Dave 離開。", kWhite), System("Carl 離開。", kWhite),
                        System("桌長已同意您加入遊戲。", kYellow),
                        System("等待其他玩家加入..", kYellow)}));
}

TEST_F(TableRosterTest, TheChiefsAcceptDialogFollowsJoinsAndLosesTheLeaversRow) {
    PrivateTable("me");
    // After a game the chief reviews the applicants again when one leaves.
    frame()->m_Flags.m_fContinued.on();
    Line("152 dave");
    const AcceptDlg* dlg = frame()->accept_dlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->IsHidden());
    EXPECT_EQ(dlg->Applicants().Count(), 2);
    EXPECT_EQ(dlg->Row(0).GetText(), "Bob");
    EXPECT_EQ(dlg->Row(1).GetText(), "Carl");

    // A seated newcomer becomes an applicant at once; a viewer does not.
    Line("151 erin Erin 0");
    Line("151 ann Ann 1");
    ASSERT_EQ(frame()->accept_dlg(), dlg);
    EXPECT_EQ(dlg->Applicants().Count(), 3);
    EXPECT_EQ(dlg->Row(2).GetText(), "Erin");

    // Bob leaves: his row goes, the others move up.
    Line("152 bob");
    EXPECT_EQ(dlg->Applicants().Count(), 2);
    EXPECT_EQ(dlg->Applicants().IndexOf("bob"), -1);
    EXPECT_EQ(dlg->Row(0).GetText(), "Carl");
    EXPECT_EQ(dlg->Row(1).GetText(), "Erin");
    EXPECT_EQ(dlg->Row(2).GetText(), " ");
    // The chief waits for nobody.
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
    EXPECT_TRUE(BoxTexts().empty());

    // The game starts: the review is over.
    Line("146");
    EXPECT_EQ(frame()->accept_dlg(), nullptr);
}

// The card shows the applicant the list selects, from the dialog's opening on, and follows
// that applicant's record as it arrives; a newcomer in an empty list is selected and shown.
TEST_F(TableRosterTest, TheApplicantCardShowsTheSelectedApplicantAsApplicantsAndRecordsCome) {
    PrivateTable("me");
    frame()->m_Flags.m_fContinued.on();
    Line("152 dave");
    const AcceptDlg* dlg = frame()->accept_dlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Info(session::CARD_NAME).GetText(), "Bob");
    Line(Record("bob", 4321, 30, 3, "1112223331", "T"));
    EXPECT_EQ(dlg->Info(session::CARD_WINS).GetText(), "4321");
    EXPECT_EQ(dlg->Info(session::CARD_RATE).GetText(), "10 ％");

    // Everybody leaves; the next newcomer is the one shown.
    Line("152 bob");
    Line("152 carl");
    Line("151 erin Erin 0");
    ASSERT_EQ(frame()->accept_dlg(), dlg);
    EXPECT_EQ(dlg->Info(session::CARD_NAME).GetText(), "Erin");
}

TEST_F(TableRosterTest, AViewerWhoseChiefLeftSeesTheNextChiefAtTheBottom) {
    Line("155 1 0");
    Line("156 bob");
    Line("150 3 1 0 bob Bob carl Carl dave Dave me Me");
    frame()->FillInfoDlg("bob", 0);
    frame()->FillInfoDlg("carl", 1);
    frame()->FillInfoDlg("dave", 2);
    Line("152 bob");
    EXPECT_TRUE(frame()->flags().m_bChiefGone);
    EXPECT_EQ(Panels(), (std::vector<std::string>{"", "carl", "dave", ""}));
    // The server names a new chief; at the next leave he moves to the bottom.
    Line("156 carl");
    Line("152 dave");
    EXPECT_EQ(Panels(), (std::vector<std::string>{"carl", "", "", ""}));
    // No wait dialog for a viewer.
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
}

TEST_F(TableRosterTest, ThePrivateTablesSettingsOpenTheWaitDialogOnlyForAnApplicant) {
    struct Case {
        const char* name;
        const char* type;
        const char* chief;
        const char* settings;
        bool waits;
    };
    const Case cases[] = {
        {"seated applicant", "155 0 0", "156 bob", "141 1 100 1 15 0 1 8 10 13 T R 0", true},
        {"the chief", "155 0 0", "156 me", "141 1 100 1 15 0 1 8 10 13 T R 0", false},
        {"a viewer", "155 1 0", "156 bob", "141 1 100 1 15 0 1 8 10 13 T R 0", false},
        {"a public table", "155 0 0", "156 bob", "141 0 100 1 15 0 1 8 10 13 T R 0", false},
        {"the restoring form", "155 0 0", "156 bob", "227 1 100 1 15 0 1 8 10 13 T R 0", false},
    };
    for (const Case& c : cases) {
        frame()->ReleaseWaitDlg();
        Line(c.type);
        Line(c.chief);
        Line(c.settings);
        EXPECT_EQ(frame()->wait_dlg() != nullptr, c.waits) << c.name;
        if (c.waits) EXPECT_FALSE(frame()->wait_dlg()->IsHidden()) << c.name;
    }
    // Once approved, a repeated settings line opens nothing.
    frame()->ReleaseWaitDlg();
    Line("155 0 0");
    Line("156 bob");
    frame()->m_Flags.m_fAlreadyAccept.on();
    Line("141 1 100 1 15 0 1 8 10 13 T R 0");
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
}

TEST_F(TableRosterTest, SettingsAndRulesWriteTheRoundPanelsLabels) {
    Line("155 0 0");
    Line("156 bob");
    Line("141 0 100 2 20 0 1 2 3 14 來\x03玩 新手區大眾廳一號 0");
    const session::RoundPanelView& panel = frame()->round_panel();
    EXPECT_EQ(panel.settings[0], "< 新手區 - 大眾廳 >");
    EXPECT_EQ(panel.settings[2], "局名：來 玩");
    EXPECT_EQ(panel.settings[4], "手數： 10 手");
    EXPECT_EQ(panel.settings[5], "加乘制度：2／3／X");
    EXPECT_EQ(panel.settings[8], " ");

    Line("142 1 1 1 1 1 1 1 1 1");
    EXPECT_EQ(panel.settings[8], "特殊規則：");
    EXPECT_EQ(panel.rules[0], "手持2加乘1.5倍");
    EXPECT_EQ(panel.rules[7], "強制現牌、勝者2加乘");
    EXPECT_EQ(frame()->road().m_HouseRules[1], 1);

    // A second message rewrites every label and flag.
    Line("142 0 0 0 0 1 0 0 1 0");
    EXPECT_EQ(panel.rules[0], "換牌");
    EXPECT_EQ(panel.rules[1], "強制現牌");
    for (int i = 2; i < 8; ++i) EXPECT_EQ(panel.rules[i], " ") << i;
    EXPECT_EQ(frame()->road().m_HouseRules[1], 0);

    // The chief of a table not started for a match keeps the rules he set.
    Line("156 me");
    Line("142 1 1 1 1 1 1 1 1 1");
    EXPECT_EQ(panel.rules[0], " ");
    EXPECT_EQ(frame()->road().m_HouseRules[0], 0);
    Line("228 1 0 0 0 0 0 0 0 0");
    EXPECT_EQ(panel.rules[0], "手持2加乘1.5倍");
}

TEST_F(TableRosterTest, TheStartOfAGameAndOfEachHandSetTheHandCounterAndTheFlags) {
    PrivateTable("bob");
    Line("141 1 100 2 15 0 1 8 10 13 Table room 0");
    ASSERT_NE(frame()->wait_dlg(), nullptr);
    Line("204 3 2 12 29");
    EXPECT_EQ(frame()->round_panel().hand, 4);
    EXPECT_EQ(frame()->round_panel().history, (std::vector<int>{12, 29}));
    frame()->m_Flags.m_fContinued.on();
    frame()->m_Flags.m_fInputLocked.on();
    frame()->m_Flags.m_fPaused.on();

    Line("146");
    const session::RoundPanelView& panel = frame()->round_panel();
    EXPECT_EQ(panel.hand, 1);
    EXPECT_EQ(panel.total, 10);
    EXPECT_TRUE(panel.history.empty());
    EXPECT_EQ(frame()->wait_dlg(), nullptr);  // the game starts: nobody waits
    const session::SessionFlags& flags = frame()->flags();
    EXPECT_TRUE(flags.m_fInGame.be_on());
    EXPECT_FALSE(flags.m_fBetweenGames.be_on());
    EXPECT_FALSE(flags.m_fContinued.be_on());
    EXPECT_FALSE(flags.m_fInputLocked.be_on());
    EXPECT_FALSE(flags.m_fPaused.be_on());
    EXPECT_FALSE(flags.m_fAssignSeat.be_on());

    frame()->m_Flags.m_fBetweenGames.on();
    frame()->m_Flags.m_fPaused.on();
    Line("147 2");
    EXPECT_EQ(panel.hand, 3);
    EXPECT_FALSE(flags.m_fBetweenGames.be_on());
    EXPECT_FALSE(flags.m_fPaused.be_on());
    Line("147 20");  // hand 21 cannot be shown
    EXPECT_EQ(panel.hand, 3);
}

TEST_F(TableRosterTest, AViewerArrivingAtARunningTableSeesTheChiefsSeatAndItsPause) {
    Line("155 1 0");
    Line("156 chief");
    Line("150 3 1 1 chief Chief bob Bob carl Carl me Me cpu Robot");
    Line("173 1 bob 0 cpu 1 chief 666 carl 0");
    const session::TableIdentity& table = frame()->table();
    EXPECT_EQ(table.m_SelfSeat, 2);
    EXPECT_EQ(table.m_SeatToPos, (std::array<int, 4>{2, 3, 0, 1}));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"chief", "carl", "bob", "cpu"}));
    EXPECT_TRUE(frame()->flags().m_fPaused.be_on());
    EXPECT_TRUE(frame()->round_panel().counting);
    EXPECT_EQ(frame()->round_panel().countdown, 60);
    EXPECT_TRUE(frame()->flags().m_fAssignSeat.be_on());

    Line("173 0");
    EXPECT_FALSE(frame()->flags().m_fAssignSeat.be_on());
    EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(TableRosterTest, APlayerComingBackSeesHisOwnSeatOrIsToldItIsMissing) {
    Line("155 0 0");
    Line("156 bob");
    Line("150 4 0 0 bob Bob me Me carl Carl dave Dave");
    Line("222 1 bob 0 carl 0 dave 0 me 0");
    EXPECT_EQ(frame()->table().m_SelfSeat, 3);
    EXPECT_EQ(frame()->table().m_SeatToPos, (std::array<int, 4>{1, 2, 3, 0}));
    EXPECT_FALSE(frame()->flags().m_fPaused.be_on());
    EXPECT_TRUE(backend.boxes().empty());

    Line("222 1 bob 0 carl 0 dave 0 eve 0");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"can not get self's seat!!"});
    EXPECT_EQ(frame()->table().m_SelfSeat, 0);
    EXPECT_EQ(frame()->table().m_SeatToPos, (std::array<int, 4>{1, 2, 3, 0}));
}

}  // namespace
