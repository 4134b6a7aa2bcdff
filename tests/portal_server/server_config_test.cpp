// The command line of zorvik_server.
#include "server_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "temp_folder.h"

namespace {

using zorvik_server::ParseServerArgs;
using zorvik_server::ServerConfig;

// Mixes flags that take a value with --once, which takes none and must not swallow the --rounds
// after it.
TEST(ServerConfig, ReadsEveryKindOfFlag) {
    ServerConfig config;
    std::string error;
    // ASSERT stops the test here, since the checks below mean nothing if parsing gave up halfway.
    ASSERT_TRUE(ParseServerArgs({"--port",      "0",
                                 "--port-file", "/tmp/p",
                                 "--log",       "/tmp/l",
                                 "--seed",      "42",
                                 "--once",      "--rounds",
                                 "2",           "--stake",
                                 "50",          "--steps",
                                 "7,9,14",      "--rules",
                                 "010000010",   "--bot-delay",
                                 "0",           "--move-timeout",
                                 "250",         "--table-name",
                                 "a b"},
                                config, error))
        << error;
    EXPECT_EQ(config.port_file, "/tmp/p");
    EXPECT_EQ(config.log_path, "/tmp/l");
    EXPECT_TRUE(config.has_seed);
    EXPECT_EQ(config.seed, 42u);
    EXPECT_TRUE(config.once);
    EXPECT_EQ(config.options.settings.rounds, 2);
    EXPECT_EQ(config.options.settings.stake, 50);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(config.options.settings.steps, (std::array<int, 3>{7, 9, 14}));
    // Each digit of 010000010 fills one element in order, so the elements at index 1 and 7 are 1.
    EXPECT_EQ(config.options.rules, (std::array<int, 9>{0, 1, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(config.options.timing.bot_delay, 0);
    EXPECT_EQ(config.options.timing.move_timeout, 250);
    // A table name may contain a space, unlike the room name refused in the next test.
    EXPECT_EQ(config.options.settings.table_name, "a b");
}

TEST(ServerConfig, RefusesBadArguments) {
    const std::vector<std::vector<std::string>> bad = {
        {"--port"},                    // no value
        {"--port", "70000"},           // out of range
        {"--port", "12x"},             // not a number
        {"--rounds", "0"},             // out of range
        {"--steps", "10,8,13"},        // not rising
        {"--steps", "8,10"},           // two steps
        {"--rules", "01"},             // not nine digits
        {"--rules", "010000012"},      // not 0 or 1
        {"--room-name", "two words"},  // a room name is one field
        {"--colour", "red"},           // unknown
    };
    // A fresh config and error for each case keep one refusal from showing up in the next. The
    // message must be filled in as well as false returned.
    for (const auto& args : bad) {
        ServerConfig config;
        std::string error;
        EXPECT_FALSE(ParseServerArgs(args, config, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// A config file line is a flag without its dashes, followed by its value if it takes one. The
// sample also has a comment, an empty line and spaces around a value, none of which may reach the
// profile.
TEST(ServerConfig, ThePersonsProfileAndTheResultKindComeFromFlagsOrAConfigFile) {
    TempFolder temp;
    const std::string path = temp / "server.conf";
    {
        // The inner block closes the stream, which flushes the file before the parser opens it.
        std::ofstream out(path);
        out << "# the person at the local table\n"
               "face 9\n"
               "  medals 112,101,103  \n"
               "\n"
               "title 高手\n"
               "last-ten 1234\n"
               "result-kind 2\n"
               "once\n";
    }
    ServerConfig config;
    std::string error;
    // Flags stand on both sides of --config, and neither is set in the file, so the checks show
    // that the file and the command line fill the same config.
    ASSERT_TRUE(
        ParseServerArgs({"--kvxnum", "1002", "--config", path, "--money", "777"}, config, error))
        << error;
    const zorvik_server::PersonProfile& p = config.options.person;
    EXPECT_EQ(p.face, 9);
    EXPECT_EQ(p.kvxnum, 1002);
    EXPECT_EQ(p.money, 777);
    EXPECT_EQ(p.medals, (std::vector<int>{112, 101, 103}));
    EXPECT_EQ(p.title, "高手");
    EXPECT_EQ(p.last_ten, "1234");
    EXPECT_EQ(config.options.result_kind, 2);
    EXPECT_TRUE(config.once);

    // Values just past a limit or badly formed: 1,,2 has an empty medal and 12345678901 has eleven
    // digits. 15 is short enough, so it is the 5 that is refused, as the 1 was accepted in 1234
    // above. The file named none was never written, and the last case lacks its value.
    const std::vector<std::vector<std::string>> bad = {
        {"--face", "19"},
        {"--clothing", "100"},
        {"--medals", "1,,2"},
        {"--medals", "100000"},
        {"--last-ten", "12345678901"},
        {"--last-ten", "15"},
        {"--title", "two words"},
        {"--result-kind", "3"},
        {"--config", temp / "none"},
        {"--config"},
    };
    for (const auto& args : bad) {
        ServerConfig c;
        EXPECT_FALSE(ParseServerArgs(args, c, error)) << args[0] << " " << args.back();
    }
    {
        // The inner path is the file that loaded well above, so the refusal can only come from a
        // config line inside a config file.
        std::ofstream out(temp / "nested.conf");
        out << "config " << path << "\n";
    }
    ServerConfig nested;
    EXPECT_FALSE(ParseServerArgs({"--config", temp / "nested.conf"}, nested, error));
    // The message must give file and line number. Only the end of the path is looked for, since
    // the temporary folder in front of it is not fixed.
    EXPECT_NE(error.find("nested.conf:1"), std::string::npos) << error;
}

// --private shows up as game_type 1, while the cast and timing flags each set a field of their
// own.
TEST(ServerConfig, WhoIsAtTheTableComesFromFlags) {
    ServerConfig config;
    std::string error;
    ASSERT_TRUE(
        ParseServerArgs({"--private", "--guests", "3", "--guest-chief", "--viewer", "--guest-delay",
                         "10", "--accept-delay", "20", "--guest-pause", "30"},
                        config, error))
        << error;
    EXPECT_EQ(config.options.settings.game_type, 1);
    EXPECT_EQ(config.options.cast.guests, 3);
    EXPECT_TRUE(config.options.cast.guest_chief);
    EXPECT_TRUE(config.options.cast.viewer);
    EXPECT_EQ(config.options.timing.guest_delay, 10);
    EXPECT_EQ(config.options.timing.accept_delay, 20);
    EXPECT_EQ(config.options.timing.guest_pause, 30);

    // No arguments at all is valid, and gives a table that is not private and has neither guests
    // nor a viewer.
    ServerConfig plain;
    ASSERT_TRUE(ParseServerArgs({}, plain, error));
    EXPECT_EQ(plain.options.settings.game_type, 0);
    EXPECT_EQ(plain.options.cast.guests, 0);
    EXPECT_FALSE(plain.options.cast.viewer);

    // Guests may number 0 to 3, so 4 and -1 lie just outside. --guest-chief is refused alone,
    // though it was accepted above together with --private and three guests.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--guests", "4"}, {"--guests", "-1"}, {"--guest-chief"}}) {
        ServerConfig c;
        EXPECT_FALSE(ParseServerArgs(args, c, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

// The config the lobby names by default, as the build lays it out (in Big5).
TEST(ServerConfig, TheShippedConfigGivesThePersonARecordMedalsAndAnAnimatedAvatar) {
    // ZORVIK_SERVER_CONFIG is a macro holding the path of the config, so this test reads the real
    // file and has to change along with its contents.
    ServerConfig config;
    std::string error;
    ASSERT_TRUE(ParseServerArgs({"--config", ZORVIK_SERVER_CONFIG}, config, error)) << error;
    const zorvik_server::PersonProfile& p = config.options.person;
    EXPECT_EQ(p.kvxnum, 1001);  // the stand-in library's avatar with blinking eyes
    EXPECT_EQ(p.medals.size(), 6u);
    // The two counts are added, so medals 103 and 107 together must appear exactly twice among the
    // six.
    EXPECT_EQ(std::count(p.medals.begin(), p.medals.end(), 103) +
                  std::count(p.medals.begin(), p.medals.end(), 107),
              2);
    EXPECT_EQ(p.title, "老手");  // Big5, as the wire carries it
    // Ten is the full length: eleven digits are refused in the test of bad values above.
    EXPECT_EQ(p.last_ten.size(), 10u);
    EXPECT_GT(p.games, 20);
}

}  // namespace
