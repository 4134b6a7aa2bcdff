// Dialogs built from their binding tables: a keyed one and a positional one, each loaded
// from loose files and from an archive, and the failures that name the row.
#include "ui/layout_binding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "text_test_canvas.h"
#include "ui/base_dialog.h"
#include "ui/my_button.h"
#include "ui/my_check_box.h"
#include "ui/my_frame_image.h"
#include "ui/my_image.h"
#include "ui/my_label.h"
#include "ui/my_radio_group.h"
#include "ui/my_screen.h"
#include "ui/my_select_group.h"
#include "ui/my_toggle_button.h"
#include "ui_test_dir.h"
#include "ui_test_pictures.h"
#include "wad_writer.h"

namespace {

// A picture of index 1 but for its key pixel (0, 0).
std::vector<std::uint8_t> Strip(int w, int h) {
    std::vector<std::uint8_t> idx(static_cast<std::size_t>(w) * h, 1);
    idx[0] = 0;
    return GfxEncodeBmp8(w, h, idx, uitest::TestPalette());
}

struct Picture {
    const char* name;
    int w, h;
};
constexpr Picture kPictures[] = {
    {"back.bmp", 120, 80}, {"ok.bmp", 30, 40}, {"toggle.bmp", 30, 60}, {"box.bmp", 12, 48},
    {"radio.bmp", 10, 40}, {"roll.bmp", 8, 8}, {"digits.bmp", 110, 12}};

// The keyed dialog: a group, a background that fills it, a button with its frame height,
// a toggle, a check box, a radio group whose positions lie on plus lines, a label, and two
// images on the two plus lines of one key.
constexpr const char* kKeyedScript =
    "# keyed test dialog\n"
    "GROUP = 100 50 120 80\n"
    "BACK_PIC = back.bmp\n"
    "OK_BTN = ok.bmp 10 20 30 10 10\n"
    "MODE_BTN = toggle.bmp 50 20 30 10\n"
    "SOUND_BOX = box.bmp 90 20 12 12\n"
    "SPEED_RADIO = radio.bmp 3\n"
    "+ = 10 50\n"
    "+ = 30 50\n"
    "+ = 50 50\n"
    "NAME_LABEL = 10 5 60 12\n"
    "ROLL_IMG = 2\n"
    "+ = 80 60 8 8\n"
    "+ = 95 60 8 8\n";

class KeyedDialog : public BaseDialog {
  public:
    KeyedDialog(MyScreen* screen, std::string_view path) : BaseDialog(screen) {
        const LayoutRow rows[] = {
            {"GROUP", LayoutGroup{}},
            {"BACK_PIC", &back, 0, {.values = LayoutValues::kFile}},
            {"OK_BTN", &ok, 101, {.values = LayoutValues::kFileRectFrame}},
            {"MODE_BTN", &mode, 102},
            {"SOUND_BOX", &sound, 103},
            {"SPEED_RADIO", &speed, 104, {.positions_on_lines = true}},
            {"NAME_LABEL", &name, 0, {.values = LayoutValues::kRect, .text = {.text = "name"}}},
            {"ROLL_IMG",
             roll,
             0,
             {.values = LayoutValues::kRect, .line = 1, .visible = false, .count = 2}},
        };
        created = CreateFromLayout({path, ScriptForm::kKeyed}, rows);
    }
    using BaseDialog::LayoutFailure;

    MyImage back;
    MyButton ok;
    MyToggleButton mode;
    MyCheckBox sound;
    MyRadioGroup speed;
    MyLabel name;
    MyImage roll[2];
    bool created = false;
};

// The positional dialog, laid out as the applicant dialogs are: group, background, three
// labels a step apart, a face rectangle, a list of (always five) positions, two buttons.
constexpr const char* kPositionalScript =
    "100 50 120 80\n"
    "back.bmp\n"
    "10 5 60 12 14\n"
    "80 5 30 30\n"
    "radio.bmp 3 10 50 30 50 50 50 70 50 90 50\n"
    "ok.bmp 10 65 30 10\n"
    "toggle.bmp 50 65 30 10\n";

class PositionalDialog : public BaseDialog {
  public:
    PositionalDialog(MyScreen* screen, std::string_view path) : BaseDialog(screen) {
        const LayoutRow rows[] = {
            {"group", LayoutGroup{}},
            {"background", &back, 0, {.values = LayoutValues::kFile}},
            {"info labels", info, 0, {.count = 3, .step = LayoutStep::kDown}},
            {"face", &face, 0, {.values = LayoutValues::kRect}},
            {"applicants", &list, 1802, {.positions = 5}},
            {"reject", &reject, 1800},
            {"approve", &approve, 1801},
        };
        LayoutLoader loader;
        created = BindLayout(loader, {path, ScriptForm::kPositional}, rows) && CompleteCreate();
    }
    using BaseDialog::LayoutFailure;

    MyImage back;
    MyLabel info[3];
    MyRect face;
    MySelectGroup list;
    MyButton reject, approve;
    bool created = false;
};

enum class From { kLoose, kArchive };

class LayoutBinding : public texttest::FakeFont {
  protected:
    void SetUp() override {
        saved_ = platform::GameFolder();
        dir_ = uitest::FreshDir("layout");
        platform::SetGameFolder(dir_);
        ASSERT_TRUE(screen_.Create(320, 200));
    }
    void TearDown() override { platform::SetGameFolder(saved_); }

    // The script and its pictures, loose in resource/ or packed into the archive beside it.
    void Write(const std::string& name, const std::string& script, From from) {
        // Only one of the two forms exists at a time, so each load proves where it read from.
        std::filesystem::remove(dir_ + "/resource/" + name +
                                (from == From::kLoose ? ".wad" : ".scp"));
        for (const Picture& p : kPictures) std::filesystem::remove(dir_ + "/" + p.name);
        if (from == From::kLoose) {
            uitest::WriteText(dir_ + "/resource/" + name + ".scp", script);
            for (const Picture& p : kPictures)
                ASSERT_TRUE(wadtest::WadWriter::WriteBytes(dir_ + "/" + p.name, Strip(p.w, p.h)));
            return;
        }
        wadtest::WadWriter wad;
        wad.Add(name + ".scp", script);
        for (const Picture& p : kPictures) wad.Add(p.name, Strip(p.w, p.h));
        ASSERT_TRUE(wad.WriteTo(dir_ + "/resource/" + name + ".wad"));
    }

    std::string saved_;
    std::string dir_;
    MyScreen screen_;
};

TEST_F(LayoutBinding, KeyedDialogFromFilesAndFromAnArchive) {
    for (From from : {From::kLoose, From::kArchive}) {
        SCOPED_TRACE(from == From::kLoose ? "loose" : "archive");
        Write("keyed", kKeyedScript, from);
        KeyedDialog d(&screen_, "resource//keyed.scp");
        ASSERT_TRUE(d.created) << d.LayoutFailure().Text();
        EXPECT_FALSE(d.IsHidden());
        EXPECT_EQ(d.Group()->Layout(), MyRect::At(0, 0, 120, 80));
        EXPECT_EQ(d.back.Layout(), MyRect::At(0, 0, 120, 80));
        EXPECT_EQ(d.ok.Layout(), MyRect::At(10, 20, 30, 10));
        EXPECT_EQ(d.ok.SrcRect(), MyRect::At(0, 0, 30, 10));  // frame height 10, not 40
        EXPECT_EQ(d.mode.Layout(), MyRect::At(50, 20, 30, 10));
        EXPECT_EQ(d.sound.Layout(), MyRect::At(90, 20, 12, 12));
        EXPECT_EQ(d.speed.Count(), 3);
        EXPECT_EQ(d.name.Layout(), MyRect::At(10, 5, 60, 12));
        EXPECT_EQ(d.name.GetText(), "name");
        EXPECT_EQ(d.roll[0].Layout(), MyRect::At(80, 60, 8, 8));
        EXPECT_EQ(d.roll[1].Layout(), MyRect::At(95, 60, 8, 8));
        EXPECT_FALSE(d.roll[1].IsVisible());
        // Every control in the group in table order, under the row's id.
        const MyObject* order[] = {&d.back,  &d.ok,   &d.mode,    &d.sound,
                                   &d.speed, &d.name, &d.roll[0], &d.roll[1]};
        ASSERT_EQ(d.Group()->ChildCount(), 8);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(d.Group()->Child(i), order[i]) << i;
        EXPECT_EQ(d.Group()->FindChild(104), &d.speed);
        // The group sits at the script's offset: the button's middle is hit on the screen.
        EXPECT_EQ(d.ChildAt(100 + 25, 50 + 25), &d.ok);
    }
}

TEST_F(LayoutBinding, PositionalDialogFromFilesAndFromAnArchive) {
    for (From from : {From::kLoose, From::kArchive}) {
        SCOPED_TRACE(from == From::kLoose ? "loose" : "archive");
        Write("accept", kPositionalScript, from);
        PositionalDialog d(&screen_, "resource//accept.scp");
        ASSERT_TRUE(d.created) << d.LayoutFailure().Text();
        EXPECT_EQ(d.Group()->Layout(), MyRect::At(0, 0, 120, 80));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d.info[i].Layout(), MyRect::At(10, 5 + 14 * i, 60, 12)) << i;
        EXPECT_EQ(d.face, MyRect::At(80, 5, 30, 30));
        EXPECT_EQ(d.list.Count(), 3);  // five positions read, three items
        EXPECT_EQ(d.reject.Layout(), MyRect::At(10, 65, 30, 10));
        EXPECT_EQ(d.reject.SrcRect(), MyRect::At(0, 0, 30, 10));
        EXPECT_EQ(d.approve.Layout(), MyRect::At(50, 65, 30, 10));
        EXPECT_EQ(d.Group()->FindChild(1801), &d.approve);
        EXPECT_EQ(d.Group()->ChildCount(),
                  7);  // background, labels, list, buttons: the face is no control
    }
}

// The exit dialog's form: a button that fills the group (frame height = the group's), a
// frame strip with its own frame height, a number, and a picture the dialog keeps.
class FillDialog : public BaseDialog {
  public:
    FillDialog(MyScreen* screen, std::string_view path) : BaseDialog(screen) {
        const LayoutRow rows[] = {
            {"GROUP", LayoutGroup{}},
            {"EXIT_BTN", &exit, 1700, {.values = LayoutValues::kFile}},
            {"ROLL", &roll, 0, {.values = LayoutValues::kFileRectFrame}},
            {"MONEY", &money, 0, {.spacing = 1, .align = NUMBER_RIGHT}},
            {"MATCH_PIC", &match, 0, {.values = LayoutValues::kFile}},
            {"MATCH_IMG",
             &match_image,
             0,
             {.values = LayoutValues::kRect, .visible = false, .pic = &match}},
        };
        created = CreateFromLayout({path, ScriptForm::kKeyed}, rows);
    }
    using BaseDialog::LayoutFailure;

    MyButton exit;
    MyFrameImage roll;
    MyNumber money;
    MyPic match;
    MyImage match_image;
    bool created = false;
};

TEST_F(LayoutBinding, FillingButtonFramesNumbersAndKeptPictures) {
    Write("fill",
          "GROUP = 700 10 30 10\n"
          "EXIT_BTN = ok.bmp\n"
          "ROLL = roll.bmp 0 0 8 8 4\n"
          "MONEY = digits.bmp 0 0 60 12\n"
          "MATCH_PIC = back.bmp\n"
          "MATCH_IMG = 5 5 20 20\n",
          From::kArchive);
    FillDialog d(&screen_, "resource//fill.scp");
    ASSERT_TRUE(d.created) << d.LayoutFailure().Text();
    EXPECT_EQ(d.exit.Layout(), MyRect::At(0, 0, 30, 10));
    EXPECT_EQ(d.exit.SrcRect(), MyRect::At(0, 0, 30, 10));  // four frames of the group's height
    EXPECT_EQ(d.roll.SrcRect().Height(), 4);
    EXPECT_EQ(d.money.Layout(), MyRect::At(0, 0, 60, 12));
    EXPECT_TRUE(d.match.Image());
    EXPECT_EQ(d.match_image.Layout(), MyRect::At(5, 5, 20, 20));
    EXPECT_FALSE(d.match_image.IsVisible());
    // The kept picture is no control: four children.
    EXPECT_EQ(d.Group()->ChildCount(), 4);
}

// Rows placed by what earlier rows read: a step on a line of its own, a grid of cells, a
// rectangle whose position the dialog ignores, and a label whose text the script gives.
class PlacedDialog : public BaseDialog {
  public:
    PlacedDialog(MyScreen* screen, std::string_view path, ScriptForm form, MyPic* pic)
        : BaseDialog(screen) {
        const LayoutRow rows[] = {
            {"GROUP", LayoutGroup{}},
            {"BACK",
             &back,
             0,
             {.values = LayoutValues::kRect,
              .place = [](int, const MyRect& r) { return MyRect::At(0, 0, r.Width(), r.Height()); },
              .pic = pic}},
            {"STEP", step, 0, {.count = 2}},
            {"CELLS",
             cells,
             0,
             {.values = LayoutValues::kRect,
              .count = 4,
              .place = [this](
                           int i,
                           const MyRect& r) { return r.Moved(i % 2 * step[0], i / 2 * step[1]); }}},
            {"NOTE", &note, 0, {.values = LayoutValues::kRectText}},
        };
        LayoutLoader loader;
        created = BindLayout(loader, {path, form}, rows) && CompleteCreate();
    }
    using BaseDialog::LayoutFailure;

    MyImage back;
    int step[2] = {};
    MyImage cells[4];
    MyLabel note;
    bool created = false;
};

TEST_F(LayoutBinding, RowsPlacedByEarlierValuesAndTextsFromTheScript) {
    const std::string keyed =
        "GROUP = 10 10 120 80\nBACK = 7 9 100 60\nSTEP = 30 20\nCELLS = 5 6 8 8\n"
        "NOTE = 4 70 60 12 free\n";
    const std::string positional = "10 10 120 80\n7 9 100 60\n30 20\n5 6 8 8\n4 70 60 12 free\n";
    auto pic = uitest::PicFrom(Strip(120, 80));
    ASSERT_TRUE(pic);
    for (ScriptForm form : {ScriptForm::kKeyed, ScriptForm::kPositional}) {
        SCOPED_TRACE(form == ScriptForm::kKeyed ? "keyed" : "positional");
        Write("placed", form == ScriptForm::kKeyed ? keyed : positional, From::kLoose);
        PlacedDialog d(&screen_, "resource//placed.scp", form, pic.get());
        ASSERT_TRUE(d.created) << d.LayoutFailure().Text();
        EXPECT_EQ(d.back.Layout(), MyRect::At(0, 0, 100, 60));
        // One set of values for the four cells, each where the step puts it.
        EXPECT_EQ(d.cells[0].Layout(), MyRect::At(5, 6, 8, 8));
        EXPECT_EQ(d.cells[1].Layout(), MyRect::At(35, 6, 8, 8));
        EXPECT_EQ(d.cells[2].Layout(), MyRect::At(5, 26, 8, 8));
        EXPECT_EQ(d.cells[3].Layout(), MyRect::At(35, 26, 8, 8));
        EXPECT_EQ(d.note.GetText(), "free");
        EXPECT_EQ(d.note.Layout(), MyRect::At(4, 70, 60, 12));
    }
    // A label whose text is missing fails at its row.
    Write("placed", positional.substr(0, positional.size() - 5), From::kLoose);
    PlacedDialog cut(&screen_, "resource//placed.scp", ScriptForm::kPositional, pic.get());
    EXPECT_FALSE(cut.created);
    EXPECT_EQ(cut.LayoutFailure().key, "NOTE");
}

struct FailCase {
    const char* what;
    const char* script;
    int row;
    const char* key;
};

TEST_F(LayoutBinding, KeyedFailureNamesTheRowAndTheScript) {
    const std::string script = kKeyedScript;
    auto without = [&](const std::string& line) {
        std::string s = script;
        s.erase(s.find(line), line.size());
        return s;
    };
    auto replaced = [&](const std::string& line, const std::string& by) {
        std::string s = script;
        s.replace(s.find(line), line.size(), by);
        return s;
    };
    const std::string cases[][3] = {
        {without("OK_BTN = ok.bmp 10 20 30 10 10\n"), "2", "OK_BTN"},
        {replaced("OK_BTN = ok.bmp 10 20 30 10 10", "OK_BTN = ok.bmp 10 20 30 10"), "2", "OK_BTN"},
        {replaced("MODE_BTN = toggle.bmp", "MODE_BTN = nothere.bmp"), "3", "MODE_BTN"},
        {without("+ = 95 60 8 8\n"), "7", "ROLL_IMG"},
        {replaced("SPEED_RADIO = radio.bmp 3", "SPEED_RADIO = radio.bmp"), "5", "SPEED_RADIO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[2] + " row " + c[1]);
        Write("keyed", c[0], From::kLoose);
        KeyedDialog d(&screen_, "resource//keyed.scp");
        EXPECT_FALSE(d.created);
        EXPECT_TRUE(d.IsHidden());  // a half-made dialog is neither drawn nor hit
        EXPECT_EQ(d.LayoutFailure().row, std::stoi(c[1]));
        EXPECT_EQ(d.LayoutFailure().key, c[2]);
        EXPECT_EQ(d.LayoutFailure().script, "resource//keyed.scp");
        EXPECT_EQ(d.LayoutFailure().Text().rfind(
                      "resource//keyed.scp: row " + c[1] + " (" + c[2] + "): ", 0),
                  0u)
            << d.LayoutFailure().Text();
    }
}

TEST_F(LayoutBinding, ShortPositionalScriptFailsAtTheRowItRanOutIn) {
    const std::string full = kPositionalScript;
    // Cut after the list line: the reject button finds no values.
    const std::string cut = full.substr(0, full.find("ok.bmp"));
    for (From from : {From::kLoose, From::kArchive}) {
        Write("accept", cut, from);
        PositionalDialog d(&screen_, "resource//accept.scp");
        EXPECT_FALSE(d.created);
        EXPECT_EQ(d.LayoutFailure().row, 5);
        EXPECT_EQ(d.LayoutFailure().key, "reject");
        EXPECT_EQ(d.LayoutFailure().Text(),
                  "resource//accept.scp: row 5 (reject): values missing or not numbers");
    }
}

TEST_F(LayoutBinding, MissingScriptIsNamed) {
    KeyedDialog d(&screen_, "resource//absent.scp");
    EXPECT_FALSE(d.created);
    EXPECT_EQ(d.LayoutFailure().row, -1);
    EXPECT_EQ(d.LayoutFailure().Text(), "resource//absent.scp: the script does not load");
}

}  // namespace
