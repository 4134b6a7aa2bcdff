#pragma once
// The picture description: a small line-based text that says how one picture is drawn
// (documented in resources/README.md). This reads it into header settings and a list of
// drawing commands; picture_builder.h draws them.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace respack {

struct Token {
    std::string text;
    bool quoted = false;
};

// One drawing command: its name, positional words and name=value options, with where it
// was written (for messages) and the frames it is limited to (empty: all).
struct Command {
    std::string name;
    std::vector<Token> args;
    std::map<std::string, std::string> options;
    std::vector<int> frames;
    std::string where;  // "file:line"
};

enum class Transparency { kKey, kAlpha, kOpaque };
enum class StripStyle { kNone, kButton, kToggle };

struct Description {
    int width = 0, height = 0;  // one drawing (a frame or a cell), before turning
    int frames = 1;
    StripStyle strip = StripStyle::kNone;
    int grid_columns = 0, grid_rows = 0;  // 0: not a sheet
    int rotate = 0;                       // quarter turns clockwise
    Transparency transparency = Transparency::kKey;
    int key_x = 0, key_y = 0;
    std::string matte = "#000000";
    bool dither = false;  // ordered dither to the screen's 5 bits a component
    std::vector<Command> commands;
};

// Splits one line into tokens: blank-separated words, "double-quoted" words (with \" and
// \\ inside), and name=value or name="quoted value" words. False with `error` on an
// unterminated quote.
bool Tokenize(const std::string& line, std::vector<Token>& tokens, std::string& error);

// Reads the description in `path`. `include_dirs` are searched (after the including
// file's own folder) by include lines. False with `error` ("file:line: ...").
bool ReadDescription(const std::filesystem::path& path,
                     const std::vector<std::filesystem::path>& include_dirs, Description& out,
                     std::string& error);

// The same from text (its includes are looked for in `include_dirs` only); `name` is used
// in messages.
bool ParseDescription(const std::string& text, const std::string& name,
                      const std::vector<std::filesystem::path>& include_dirs, Description& out,
                      std::string& error);

}  // namespace respack
