// Drawing pictures and turning them into the 8-bit forms the game's loaders read.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "respack/description.h"
#include "respack/picture_builder.h"
#include "respack/quantize.h"
#include "respack/shapes.h"
#include "respack/suit_shapes.h"

namespace respack {
namespace {

BuiltPicture Build(const std::string& text) {
    Description d;
    BuiltPicture p;
    std::string error;
    EXPECT_TRUE(ParseDescription(text, "t.pic", {}, d, error)) << error;
    EXPECT_TRUE(BuildPicture(d, p, error)) << error;
    return p;
}

// Test sources are compiled to Big5 like the game; descriptions are UTF-8.
inline std::string Utf8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

size_t At(const Indexed& p, int x, int y) {
    return static_cast<size_t>(y) * p.width + x;
}

TEST(Shapes, EdgesAreCoveredByHowMuchLiesInside) {
    Canvas c(10, 4);
    FillShape(c, *MakeRect(2.5f, 0, 5, 4), Paint::Solid(Rgba{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(c.At(1, 1).a, 0.0f);
    EXPECT_NEAR(c.At(2, 1).a, 0.5f, 1e-4);  // half the pixel lies inside
    EXPECT_FLOAT_EQ(c.At(5, 1).a, 1.0f);
    EXPECT_NEAR(c.At(7, 1).a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(c.At(8, 1).a, 0.0f);
}

TEST(Shapes, SuitsAreSolidAndInsideTheirBox) {
    for (int suit = 0; suit < 4; ++suit) {
        Canvas c(40, 40);
        FillShape(c, *MakeSuit(suit, 20, 20, 30), Paint::Solid(Rgba{0, 0, 0, 1}));
        EXPECT_FLOAT_EQ(c.At(20, 20).a, 1.0f) << suit;  // solid in the middle
        for (int i = 0; i < 40; ++i) {
            EXPECT_FLOAT_EQ(c.At(i, 2).a, 0.0f) << suit;  // nothing beyond the 30-pixel box
            EXPECT_FLOAT_EQ(c.At(i, 37).a, 0.0f) << suit;
        }
    }
}

TEST(Canvas, QuarterTurnsClockwise) {
    Canvas c(3, 2);
    c.Set(0, 0, Rgba{1, 0, 0, 1});
    const Canvas r = c.Rotated(1);
    ASSERT_EQ(r.Width(), 2);
    ASSERT_EQ(r.Height(), 3);
    EXPECT_FLOAT_EQ(r.At(1, 0).r, 1.0f);  // top-left goes to top-right
    EXPECT_FLOAT_EQ(c.Rotated(2).At(2, 1).r, 1.0f);
    EXPECT_FLOAT_EQ(c.Rotated(3).At(0, 2).r, 1.0f);
}

TEST(KeyedPictures, KeyColourAtTheKeyPointAndNowhereElse) {
    // A magenta fill must not turn transparent: it is moved off the key colour.
    const BuiltPicture p =
        Build("size 8 8\nrect 2 2 4 4 fill=#ff00ff\nrect 6 6 2 2 fill=#00ff00\n");
    ASSERT_FALSE(p.alpha);
    EXPECT_EQ(p.picture.palette[0], kKeyColour);
    EXPECT_EQ(p.picture.indices[At(p.picture, 0, 0)], 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t i = p.picture.indices[At(p.picture, x, y)];
            const bool drawn = p.canvas.At(x, y).a >= 0.5f;
            EXPECT_EQ(i != 0, drawn) << x << "," << y;
            if (drawn) {
                EXPECT_FALSE(p.picture.palette[i] == kKeyColour) << x << "," << y;
            }
        }
}

TEST(KeyedPictures, DrawingOnTheKeyPointFails) {
    Description d;
    BuiltPicture p;
    std::string error;
    ASSERT_TRUE(
        ParseDescription("size 8 8\nkey 3 3\nrect 2 2 4 4 fill=#102030\n", "t.pic", {}, d, error));
    EXPECT_FALSE(BuildPicture(d, p, error));
    EXPECT_NE(error.find("key point (3, 3)"), std::string::npos) << error;
}

TEST(AlphaPictures, AlphaIsThePaletteBlueOfAGreyPicture) {
    const BuiltPicture p = Build(
        "size 4 2\ntransparency alpha\nrect 0 0 2 2 fill=#ff000080\nrect 2 0 2 2 fill=#00ff00\n");
    ASSERT_TRUE(p.alpha);
    const Indexed& a = *p.alpha;
    ASSERT_EQ(a.palette.size(), 256u);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(a.palette[i].b, i);
    EXPECT_EQ(a.indices[At(a, 0, 0)], 128);
    EXPECT_EQ(a.indices[At(a, 3, 1)], 255);
    // The colour picture holds the straight colours.
    const Rgb8 red = p.picture.palette[p.picture.indices[At(p.picture, 0, 0)]];
    EXPECT_EQ(red, (Rgb8{255, 0, 0}));
}

TEST(FrameStrips, ButtonFramesDeriveFromTheDrawing) {
    const BuiltPicture p = Build("size 10 10\nframes 4 button\nrect 1 1 8 8 fill=#3060c0\n");
    ASSERT_EQ(p.canvas.Height(), 40);
    const Rgba normal = p.canvas.At(5, 5), hover = p.canvas.At(5, 15);
    const Rgba pressed = p.canvas.At(5, 25), disabled = p.canvas.At(5, 35);
    EXPECT_GT(hover.r + hover.g + hover.b, normal.r + normal.g + normal.b);
    EXPECT_LT(pressed.r + pressed.g + pressed.b, normal.r + normal.g + normal.b);
    EXPECT_NEAR(disabled.r, disabled.b, 0.1f);    // nearly grey
    EXPECT_FLOAT_EQ(p.canvas.At(1, 21).a, 0.0f);  // pressed moves right and down
    EXPECT_FLOAT_EQ(p.canvas.At(1, 1).a, 1.0f);
}

// Released frames 0..2 (normal, over, disabled), pressed frames 3..5 moved right and down.
TEST(FrameStrips, ToggleHasSixFramesReleasedThenPressed) {
    const BuiltPicture p = Build("size 6 5\nframes 6 toggle\nrect 1 1 4 3 fill=#c03030\n");
    ASSERT_EQ(p.canvas.Height(), 30);
    EXPECT_EQ(p.picture.height, 30);
    for (int frame = 0; frame < 6; ++frame) {
        const bool pressed = frame >= 3;
        const int top = frame * 5;
        EXPECT_EQ(p.canvas.At(1, top + 1).a > 0.5f, !pressed) << frame;
        EXPECT_EQ(p.canvas.At(5, top + 4).a > 0.5f, pressed) << frame;
        const Rgba c = p.canvas.At(3, top + 2);
        const bool grey = std::fabs(c.r - c.b) < 0.15f;
        EXPECT_EQ(grey, frame == 2 || frame == 5) << frame;
    }
}

TEST(CardSheets, ThirteenByFourCellsRedAndBlack) {
    const BuiltPicture p = Build("size 36 50\ngrid 13 4\ncardface\n");
    ASSERT_EQ(p.picture.width, 13 * 36);
    ASSERT_EQ(p.picture.height, 4 * 50);
    auto reddish = [&](int cell) {
        int red = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 36; ++x) {
                const Rgba& c = p.canvas.At(cell % 13 * 36 + x, cell / 13 * 50 + y);
                if (c.a > 0.9f && c.r > 0.6f && c.g < 0.3f) ++red;
            }
        return red;
    };
    for (int cell = 0; cell < 52; ++cell) {
        const int suit = cell / 13;
        EXPECT_EQ(reddish(cell) > 20, suit == 1 || suit == 2) << cell;
        // Every cell's corner is clear, so each card has round corners on the table.
        EXPECT_EQ(p.picture.indices[At(p.picture, cell % 13 * 36, cell / 13 * 50)], 0) << cell;
    }
}

TEST(Quantizer, ExactUpTo256ColoursThenReducedTheSameWayEveryTime) {
    std::vector<std::uint32_t> colours;
    std::vector<std::uint64_t> counts;
    for (std::uint32_t i = 0; i < 200; ++i) {
        colours.push_back(i * 0x010203u);
        counts.push_back(1 + i % 7);
    }
    std::vector<std::uint8_t> mapping;
    std::vector<Rgb8> palette = ReducePalette(colours, counts, 256, mapping);
    ASSERT_EQ(palette.size(), 200u);
    for (size_t i = 0; i < colours.size(); ++i) {
        const Rgb8 c = palette[mapping[i]];
        EXPECT_EQ((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b, colours[i]);
    }
    for (std::uint32_t i = 200; i < 5000; ++i) {
        colours.push_back(i * 0x0305u);
        counts.push_back(1);
    }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    counts.resize(colours.size(), 1);
    palette = ReducePalette(colours, counts, 256, mapping);
    EXPECT_EQ(palette.size(), 256u);
    const std::set<std::uint32_t> given(colours.begin(), colours.end());
    for (const Rgb8& c : palette)  // every entry is a colour of the picture
        EXPECT_TRUE(given.count((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b));
    std::vector<std::uint8_t> again;
    const std::vector<Rgb8> palette2 = ReducePalette(colours, counts, 256, again);
    EXPECT_EQ(palette, palette2);
    EXPECT_EQ(mapping, again);
}

// The screen keeps the top 5 bits of each component; a dithered gradient uses only those
// levels, so it shows no bands there.
TEST(Dither, GradientsLandOnTheScreensLevels) {
    const BuiltPicture p = Build(
        "size 64 16\ntransparency opaque\ndither\n"
        "rect 0 0 64 16 fill=linear(0,0,64,0,#103020,#40a060)\n");
    auto on_level = [](std::uint8_t v) { return (v >> 3) * 8 + (v >> 3) / 4 == v; };
    for (const Rgb8& c : p.picture.palette) {
        EXPECT_TRUE(on_level(c.r) && on_level(c.g) && on_level(c.b))
            << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
    // Between two levels the pattern mixes both.
    std::set<std::uint8_t> column;
    for (int y = 0; y < 16; ++y)
        column.insert(p.picture.palette[p.picture.indices[At(p.picture, 30, y)]].g >> 3);
    EXPECT_EQ(column.size(), 2u);
}

TEST(Text, TextThatBig5CannotHoldFails) {
    Description d;
    BuiltPicture p;
    std::string error;
    ASSERT_TRUE(ParseDescription("size 40 20\ntransparency opaque\ntext 0 0 \"\xF0\x9F\x98\x80\"\n",
                                 "t.pic", {}, d, error));
    EXPECT_FALSE(BuildPicture(d, p, error));
    EXPECT_NE(error.find("Big5"), std::string::npos) << error;
}

TEST(Text, LabelInkLandsWhereItIsAligned) {
    const BuiltPicture p =
        Build(Utf8(u8"size 60 30\ntransparency opaque\ntext 30 15 \"中\" size=20 colour=#ffffff "
                   u8"align=centre valign=middle\n"));
    int left = 60, right = -1, top = 30, bottom = -1;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            if (p.canvas.At(x, y).a > 0.2f) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no ink: is the Traditional Chinese font installed?";
    EXPECT_NEAR((left + right + 1) / 2.0, 30, 1.5);
    EXPECT_NEAR((top + bottom + 1) / 2.0, 15, 1.5);
    EXPECT_GT(right - left, 10);
}

}  // namespace
}  // namespace respack
