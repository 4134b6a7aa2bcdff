/*
 * Turns the text of a picture description into finished PictureSpec values, one for a single
 * picture or one for each number of a series. A first pass drops blank and # lines and collects
 * the series count and the each lists, which must be known before any picture can be built. The
 * kept lines are then run through once per picture: ${...} is filled in from the values known so
 * far, and the first word picks the handler that changes the spec. The SVG lookup and the checks
 * spanning several lines come last. A failure stops the work and may leave the output partly
 * filled.
 */
#include "respack/picture_spec.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace respack {
namespace {

namespace fs = std::filesystem;

constexpr long long kMaxPictureSide = 0xFFFF;  // what a picture's u16 sides hold
// A second limit beside the sides: 65535 x 65535 would pass the side test alone, yet hold over
// four thousand million pixels.
constexpr long long kMaxPicturePixels = 4096 * 4096;
constexpr int kMaxSeries = 1000;
constexpr int kMaxFrames = 256;

// Takes a word only if it is a number to its last character: for "12px" stoi uses 2 of 4
// characters, so it is refused. `out` is already overwritten when the range test fails, so a
// caller must not use it after false.
bool ToInt(const std::string& s, int lo, int hi, int& out) {
    if (s.empty()) return false;
    size_t used = 0;
    // stoi throws both for a word without leading digits and for a number too large for int;
    // either way the word is simply refused.
    try {
        out = std::stoi(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size() && out >= lo && out <= hi;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Everything after the first `skip` words of the line, blanks inside kept.
std::string RestAfter(const std::string& line, int skip) {
    size_t at = 0;
    for (int i = 0; i < skip; ++i) {
        // If only blanks are left, this gives npos, and the search from npos gives npos again, so
        // the one test below covers both. With skip 2, "set title  A  B " comes out as "A  B".
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return "";
    }
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) return "";
    std::string rest = line.substr(at);
    rest.erase(rest.find_last_not_of(" \t") + 1);
    return rest;
}

// Appends to `out` and does not clear it, since the caller builds its text piece by piece. Both
// kinds of quote are escaped so that a value also fits inside an attribute, whichever quote
// encloses it.
void EscapeXml(const std::string& v, std::string& out) {
    for (char c : v) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
}

// The description's own folder wins over the include folders, which are tried in the order given.
// A name with ".." anywhere in it, even "a..b.svg", or an absolute path is refused before any
// folder is tried. `found` is set only on success.
bool FindSource(const std::string& file, const fs::path& own_dir,
                const std::vector<fs::path>& include_dirs, fs::path& found) {
    if (file.find("..") != std::string::npos || fs::path(file).is_absolute()) return false;
    if (fs::is_regular_file(own_dir / file)) {
        found = own_dir / file;
        return true;
    }
    for (const fs::path& dir : include_dirs) {
        if (fs::is_regular_file(dir / file)) {
            found = dir / file;
            return true;
        }
    }
    return false;
}

// A line kept by the first pass. `where` is its "stem:number", stored because dropped lines make
// the position in the list differ from the number in the text.
struct Line {
    std::string text;
    std::string where;
};

// What one header word does to the picture; false with a message.
using LineHandler = std::function<bool(const std::vector<std::string>& w, const std::string& line,
                                       PictureSpec& s, std::string& error)>;

// The lower bound of 1 matters beyond this line: Check takes a width of 0 to mean that no size
// line was given.
bool Size(const std::vector<std::string>& w, const std::string&, PictureSpec& s,
          std::string& error) {
    if (w.size() != 3 || !ToInt(w[1], 1, kMaxPictureSide, s.width) ||
        !ToInt(w[2], 1, kMaxPictureSide, s.height)) {
        error = "size takes a width and a height, 1..65535";
        return false;
    }
    return true;
}

bool Frames(const std::vector<std::string>& w, const std::string&, PictureSpec& s,
            std::string& error) {
    if (w.size() < 2 || w.size() > 3 || !ToInt(w[1], 1, kMaxFrames, s.frames)) {
        error = "frames takes a count 1..256 and maybe a style";
        return false;
    }
    // Starts over, so that a second frames line without a style does not keep the style of the
    // first.
    s.strip = StripStyle::kNone;
    if (w.size() == 3) {
        if (w[2] == "button" && s.frames == 4) {
            s.strip = StripStyle::kButton;
        } else if (w[2] == "toggle" && s.frames == 6) {
            s.strip = StripStyle::kToggle;
        } else {
            error = "frame styles are \"4 button\" and \"6 toggle\"";
            return false;
        }
    }
    return true;
}

// At least 1 each way, because 0 columns is how the rest of the code knows that the picture is not
// a sheet.
bool Grid(const std::vector<std::string>& w, const std::string&, PictureSpec& s,
          std::string& error) {
    if (w.size() != 3 || !ToInt(w[1], 1, 1024, s.grid_columns) ||
        !ToInt(w[2], 1, 1024, s.grid_rows)) {
        error = "grid takes columns and rows, 1..1024";
        return false;
    }
    return true;
}

bool Cells(const std::vector<std::string>& w, const std::string&, PictureSpec& s,
           std::string& error) {
    if (w.size() != 2 || w[1] != "cards") {
        error = "cells takes \"cards\"";
        return false;
    }
    // Only noted here; the grid line may still follow, so the 13 x 4 shape is tested in Check.
    s.card_cells = true;
    return true;
}

bool Rotate(const std::vector<std::string>& w, const std::string&, PictureSpec& s,
            std::string& error) {
    int degrees = -1;
    if (w.size() != 2 || !ToInt(w[1], 0, 270, degrees) || degrees % 90 != 0) {
        error = "rotate takes 0, 90, 180 or 270";
        return false;
    }
    // Kept as quarter turns, 270 becoming 3, so that an odd number tells Check that width and
    // height change places.
    s.rotate = degrees / 90;
    return true;
}

bool TransparencyLine(const std::vector<std::string>& w, const std::string&, PictureSpec& s,
                      std::string& error) {
    static const std::map<std::string, Transparency> kKinds{{"key", Transparency::kKey},
                                                            {"alpha", Transparency::kAlpha},
                                                            {"opaque", Transparency::kOpaque}};
    // A wrong number of words is sent to the same end iterator as an unknown word, so one test
    // reports both.
    const auto it = w.size() == 2 ? kKinds.find(w[1]) : kKinds.end();
    if (it == kKinds.end()) {
        error = "transparency is key, alpha or opaque";
        return false;
    }
    s.transparency = it->second;
    return true;
}

// Only a coarse range test: the size of the whole picture may not be known yet, so Check compares
// the point with it later.
bool Key(const std::vector<std::string>& w, const std::string&, PictureSpec& s,
         std::string& error) {
    if (w.size() != 3 || !ToInt(w[1], 0, kMaxPictureSide, s.key_x) ||
        !ToInt(w[2], 0, kMaxPictureSide, s.key_y)) {
        error = "key takes a point inside the picture";
        return false;
    }
    return true;
}

bool Dither(const std::vector<std::string>& w, const std::string&, PictureSpec& s,
            std::string& error) {
    if (w.size() != 1) {
        error = "dither takes nothing";
        return false;
    }
    s.dither = true;
    return true;
}

bool Set(const std::vector<std::string>& w, const std::string& line, PictureSpec& s,
         std::string& error) {
    if (w.size() < 2) {
        error = "set takes a name and a value";
        return false;
    }
    // The value is cut from the line and not from the words, so blanks inside it survive. The line
    // has already been substituted, so a value can be made from earlier ones. A name alone stores
    // an empty value, and a name already present is replaced, including the series number `i`.
    s.values[w[1]] = RestAfter(line, 2);
    return true;
}

// The header words. `svg`, `series` and `each` are read apart (they need the folders or
// the series number).
const std::map<std::string, LineHandler>& Handlers() {
    static const std::map<std::string, LineHandler> kHandlers{
        {"size", Size},     {"frames", Frames}, {"grid", Grid},
        {"cells", Cells},   {"rotate", Rotate}, {"key", Key},
        {"dither", Dither}, {"set", Set},       {"transparency", TransparencyLine}};
    return kHandlers;
}

// Rules that involve more than one line, run after the last line so that the order of the lines
// does not matter to them.
bool Check(PictureSpec& s, std::string& error) {
    if (s.width == 0) {
        error = "a size line is required";
        return false;
    }
    if (s.grid_columns > 0 && s.frames > 1) {
        error = "a picture is a strip of frames or a sheet of cells, not both";
        return false;
    }
    if (s.card_cells && (s.grid_columns != 13 || s.grid_rows != 4)) {
        error = "card cells need a grid 13 4";
        return false;
    }
    // With frames 4, one name or four will do; a sheet has frames 1 and so takes exactly one.
    if (s.svg.size() != 1 && static_cast<int>(s.svg.size()) != s.frames) {
        error = "name one SVG, or one for every frame";
        return false;
    }
    // An odd number of quarter turns swaps the sides of a drawing. For example, size 100 40 with
    // rotate 90 and 3 frames gives cw 40 and ch 100, so the whole strip is 40 x 300. The wide type
    // is needed for w * h, which can pass the range of a 32-bit int even when both sides are
    // allowed.
    const long long cw = s.rotate % 2 ? s.height : s.width;
    const long long ch = s.rotate % 2 ? s.width : s.height;
    const long long w = cw * std::max(1, s.grid_columns);
    const long long h = ch * (s.grid_columns > 0 ? s.grid_rows : s.frames);
    if (w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxPicturePixels) {
        error = "the whole picture is larger than 65535 a side or 16777216 pixels";
        return false;
    }
    // The point is measured on the whole turned strip or sheet, not on one frame. It is tested for
    // every kind of transparency; the default 0, 0 passes.
    if (s.key_x >= w || s.key_y >= h) {
        error = "the key point lies outside the picture";
        return false;
    }
    return true;
}

// Builds one picture from a fresh spec, so nothing carries over from the previous number of a
// series. Lines act in order: a value must be set above the line that uses it.
bool ParseOne(const std::vector<Line>& lines, const std::map<std::string, std::string>& start,
              const std::string& stem, const std::string& name, const fs::path& own_dir,
              const std::vector<fs::path>& include_dirs, PictureSpec& s, std::string& error) {
    s = PictureSpec{};
    s.name = name;
    s.values = start;
    std::vector<std::string> svg_names;
    for (const Line& raw : lines) {
        std::string line;
        // Not escaped, because the result is read as description text and not as XML. The series
        // and each lines pass through here too, so an unknown ${...} in them is an error.
        if (!SubstituteValues(raw.text, s.values, false, line, error)) {
            error = raw.where + ": " + error;
            return false;
        }
        const std::vector<std::string> w = Words(line);
        // The first pass has already read these.
        if (w[0] == "series" || w[0] == "each") continue;
        if (w[0] == "svg") {
            svg_names.assign(w.begin() + 1, w.end());
            if (svg_names.empty()) {
                error = raw.where + ": svg names one file or more";
                return false;
            }
            continue;
        }
        const auto it = Handlers().find(w[0]);
        if (it == Handlers().end()) {
            error = raw.where + ": unknown line \"" + w[0] + "\"";
            return false;
        }
        if (!it->second(w, line, s, error)) {
            error = raw.where + ": " + error;
            return false;
        }
    }
    // The default uses the stem and not the numbered name: pictures face0 and face1 of a series
    // are both drawn from face.svg and differ through their values.
    if (svg_names.empty()) svg_names.push_back(stem + ".svg");
    for (const std::string& file : svg_names) {
        fs::path found;
        if (!FindSource(file, own_dir, include_dirs, found)) {
            error = name + ": no SVG file " + file;
            return false;
        }
        s.svg.push_back(found);
    }
    if (!Check(s, error)) {
        error = name + ": " + error;
        return false;
    }
    return true;
}

}  // namespace

// A single pass: text put in from a value is not searched again, so a ${ inside a value stays as
// it is. A $ without a brace after it is copied unchanged. On failure `out` holds the part done so
// far.
bool SubstituteValues(const std::string& text, const std::map<std::string, std::string>& values,
                      bool escape, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$' || i + 1 >= text.size() || text[i + 1] != '{') {
            out += text[i];
            continue;
        }
        const size_t end = text.find('}', i + 2);
        if (end == std::string::npos) {
            error = "unterminated ${";
            return false;
        }
        const std::string key = text.substr(i + 2, end - i - 2);
        const auto it = values.find(key);
        if (it == values.end()) {
            error = "no value for ${" + key + "}";
            return false;
        }
        if (escape)
            EscapeXml(it->second, out);
        else
            out += it->second;
        // Continues behind the closing brace. In "a${i}b" with i = 7, the $ is at 1 and the brace
        // at 4; the loop's step then reaches b, giving "a7b".
        i = end;
    }
    return true;
}

bool ParsePictureSpecs(const std::string& text, const std::string& stem, const fs::path& own_dir,
                       const std::vector<fs::path>& include_dirs, std::vector<PictureSpec>& out,
                       std::string& error) {
    out.clear();
    std::vector<Line> lines;
    std::istringstream in(text);
    int series = 0;
    std::map<std::string, std::vector<std::string>> each;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the carriage return of a CRLF line ending; without this it could end up
        // inside a word or value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> w = Words(line);
        // Only a # that starts the first word makes a comment, so one further along, as in a
        // colour, belongs to the line.
        if (w.empty() || w[0][0] == '#') continue;
        const std::string where = stem + ":" + std::to_string(number);
        if (w[0] == "series" && (w.size() != 2 || !ToInt(w[1], 1, kMaxSeries, series))) {
            error = where + ": series takes a count 1..1000";
            return false;
        }
        if (w[0] == "each") {
            if (w.size() < 2) {
                error = where + ": each takes a name and a value for every number";
                return false;
            }
            // Each value is one word, so it cannot contain blanks. A second each line with the
            // same name replaces the first list.
            each[w[1]].assign(w.begin() + 2, w.end());
        }
        lines.push_back(Line{line, where});
    }
    // Tested after the whole text has been read, so an each line may stand above its series line.
    // It also keeps the indexing by number below within every list.
    for (const auto& [key, list] : each) {
        if (series == 0 || static_cast<int>(list.size()) != series) {
            error = stem + ": each " + key + " needs a series and one value for every number";
            return false;
        }
    }
    // A single picture bears the plain stem as its name and starts without values, so ${i} is
    // unknown unless a set line gives it.
    if (series == 0) {
        out.emplace_back();
        return ParseOne(lines, {}, stem, stem, own_dir, include_dirs, out.back(), error);
    }
    for (int i = 0; i < series; ++i) {
        // Numbers run from 0, so series 3 makes stem0 to stem2. The each values go in after `i`,
        // so a list of that name replaces the number.
        std::map<std::string, std::string> start{{"i", std::to_string(i)}};
        for (const auto& [key, list] : each) start[key] = list[static_cast<size_t>(i)];
        out.emplace_back();
        if (!ParseOne(lines, start, stem, stem + std::to_string(i), own_dir, include_dirs,
                      out.back(), error))
            return false;
    }
    return true;
}

bool ReadPictureSpecs(const fs::path& path, const std::vector<fs::path>& include_dirs,
                      std::vector<PictureSpec>& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path.string() + ": cannot read";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // For "art/face.picture" the stem is "face", and the SVG files are looked for first in "art".
    return ParsePictureSpecs(text.str(), path.stem().string(), path.parent_path(), include_dirs,
                             out, error);
}

}  // namespace respack
