// The end of a game at the table, case by case: the server's SC_ENDGAME, the player's
// continue on the result dialog and the server's SC_RESTART, on a public or private table,
// for the chief or another player, with the result still shown or not, with four or three
// seated players. What each step sends, which applicant dialogs it shows and which notices
// it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_fixture.h"
#include "shell/frame_timers.h"

namespace {

struct EndCase {
    const char* name;
    bool private_table;
    bool chief;
    bool result_shown;
    int seated;
    bool accepted_before;  // another player whom the chief approved already
    // After SC_ENDGAME: the accept dialog's applicants (none: no accept dialog shown) and
    // whether they are approved (the last game's players), the wait dialog shown.
    std::vector<std::string> end_applicants;
    bool end_approved;
    bool end_wait;
    // After continue (only with the result shown): the lines, the applicants, the wait
    // dialog, the notices.
    std::vector<std::string> continue_lines;
    std::vector<std::string> continue_applicants;
    bool continue_wait;
    std::vector<std::string> continue_notices;
    // After SC_RESTART: the lines.
    std::vector<std::string> restart_lines;
};

const std::string kContinue = "206 me 0 0";
const std::vector<std::string> kNone;
const std::vector<std::string> kTwoApplicants = {"b", "c"};
const std::vector<std::string> kApprovedNotices = {NoticeLine(kWaitApproved),
                                                   NoticeLine(shell::kTextWaitOthers)};

// clang-format off
const EndCase kCases[] = {
    // name                     priv   chief  result seated acc   end: applicants approved wait
    {"PublicChiefFull",         false, true,  true,  4,     false, kNone, false, false,
        {kContinue, "129"}, kNone, false, kNone, {"109"}},
    {"PublicOtherFull",         false, false, true,  4,     false, kNone, false, false,
        {kContinue, "129"}, kNone, false, kNone, kNone},
    {"PublicChiefThree",        false, true,  true,  3,     false, kNone, false, false,
        {kContinue, "129"}, kNone, false, kNone, kNone},
    {"PrivateChiefFull",        true,  true,  true,  4,     false, kNone, false, false,
        {kContinue, "129"}, kNone, false, kNone, {"109"}},
    {"PrivateOtherFull",        true,  false, true,  4,     false, kNone, false, false,
        {kContinue, "129"}, kNone, false, kNone, kNone},
    {"PrivateChiefThreeResult", true,  true,  true,  3,     false, kNone, false, false,
        {kContinue}, kTwoApplicants, false, kNone, kNone},
    {"PrivateOtherThreeResult", true,  false, true,  3,     false, kNone, false, false,
        {kContinue}, kNone, true, kNone, kNone},
    {"PrivateApprovedThreeResult", true, false, true, 3,    true,  kNone, false, false,
        {kContinue}, kNone, false, kApprovedNotices, kNone},
    {"PrivateChiefThreeNoResult", true, true, false, 3,     false, kTwoApplicants, false, false,
        kNone, kNone, false, kNone, kNone},
    {"PrivateOtherThreeNoResult", true, false, false, 3,    false, kNone, false, true,
        kNone, kNone, false, kNone, kNone},
    {"PrivateChiefFullNoResult", true, true,  false, 4,     false, kNone, false, false,
        kNone, kNone, false, kNone, {"109"}},
};
// clang-format on

class EntryGameEndTest : public EntryFixture, public ::testing::WithParamInterface<EndCase> {
  protected:
    void SetUp() override {
        EntryFixture::SetUp();
        ASSERT_TRUE(Start(kJoin));
        ASSERT_NE(frame(), nullptr);
        frame()->m_Table.m_szSelfID = "me";
    }

    // A game of the case's table up to its end: seated, played, perhaps left by one.
    void PlayUpToTheEnd(const EndCase& c) {
        Line("155 0 0");
        Line(std::string("156 ") + (c.chief ? "me" : "b"));
        Line(std::string("141 ") + (c.private_table ? "1" : "0") +
             " 100 1 15 0 1 8 10 13 Table room 0");
        Line("142 0 0 0 0 0 0 0 0 0");
        Line("150 4 0 0 me Me b B c C d D");
        if (c.accepted_before) {
            Line("144 1");
            frame()->OnTimer(shell::TIMER_WAITDLG);
        }
        Line("172 me 5 b 6 c 7 d 8");
        Line("146");
        if (c.seated == 3) Line("152 d");
        if (c.result_shown) Line("189 1 30 -10 -10 -10 1 2 2 2");
        // A waiting applicant's wait dialog (opened by the settings or a leave) was closed
        // before the game's end, so that the end's own dialogs are what the case sees.
        if (frame()->wait_dlg() != nullptr) frame()->OnTimer(shell::TIMER_WAITDLG);
        ASSERT_EQ(frame()->table().m_RoleCount[0], c.seated);
        ASSERT_EQ(frame()->accept_dlg() != nullptr, false);
        ASSERT_EQ(frame()->wait_dlg(), nullptr);
        sent.clear();
        chat.clear();
    }

    bool AcceptShown() {
        return frame()->accept_dlg() != nullptr && !frame()->accept_dlg()->IsHidden();
    }
    std::vector<std::string> ShownApplicants() {
        return AcceptShown() ? ApplicantUids() : std::vector<std::string>{};
    }
    bool WaitShown() { return frame()->wait_dlg() != nullptr && !frame()->wait_dlg()->IsHidden(); }
};

TEST_P(EntryGameEndTest, EndContinueAndRestart) {
    const EndCase& c = GetParam();
    PlayUpToTheEnd(c);
    if (HasFatalFailure()) return;

    Line("148");
    EXPECT_TRUE(sent.empty()) << sent[0];
    EXPECT_EQ(ShownApplicants(), c.end_applicants);
    if (AcceptShown()) EXPECT_EQ(frame()->accept_dlg()->AllApproved(), c.end_approved);
    EXPECT_EQ(WaitShown(), c.end_wait);
    EXPECT_TRUE(chat.empty());
    EXPECT_FALSE(frame()->flags().m_fInGame.be_on());
    // The result waits for its continue before the applicants are decided on.
    EXPECT_EQ(frame()->flags().m_fShowPrivateDlg.be_on(),
              c.private_table && c.seated < 4 && c.result_shown);

    if (c.result_shown) {
        frame()->OnLButtonUp(ResultDlg::kContinueId);
        EXPECT_EQ(frame()->result_dlg(), nullptr);
        EXPECT_EQ(sent, c.continue_lines);
        EXPECT_EQ(ShownApplicants(), c.continue_applicants);
        // The players of the last game are approved again.
        if (AcceptShown()) EXPECT_TRUE(frame()->accept_dlg()->AllApproved());
        EXPECT_EQ(WaitShown(), c.continue_wait);
        EXPECT_EQ(NoticeTexts(), c.continue_notices);
        EXPECT_TRUE(frame()->flags().m_fContinued.be_on());
        EXPECT_FALSE(frame()->flags().m_fShowPrivateDlg.be_on());
    }

    sent.clear();
    Line("190");
    EXPECT_EQ(sent, c.restart_lines);
    EXPECT_FALSE(frame()->flags().m_fContinued.be_on());
    EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Tables, EntryGameEndTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.name);
                         });

// The end of a game empties the table: piles, hands and the turn buttons; the other hands
// hold full rows of backs for the next deal. (A table of the session: its panels loaded.)
class EntryClearTest : public EntryServerFixture {
  protected:
    void SetUp() override {
        EntryServerFixture::SetUp();
        server.AcceptSession()
            .Await("108 0 ")
            .Send("155 0 0")
            .Send("141 0 100 1 15 0 1 8 10 13 Table room 0")
            .Send("150 1 0 3 alice Alice cpu_e East cpu_n North cpu_w West")
            .Send("172 alice 5 cpu_e 6 cpu_n 7 cpu_w 8")
            .Send("146")
            .Send("174 0 54 1 13 2 3 18 19 20 35 36 37 52 53")
            .Await("121")
            .Send("179 1 1 20 12 -1");
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(Start(kJoin));
        ASSERT_TRUE(PumpUntil([&] {
            return frame()->drop_cards(1) != nullptr && !frame()->drop_cards(1)->Cards().empty();
        }));
    }
};

TEST_F(EntryClearTest, TheEndOfTheGameLeavesNoCardsOnTheTable) {
    Line("148");
    for (int pos = 0; pos < 4; ++pos) EXPECT_TRUE(frame()->drop_cards(pos)->Cards().empty()) << pos;
    EXPECT_TRUE(frame()->self_cards()->IsHidden());
    for (int pos = 1; pos < 4; ++pos) {
        EXPECT_TRUE(frame()->other_cards(pos)->IsHidden()) << pos;
        EXPECT_EQ(frame()->other_cards(pos)->GetCount(), 13) << pos;
    }
    EXPECT_FALSE(frame()->road().m_Buttons.play_enabled);
    EXPECT_FALSE(frame()->road().m_Buttons.pass_enabled);
}

TEST_F(EntryClearTest, ContinueClearsTheHandAndTheMoneyOfTheGame) {
    Line("189 1 30 -10 -10 -10 1 2 2 2");
    Line("148");
    frame()->OnLButtonUp(ResultDlg::kContinueId);
    EXPECT_TRUE(frame()->HandCards().empty());
    EXPECT_TRUE(frame()->self_cards()->IsHidden());
    for (int pos = 1; pos < 4; ++pos) EXPECT_EQ(frame()->other_cards(pos)->GetCount(), 0) << pos;
    EXPECT_EQ(frame()->money_totals(), (std::array<int, 4>{}));
    EXPECT_FALSE(frame()->flags().m_fAutoPlay.be_on());
    EXPECT_FALSE(frame()->flags().m_fPaused.be_on());
}

}  // namespace
