#pragma once
// The client's start switch and room name: "-join", "-match" or "-create", then "-room"
// and the room name, optionally after the quoted program path; without a switch on the
// command line, the first line of "..\kvxrun.dat" holds the same words.
#include <functional>
#include <string>
#include <string_view>

#include "shell/app_frame.h"

namespace shell {

inline constexpr char kRunFilePath[] = "..\\kvxrun.dat";
// Longest command line or file line read, in bytes.
inline constexpr size_t kCommandLineLimit = 1023;

enum class CommandLineError {
    None,
    Null,         // no word anywhere
    FormatWrong,  // the first word is not a switch, on the command line nor in the file
    NoRoomName,   // the word after the switch is not "-room"
};

struct CommandLine {
    CommandLineError error = CommandLineError::None;
    StartSwitch start = StartSwitch::Join;
    std::string room;  // Big5; empty when the word after "-room" is missing
};

// The box text of an error ("" for None).
const char* CommandLineErrorText(CommandLineError error);

// Reads the switch and room name from `command_line`, asking `read_run_file` for the first
// line of "..\kvxrun.dat" only when the command line has no switch. The file's line loses
// its line end, and tabs separate its words as blanks do.
CommandLine ParseCommandLine(std::string_view command_line,
                             const std::function<std::string()>& read_run_file);

// The first line of "..\kvxrun.dat" (through ResolvePath), at most kCommandLineLimit bytes;
// "" when the file cannot be read.
std::string ReadRunFileLine();

// The process's command line in the form the parser takes: the quoted program path, then
// each argument after a blank.
std::string CommandLineFromArgs(int argc, const char* const* argv);

}  // namespace shell
