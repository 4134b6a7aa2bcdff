// The roster against the scripted game server, through the real stand-in session library: a
// viewer joins a private table that is already playing, asks for every player's records,
// sees the chief's seat at the bottom with its pause, and follows joins and leaves; an
// applicant waits for the chief and is removed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame_test_support.h"
#include "real_session.h"
#include "roster_test_support.h"
#include "scripted_game_server.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

class FrameRosterTest : public RealSessionTest<> {
  protected:
    void SetUp() override {
        RealSessionTest::SetUp();
        CopyApprovalDialogs(game);
    }
};

TEST_F(FrameRosterTest, AViewerFollowsTheRosterOfARunningPrivateTable) {
    server.AcceptSession()
        .Await("108 0 ")
        .Send("155 1 0")
        .Send("141 1 100 1 15 0 1 8 10 13 Table 新手區大眾廳 0")
        .Send("156 chief")
        .Send("150 3 1 0 chief Chief bob Bob carl Carl alice Alice")
        .Await("114 alice 20")
        .Send("151 dave Dave 0")
        .Await("114 dave 20")
        .Send("173 1 bob 0 chief 666 carl 1 dave 0")
        .Send("152 carl")
        .Send("151 erin Erin 2");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));

    ASSERT_TRUE(PumpUntil([&] { return frame()->PanelUid(1) == "erin"; }));
    EXPECT_TRUE(server.WaitForScriptEnd());

    // Each seated player and viewer was asked for medals and record, in the list's order.
    const std::vector<std::string> lines = server.Lines();
    std::vector<std::string> queries;
    for (const std::string& line : lines)
        if (line.rfind("116 ", 0) == 0 || line.rfind("114 ", 0) == 0) queries.push_back(line);
    EXPECT_EQ(queries, (std::vector<std::string>{
                           "116 chief", "114 chief 20", "116 bob", "114 bob 20", "116 carl",
                           "114 carl 20", "116 alice", "114 alice 20", "116 dave", "114 dave 20"}));

    // The chief's seat 1 at the bottom; its pause holds the table.
    const session::TableIdentity& table = frame()->table();
    EXPECT_EQ(table.m_SelfSeat, 1);
    EXPECT_EQ(table.m_SeatToPos, (std::array<int, 4>{3, 0, 1, 2}));
    EXPECT_TRUE(frame()->flags().m_fPaused.be_on());
    EXPECT_EQ(frame()->round_panel().countdown, 60);
    EXPECT_EQ(frame()->round_panel().settings[0], "< 新手區 - 大眾廳 >");

    // Carl's panel was emptied and taken by the computer player who joined after him.
    EXPECT_EQ(Panels(), (std::vector<std::string>{"chief", "erin", "dave", "bob"}));
    EXPECT_EQ(chat, (std::vector<std::pair<std::string, std::uint32_t>>{
                        {"[系統公告]: Dave 加入。", kWhite},
                        {"[系統公告]: Carl 離開。", kWhite},
                        {"[系統公告]: Erin 加入。", kWhite}}));
    // A viewer waits for nobody's approval.
    EXPECT_EQ(frame()->wait_dlg(), nullptr);
    EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(FrameRosterTest, AnApplicantAtAPrivateTableWaitsAndAsksWhyWhenTheServerRemovesHim) {
    server.AcceptSession()
        .Await("108 0 ")
        .Send("155 0 0")
        .Send("156 bob")
        .Send("141 1 100 1 15 0 1 8 10 13 Table room 0")
        .Send("150 3 0 0 bob Bob carl Carl alice Alice")
        .Await("114 alice 20")
        .Send("152 carl")
        .Send("151 dave Dave 0")
        .Await("114 dave 20")
        .Send("152 alice")
        .Await("120 why ?");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));

    // The table's settings open the wait dialog; a seated player's leave keeps it up.
    ASSERT_TRUE(PumpUntil([&] { return frame()->wait_dlg() != nullptr; }));
    EXPECT_FALSE(frame()->wait_dlg()->IsHidden());
    ASSERT_TRUE(PumpUntil([&] { return frame()->table().m_IDToName.count("dave") != 0; }));
    ASSERT_NE(frame()->wait_dlg(), nullptr);
    EXPECT_FALSE(frame()->wait_dlg()->IsHidden());

    // My own leave closes it and asks why.
    ASSERT_TRUE(PumpUntil([&] { return frame()->wait_dlg() == nullptr; }));
    EXPECT_TRUE(server.WaitForScriptEnd());
    EXPECT_EQ(chat, (std::vector<std::pair<std::string, std::uint32_t>>{
                        {"[系統公告]: Carl 離開。", kWhite},
                        {"[系統公告]: Dave 加入。", kWhite},
                        {"[系統公告]: Alice 離開。", kWhite}}));
    EXPECT_TRUE(backend.boxes().empty());
}

}  // namespace
