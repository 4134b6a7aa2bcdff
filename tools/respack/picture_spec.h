#pragma once
// The small description beside a picture's SVG (NAME.picture, documented in
// resources/README.md): what is the game's and not the drawing's. The picture's name and
// size, frame strips, sheets of cells (the card faces), numbered series, turning, the
// transparency and key point, and values put into the SVG where it writes ${NAME}.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace respack {

enum class Transparency { kKey, kAlpha, kOpaque };
enum class StripStyle { kNone, kButton, kToggle };

// One picture to build (a series makes one per number).
struct PictureSpec {
    std::string name;                        // output stem: NAME.bmp (and the alpha picture)
    std::vector<std::filesystem::path> svg;  // one drawing, or one per frame
    int width = 0, height = 0;               // one drawing (a frame or a cell), before turning
    int frames = 1;
    StripStyle strip = StripStyle::kNone;
    int grid_columns = 0, grid_rows = 0;  // 0: not a sheet
    bool card_cells = false;              // each cell of a 13 x 4 sheet is its card
    int rotate = 0;                       // quarter turns clockwise
    Transparency transparency = Transparency::kKey;
    int key_x = 0, key_y = 0;
    bool dither = false;                        // ordered dither to the screen's 5 bits a component
    std::map<std::string, std::string> values;  // ${NAME} in the SVG
};

// Replaces every ${NAME} of `text` by its value; `escape` writes the values as XML text.
// False with `error` naming an unknown or unterminated ${...}.
bool SubstituteValues(const std::string& text, const std::map<std::string, std::string>& values,
                      bool escape, std::string& text_out, std::string& error);

// Reads the description at `path` (its SVG files are looked for beside it, then in
// `include_dirs`). False with `error` ("file:line: ...").
bool ReadPictureSpecs(const std::filesystem::path& path,
                      const std::vector<std::filesystem::path>& include_dirs,
                      std::vector<PictureSpec>& out, std::string& error);

// The same from text; `stem` names the picture, `own_dir` is where its SVG files are.
bool ParsePictureSpecs(const std::string& text, const std::string& stem,
                       const std::filesystem::path& own_dir,
                       const std::vector<std::filesystem::path>& include_dirs,
                       std::vector<PictureSpec>& out, std::string& error);

}  // namespace respack
