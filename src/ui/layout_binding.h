#pragma once
// The one layout binding of every scripted dialog and panel: the dialog lists its controls
// as rows {script key or position, control, id, options}; LayoutLoader reads the script,
// creates each control from its row, adds it to the group and stops at the first row that
// fails, naming it and the script.
//
// A keyed dialog:
//     const LayoutRow rows[] = {
//         {"GROUP", LayoutGroup{}},
//         {"BACK_PIC", &m_Back, 0, {.values = LayoutValues::kFile}},
//         {"OK_BTN", &m_Ok, 101, {.values = LayoutValues::kFileRectFrame}},
//         {"ROLL_IMG", &m_Roll[1], 0, {.values = LayoutValues::kRect, .line = 2}},
//     };
//     m_bCreated = CreateFromLayout({path, ScriptForm::kKeyed}, rows);
// A positional dialog names its rows only for the failure report; they are read in order:
//     {"info labels", m_Info, 0, {.count = 11, .step = LayoutStep::kDown,
//                                .text = {.color = kYellow}}},
//     {"reject", &m_Reject, 1800},   // file x y w h: four frames of height h
//
// The values a row reads (LayoutValues), at the key's line or at its n-th plus line:
//     kDefault       kRect for text controls, kFileRect for picture controls
//     kRect          x y w h           the control's rectangle in the group
//     kFile          file              a picture; the control fills the group (0, 0, w, h)
//     kFileRect      file x y w h      a strip's frame height is h
//     kFileRectFrame file x y w h f    frame height f
//     kRectText      x y w h word      text controls: the word is the control's text
//     kNone          nothing           (a picture given in the options, the group's size)
// Radio and select groups read "file" then their positions (see LayoutOptions). A row of
// count > 1 binds an array: with a step, one set of values and the step, control i moved by
// step x i; without, one set of values per control (in a keyed script, one line each).
// A row with `place` reads one set of values for all its controls and puts control i where
// place(i, rectangle read) says, when the row is bound: so it may use what earlier rows
// read (a grid, or a step the script gives on a line of its own):
//     {"UID_LABEL", m_Name, 0, {.count = 4, .place = [this](int s, const MyRect& r) {
//         return r.Moved(0, s * m_nLabelStep); }}},
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/my_number.h"
#include "ui/my_pic.h"
#include "ui/my_rect.h"
#include "ui/positional_script.h"
#include "ui/script_reader.h"
#include "ui/wad_archive.h"

class MyButton;
class MyCheckBox;
class MyChatList;
class MyEdit;
class MyFrameImage;
class MyGroup;
class MyImage;
class MyLabel;
class MyLinkLabel;
class MyRadioGroup;
class MySelectGroup;
class MyTextList;
class MyToggleButton;
class MyWrapLabel;

enum class ScriptForm { kKeyed, kPositional };
// Where the script comes from: the archive beside it first (its pictures then come from
// that archive), or only the loose file.
enum class ScriptSource { kArchiveFirst, kLooseOnly };

struct LayoutScript {
    std::string_view path;
    ScriptForm form = ScriptForm::kKeyed;
    ScriptSource source = ScriptSource::kArchiveFirst;
};

// kDefault: kRect for text controls, kFileRect for picture controls.
enum class LayoutValues { kDefault, kRect, kFile, kFileRect, kFileRectFrame, kRectText, kNone };
enum class LayoutStep { kNone, kDown, kRight };

// How the text controls are drawn (colours are Windows colour values 0x00BBGGRR).
struct LayoutText {
    const char* text = " ";
    std::uint32_t color = 0xFFFFFF;
    std::uint32_t hover_color = 0xFF0000;  // link labels
    std::uint32_t back_color = 0;
    int font_height = 12;
    int font_width = 0;
    bool keyed = true;
    int spacing = 0;  // labels
};

struct LayoutOptions {
    LayoutValues values = LayoutValues::kDefault;
    // Keyed scripts: 0 reads the key's own line, n the n-th value line after it.
    int line = 0;
    bool visible = true;
    // Added to the dialog's group under the row's id (pictures, rectangles and numbers
    // never are).
    bool add_to_group = true;
    int count = 1;
    LayoutStep step = LayoutStep::kNone;
    // Control i's rectangle from the one the row's values (and step) gave; see above.
    std::function<MyRect(int i, const MyRect& read)> place = {};
    PicLoadOptions picture = {};
    // A picture the dialog provides (kRect or kNone): the control borrows it.
    MyPic* pic = nullptr;
    LayoutText text = {};
    // Radio and select groups: "file", then the count unless fixed here, then
    // max(count, positions) x y pairs (the count gives the options), each pair on a plus
    // line of its own when positions_on_lines.
    int positions = 0;
    int fixed_count = 0;
    bool positions_on_lines = false;
    // Numbers: glyph spacing and alignment; pictures: the alpha picture's name follows.
    int spacing = 0;
    NumberAlign align = NUMBER_LEFT;
    bool with_alpha = false;
};

// The dialog's own group: reads x y w h, placed at offset (x, y) with size w x h.
struct LayoutGroup {};

// What a row creates: the control's type is its kind. Rectangles and integers are read for
// the dialog's own use (count integers into the array).
using LayoutTarget =
    std::variant<LayoutGroup, MyButton*, MyToggleButton*, MyCheckBox*, MyRadioGroup*,
                 MySelectGroup*, MyImage*, MyFrameImage*, MyNumber*, MyLabel*, MyWrapLabel*,
                 MyLinkLabel*, MyEdit*, MyTextList*, MyChatList*, MyPic*, MyRect*, int*>;

struct LayoutRow {
    // The key in a keyed script; in a positional one only the row's name in a failure.
    const char* key = "";
    LayoutTarget target;
    int id = 0;
    LayoutOptions options = {};
};

// The first row that failed.
struct LayoutError {
    std::string script;  // the script's path
    int row = -1;        // index in the table; -1 when the script itself did not load
    std::string key;
    std::string what;
    // "resource//x.scp: row 3 (OK_BTN): <what>"
    std::string Text() const;
};

// Pictures the loader loaded for controls that borrow theirs; the dialog keeps them for
// as long as its controls live.
using LayoutPictures = std::vector<std::unique_ptr<MyPic>>;

class LayoutLoader {
  public:
    // Reads the script as `script` says. False (and Error) when it cannot be read.
    bool Open(const LayoutScript& script);
    // Creates every row's control in order; false at the first failing row (Error names
    // it). Controls are added to `group` as they are created.
    bool Bind(std::span<const LayoutRow> rows, MyGroup& group, LayoutPictures& pictures);

    // For a dialog's own reads after the rows: the open archive (closed when the script was
    // loose), and the readers (the positional one goes on after the last row's values).
    WadArchive& Archive() { return archive_; }
    ScriptReader& Keyed() { return keyed_; }
    PositionalScript& Positional() { return positional_; }
    const LayoutError& Error() const { return error_; }

  private:
    class Values;
    bool Fail(int row, const char* key, std::string what);
    bool BindRow(int index, const LayoutRow& row, MyGroup& group, LayoutPictures& pictures);

    LayoutScript script_;
    std::string path_;
    WadArchive archive_;
    ScriptReader keyed_;
    PositionalScript positional_;
    LayoutError error_;
};
