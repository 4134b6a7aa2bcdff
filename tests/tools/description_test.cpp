// The picture description: tokens, header lines, variables, includes and frame filters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "respack/description.h"
#include "respack/picture_builder.h"

namespace respack {
namespace {

namespace fs = std::filesystem;

// Test sources are compiled to Big5 like the game; descriptions and scripts are UTF-8.
inline std::string Utf8(const char8_t* s) {
    // A u8 literal stays UTF-8 whatever the execution character set is. The cast changes only the
    // pointer type, from char8_t to the char that Tokenize reads; the bytes stay as they are.
    return reinterpret_cast<const char*>(s);
}

TEST(DescriptionTokens, WordsQuotesAndOptions) {
    std::vector<Token> t;
    std::string error;
    ASSERT_TRUE(Tokenize(Utf8(u8R"(text 10 20 "休閒 區" font="AR PL" size=16 bold)"), t, error));
    // The words are text, 10, 20, the quoted string, font=, size= and bold. The blanks inside the
    // two pairs of quotes do not split a token.
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[3].text, Utf8(u8"休閒 區"));
    EXPECT_TRUE(t[3].quoted);
    EXPECT_EQ(t[4].text, "font=AR PL");  // a quoted option value stays an option
    EXPECT_FALSE(t[4].quoted);
    EXPECT_EQ(t[6].text, "bold");
    ASSERT_TRUE(Tokenize(R"(text 0 0 "say \"hi\"")", t, error));
    // The second call starts the vector afresh: had it appended, index 3 would still hold the
    // string from the first line.
    EXPECT_EQ(t[3].text, "say \"hi\"");
    EXPECT_FALSE(Tokenize(R"(text 0 0 "open)", t, error));
}

TEST(DescriptionHeader, EveryHeaderLine) {
    Description d;
    std::string error;
    ASSERT_TRUE(
        ParseDescription("# a comment\nsize 20 10\nframes 4 button\nrotate 90\n"
                         "transparency alpha\nkey 3 2\nmatte #102030\n"
                         "rect 0 0 5 5 fill=#ffffff\n",
                         "t.pic", {}, d, error))
        << error;
    EXPECT_EQ(d.width, 20);
    EXPECT_EQ(d.height, 10);
    EXPECT_EQ(d.frames, 4);
    EXPECT_EQ(d.strip, StripStyle::kButton);
    // The angle is not kept in degrees: 90 is stored as 1.
    EXPECT_EQ(d.rotate, 1);
    EXPECT_EQ(d.transparency, Transparency::kAlpha);
    EXPECT_EQ(d.key_x, 3);
    EXPECT_EQ(d.key_y, 2);
    EXPECT_EQ(d.matte, "#102030");
    ASSERT_EQ(d.commands.size(), 1u);
    EXPECT_EQ(d.commands[0].where, "t.pic:8");
    EXPECT_EQ(d.commands[0].options.at("fill"), "#ffffff");
}

// Mistakes are reported with the file and line, by the parser or when drawing.
TEST(DescriptionErrors, ReportedWithTheirLine) {
    // `message` is a fragment to look for anywhere in the error. A mistake in one line is expected
    // with file and line, while a limit on the whole picture names just the file: 64 frames of
    // 4096 rows stack up to 262144.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"frames 2\n", "no size line"},
        {"size 0 10\n", "t.pic:1: size needs"},
        {"size 10 10\nframes 5 button\n", "t.pic:2: frames style"},
        {"size 10 10\nrotate 45\n", "t.pic:2: rotate"},
        {"size 10 10\nmatte green\n", "t.pic:2: matte needs a colour"},
        {"size 10 10\nframes 2\ngrid 2 2\n", "either a frame strip or a grid"},
        {"size 10 10\nrect 0 0 ${w} 5 fill=#fff\n", "t.pic:2: unknown variable ${w}"},
        {"size 10 10\ninclude missing.inc\n", "t.pic:2: cannot find include file"},
        {"size 10 10\nblob 1 2\n", "t.pic:2: unknown command blob"},
        {"size 10 10\nrect 0 0 5\n", "t.pic:2: rect needs 4 values"},
        {"size 10 10\nrect 0 0 5 5 fill=#12345\n", "t.pic:2: option fill"},
        {"size 10 10\nrect 0 0 5 5 fil=#123456\n", "t.pic:2: unknown option fil for rect"},
        {"size 10 10\nrect 0 0 5 5 fill=#123456 radus=2\n", "t.pic:2: unknown option radus"},
        {"size 10 10\nrect 1 1 5 5 fill=linear(0,0,1,#fff,#000)\n", "linear needs"},
        {"size 10 10\ncardface\n", "cardface draws the cells"},
        // Sizes and numbers that would not fit in memory or in the pixel loops.
        {"size 4096 4096\nframes 64\n", "t.pic: the picture would be 4096 x 262144"},
        {"size 4096 4096\nframes 2\nrotate 90\n", "t.pic: the picture would be 4096 x 8192"},
        {"size 10 10\ngrid 100000 100000\n", "t.pic:2: grid needs"},
        {"size 10 10\nrect 0 0 99999999999999999999999999999999999999999 5 fill=#fff\n",
         "t.pic:2: value 3 of rect is not a number"},
        {"size 10 10\ntext 0 0 \"a\" spacing=100000\n", "t.pic:2: spacing must be"},
        {"size 10 10\ntext 0 0 \"a\" outline=#000000 outline-width=1000\n", "outline-width"},
        {"size 10 10\ntext 0 0 \"a\" font=\"No Such Face Zq\"\n",
         "t.pic:2: font \"No Such Face Zq\" is not installed"},
    };
    for (const auto& c : cases) {
        // Fresh objects for each case, so that none can pass on a message left over from the one
        // before.
        Description d;
        BuiltPicture p;
        std::string error;
        // Drawing is tried only when parsing succeeded, so `error` comes from the stage that
        // failed, and a row need not say which one that is.
        const bool ok =
            ParseDescription(c.text, "t.pic", {}, d, error) && BuildPicture(d, p, error);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
    // Brackets nested beyond reason are a mistake, not a reason to run out of stack.
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    Description d;
    BuiltPicture p;
    std::string error;
    // Parsing accepts the nested value, because the numbers of a command are worked out only when
    // the picture is built. The failure is therefore expected from BuildPicture. Values are
    // counted from 1, so value 3 is the width.
    ASSERT_TRUE(
        ParseDescription("size 10 10\nrect 0 0 " + deep + " 5 fill=#fff\n", "t.pic", {}, d, error));
    EXPECT_FALSE(BuildPicture(d, p, error));
    EXPECT_NE(error.find("t.pic:2: value 3 of rect is not a number"), std::string::npos) << error;
}

TEST(DescriptionVariables, SetIncludeAndExpressions) {
    const fs::path dir = fs::path(ZORVIK_TEST_TMP) / "respack_description_include";
    fs::create_directories(dir);
    // The stream is a temporary that closes at the end of this statement, so the include file is
    // complete on disk before the parser opens it.
    std::ofstream(dir / "part.inc") << "rect 0 0 ${w}-2 ${w}/2 fill=${ink}\n";
    Description d;
    std::string error;
    ASSERT_TRUE(
        ParseDescription("set w 8\nset ink #ff0000\nsize ${w} ${w}\ntransparency opaque\n"
                         "include part.inc\n",
                         "t.pic", {dir}, d, error))
        << error;
    ASSERT_EQ(d.commands.size(), 1u);
    // A command keeps the place where it was written: the include file and its own line number,
    // not the line of the `include`. Variables set in the outer file still reach it: with w = 8
    // the size comes to 8 - 2 by 8 / 2.
    EXPECT_EQ(d.commands[0].where, "part.inc:1");
    BuiltPicture p;
    ASSERT_TRUE(BuildPicture(d, p, error)) << error;
    // rect 0 0 6 4: inside at (5, 3), outside at (6, 4).
    EXPECT_FLOAT_EQ(p.canvas.At(5, 3).a, 1.0f);
    EXPECT_FLOAT_EQ(p.canvas.At(6, 4).a, 0.0f);
}

TEST(DescriptionFrames, CommandsLimitedToFrames) {
    Description d;
    std::string error;
    ASSERT_TRUE(ParseDescription(
        "size 4 4\nframes 3\ntransparency alpha\nframe 1,2\nrect 0 0 4 4 fill=#00ff00\n"
        "frame all\nrect 0 0 1 1 fill=#0000ff\n",
        "t.pic", {}, d, error));
    BuiltPicture p;
    ASSERT_TRUE(BuildPicture(d, p, error)) << error;
    // The three frames of 4 rows are stacked downwards, so row y belongs to frame y / 4: row 2 is
    // in frame 0, row 6 in frame 1, rows 8 and 10 in frame 2. Frames count from 0, which is why
    // `frame 1,2` leaves out the top one. A `frame` line holds for the commands after it until the
    // next such line.
    ASSERT_EQ(p.canvas.Height(), 12);
    EXPECT_FLOAT_EQ(p.canvas.At(2, 2).a, 0.0f);  // frame 0 has no green
    EXPECT_FLOAT_EQ(p.canvas.At(2, 6).g, 1.0f);
    EXPECT_FLOAT_EQ(p.canvas.At(2, 10).g, 1.0f);
    EXPECT_FLOAT_EQ(p.canvas.At(0, 8).b, 1.0f);  // "frame all" reaches every frame
}

}  // namespace
}  // namespace respack
