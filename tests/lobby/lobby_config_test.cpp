// The stand-in lobby's settings and its answers.
#include <gtest/gtest.h>

#include "lobby_config.h"
#include "lobby_service.h"
#include "platform/big5.h"
#include "server_args.h"
#include "shell/table_param.h"

namespace {

using lobby::ConfigError;
using lobby::LobbyConfig;

// A UTF-8 text as the file holds it (the program's own narrow literals are Big5).
std::string U8(const char8_t* text) {
    // In C++20 a u8 literal has its own character type that std::string does not take. The cast
    // changes the type and leaves the bytes as they are.
    return reinterpret_cast<const char*>(text);
}

// The text mixes the forms the parser has to accept: both comment marks, an empty line, equals
// signs with and without blanks, and one line ending in a blank and a carriage return.
TEST(LobbyConfigTest, ReadsEveryKeyAndHandsTextsOnInBig5) {
    LobbyConfig c;
    ConfigError e;
    ASSERT_TRUE(lobby::ParseLobbyConfig(
        U8(u8"# comment\n; comment\n\nidentity = ENC 1 \r\nbuddies=a b\nrogues = r\n"
           u8"parameter = 1 0 0\nroompos = 3\nemotion1 = 開心\nemotion14=再見\nroom = 高手區一廳\n"
           u8"user = p1\nnick = 小明\nserver = 127.0.0.1:9\nserverconfig = my.cfg\n"),
        c, e))
        << e.line << ": " << e.text;
    // The blank inside the value stays, while the blanks around it and the carriage return are
    // gone.
    EXPECT_EQ(c.identity, "ENC 1");
    EXPECT_EQ(c.buddies, "a b");
    EXPECT_EQ(c.rogues, "r");
    EXPECT_EQ(c.parameter, "1 0 0");
    // The position is kept as text and not turned into a number.
    EXPECT_EQ(c.room_pos, "3");
    EXPECT_EQ(c.emotions[0], "開心");  // narrow literals are Big5
    // Keys count from 1 and the array from 0, so emotion14 lands in element 13.
    EXPECT_EQ(c.emotions[13], "再見");
    // A key that the text does not give leaves its field empty.
    EXPECT_EQ(c.emotions[1], "");
    EXPECT_EQ(c.room, "高手區一廳");
    EXPECT_EQ(c.nick, "小明");
    EXPECT_EQ(c.user, "p1");
    EXPECT_EQ(c.server, "127.0.0.1:9");
    EXPECT_EQ(c.server_config, "my.cfg");
}

// Lines count from 1. The emotion cases mark the edges of the accepted names: 0 and 15 lie just
// outside 1 to 14, and "01" is refused although its value would be in range. The last case is
// valid UTF-8, but its character has no Big5 form.
TEST(LobbyConfigTest, RefusesBrokenLinesWithTheirNumber) {
    const struct {
        std::string text;
        int line;
    } cases[] = {
        {"room = a\nno equals sign\n", 2},
        {"colour = red\n", 1},
        {"emotion15 = x\n", 1},
        {"emotion0 = x\n", 1},
        {"emotion01 = x\n", 1},
        {U8(u8"nick = \U0001F600\n"), 1},
    };
    for (const auto& c : cases) {
        LobbyConfig config;
        ConfigError e;
        EXPECT_FALSE(lobby::ParseLobbyConfig(c.text, config, e)) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text;
    }
    LobbyConfig config;
    ConfigError e;
    EXPECT_FALSE(lobby::LoadLobbyConfig("/nonexistent/lobby.ini", config, e));
    EXPECT_EQ(e.line, 0);
}

TEST(LobbyConfigTest, TheShippedSettingsHoldEveryOptionGroupAndEveryEmotion) {
    LobbyConfig c;
    ConfigError e;
    ASSERT_TRUE(lobby::LoadLobbyConfig(LOBBY_INI_SOURCE, c, e)) << e.line << ": " << e.text;
    for (const std::string& text : c.emotions) EXPECT_FALSE(text.empty());
    EXPECT_FALSE(c.room.empty());
    const auto p = shell::ParseTableParameter(c.parameter);
    // The mask must have all eight low bits set, so a settings file that drops one of them fails
    // here.
    EXPECT_EQ(p.table.mask, 0xFF);
    EXPECT_GT(p.table.stakes.count, 1);
    // The local server's config, laid out beside the lobby's settings by the build.
    EXPECT_EQ(c.server_config, "server.cfg");
}

TEST(LobbyServerArgsTest, TheServerGetsItsConfigBesideTheSettingsAndThenThePassedFlags) {
    // A relative name is placed in the folder of the first path, and an absolute one is kept.
    EXPECT_EQ(lobby::ResolveBeside("/portal/lobby.ini", "server.cfg"), "/portal/server.cfg");
    EXPECT_EQ(lobby::ResolveBeside("/portal/lobby.ini", "/etc/s.cfg"), "/etc/s.cfg");
    // An empty name stays empty instead of turning into the folder, so it can still mean that no
    // config was given.
    EXPECT_EQ(lobby::ResolveBeside("/portal/lobby.ini", ""), "");
    // The passed options come last, after everything the lobby sets itself, and keep their own
    // order.
    EXPECT_EQ(lobby::ServerArguments({.program = "/p/zorvik_server",
                                      .port_file = "/t/port",
                                      .log = "/p/server.log",
                                      .config = "/p/server.cfg",
                                      .options = {"--private", "--guests", "3"}}),
              (std::vector<std::string>{"/p/zorvik_server", "--port", "0", "--port-file", "/t/port",
                                        "--log", "/p/server.log", "--config", "/p/server.cfg",
                                        "--private", "--guests", "3"}));
    // Without a config the flag is left out together with its value, so the server does not get a
    // --config with nothing after it.
    EXPECT_EQ(lobby::ServerArguments({.program = "s", .port_file = "f", .log = "l"}),
              (std::vector<std::string>{"s", "--port", "0", "--port-file", "f", "--log", "l"}));
}

TEST(LobbyServiceTest, AnswersEachRequestAndLogsIt) {
    LobbyConfig c;
    c.identity = "ENC";
    c.parameter = "1 2";
    c.emotions[2] = "驚訝";
    std::vector<std::pair<std::uint32_t, std::string>> sent;
    // The text arrives as a view; storing it in the pair makes a string of its own, which stays
    // valid after the call.
    auto reply = [&](std::uint32_t id, std::string_view text) { sent.emplace_back(id, text); };

    // The log gives the length of the identity, 3 for "ENC", and not the identity itself.
    EXPECT_EQ(lobby::AnswerRequest(c, 12, {}, reply), "request 12 ENCODEIDNICK -> (3 bytes)");
    lobby::AnswerRequest(c, 25, {}, reply);
    // The explicit length of 2 keeps the closing zero byte in the request, which a plain literal
    // would lose. The log shows the text without it.
    const std::string log = lobby::AnswerRequest(c, 30, std::string("2\0", 2), reply);
    // The first 27 characters end with the blank after the quoted request; what follows is left
    // open.
    EXPECT_EQ(log.substr(0, 27), "request 30 EMOTIONTEXT \"2\" ");
    EXPECT_EQ(lobby::AnswerRequest(c, 33, std::string("2\0", 2), reply),
              "request 33 GAMESTATE \"2\"");
    // Requests count emotions from 0, so 13 is the last and 14 is refused.
    EXPECT_NE(lobby::AnswerRequest(c, 30, std::string("14\0", 3), reply).find("no such emotion"),
              std::string::npos);
    // Requests 12, 25 and the first 30 were answered. Request 33 and the unknown emotion were
    // logged without a reply.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], (std::pair<std::uint32_t, std::string>{25, "1 2"}));
    // The request asked for index 2, and the reply carries the number counted from 1, then the
    // text.
    EXPECT_EQ(sent[2], (std::pair<std::uint32_t, std::string>{30, "3 驚訝"}));

    // No parameters: no answer at all, as a lobby without a parameter string gave.
    c.parameter.clear();
    EXPECT_EQ(lobby::AnswerRequest(c, 25, {}, reply), "request 25 PARAMETER -> no parameters");
    EXPECT_EQ(sent.size(), 3u);
}

}  // namespace
