/*
 * Turns a description's text into a Description in one pass, line by line. Each line has its
 * variables substituted, is split into tokens and then acts as a set, include or frame line, a
 * header setting, or a drawing command stored for later. One Reader serves a picture and its
 * includes, so variables and the current frame list carry across files in reading order. Check
 * runs after the last line because only then are size, grid, frames and turning settled. Names of
 * drawing commands are not verified here.
 */
#include "respack/description.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "respack/colour.h"

namespace respack {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 8;
constexpr std::int64_t kMaxPictureSide = 0xFFFF;  // what a picture's u16 sides hold
constexpr std::int64_t kMaxPicturePixels = 4096 * 4096;

// The bytes are taken as they are, line ends included. An empty file counts as read; as a
// top-level description it then fails in Check for want of a size.
bool ReadFileText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// stoi stops at the first character it cannot use and throws when there are no digits or the value
// overflows, so the used length must equal the whole word: 12 passes, 12x and 99999999999 do not.
// On false, out may already be changed.
bool ToInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    size_t used = 0;
    try {
        out = std::stoi(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size();
}

class Reader {
  public:
    Reader(const std::vector<fs::path>& include_dirs, Description& out)
        : include_dirs_(include_dirs), out_(out) {}

    // Calls itself through Line for an include, and depth counts the includes above this text. The
    // first bad line ends the whole read, and what was stored in the output before it stays there.
    bool Text(const std::string& text, const std::string& name, const fs::path& own_dir, int depth,
              std::string& error) {
        std::istringstream in(text);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // Lines are split at line feeds alone, so a file with CR LF ends would otherwise leave
            // a CR on the last word, and a number such as 96 would be refused.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string where = name + ":" + std::to_string(number);
            if (!Line(line, where, own_dir, depth, error)) return false;
        }
        return true;
    }

  private:
    // Values are inserted without being scanned again, so a variable cannot loop. Failure is shown
    // by error alone, because an empty result is also valid; the caller must clear error first.
    // With w = 71, ${w}-6 becomes the text 71-6, which is worked out only when the command runs.
    std::string Substitute(const std::string& line, std::string& error) const {
        std::string out;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '$' && i + 1 < line.size() && line[i + 1] == '{') {
                const size_t end = line.find('}', i + 2);
                if (end == std::string::npos) {
                    error = "unterminated ${";
                    return {};
                }
                const std::string name = line.substr(i + 2, end - i - 2);
                auto it = vars_.find(name);
                if (it == vars_.end()) {
                    error = "unknown variable ${" + name + "}";
                    return {};
                }
                out += it->second;
                i = end;
            } else {
                out += line[i];
            }
        }
        return out;
    }

    bool Line(const std::string& raw, const std::string& where, const fs::path& own_dir, int depth,
              std::string& error) {
        const size_t first = raw.find_first_not_of(" \t");
        // Comments are recognised before substitution, so an unknown variable in one is no error.
        // A # further along is ordinary text, as colours need it.
        if (first == std::string::npos || raw[first] == '#') return true;
        error.clear();
        const std::string line = Substitute(raw, error);
        if (!error.empty()) return Fail(where, error, error);
        std::vector<Token> tokens;
        if (!Tokenize(line, tokens, error)) return Fail(where, error, error);
        if (tokens.empty()) return true;
        const std::string name = tokens[0].text;
        tokens.erase(tokens.begin());
        if (name == "set") {
            if (tokens.empty()) return Fail(where, "set needs a name", error);
            std::string value;
            // Quoted words are quoted again because the value will be pasted into a line and split
            // a second time: after set title "Big Win", ${title} must come back as one word. The
            // line is already substituted, so variables inside the value are fixed now and later
            // changes to them have no effect here.
            for (size_t i = 1; i < tokens.size(); ++i) {
                if (i > 1) value += ' ';
                value += tokens[i].quoted ? Quote(tokens[i].text) : tokens[i].text;
            }
            vars_[tokens[0].text] = value;
            return true;
        }
        if (name == "include") {
            if (tokens.size() != 1) return Fail(where, "include needs one file name", error);
            // Also stops a file that includes itself: depth is 0 in the first file, so eight
            // nested includes are allowed and the ninth is refused.
            if (depth >= kMaxIncludeDepth) return Fail(where, "includes nest too deep", error);
            fs::path found;
            std::vector<fs::path> dirs;
            // Folders are tried in order and the first regular file wins. Text parsed from memory
            // has no folder of its own, so own_dir is empty for it.
            if (!own_dir.empty()) dirs.push_back(own_dir);
            dirs.insert(dirs.end(), include_dirs_.begin(), include_dirs_.end());
            for (const fs::path& d : dirs) {
                if (fs::is_regular_file(d / tokens[0].text)) {
                    found = d / tokens[0].text;
                    break;
                }
            }
            std::string text;
            if (found.empty() || !ReadFileText(found, text))
                return Fail(where, "cannot find include file " + tokens[0].text, error);
            // The included file's folder becomes own_dir, so its own includes are looked for
            // beside it first. An error inside already carries its file and line and is passed up
            // unchanged.
            return Text(text, found.filename().string(), found.parent_path(), depth + 1, error);
        }
        if (name == "frame") return Frames(tokens, where, error);
        if (IsHeader(name)) return Header(name, tokens, where, error);
        Command c;
        c.name = name;
        c.where = where;
        // A copy, so a later frame line affects only the commands after it.
        c.frames = frames_;
        for (Token& t : tokens) {
            // Only the first = splits, so a=b=c is option a with value b=c. A word quoted from its
            // start stays an argument, which lets drawn text contain =. A repeated option keeps
            // its last value.
            const size_t eq = t.text.find('=');
            if (!t.quoted && eq != std::string::npos && eq > 0) {
                c.options[t.text.substr(0, eq)] = t.text.substr(eq + 1);
            } else {
                c.args.push_back(t);
            }
        }
        out_.commands.push_back(std::move(c));
        return true;
    }

    // The inverse of the quote reading in Tokenize, which takes whatever follows a backslash
    // literally; escaping the quote and the backslash is therefore enough.
    static std::string Quote(const std::string& s) {
        std::string q = "\"";
        for (char ch : s) {
            if (ch == '"' || ch == '\\') q += '\\';
            q += ch;
        }
        return q + "\"";
    }

    static bool IsHeader(const std::string& name) {
        return name == "size" || name == "frames" || name == "grid" || name == "rotate" ||
               name == "transparency" || name == "key" || name == "matte" || name == "dither";
    }

    // The list replaces the former one and holds until the next frame line, even past the end of
    // an include. Empty means every frame, so a line without numbers is refused instead of
    // silently meaning all. The words 0,2 3 give frames 0, 2 and 3.
    bool Frames(const std::vector<Token>& tokens, const std::string& where, std::string& error) {
        frames_.clear();
        if (tokens.size() == 1 && tokens[0].text == "all") return true;
        for (const Token& t : tokens) {
            std::stringstream list(t.text);
            std::string part;
            while (std::getline(list, part, ',')) {
                int f = 0;
                if (!ToInt(part, f) || f < 0) return Fail(where, "bad frame " + part, error);
                frames_.push_back(f);
            }
        }
        if (frames_.empty()) return Fail(where, "frame needs numbers or all", error);
        return true;
    }

    bool Header(const std::string& name, const std::vector<Token>& t, const std::string& where,
                std::string& error) {
        // Reads the first one or two words as integers; with n 1 the second is left alone, since
        // for frames it is a style word.
        auto ints = [&](size_t n, int* a, int* b) {
            if (t.size() < n) return false;
            if (!ToInt(t[0].text, *a)) return false;
            return n < 2 || ToInt(t[1].text, *b);
        };
        int a = 0, b = 0;
        if (name == "size") {
            if (t.size() != 2 || !ints(2, &a, &b) || a <= 0 || b <= 0 || a > 4096 || b > 4096)
                return Fail(where, "size needs a width and a height (1..4096)", error);
            out_.width = a;
            out_.height = b;
        } else if (name == "frames") {
            if (t.empty() || t.size() > 2 || !ints(1, &a, &b) || a < 1 || a > 64)
                return Fail(where, "frames needs a count (1..64)", error);
            out_.frames = a;
            out_.strip = StripStyle::kNone;
            if (t.size() == 2) {
                if (t[1].text == "button" && a == 4)
                    out_.strip = StripStyle::kButton;
                else if (t[1].text == "toggle" && a == 6)
                    out_.strip = StripStyle::kToggle;
                else
                    return Fail(where, "frames style must be \"4 button\" or \"6 toggle\"", error);
            }
        } else if (name == "grid") {
            // Each side is limited before the product is formed, so a * b is at most 65536 and
            // cannot overflow. 13 x 4 gives 52 cells.
            if (t.size() != 2 || !ints(2, &a, &b) || a < 1 || b < 1 || a > 256 || b > 256 ||
                a * b > 256)
                return Fail(where, "grid needs columns and rows (at most 256 cells)", error);
            out_.grid_columns = a;
            out_.grid_rows = b;
        } else if (name == "rotate") {
            if (t.size() != 1 || !ints(1, &a, &b) || a % 90 != 0)
                return Fail(where, "rotate needs 0, 90, 180 or 270", error);
            // Adding 4 before the second remainder brings negative turns into 0..3: -90 gives -1,
            // then 3; 450 gives 5, then 1.
            out_.rotate = ((a / 90) % 4 + 4) % 4;
        } else if (name == "transparency") {
            const std::string v = t.size() == 1 ? t[0].text : "";
            if (v == "key")
                out_.transparency = Transparency::kKey;
            else if (v == "alpha")
                out_.transparency = Transparency::kAlpha;
            else if (v == "opaque")
                out_.transparency = Transparency::kOpaque;
            else
                return Fail(where, "transparency must be key, alpha or opaque", error);
        } else if (name == "key") {
            if (t.size() != 2 || !ints(2, &a, &b) || a < 0 || b < 0)
                return Fail(where, "key needs a point x y", error);
            out_.key_x = a;
            out_.key_y = b;
        } else if (name == "dither") {
            if (!t.empty()) return Fail(where, "dither takes no values", error);
            out_.dither = true;
        } else if (name == "matte") {
            if (t.size() != 1 || !ParseColour(t[0].text))
                return Fail(where, "matte needs a colour #rrggbb", error);
            out_.matte = t[0].text;
        }
        return true;
    }

    static bool Fail(const std::string& where, const std::string& message, std::string& error) {
        error = where + ": " + message;
        return false;
    }

    const std::vector<fs::path>& include_dirs_;
    Description& out_;
    std::map<std::string, std::string> vars_;
    std::vector<int> frames_;
};

bool Check(const Description& d, const std::string& name, std::string& error) {
    if (d.width <= 0 || d.height <= 0) {
        error = name + ": no size line";
        return false;
    }
    if (d.frames > 1 && d.grid_columns > 0) {
        error = name + ": a picture is either a frame strip or a grid, not both";
        return false;
    }
    // The whole picture (every frame or cell) is drawn in memory at once.
    const std::int64_t columns = d.grid_columns > 0 ? d.grid_columns : 1;
    // Frames are stacked downwards in a single column.
    const std::int64_t rows = d.grid_columns > 0 ? d.grid_rows : d.frames;
    const bool turned = d.rotate % 2 == 1;
    // An odd number of quarter turns swaps the sides of each cell while the grid keeps its shape:
    // 71 x 96 in 13 x 4 is 923 x 384, and turned 1248 x 284. The 64-bit type matters because 256
    // columns of 4096 x 4096 make 2^32 pixels, too many for an int.
    const std::int64_t w = columns * (turned ? d.height : d.width);
    const std::int64_t h = rows * (turned ? d.width : d.height);
    if (w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxPicturePixels) {
        error = name + ": the picture would be " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels; at most " + std::to_string(kMaxPictureSide) + " a side and " +
                std::to_string(kMaxPicturePixels) + " pixels";
        return false;
    }
    return true;
}

}  // namespace

bool Tokenize(const std::string& line, std::vector<Token>& tokens, std::string& error) {
    tokens.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        Token t;
        // Quoted and bare pieces with no blank between them join into one token, so font="DejaVu
        // Sans" is a single option word.
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            if (line[i] == '"') {
                ++i;
                bool closed = false;
                std::string quoted;
                while (i < line.size()) {
                    if (line[i] == '\\' && i + 1 < line.size()) {
                        quoted += line[i + 1];
                        i += 2;
                    } else if (line[i] == '"') {
                        ++i;
                        closed = true;
                        break;
                    } else {
                        quoted += line[i++];
                    }
                }
                if (!closed) {
                    error = "unterminated quote";
                    return false;
                }
                // A quoted word on its own is text; a quoted option value stays an option.
                if (t.text.empty()) t.quoted = true;
                t.text += quoted;
            } else {
                t.text += line[i++];
            }
        }
        tokens.push_back(std::move(t));
    }
    return true;
}

bool ParseDescription(const std::string& text, const std::string& name,
                      const std::vector<fs::path>& include_dirs, Description& out,
                      std::string& error) {
    // Clears what an earlier read left, since lines overwrite just the settings they name and
    // commands are appended.
    out = Description{};
    Reader reader(include_dirs, out);
    return reader.Text(text, name, fs::path(), 0, error) && Check(out, name, error);
}

bool ReadDescription(const fs::path& path, const std::vector<fs::path>& include_dirs,
                     Description& out, std::string& error) {
    std::string text;
    if (!ReadFileText(path, text)) {
        error = path.string() + ": cannot read";
        return false;
    }
    out = Description{};
    Reader reader(include_dirs, out);
    const std::string name = path.filename().string();
    return reader.Text(text, name, path.parent_path(), 0, error) && Check(out, name, error);
}

}  // namespace respack
