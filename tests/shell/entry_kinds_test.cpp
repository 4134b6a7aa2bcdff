// The entry kinds one line at a time: what the player type opens and locks, the chief's
// restored form, the chief's word that every player continued, and the answers that change
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_fixture.h"
#include "session/zorvik_player.h"

namespace {

// Each test feeds server lines to a started frame whose own player is "me", then reads back the
// flags, dialogs, sent lines and notices. Whether 156 names "me" or somebody else decides which
// side of a private table is tested: the chief's accept dialog or the applicant's wait dialog.
class EntryKindsTest : public EntryFixture {
  protected:
    void SetUp() override {
        EntryFixture::SetUp();
        ASSERT_TRUE(Start(kJoin));
        frame()->m_Table.m_szSelfID = "me";
    }
    // The function panel's buttons 500..509 that are enabled.
    std::vector<int> EnabledButtons() {
        std::vector<int> out;
        for (int id = 500; id <= 509; ++id)
            if (frame()->function_button_enabled(id)) out.push_back(id);
        return out;
    }
    // Seats four players at a private table (the 1 after 141). This has to run before
    // RecordsArrived, which looks up an existing record for each id and fails without one.
    void PrivateTableOfFour(const char* chief) {
        Line(std::string("156 ") + chief);
        Line("141 1 100 1 15 0 1 8 10 13 Table room 0");
        Line("150 4 0 0 me Me b B c C d D");
    }
};

struct TypeCase {
    const char* line;
    // Sent in decimal as the last number of the 141 line: 0x38 goes out as 56, 0x10 as 16.
    int feature_bits;
    std::vector<int> enabled;
    // The type the table keeps, which can differ from the one sent: 155 4 ends as type 0 with a
    // game running.
    int type;
    bool locked;
    // The second number alone does not decide this: 155 0 1 sets it, 155 1 1 does not.
    bool matched;
    bool in_game;
};

const std::vector<int> kAll = {500, 501, 502, 503, 504, 505, 506, 507, 508, 509};
const std::vector<int> kMemberAndSettings = {500, 503, 505, 508};

// Bit 0x10 alone closes 502 and 507; the full 0x38 also closes 501, 504, 506 and 509. Types 1 and
// 3 leave the same four buttons open even with no feature bits, and lock the input as well.
TEST_F(EntryKindsTest, ThePlayerTypeOpensWhatTheTableAndTheTypeAllow) {
    // clang-format off
    const TypeCase cases[] = {
        {"155 0 0", 0,    kAll,                                   0, false, false, false},
        {"155 0 0", 0x38, kMemberAndSettings,                     0, false, false, false},
        {"155 0 0", 0x10, {500, 501, 503, 504, 505, 506, 508, 509}, 0, false, false, false},
        {"155 0 1", 0,    {503, 505, 506, 507, 508, 509},         0, false, true,  false},
        {"155 1 0", 0,    kMemberAndSettings,                     1, true,  false, false},
        {"155 1 1", 0,    kMemberAndSettings,                     1, true,  false, false},
        {"155 3 0", 0,    kMemberAndSettings,                     3, true,  false, false},
        {"155 4 0", 0,    kAll,                                   0, false, false, true},
    };
    // clang-format on
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " with features " + std::to_string(c.feature_bits));
        // A fresh table each time: every button closed, input free, between games.
        for (int id = 500; id <= 509; ++id) frame()->EnableFunctionButton(id, false);
        // The match flag and the player type are not reset here, so the order of the rows counts:
        // 155 1 0 follows 155 0 1 and passes only if the line itself turns the match flag off.
        frame()->m_Flags.m_fInputLocked.off();
        frame()->m_Flags.m_fInGame.off();
        frame()->m_Flags.m_fBetweenGames.on();
        // The settings come first because the type line's result depends on their feature bits.
        // Clearing the sent lines afterwards leaves 134 0 as the type line's own answer.
        Line("141 0 100 1 15 0 1 8 10 13 Table room " + std::to_string(c.feature_bits));
        sent.clear();
        Line(c.line);
        EXPECT_EQ(EnabledButtons(), c.enabled);
        EXPECT_EQ(frame()->table().m_PlayerType, c.type);
        EXPECT_EQ(frame()->flags().m_fInputLocked.be_on(), c.locked);
        EXPECT_EQ(frame()->flags().m_fMatchTable.be_on(), c.matched);
        EXPECT_EQ(frame()->flags().m_fInGame.be_on(), c.in_game);
        EXPECT_EQ(frame()->flags().m_fBetweenGames.be_on(), !c.in_game);
        EXPECT_TRUE(frame()->flags().m_fJoined.be_on());
        EXPECT_EQ(sent, std::vector<std::string>{"134 0"});
    }
}

TEST_F(EntryKindsTest, TheRestoredChiefOpensNoAcceptDialogAndAnotherChiefClosesIt) {
    Line("156 b");
    Line("141 1 100 1 15 0 1 8 10 13 Table room 0");
    Line("150 4 0 0 me Me b B c C d D");
    // 225 changes the chief's id without opening the dialog; the 156 below, naming the same
    // player, opens it.
    Line("225 me");
    EXPECT_EQ(frame()->table().m_szChielfID, "me");
    EXPECT_EQ(frame()->accept_dlg(), nullptr);
    Line("156 me");
    ASSERT_NE(frame()->accept_dlg(), nullptr);
    EXPECT_FALSE(frame()->accept_dlg()->IsHidden());
    // Filled again, nobody is listed twice.
    Line("156 me");
    EXPECT_EQ(ApplicantUids(), (std::vector<std::string>{"b", "c", "d"}));
    Line("156 b");
    EXPECT_EQ(frame()->accept_dlg(), nullptr);
    EXPECT_TRUE(BoxTexts().empty());
}

// Each condition fails once on its own: three complete records of four send nothing, the fourth
// lets 218 send 109, and with b as chief the same four records send nothing.
TEST_F(EntryKindsTest, EveryoneContinuedStartsTheGameOnlyFromTheChiefOfFourCompletePlayers) {
    PrivateTableOfFour("me");
    sent.clear();
    RecordsArrived({"me", "b", "c"});
    Line("218");
    EXPECT_TRUE(sent.empty());
    RecordsArrived({"d"});
    Line("218");
    EXPECT_EQ(sent, std::vector<std::string>{"109"});
    sent.clear();
    Line("156 b");
    Line("218");
    EXPECT_TRUE(sent.empty());
}

TEST_F(EntryKindsTest, AnswersThatChangeNothing) {
    PrivateTableOfFour("b");
    // The settings of a private table opened the applicant's wait dialog.
    const ::Wait* waiting = frame()->wait_dlg();
    ASSERT_NE(waiting, nullptr);
    chat.clear();
    Line("144 0");
    // The same pointer shows that the dialog was kept, not closed and opened anew.
    EXPECT_EQ(frame()->wait_dlg(), waiting);
    EXPECT_FALSE(frame()->wait_dlg()->Answered());
    EXPECT_FALSE(frame()->flags().m_fAlreadyAccept.be_on());
    // Removed from the table: no refusal is shown any more.
    frame()->m_Flags.m_fLeaving.on();
    Line("145");
    EXPECT_EQ(frame()->wait_dlg(), waiting);
    EXPECT_FALSE(frame()->wait_dlg()->Answered());
    EXPECT_TRUE(chat.empty());
    // This timer takes the wait dialog away, so it must not be running while the applicant still
    // waits.
    EXPECT_FALSE(app->loop().HasTimer(shell::TIMER_WAITDLG));
}

TEST_F(EntryKindsTest, AWaitDialogThatCannotBeLoadedIsReportedAndTheAnswerStillGoesToTheChat) {
    // Must happen before the 141 line, which opens the wait dialog from this file.
    std::filesystem::remove(game + "/resource/waitdlg.scp");
    PrivateTableOfFour("b");
    Line("144 1");
    // A single box: the approval does not report the failed load a second time.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"load waitdlg fail !!"});
    EXPECT_EQ(NoticeTexts(), std::vector<std::string>{NoticeLine(kWaitApproved)});
    EXPECT_FALSE(frame()->WaitStepQueued());
    // Its timer takes the uncreated dialog away.
    frame()->OnTimer(shell::TIMER_WAITDLG);
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
}

}  // namespace
