// The whole client start against the fake lobby, the real stand-in session library and the
// scripted game server: the join's first lines, the keep-alive, the lost server and the
// lost lobby.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <thread>

#include "frame_test_support.h"
#include "real_session.h"
#include "scripted_game_server.h"
#include "shell/kvx_texts.h"

namespace {

constexpr std::uint32_t kKeepAliveMs = 500;

class FrameSessionTest : public RealSessionTest<> {
  protected:
    void SetUp() override {
        RealSessionTest::SetUp();
        more_options = [](shell::FrameOptions& f) { f.session_timers = {kKeepAliveMs, 5000}; };
    }
    // Handles what arrives within 20 ms of real time.
    void Settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
        while (!Quit() && std::chrono::steady_clock::now() < until)
            if (!app->loop().DispatchOne())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    bool Quit() { return app->loop().QuitRequested(); }
};

TEST_F(FrameSessionTest, AJoinerLogsInWithTheLobbysIdentityAndKeepsAlive) {
    server.AcceptSession().Await("108 0 ");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil([&] { return ServerHas("108 0 ENC-id"); }));
    const std::vector<std::string> lines = server.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ("KVX JOIN alice", lines[0]);
    EXPECT_EQ("108 0 ENC-id", lines[1]);
    EXPECT_EQ("alice", frame()->table().m_szSelfID);
    // The lobby heard of the join.
    ASSERT_TRUE(PumpUntil([&] {
        for (const LobbyRequest& r : lobby.requests())
            if (r.id == 33 && r.text == "1") return true;
        return false;
    }));
    // A joiner sends no table options.
    EXPECT_EQ(2u, server.Lines().size());

    backend.Advance(kKeepAliveMs);
    EXPECT_TRUE(PumpUntil([&] { return ServerHas("135"); }));
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(FrameSessionTest, ALostServerShowsItsBoxAndTheClientCloses) {
    server.AcceptSession().Await("108 0 ");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil([&] { return ServerHas("108 0 ENC-id"); }));
    server.Stop();
    ASSERT_TRUE(PumpUntil([&] { return Quit(); }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{shell::kTextDisconnected});
}

TEST_F(FrameSessionTest, ALostLobbyClosesTheClientWithinFiveSeconds) {
    server.AcceptSession().Await("108 0 ");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil([&] { return ServerHas("108 0 ENC-id"); }));
    lobby.Stop();
    const std::uint32_t gone = backend.Now();
    while (!Quit() && backend.Now() - gone < 5000) {
        backend.Advance(100);
        Settle();
    }
    EXPECT_TRUE(Quit());
    EXPECT_LE(backend.Now() - gone, 5000u);
    EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(FrameSessionTest, AQuietJoinedTableRendersOnlyAfterSomethingHappened) {
    server.AcceptSession().Await("108 0 ");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Start(kJoin));
    ASSERT_TRUE(PumpUntil([&] { return ServerHas("108 0 ENC-id"); }));
    Settle();
    std::uint32_t now = backend.Now();
    frame()->UpdateFrame(now += 40);  // what happened so far
    const int presented = backend.frames_presented();
    for (int i = 0; i < 10; ++i) frame()->UpdateFrame(now += 40);
    EXPECT_EQ(presented, backend.frames_presented());
    // A message of the loop may have changed the screen: the next tick presents it.
    frame()->OnTimer(shell::TIMER_KEEPALIVE);
    frame()->UpdateFrame(now += 40);
    EXPECT_EQ(presented + 1, backend.frames_presented());
}

}  // namespace
