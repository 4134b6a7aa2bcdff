// A whole game of the client against the real local game server (its program, on a free
// loopback port): the client plays each of its turns with the simple play through the
// frame's own play and pass, as a player would, until the end of the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "frame_test_support.h"
#include "real_session.h"
#include "session/house_rules.h"
#include "session/play_rules.h"

namespace {

class FrameGameTest : public FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        port_file = dir / "port";
        log_file = dir / "server.log";
        server = fork();
        if (server == 0) {
            execl(ZORVIK_SERVER_PATH, ZORVIK_SERVER_PATH, "--port-file", port_file.c_str(), "--log",
                  log_file.c_str(), "--seed", "7", "--once", "--start-delay", "0", "--bot-delay",
                  "0", "--score-timeout", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(server, 0);
        std::string port;
        for (int i = 0; i < 1000 && port.empty(); ++i) {
            std::ifstream in(port_file);
            std::getline(in, port);
            if (port.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_FALSE(port.empty());
        real_session::SetEnvironment("127.0.0.1:" + port);
        frame_options = [](shell::FrameOptions& f) { real_session::UseLibrary(f); };
    }
    void TearDown() override {
        FrameFixture::TearDown();
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        real_session::ClearEnvironment();
    }

    // My move when it is my turn: the simple play, or a pass when there is none.
    void Move() {
        const shell::TableRoad& road = frame()->road();
        const session::TrickState& trick = road.m_Trick;
        if (!trick.m_bMyTurn) return;
        session::PlayContext context;
        context.last = &trick.m_LastDrop;
        context.must_hold_lowest = trick.m_bCheckClub3;
        context.guard_last_card = trick.m_bCareLastCard;
        context.no_payall = road.m_HouseRules[session::RULE_NO_PAYALL] == 1;
        const std::vector<int> play = session::SimplePlay(frame()->HandCards(), context);
        if (play.empty()) {
            if (road.m_Buttons.pass_enabled) frame()->OnLButtonUp(409);
            return;
        }
        frame()->SelectHandCards(play);
        ASSERT_TRUE(road.m_Buttons.play_enabled);
        frame()->OnLButtonUp(410);
        ++plays;
    }

    std::string Log() const {
        std::ifstream in(log_file);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::string port_file;
    std::string log_file;
    pid_t server = -1;
    int plays = 0;
};

TEST_F(FrameGameTest, TheClientPlaysAWholeGameToItsEndWithoutABox) {
    ASSERT_TRUE(Start(kJoin));
    bool started = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline && !app->loop().QuitRequested()) {
        if (frame()->flags().m_fInGame.be_on()) started = true;
        if (started && !frame()->flags().m_fInGame.be_on()) break;  // the end of the game
        if (app->loop().DispatchOne()) {
            Move();
            if (HasFatalFailure()) return;
            continue;
        }
        // Nothing to do: the automatic pass is the only timer a turn needs, and the deal's
        // animation runs on the frame's tick.
        if (frame()->timers().IsRunning(shell::TIMER_ATOPASS)) backend.Advance(3500);
        if (frame()->DealAnimating()) {
            backend.Advance(40);
            frame()->UpdateFrame(backend.Now());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(started);
    EXPECT_FALSE(frame()->flags().m_fInGame.be_on());
    EXPECT_GT(plays, 5);
    EXPECT_TRUE(backend.boxes().empty());
    const std::string log = Log();
    EXPECT_NE(log.find(" 189 "), std::string::npos);  // the result went out
    EXPECT_EQ(log.find("ignored"), std::string::npos) << log.substr(0, 4000);
    EXPECT_EQ(log.find("time-out"), std::string::npos);
}

}  // namespace
