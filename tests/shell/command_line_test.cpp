/*
 * Checks how the way of starting and the room name are read from the command line, with a run file
 * as the second source. The parser gets the line and a function that fetches the file's text, so
 * the table can feed it any content and count how often it asks. The later tests cover the parts
 * around it: the error texts, the length limit, the real file beside the game folder, and the line
 * built from process arguments.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/paths.h"
#include "shell/app_texts.h"
#include "temp_folder.h"

namespace {

using shell::CommandLineError;
using shell::StartSwitch;

struct Case {
    const char* what;
    std::string command_line;
    const char* run_file;  // nullptr: the file cannot be read
    CommandLineError error;
    StartSwitch start;
    std::string room;
    // None when the line itself holds a switch, even if the room is then missing. An empty line
    // reads the file once if that settles it, and twice when the file has text but no switch.
    int file_reads;
};

TEST(CommandLine, TheTableOfStarts) {
    const Case cases[] = {
        {"creator after the quoted program path", "\"C:\\game\\zorvik.exe\" -create -room 高手區01",
         nullptr, CommandLineError::None, StartSwitch::Create, "高手區01", 0},
        {"matched player without a program path", "-match -room 休閒區", nullptr,
         CommandLineError::None, StartSwitch::Match, "休閒區", 0},
        {"joiner, blanks inside the quoted path", "\"/opt/my game/zorvik\" -join -room R", nullptr,
         CommandLineError::None, StartSwitch::Join, "R", 0},
        {"only the program path: the file's first line", "\"/usr/bin/zorvik\"",
         "-join -room 比賽區\r\n-create -room X\n", CommandLineError::None, StartSwitch::Join,
         "比賽區", 1},
        {"upper-case switch is no switch", "\"/x\" -JOIN -room R", "-create -room F",
         CommandLineError::None, StartSwitch::Create, "F", 1},
        {"empty command line, tabs in the file", "", "-match\t-room\t奇牌區",
         CommandLineError::None, StartSwitch::Match, "奇牌區", 1},
        {"missing room name is empty", "-join -room", nullptr, CommandLineError::None,
         StartSwitch::Join, "", 0},
        {"nothing anywhere", "", "", CommandLineError::Null, StartSwitch::Join, "", 1},
        {"only blanks and a line end in the file", "   ", "  \r\n", CommandLineError::Null,
         StartSwitch::Join, "", 1},
        {"no file at all", "", nullptr, CommandLineError::Null, StartSwitch::Join, "", 1},
        {"no switch on the line nor in the file", "\"/x\" -bogus -room R", "-bogus -room R",
         CommandLineError::FormatWrong, StartSwitch::Join, "", 1},
        {"no switch and no file", "\"/x\" -bogus", nullptr, CommandLineError::FormatWrong,
         StartSwitch::Join, "", 1},
        {"empty line, file without a switch", "", "room", CommandLineError::FormatWrong,
         StartSwitch::Join, "", 2},
        {"wrong word after the switch", "-join -rooms R", nullptr, CommandLineError::NoRoomName,
         StartSwitch::Join, "", 0},
        {"nothing after the switch", "\"/x\" -create", nullptr, CommandLineError::NoRoomName,
         StartSwitch::Create, "", 0},
        {"the file's switch without -room", "", "-create R", CommandLineError::NoRoomName,
         StartSwitch::Create, "", 1},
        {"the room comes from the same source as the switch", "\"/x\" -join", "-create -room F",
         CommandLineError::NoRoomName, StartSwitch::Join, "", 0},
    };
    for (const Case& c : cases) {
        int reads = 0;
        // An unreadable file is handed over as empty text, so the parser cannot tell it from an
        // empty one.
        const auto result = shell::ParseCommandLine(c.command_line, [&] {
            ++reads;
            return std::string(c.run_file ? c.run_file : "");
        });
        EXPECT_EQ(c.error, result.error) << c.what;
        // The start is compared only where a switch was found. A missing room name still leaves
        // the switch known, so -create without a room reports Create.
        if (c.error == CommandLineError::None || c.error == CommandLineError::NoRoomName) {
            EXPECT_EQ(c.start, result.start) << c.what;
        }
        // Checked on every row, so an error has to leave the room empty.
        EXPECT_EQ(c.room, result.room) << c.what;
        EXPECT_EQ(c.file_reads, reads) << c.what;
    }
}

TEST(CommandLine, EachErrorHasItsBoxText) {
    EXPECT_STREQ("Command-Line is Null!!", shell::CommandLineErrorText(CommandLineError::Null));
    EXPECT_STREQ("Command-Line Format is wrong",
                 shell::CommandLineErrorText(CommandLineError::FormatWrong));
    EXPECT_STREQ("There is No ROOM NAME in command!!",
                 shell::CommandLineErrorText(CommandLineError::NoRoomName));
    // No error gives an empty text, not a null pointer; EXPECT_STREQ tells the two apart.
    EXPECT_STREQ("", shell::CommandLineErrorText(CommandLineError::None));
}

TEST(CommandLine, OnlyThe1023FirstBytesAreRead) {
    const std::string room(2000, 'a');
    // The line has its own switch, so no reader is needed and null is passed.
    const auto result = shell::ParseCommandLine("-join -room " + room, nullptr);
    EXPECT_EQ(CommandLineError::None, result.error);
    // "-join -room " takes 12 bytes of the limit, which leaves 1023 - 12 = 1011 letters for the
    // room.
    EXPECT_EQ(shell::kCommandLineLimit - 12, result.room.size());
    const auto from_file = shell::ParseCommandLine("", [&] { return "-join -room " + room; });
    EXPECT_EQ(shell::kCommandLineLimit - 12, from_file.room.size());
}

TEST(CommandLine, TheRunFileIsInTheGameFoldersParent) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "game");
    platform::SetGameFolder(dir / "game");
    // With no file there yet, the result is an empty line.
    EXPECT_EQ("", shell::ReadRunFileLine());
    // Binary mode keeps the \r\n as written, and the read must drop both bytes. The stream closes
    // with the statement, so the text is on disk before it is read.
    std::ofstream(dir / "kvxrun.dat", std::ios::binary) << "-create -room 公會區\r\nsecond line\n";
    EXPECT_EQ("-create -room 公會區", shell::ReadRunFileLine());
    std::ofstream(dir / "kvxrun.dat", std::ios::binary) << std::string(1500, 'x');
    // Opening the file again replaced its content, and its 1500 bytes without a line end are cut
    // at the limit.
    EXPECT_EQ(shell::kCommandLineLimit, shell::ReadRunFileLine().size());
    // The line is a text: it ends at a NUL byte, which never reaches the room name.
    std::ofstream(dir / "kvxrun.dat", std::ios::binary)
        << std::string("-join -room R\0junk -x\n", 22);
    // The length 22 is given because a string built from the literal alone would stop at the NUL:
    // 13 bytes of text, the NUL, and 8 more.
    EXPECT_EQ("-join -room R", shell::ReadRunFileLine());
}

TEST(CommandLine, TheProcessArgumentsInTheParsersForm) {
    const char* argv[] = {"/usr/bin/zorvik", "-join", "-room", "R1"};
    // Only the program path is put in quotes, the form in which the parser skips it, blanks
    // included.
    const std::string line = shell::CommandLineFromArgs(4, argv);
    EXPECT_EQ("\"/usr/bin/zorvik\" -join -room R1", line);
    const auto result = shell::ParseCommandLine(line, nullptr);
    EXPECT_EQ(StartSwitch::Join, result.start);
    EXPECT_EQ("R1", result.room);
}

}  // namespace
