// Drawing pictures from SVG and turning them into the 8-bit forms the game's loaders read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "respack/picture_builder.h"
#include "respack/picture_spec.h"
#include "respack/quantize.h"
#include "respack/svg_render.h"
#include "session/card_code.h"

namespace respack {
namespace {

namespace fs = std::filesystem;

// Test sources are compiled to Big5 like the game; descriptions and SVG are UTF-8.
inline std::string Utf8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

// An SVG document of the size with the body inside.
std::string Svg(int w, int h, const std::string& body) {
    // The viewBox equals the width and height, so one unit in the body is one pixel and the tests
    // can work out pixel positions from the drawing's coordinates.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "'>" + body + "</svg>";
}

// A folder of its own for each test, with the files written into it.
class PictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(ZORVIK_TEST_TMP) /
               ("respack_picture_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // TearDown also removes the folder, but a run that was cut short may have left files
        // behind, and an old t.svg could hide a mistake.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    bool Specs(const std::string& text, std::vector<PictureSpec>& out, std::string& error) {
        // The "t" is the picture's name. It shows up in errors as "t:2:", picks t.svg as the
        // default drawing and starts the names of a series, such as t2.
        return ParsePictureSpecs(text, "t", dir_, {}, out, error);
    }
    // Builds the only picture of the description (its SVG t.svg unless it names others).
    BuiltPicture Build(const std::string& spec, const std::string& svg) {
        Write("t.svg", svg);
        std::vector<PictureSpec> specs;
        BuiltPicture p;
        std::string error;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one. After a failure the caller gets a default
        // picture and goes on.
        EXPECT_TRUE(Specs(spec, specs, error)) << error;
        if (specs.size() == 1) {
            EXPECT_TRUE(BuildPicture(specs[0], p, error)) << error;
        }
        return p;
    }
    fs::path dir_;
};

// The place of a pixel in the indices, which are stored row by row from the top without padding.
// In a picture 24 wide, (3, 2) is 2 * 24 + 3 = 51. The cast comes before the multiplication, so
// the product is computed in size_t.
size_t At(const Indexed& p, int x, int y) {
    return static_cast<size_t>(y) * p.width + x;
}

TEST(Canvas, QuarterTurnsClockwise) {
    // The sides differ, so a turn that forgot to swap width and height would show up.
    Canvas c(3, 2);
    c.Set(0, 0, Rgba{1, 0, 0, 1});
    const Canvas r = c.Rotated(1);
    ASSERT_EQ(r.Width(), 2);
    ASSERT_EQ(r.Height(), 3);
    EXPECT_FLOAT_EQ(r.At(1, 0).r, 1.0f);  // top-left goes to top-right
    // A half turn keeps the size at 3 by 2 and takes the marked corner to the bottom right. Three
    // quarter turns make it 2 by 3 again, with the corner at the bottom left.
    EXPECT_FLOAT_EQ(c.Rotated(2).At(2, 1).r, 1.0f);
    EXPECT_FLOAT_EQ(c.Rotated(3).At(0, 2).r, 1.0f);
}

// The edge rule: less than half covered is the key, the rest is opaque in its own colour,
// so a green disc has no darker or magenta fringe.
TEST_F(PictureTest, KeyedEdgesAreKeyOrTheirOwnColour) {
    const BuiltPicture p =
        Build("size 24 24\n", Svg(24, 24, "<circle cx='12' cy='12' r='9.3' fill='#24c444'/>"));
    ASSERT_FALSE(p.alpha);
    EXPECT_EQ(p.picture.palette[0], kKeyColour);
    int soft_edges = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const float a = p.canvas.At(x, y).a;
            const std::uint8_t i = p.picture.indices[At(p.picture, x, y)];
            // Index 0 is the key entry. The comparison works both ways: a pixel covered by half or
            // more must have a colour, and one covered by less must be the key.
            EXPECT_EQ(i != 0, a >= 0.5f) << x << "," << y;
            if (a > 0 && a < 1) ++soft_edges;
            if (i != 0) {
                const Rgb8 c = p.picture.palette[i];  // as the screen shows it
                // Comparing the top five bits lets the low three differ. For green, 0xc4 >> 3 is
                // 24, so 0xc0 to 0xc7 all pass.
                EXPECT_EQ(c.r >> 3, 0x24 >> 3) << x << "," << y;
                EXPECT_EQ(c.g >> 3, 0xc4 >> 3) << x << "," << y;
                EXPECT_EQ(c.b >> 3, 0x44 >> 3) << x << "," << y;
            }
        }
    // Without this count the loop could pass on a drawing that had hard edges alone and prove
    // nothing about the soft ones.
    EXPECT_GT(soft_edges, 20);  // the renderer smooths edges; the rule decided each one
}

TEST_F(PictureTest, KeyColourIsNeverADrawnColourAndTheKeyPointStaysClear) {
    const BuiltPicture p =
        Build("size 8 8\n", Svg(8, 8, "<rect x='2' y='2' width='4' height='4' fill='#ff00ff'/>"));
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) {
            const std::uint8_t i = p.picture.indices[At(p.picture, x, y)];
            ASSERT_NE(i, 0);
            // An index other than 0 is not enough, since a second palette entry could hold the
            // same colour as the key. The colour itself is therefore compared too.
            EXPECT_FALSE(p.picture.palette[i] == kKeyColour);
        }
    Write("t.svg", Svg(8, 8, "<rect x='2' y='2' width='4' height='4' fill='#102030'/>"));
    std::vector<PictureSpec> specs;
    BuiltPicture q;
    std::string error;
    // The point (3, 3) lies inside the picture, so the description parses. It also lies inside the
    // square, which covers 2 to 5 both ways, and that comes out when the picture is built.
    ASSERT_TRUE(Specs("size 8 8\nkey 3 3\n", specs, error)) << error;
    EXPECT_FALSE(BuildPicture(specs[0], q, error));
    EXPECT_NE(error.find("key point (3, 3)"), std::string::npos) << error;
}

TEST_F(PictureTest, AlphaIsThePaletteBlueOfAGreyPicture) {
    const BuiltPicture p =
        Build("size 4 2\ntransparency alpha\n",
              Svg(4, 2,
                  "<rect width='2' height='2' fill='#ff0000' fill-opacity='0.502'/>"
                  "<rect x='2' width='2' height='2' fill='#00ff00'/>"));
    ASSERT_TRUE(p.alpha);
    const Indexed& a = *p.alpha;
    ASSERT_EQ(a.palette.size(), 256u);
    // Entry i has blue i, so the index of a pixel can be read directly as its alpha in the checks
    // below.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(a.palette[i].b, i);
    // An opacity of 0.502 is 0.502 * 255, or about 128. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(a.indices[At(a, 0, 0)], 128, 1);
    EXPECT_EQ(a.indices[At(a, 3, 1)], 255);
    // The colour picture holds the straight colours.
    const Rgb8 red = p.picture.palette[p.picture.indices[At(p.picture, 0, 0)]];
    // Straight means not multiplied by alpha: a premultiplied red at this opacity would be about
    // 128 instead of 255.
    EXPECT_NEAR(red.r, 255, 2);
    EXPECT_EQ(red.g, 0);
}

TEST_F(PictureTest, ButtonFramesDeriveFromTheDrawing) {
    const BuiltPicture p =
        Build("size 10 10\nframes 4 button\n",
              Svg(10, 10, "<rect x='1' y='1' width='8' height='8' fill='#3060c0'/>"));
    ASSERT_EQ(p.canvas.Height(), 40);
    // Frame n starts at row n * 10, so the samples at rows 5, 15, 25 and 35 hit the same point of
    // the button in each of its four states.
    const Rgba normal = p.canvas.At(5, 5), hover = p.canvas.At(5, 15);
    const Rgba pressed = p.canvas.At(5, 25), disabled = p.canvas.At(5, 35);
    EXPECT_GT(hover.r + hover.g + hover.b, normal.r + normal.g + normal.b);
    EXPECT_LT(pressed.r + pressed.g + pressed.b, normal.r + normal.g + normal.b);
    // The drawing's red is 0x30 and its blue 0xc0, far apart, so finding them close together shows
    // that the colour was taken out.
    EXPECT_NEAR(disabled.r, disabled.b, 0.1f);    // nearly grey
    // Row 21 is row 1 of the third frame, where the square has its top-left pixel. The shift
    // leaves that pixel empty, while the same pixel of the normal frame is filled.
    EXPECT_FLOAT_EQ(p.canvas.At(1, 21).a, 0.0f);  // pressed moves right and down
    EXPECT_FLOAT_EQ(p.canvas.At(1, 1).a, 1.0f);
}

// A strip drawn by one SVG with ${frame}, or by one SVG a frame.
TEST_F(PictureTest, FramesFromAParameterOrAFileEach) {
    // The white bar stands in column 0, 1 or 2 according to the frame, and the grey one in column
    // 5. Column 4 is free in every frame, so the key point is put there.
    const BuiltPicture p = Build("size 6 4\nframes 3\nkey 4 0\n",
                                 Svg(6, 4,
                                     "<rect x='${frame}' width='1' height='4' fill='#ffffff'/>"
                                     "<rect x='5' width='1' height='4' fill='#808080'/>"));
    ASSERT_EQ(p.picture.height, 12);
    for (int frame = 0; frame < 3; ++frame)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(p.canvas.At(x, frame * 4 + 1).a > 0.5f, x == frame) << frame << " " << x;
    Write("a.svg", Svg(4, 4, "<rect width='4' height='4' fill='#ff0000'/>"));
    Write("b.svg", Svg(4, 4, "<rect width='4' height='4' fill='#0000ff'/>"));
    std::vector<PictureSpec> specs;
    BuiltPicture q;
    std::string error;
    // Each drawing fills its whole frame, which would cover a key point, so the picture is
    // declared opaque.
    ASSERT_TRUE(Specs("svg a.svg b.svg\nsize 4 4\nframes 2\ntransparency opaque\n", specs, error))
        << error;
    ASSERT_TRUE(BuildPicture(specs[0], q, error)) << error;
    EXPECT_GT(q.canvas.At(1, 1).r, 0.9f);
    // Frames are 4 high, so row 5 is the second row of the second frame, which comes from b.svg.
    EXPECT_GT(q.canvas.At(1, 5).b, 0.9f);
    // With several SVGs there must be one for each frame; two files cannot serve three.
    EXPECT_FALSE(Specs("svg a.svg b.svg\nsize 4 4\nframes 3\n", specs, error));
}

// A series: one description and SVG for NAME0 .. NAMEn-1, the number and `each` values put in.
TEST_F(PictureTest, SeriesDrawsOneSvgForEveryNumber) {
    Write("t.svg", Svg(8, 4, "<rect x='${i}' width='1' height='4' fill='${paint}'/>"));
    std::vector<PictureSpec> specs;
    std::string error;
    ASSERT_TRUE(
        Specs("size 8 4\nseries 3\neach paint #ff0000 #00ff00 #0000ff\neach turn 0 180 0\n"
              "rotate ${turn}\ntransparency opaque\n",
              specs, error))
        << error;
    ASSERT_EQ(specs.size(), 3u);
    // Numbers start at 0, so the third picture is t2, and its `each` values are the third ones:
    // blue and no turn.
    EXPECT_EQ(specs[2].name, "t2");
    // The rotation is held in quarter turns, so the 180 given for number 1 is stored as 2.
    EXPECT_EQ(specs[1].rotate, 2);
    BuiltPicture p;
    ASSERT_TRUE(BuildPicture(specs[2], p, error)) << error;
    // For number 2 the bar is one pixel wide in column 2 and blue. Column 3 has to be without
    // blue, which shows that the number went into x.
    EXPECT_GT(p.canvas.At(2, 1).b, 0.9f);
    EXPECT_LT(p.canvas.At(3, 1).b, 0.1f);
    // An `each` line needs a value for every number of the series; here there is one for three.
    EXPECT_FALSE(Specs("size 8 4\nseries 3\neach paint #ff0000\n", specs, error));
}

TEST_F(PictureTest, DescriptionErrorsNameTheLine) {
    // The drawing is empty but has to exist, or a missing t.svg could be reported instead of the
    // mistake a case is about.
    Write("t.svg", Svg(4, 4, ""));
    // A message has to appear somewhere in the error. Those with "t:2:" also pin the line at
    // fault, counted from 1; the others concern the description as a whole, such as a size line
    // that is absent. The last case makes a strip of 4096 by 8192.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"frames 4\n", "a size line is required"},
        {"size 4\n", "t:1: size takes"},
        {"size 4 4\nrotate 45\n", "t:2: rotate takes"},
        {"size 4 4\ntransparency soft\n", "t:2: transparency is"},
        {"size 4 4\nframes 3 button\n", "t:2: frame styles"},
        {"size 4 4\nbogus 1\n", "t:2: unknown line"},
        {"size 4 4\nkey 9 9\n", "key point lies outside"},
        {"size 4 4\ncells cards\n", "card cells need a grid 13 4"},
        {"size 4 4\nsvg none.svg\n", "no SVG file none.svg"},
        {"size 4 4\nsvg ../t.svg\n", "no SVG file ../t.svg"},
        {"size ${nothing} 4\n", "t:1: no value for ${nothing}"},
        {"size 70000 4\n", "t:1: size takes"},
        {"size 4096 4096\nframes 2\n", "larger than"},
    };
    // Each case gets a new error string, so a message left by the case before cannot satisfy the
    // check.
    for (const auto& c : cases) {
        std::vector<PictureSpec> specs;
        std::string error;
        EXPECT_FALSE(Specs(c.text, specs, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(SvgValues, PutInAsXmlTextAndUnknownNamesFail) {
    std::string out, error;
    // The value is escaped, but the tags around the placeholder stay as they are. A value can
    // therefore add text to the SVG and not markup.
    ASSERT_TRUE(SubstituteValues("<t>${a}</t>", {{"a", "<&>"}}, true, out, error));
    EXPECT_EQ(out, "<t>&lt;&amp;&gt;</t>");
    EXPECT_FALSE(SubstituteValues("${b}", {{"a", "1"}}, true, out, error));
    EXPECT_NE(error.find("${b}"), std::string::npos);
    // The name has a value here, so it is the missing closing brace that has to make this fail.
    EXPECT_FALSE(SubstituteValues("${a", {{"a", "1"}}, true, out, error));
}

// Every cell of a card sheet is the card the game takes from it.
TEST_F(PictureTest, CardCellsAreTheGamesCellsOfEachCard) {
    // The drawing uses colour, court, rank and suit, and an unknown name is an error, so a
    // successful build shows that each cell supplies all four. The text's baseline is near the top
    // edge, which keeps it away from the centre sampled below.
    Write("t.svg", Svg(20, 20,
                       "<style>.red rect { fill: #ff0000; } .black rect { fill: #000000; }</style>"
                       "<g class='${colour}'><rect x='1' y='1' width='18' height='18'/></g>"
                       "<text display='${court}' x='2' y='2'>${rank}${suit}</text>"));
    std::vector<PictureSpec> specs;
    BuiltPicture p;
    std::string error;
    ASSERT_TRUE(Specs("size 20 20\ngrid 13 4\ncells cards\n", specs, error)) << error;
    ASSERT_TRUE(BuildPicture(specs[0], p, error)) << error;
    ASSERT_EQ(p.picture.width, 13 * 20);
    for (int suit = 0; suit < session::kSuitCount; ++suit)
        for (int rank = 1; rank <= session::kRankCount; ++rank) {
            const int cell = session::CardPictureCell(session::MakeCard(suit, rank));
            // Cells run row by row, 13 to a row, and +10 goes to the middle of a 20-pixel cell.
            // Cell 27 is in column 1 and row 2, so its sample is at (30, 50).
            const Rgba c = p.canvas.At(cell % 13 * 20 + 10, cell / 13 * 20 + 10);
            // Suits 1 and 2 are the red ones. The position comes from the game's own function, so
            // a sheet drawn in another order would put red and black in the wrong places.
            EXPECT_EQ(c.r > 0.5f, suit == 1 || suit == 2) << suit << " " << rank;
            // The square starts one pixel in, so the corner of each cell must still be the key.
            EXPECT_EQ(p.picture.indices[At(p.picture, cell % 13 * 20, cell / 13 * 20)], 0);
        }
}

// A card sheet draws the big index unless its picture asks for the small ones; a set value
// is not overwritten by the cell's card.
TEST_F(PictureTest, CardCellsTakeTheIndexStyleTheirPictureSets) {
    Write("t.svg", Svg(20, 20,
                       "<style>.index-big rect { fill: #000000; } .index-small rect { fill: "
                       "#ff0000; }</style><g class='index-${index}'>"
                       "<rect x='1' y='1' width='18' height='18'/></g>"));
    // The first pass has no set line and shows the default; the second asks for the small index.
    // The fill colour tells which class the drawing received.
    for (const bool small : {false, true}) {
        std::vector<PictureSpec> specs;
        BuiltPicture p;
        std::string error;
        const std::string text = std::string("size 20 20\ngrid 13 4\ncells cards\n") +
                                 (small ? "set index small\n" : "");
        ASSERT_TRUE(Specs(text, specs, error)) << error;
        ASSERT_TRUE(BuildPicture(specs[0], p, error)) << error;
        // The first and last cells of the sheet, sampled at (10, 10) and at (12 * 20 + 10, 3 * 20
        // + 10) = (250, 70).
        for (const int cell : {0, 51})
            EXPECT_EQ(p.canvas.At(cell % 13 * 20 + 10, cell / 13 * 20 + 10).r > 0.5f, small)
                << (small ? "small" : "big") << " cell " << cell;
    }
}

TEST(Quantizer, ExactUpTo256ColoursThenReducedTheSameWayEveryTime) {
    std::vector<std::uint32_t> colours;
    std::vector<std::uint64_t> counts;
    for (std::uint32_t i = 0; i < 200; ++i) {
        // The largest product, 199 * 0x010203, still fits in 24 bits, so these are 200 different
        // colours.
        colours.push_back(i * 0x010203u);
        counts.push_back(1 + i % 7);
    }
    std::vector<std::uint8_t> mapping;
    std::vector<Rgb8> palette = ReducePalette(colours, counts, 256, mapping);
    ASSERT_EQ(palette.size(), 200u);
    for (size_t i = 0; i < colours.size(); ++i) {
        const Rgb8 c = palette[mapping[i]];
        // The entry is packed back as red, green, blue from the top byte down and must equal its
        // source, since 200 colours need no reduction.
        EXPECT_EQ((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b, colours[i]);
    }
    for (std::uint32_t i = 200; i < 5000; ++i) {
        colours.push_back(i * 0x0305u);
        counts.push_back(1);
    }
    // Each colour is listed once, in ascending order. The counts are just positive weights here,
    // and the resize keeps one for each colour.
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    counts.resize(colours.size(), 1);
    palette = ReducePalette(colours, counts, 256, mapping);
    EXPECT_EQ(palette.size(), 256u);
    double error = 0;  // every colour maps to an entry near it
    for (size_t i = 0; i < colours.size(); ++i) {
        const Rgb8 c = palette[mapping[i]];
        // The parts are made int before subtracting, because an unsigned difference below zero
        // would wrap to a huge number.
        const int d[3] = {int(colours[i] >> 16) - c.r, int((colours[i] >> 8) & 255) - c.g,
                          int(colours[i] & 255) - c.b};
        error += d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    }
    // The mean squared distance has to stay below 192, which corresponds to being off by about 8
    // in each component.
    EXPECT_LT(error / static_cast<double>(colours.size()), 3 * 8 * 8);
    std::vector<std::uint8_t> again;
    const std::vector<Rgb8> palette2 = ReducePalette(colours, counts, 256, again);
    // The palette and the mapping are both compared, since the same colours in another order would
    // still change the bytes of a built picture.
    EXPECT_EQ(palette, palette2);
    EXPECT_EQ(mapping, again);
}

// The screen keeps the top 5 bits of each component; a dithered gradient uses only those
// levels, so it shows no bands there.
TEST_F(PictureTest, DitheredGradientsLandOnTheScreensLevels) {
    const BuiltPicture p = Build(
        "size 64 16\ntransparency opaque\ndither\n",
        Svg(64, 16,
            "<linearGradient id='g' x1='0' y1='0' x2='64' y2='0' gradientUnits='userSpaceOnUse'>"
            "<stop offset='0' stop-color='#103020'/><stop offset='1' stop-color='#40a060'/>"
            "</linearGradient><rect width='64' height='16' fill='url(#g)'/>"));
    // Takes the five-bit level of v, widens it back to eight bits by repeating its top bits, and
    // tests that v is unchanged. Level 17 gives 17 * 8 + 4 = 140, so 140 passes and 141 does not;
    // level 31 gives 255.
    auto on_level = [](std::uint8_t v) { return (v >> 3) * 8 + (v >> 3) / 4 == v; };
    for (const Rgb8& c : p.picture.palette) {
        EXPECT_TRUE(on_level(c.r) && on_level(c.g) && on_level(c.b))
            << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
    std::set<std::uint8_t> column;  // between two levels the pattern mixes both
    // The gradient runs across, so a column has a single colour before dithering. At column 30
    // green is about 101, between the levels 99 and 107, so both have to occur; without dithering
    // the set would hold one.
    for (int y = 0; y < 16; ++y)
        column.insert(p.picture.palette[p.picture.indices[At(p.picture, 30, y)]].g >> 3);
    EXPECT_EQ(column.size(), 2u);
}

// The ink of one character of AR PL UMing TW, rendered alone at 32 x 32.
std::vector<bool> Glyph(const std::string& utf8) {
    Canvas c;
    std::string error;
    const std::string svg = Svg(32, 32,
                                "<text x='16' y='27' font-family='AR PL UMing TW' font-size='28' "
                                "text-anchor='middle' fill='#000000'>" +
                                    utf8 + "</text>");
    // The font check comes before drawing so that a missing face is reported by name.
    EXPECT_TRUE(CheckSvgFonts(svg, error)) << error;
    EXPECT_TRUE(RenderSvg(svg, 32, 32, c, error)) << error;
    std::vector<bool> ink;
    // Ink means covered by half or more. The result has 32 * 32 = 1024 values, row by row, so two
    // glyphs can be compared as whole vectors.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ink.push_back(c.At(x, y).a >= 0.5f);
    return ink;
}

// Chinese text of the Big5 range is drawn with its own glyphs: ink is there, every
// character looks different, and none is the box drawn for a character the face lacks.
TEST(SvgText, Big5RangeChineseDrawsItsGlyphs) {
    const char8_t* const chars[] = {u8"東", u8"南", u8"西", u8"北", u8"出", u8"牌", u8"冠", u8"殿"};
    const std::vector<bool> missing = Glyph(Utf8(u8"\uE000"));  // private use: no glyph
    std::set<std::vector<bool>> seen;
    for (const char8_t* c : chars) {
        const std::vector<bool> ink = Glyph(Utf8(c));
        const auto count = std::count(ink.begin(), ink.end(), true);
        EXPECT_GT(count, 40) << "no ink for a character";
        // insert reports false when an equal bitmap is already in the set, so two characters that
        // drew the same shape fail here.
        EXPECT_TRUE(seen.insert(ink).second) << "two characters drew the same";
        // This is needed besides the set: the first character to draw the box would still be new
        // to it.
        EXPECT_NE(ink, missing) << "a character drew the missing-glyph box";
    }
}

TEST(SvgText, FontsThatAreNotInstalledFail) {
    std::string error;
    // The family is found both as an attribute, in either kind of quotes, and as a property inside
    // style, with or without a closing semicolon.
    EXPECT_TRUE(CheckSvgFonts("<text font-family=\"DejaVu Sans\">1</text>", error)) << error;
    EXPECT_TRUE(CheckSvgFonts("<text style='font-family:AR PL UMing TW;'>1</text>", error))
        << error;
    EXPECT_FALSE(CheckSvgFonts("<text font-family='No Such Face Zz'>1</text>", error));
    EXPECT_NE(error.find("No Such Face Zz"), std::string::npos) << error;
    // A generic family is refused as well, so a drawing has to name an actual face.
    EXPECT_FALSE(CheckSvgFonts("<text style='font-family: sans-serif'>1</text>", error));
}

TEST(SvgText, BrokenSvgIsAnError) {
    Canvas c;
    std::string error;
    EXPECT_FALSE(RenderSvg("<svg", 4, 4, c, error));
    EXPECT_NE(error.find("SVG"), std::string::npos) << error;
}

}  // namespace
}  // namespace respack
