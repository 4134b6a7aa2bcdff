// The pack builder over a small source tree: what each kind of source becomes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "respack/pack_builder.h"
#include "respack/script_text.h"
#include "ui/my_pic.h"
#include "ui/script_reader.h"
#include "ui/wad_archive.h"

namespace respack {
namespace {

namespace fs = std::filesystem;

// Test sources are compiled to Big5 like the game; descriptions and scripts are UTF-8.
inline std::string Utf8(const char8_t* s) {
    // In C++20 a u8 literal is made of char8_t, which does not convert to char. The cast relabels
    // the bytes without changing them, and the string copies them up to the terminating zero.
    return reinterpret_cast<const char*>(s);
}

// An SVG of the size with a rectangle inside, one pixel from each edge.
std::string Rect(int w, int h, const std::string& colour) {
    // Rect(20, 10) draws 18 by 8 from (1, 1), which leaves columns 0 and 19 and rows 0 and 9
    // clear. A width or height of 2 or less leaves nothing to draw.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "'><rect x='1' y='1' width='" + std::to_string(w - 2) +
           "' height='" + std::to_string(h - 2) + "' fill='" + colour + "'/></svg>";
}

class PackBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The running test's name is part of the folder name, so the cases do not share files. The
        // folder is emptied before a test and not after it, so the last output stays on disk for a
        // look.
        root_ = fs::path(ZORVIK_TEST_TMP) /
                ("respack_pack_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "src");
    }
    void Write(const std::string& name, const std::string& text) {
        const fs::path p = root_ / "src" / name;
        // A name may hold folders, as in "exitdlg.wad/ok.svg", and an ofstream does not create
        // them itself.
        fs::create_directories(p.parent_path());
        // Binary mode keeps each "\n" a single byte. The temporary stream closes at the end of the
        // statement, so the file is complete before Build reads it.
        std::ofstream(p, std::ios::binary) << text;
    }
    bool Build(std::vector<std::string>& written, std::string& error) {
        PackOptions o;
        o.source = root_ / "src";
        // The output folder lies beside src and not inside it, so built files do not turn up among
        // the sources.
        o.output = root_ / "out";
        return BuildPack(o, written, error);
    }
    fs::path root_;
};

TEST_F(PackBuilderTest, EachSourceKindBecomesWhatTheGameReads) {
    Write("game/resource/dlg.scp", Utf8(u8"# 對話框\nGROUP = 10 20 300 200\nTITLE = 系統公告\n"));
    Write("game/resource/btn.picture", "size 20 10\nframes 4 button\n");
    Write("game/resource/btn.svg", Rect(20, 10, "#3060c0"));
    Write("game/resource/glow.picture", "size 8 8\ntransparency alpha\n");
    Write("game/resource/glow.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
          "<circle cx='4' cy='4' r='3' fill='#ffff00'/></svg>");
    // This picture borrows btn.svg by name instead of having a seat.svg. The series of 2 puts its
    // number in the file names: seat0.bmp and seat1.bmp.
    Write("game/resource/seat.picture", "size 6 6\nseries 2\nsvg btn.svg\n");
    // A source folder with a .wad name becomes one archive file of that name, so its members are
    // not listed in the output one by one.
    Write("game/resource/exitdlg.wad/exitdlg.scp", "GROUP = 1 2 3 4\nOK_BTN = ok.bmp\n");
    Write("game/resource/exitdlg.wad/ok.picture", "size 12 6\nframes 4 button\n");
    Write("game/resource/exitdlg.wad/ok.svg", Rect(12, 6, "#20a020"));
    Write("game/resource/exitdlg.wad/README.md", "notes are not packed\n");
    Write("game/sound/beep.tone", "track a\nnotes A5:0.1\n");
    Write("env.ini", "; portal\n");
    std::vector<std::string> written;
    std::string error;
    ASSERT_TRUE(Build(written, error)) << error;
    // The whole list is compared, so an extra file, a missing one or another order fails. The SVGs
    // and the README are absent from it, and glow gives two files because its transparency is
    // alpha.
    const std::vector<std::string> expected{"env.ini",
                                            "game/resource/btn.bmp",
                                            "game/resource/dlg.scp",
                                            "game/resource/exitdlg.wad",
                                            "game/resource/glow.bmp",
                                            "game/resource/glowa.bmp",
                                            "game/resource/seat0.bmp",
                                            "game/resource/seat1.bmp",
                                            "game/sound/beep.wav"};
    EXPECT_EQ(written, expected);

    // The script is Big5 and reads back through the game's reader.
    ScriptReader script;
    ASSERT_TRUE(script.LoadFile((root_ / "out/game/resource/dlg.scp").string()));
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(script.Value("TITLE"), nullptr);
    EXPECT_EQ(*script.Value("TITLE"), "系統公告");  // narrow literals are Big5
    int x = 0, y = 0;
    ASSERT_TRUE(script.SelectSection("GROUP"));
    script >> x >> y;
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);

    MyPic button;
    ASSERT_TRUE(button.Load((root_ / "out/game/resource/btn.bmp").string()));
    EXPECT_EQ(button.Width(), 20);
    // Four frames of height 10 stand one below the other: 4 * 10 = 40.
    EXPECT_EQ(button.Height(), 40);
    MyPic glow;
    ASSERT_TRUE(glow.LoadWithAlpha((root_ / "out/game/resource/glow.bmp").string(),
                                   (root_ / "out/game/resource/glowa.bmp").string()));

    // The archive holds the script and the built picture, in name order.
    WadArchive wad;
    ASSERT_TRUE(wad.Open((root_ / "out/game/resource/exitdlg.wad").string()));
    // Two entries from four source files: ok.svg went into ok.bmp, and README.md was left out
    // without an error.
    EXPECT_EQ(wad.EntryCount(), 2u);
    ScriptReader keyed;
    ASSERT_TRUE(keyed.LoadText(wad.ReadText("exitdlg.scp")));
    MyPic ok;
    ASSERT_TRUE(ok.LoadFromArchive(&wad, "ok.bmp"));
    // Four frames of height 6 again make one strip: 4 * 6 = 24.
    EXPECT_EQ(ok.Height(), 24);
}

TEST_F(PackBuilderTest, TwoSourcesMakingOneFileFail) {
    // "b.picture" with alpha makes "ba.bmp", and so does "ba.picture".
    Write("b.picture", "size 4 4\ntransparency alpha\nsvg c.svg\n");
    Write("ba.picture", "size 4 4\nsvg c.svg\n");
    // Both pictures name this drawing, so neither fails for want of an SVG and the clash of output
    // names is the error that comes up.
    Write("c.svg", Rect(4, 4, "#ffffff"));
    std::vector<std::string> written;
    std::string error;
    EXPECT_FALSE(Build(written, error));
    EXPECT_NE(error.find("two sources make ba.bmp"), std::string::npos) << error;
}

TEST_F(PackBuilderTest, UnknownSourcesAndBadPicturesFail) {
    Write("x.png", "?");
    std::vector<std::string> written;
    std::string error;
    EXPECT_FALSE(Build(written, error));
    EXPECT_NE(error.find("unknown kind of source"), std::string::npos) << error;
    // The unknown file has to go first, or its error could be reported in place of the one
    // expected next.
    fs::remove(root_ / "src/x.png");
    Write("p.picture", "size 4 4\n");  // drawn on the key point
    // The rectangle fills all 4 by 4 pixels, so the key point is covered wherever it lies in the
    // picture.
    Write("p.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
          "<rect width='4' height='4' fill='#ffffff'/></svg>");
    EXPECT_FALSE(Build(written, error));
    EXPECT_NE(error.find("p.picture: the key point"), std::string::npos) << error;
    // Writing the same name again replaces the drawing. The description sets no value for colour,
    // so the build has to stop at the placeholder.
    Write("p.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
          "<rect width='2' height='2' fill='${colour}'/></svg>");
    EXPECT_FALSE(Build(written, error));
    EXPECT_NE(error.find("p.svg: no value for ${colour}"), std::string::npos) << error;
}

TEST(ScriptText, Big5OrAClearError) {
    std::string big5, error;
    ASSERT_TRUE(ScriptToBig5(Utf8(u8"KEY = 中文\n"), big5, error));
    // ASCII characters keep their single byte and each Chinese character takes two, so the line
    // comes to 6 + 4 + 1 = 11 bytes.
    EXPECT_EQ(big5, "KEY = \xA4\xA4\xA4\xE5\n");
    // The four bytes after "B = " are one UTF-8 character that Big5 has no code for. It stands on
    // the second line, which the error has to name.
    EXPECT_FALSE(ScriptToBig5("A = 1\nB = \xF0\x9F\x98\x80\n", big5, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

}  // namespace
}  // namespace respack
