#include "shell/command_line.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/paths.h"
#include "shell/app_texts.h"

namespace shell {
namespace {

constexpr char kCommandLineBlanks[] = " ";
constexpr char kFileBlanks[] = " \t\r\n";

struct SwitchWord {
    const char* word;
    StartSwitch start;
};
constexpr SwitchWord kSwitches[] = {
    {"-join", StartSwitch::Join},
    {"-match", StartSwitch::Match},
    {"-create", StartSwitch::Create},
};
constexpr char kRoomWord[] = "-room";

// Splits like the C library's strtok: each call skips leading delimiters and takes the
// text up to the next delimiter, which is consumed; the delimiters may differ per call.
class Splitter {
  public:
    explicit Splitter(std::string_view text) : text_(text) {}
    std::optional<std::string_view> Next(std::string_view delims) {
        size_t start = text_.find_first_not_of(delims, pos_);
        if (start == std::string_view::npos) {
            pos_ = text_.size();
            return std::nullopt;
        }
        size_t end = text_.find_first_of(delims, start);
        if (end == std::string_view::npos) {
            pos_ = text_.size();
            return text_.substr(start);
        }
        pos_ = end + 1;
        return text_.substr(start, end - start);
    }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

std::optional<StartSwitch> SwitchOf(std::string_view word) {
    for (const SwitchWord& s : kSwitches)
        if (word == s.word) return s.start;
    return std::nullopt;
}

// The switch word was found in `source`; reads "-room" and the room name after it.
CommandLine ReadRoom(StartSwitch start, Splitter& source, std::string_view blanks) {
    CommandLine result;
    result.start = start;
    const auto room_word = source.Next(blanks);
    if (!room_word || *room_word != kRoomWord) {
        result.error = CommandLineError::NoRoomName;
        return result;
    }
    if (const auto room = source.Next(blanks)) result.room = std::string(*room);
    return result;
}

}  // namespace

const char* CommandLineErrorText(CommandLineError error) {
    switch (error) {
        case CommandLineError::Null:
            return kTextCommandLineNull;
        case CommandLineError::FormatWrong:
            return kTextCommandLineFormat;
        case CommandLineError::NoRoomName:
            return kTextNoRoomName;
        case CommandLineError::None:
            break;
    }
    return "";
}

CommandLine ParseCommandLine(std::string_view command_line,
                             const std::function<std::string()>& read_run_file) {
    const std::string_view line = command_line.substr(0, kCommandLineLimit);

    // The quoted program path first, then the words after it.
    Splitter quoted(line);
    std::optional<std::string_view> word;
    if (quoted.Next("\"")) word = quoted.Next(kCommandLineBlanks);
    Splitter* source = &quoted;
    std::string_view blanks = kCommandLineBlanks;

    // No program path: the arguments alone.
    Splitter whole(line);
    if (!word) {
        word = whole.Next(kCommandLineBlanks);
        source = &whole;
    }

    // Nothing at all: the run file.
    std::string file_line;
    Splitter file(file_line);
    auto use_file = [&]() {
        file_line = read_run_file ? read_run_file() : std::string();
        if (file_line.size() > kCommandLineLimit) file_line.resize(kCommandLineLimit);
        file = Splitter(file_line);
        word = file.Next(kFileBlanks);
        source = &file;
        blanks = kFileBlanks;
    };
    if (!word) {
        use_file();
        if (!word) return CommandLine{CommandLineError::Null, StartSwitch::Join, {}};
    }

    std::optional<StartSwitch> start = SwitchOf(*word);
    if (!start) {
        // Not a switch: the run file's line replaces the command line.
        use_file();
        if (word) start = SwitchOf(*word);
        if (!start) return CommandLine{CommandLineError::FormatWrong, StartSwitch::Join, {}};
    }
    return ReadRoom(*start, *source, blanks);
}

std::string ReadRunFileLine() {
    const std::string path = platform::ResolvePath(kRunFilePath);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "";
    std::string line;
    int c;
    while (line.size() < kCommandLineLimit && (c = std::fgetc(f)) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    std::fclose(f);
    // A text line: whatever follows a NUL byte is no part of it.
    line.resize(std::min(line.size(), line.find('\0')));
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

std::string CommandLineFromArgs(int argc, const char* const* argv) {
    std::string line;
    if (argc > 0 && argv && argv[0]) line = std::string("\"") + argv[0] + "\"";
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace shell
