#include "ui/my_pic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gfx/bmp_writer.h"
#include "gfx/gfx_color.h"
#include "platform/bitmap.h"
#include "temp_folder.h"
#include "ui/wad_archive.h"
#include "wad_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<BmpRgb> Palette() {
    std::vector<BmpRgb> p(256);
    for (int i = 0; i < 256; ++i)
        p[i] = {static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(255 - i)};
    return p;
}

// 4 x 3 sprite with key index 0 at (0, 0): the key pixels are transparent.
const Bytes kSprite = {0, 0, 5, 5,  //
                       0, 6, 6, 0,  //
                       7, 7, 0, 0};

Bytes SpriteBmp() {
    return GfxEncodeBmp8(4, 3, kSprite, Palette());
}

// Alpha picture of the same size: palette blue = alpha; row 0 clear, row 1 blended edge
// (alpha 128) then opaque, row 2 opaque then blended at 247 (level 30).
Bytes AlphaBmp() {
    const Bytes idx = {0, 0, 0, 0,  //
                       1, 2, 2, 1,  //
                       2, 2, 3, 3};
    const std::vector<BmpRgb> pal = {{0, 0, 0}, {128, 0, 0}, {255, 0, 0}, {247, 0, 0}};
    return GfxEncodeBmp8(4, 3, idx, pal);
}

// Each case writes its fixtures into a fresh folder of its own.
class MyPicTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return dir_ / name; }
    std::string Write(const std::string& name, const Bytes& bytes) const {
        const std::string path = Path(name);
        EXPECT_TRUE(GfxWriteFile(path, bytes)) << path;
        return path;
    }

  private:
    TempFolder dir_;
};

TEST_F(MyPicTest, SpriteHitTestFollowsTheMask) {
    MyPic pic;
    ASSERT_TRUE(pic.Load(Write("s.bmp", SpriteBmp())));
    ASSERT_TRUE(pic.Image());
    EXPECT_EQ(pic.Image()->kind, IMG_RUN_PALETTE);
    EXPECT_EQ(pic.Width(), 4);
    EXPECT_EQ(pic.Height(), 3);
    EXPECT_EQ(pic.MaskSize(), 3);
    ASSERT_TRUE(pic.Mask());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(pic.HitTest(x, y), kSprite[y * 4 + x] != 0) << x << "," << y;
    // Converted to the screen format by default: palette entry 5 is (blue 5, red 250).
    EXPECT_EQ(GfxPalette(pic.Image())[5], GfxBgrToRGB555(5, 0, 250));
}

TEST_F(MyPicTest, HitTestOutsideThePictureIsFalse) {
    MyPic sprite, background;
    // Every pixel opaque but the key point (1, 1).
    Bytes opaque(12, 9);
    opaque[5] = 0;
    ASSERT_TRUE(sprite.Load(Write("s.bmp", GfxEncodeBmp8(4, 3, opaque, Palette())), 1, 1));
    ASSERT_TRUE(background.LoadBmp(Write("bg.bmp", SpriteBmp())));
    for (const MyPic* pic : {&sprite, &background}) {
        struct Case {
            int x, y;
            bool hit;
        };
        for (const Case& c :
             {Case{0, 0, true}, Case{3, 2, true}, Case{4, 0, false}, Case{0, 3, false},
              Case{-1, 0, false}, Case{0, -1, false}, Case{1000, 1000, false}})
            EXPECT_EQ(pic->HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    }
    // A palette background has no mask: every point inside is a hit.
    EXPECT_EQ(background.Image()->kind, IMG_PALETTE);
    EXPECT_FALSE(background.Mask());
    EXPECT_TRUE(background.HitTest(0, 0));  // a key-index pixel, but there is no key
}

TEST_F(MyPicTest, BlendedEdgesDoNotCountAtThreshold31) {
    MyPic pic;
    ASSERT_TRUE(pic.LoadWithAlpha(Write("p.bmp", SpriteBmp()), Write("pa.bmp", AlphaBmp())));
    const bool expected[3][4] = {
        {false, false, false, false}, {false, true, true, false}, {true, true, false, false}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(pic.HitTest(x, y), expected[y][x]) << x << "," << y;
    // A lower threshold lets the level-30 pixels count, not the level-16 ones.
    ASSERT_TRUE(pic.LoadWithAlpha(Write("p.bmp", SpriteBmp()), Write("pa.bmp", AlphaBmp()), 0, 30));
    EXPECT_TRUE(pic.HitTest(2, 2));
    EXPECT_FALSE(pic.HitTest(0, 1));
}

TEST_F(MyPicTest, FailedLoadLeavesNoImage) {
    MyPic pic;
    const std::string good = Write("s.bmp", SpriteBmp());
    const std::string rgb = Write("rgb.bmp", GfxEncodeBmp24(2, 2, Bytes(12, 7)));
    struct Case {
        const char* what;
        std::function<bool()> load;
    };
    const Case cases[] = {
        {"missing file", [&] { return pic.Load(Path("none.bmp")); }},
        {"24-bit sprite", [&] { return pic.Load(rgb); }},
        {"key point outside", [&] { return pic.Load(good, 4, 0); }},
        {"24-bit background", [&] { return pic.LoadBmp(rgb); }},
        {"bad memory data",
         [&] {
             Bytes b = SpriteBmp();
             b.resize(60);
             return pic.LoadFromMem(b.data(), b.size());
         }},
        {"alpha of another size",
         [&] {
             return pic.LoadWithAlpha(good,
                                      Write("a.bmp", GfxEncodeBmp8(2, 2, Bytes(4, 1), Palette())));
         }},
        {"pair without opacity",
         [&] {
             return pic.CreateFromBitmapPair(std::make_unique<platform::Bitmap>(2, 2), nullptr);
         }},
        {"empty bitmap",
         [&] { return pic.CreateFromBitmapKey(std::make_unique<platform::Bitmap>(), 0); }},
        // A missing path or name is a failed load too: the old image goes.
        {"empty path", [&] { return pic.Load(""); }},
        {"empty background path", [&] { return pic.LoadBmp(""); }},
        {"no memory data", [&] { return pic.LoadFromMem(nullptr, 100); }},
        {"empty alpha path", [&] { return pic.LoadWithAlpha(good, ""); }},
        {"empty archive name", [&] { return pic.LoadFromArchive(nullptr, ""); }},
        {"empty alpha name", [&] { return pic.LoadWithAlphaFromArchive(nullptr, good, ""); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(pic.Load(good));
        EXPECT_FALSE(c.load()) << c.what;
        EXPECT_FALSE(pic.Image()) << c.what;
        EXPECT_FALSE(pic.Mask()) << c.what;
        EXPECT_EQ(pic.Width(), 0) << c.what;
        EXPECT_FALSE(pic.HitTest(2, 0)) << c.what;
    }
}

TEST_F(MyPicTest, ReloadReplacesImageAndMask) {
    MyPic pic;
    ASSERT_TRUE(pic.Load(Write("a.bmp", SpriteBmp())));
    Bytes big(180, 3);
    big[0] = 0;  // the key
    ASSERT_TRUE(pic.Load(Write("b.bmp", GfxEncodeBmp8(20, 9, big, Palette()))));
    EXPECT_EQ(pic.Width(), 20);
    EXPECT_EQ(pic.MaskSize(), 27);
    EXPECT_TRUE(pic.HitTest(19, 8));
    // Cropped, the picture is the box of its visible pixels.
    ASSERT_TRUE(pic.Load(Write("c.bmp", SpriteBmp()), 0, 0, 1));
    EXPECT_EQ(pic.Width(), 4);
    EXPECT_EQ(pic.Height(), 3);
    ASSERT_TRUE(pic.LoadFromMem(SpriteBmp().data(), SpriteBmp().size(), 3, 2, 0, 31, 0));
    EXPECT_EQ(GfxPalette(pic.Image())[5], GfxBgrToWide(5, 0, 250));  // not converted
    EXPECT_EQ(pic.ImageSize(), static_cast<std::int32_t>(GfxImageSize(pic.Image())));
    pic.Release();
    EXPECT_FALSE(pic.Image());
    EXPECT_FALSE(pic.HitTest(0, 0));
}

TEST_F(MyPicTest, ArchiveEntriesAndTheLooseFallback) {
    // The archive holds "in.bmp" (all index 9); the loose file "loose.bmp" lies beside it.
    const std::string wad_path =
        Write("pics.wad", wadtest::WadWriter()
                              .Add("in.bmp", GfxEncodeBmp8(2, 2, Bytes(4, 9), Palette()))
                              .Add("bad.bmp", Bytes(30, 1))
                              .Bytes());
    const std::string loose = Write("loose.bmp", SpriteBmp());
    WadArchive wad;
    ASSERT_TRUE(wad.Open(wad_path));
    MyPic pic;
    ASSERT_TRUE(pic.LoadFromArchive(&wad, "resource\\IN.BMP"));
    EXPECT_EQ(pic.Width(), 2);
    // No such entry: the loose file of that name.
    ASSERT_TRUE(pic.LoadFromArchive(&wad, loose));
    EXPECT_EQ(pic.Width(), 4);
    ASSERT_TRUE(pic.LoadFromArchive(nullptr, loose));
    EXPECT_EQ(pic.Width(), 4);
    // A broken entry fails and leaves no image.
    EXPECT_FALSE(pic.LoadFromArchive(&wad, "bad.bmp"));
    EXPECT_FALSE(pic.Image());
}

TEST_F(MyPicTest, AlphaPairFromTheArchiveHasNoLooseFallback) {
    // Loose files under other names than the entries (the archive matches file names).
    const std::string loose = Write("lp.bmp", SpriteBmp());
    const std::string loose_alpha = Write("lpa.bmp", AlphaBmp());
    const std::string wad_path = Write(
        "a.wad", wadtest::WadWriter().Add("p.bmp", SpriteBmp()).Add("pa.bmp", AlphaBmp()).Bytes());
    WadArchive wad;
    ASSERT_TRUE(wad.Open(wad_path));
    MyPic pic;
    ASSERT_TRUE(pic.LoadWithAlphaFromArchive(&wad, "p.bmp", "pa.bmp"));
    EXPECT_TRUE(pic.HitTest(1, 1));
    EXPECT_FALSE(pic.HitTest(0, 1));
    // Picture and alpha both read through the archive's one binary buffer.
    ASSERT_TRUE(pic.LoadWithAlphaFromArchive(&wad, "pa.bmp", "p.bmp"));
    // Entries missing from the archive fail even though loose files of those names exist.
    EXPECT_FALSE(pic.LoadWithAlphaFromArchive(&wad, loose, "pa.bmp"));
    EXPECT_FALSE(pic.LoadWithAlphaFromArchive(&wad, "p.bmp", loose_alpha));
    EXPECT_FALSE(pic.Image());
    // Without an archive: the loose files.
    EXPECT_TRUE(pic.LoadWithAlphaFromArchive(nullptr, loose, loose_alpha));
}

TEST_F(MyPicTest, BitmapPictures) {
    auto face = std::make_unique<platform::Bitmap>(3, 2);
    for (int i = 0; i < 6; ++i) face->SetColor(i % 3, i / 3, 0x00FF00);
    face->SetColor(1, 1, 0x0000FF);
    MyPic pic;
    ASSERT_TRUE(pic.CreateFromBitmapKeyAt(std::move(face), 0, 0));
    EXPECT_EQ(pic.Image()->kind, IMG_DIRECT_KEY);
    EXPECT_EQ(GfxKeyColor(pic.Image()), 0x03E0);  // screen format, never converted again
    EXPECT_FALSE(pic.Mask());
    EXPECT_TRUE(pic.HitTest(0, 0));

    auto color = std::make_unique<platform::Bitmap>(2, 1);
    auto opacity = std::make_unique<platform::Bitmap>(2, 1);
    color->SetColor(0, 0, 0x0000FF);
    opacity->SetColor(0, 0, 0xFF0000);
    ASSERT_TRUE(pic.CreateFromBitmapPair(std::move(color), std::move(opacity)));
    EXPECT_EQ(pic.Image()->kind, IMG_RUN_DIRECT);
    // Always converted: the opaque red pixel is 0x7C00 in the stream.
    EXPECT_EQ(GfxRunStream(pic.Image())[1] | (GfxRunStream(pic.Image())[2] << 8), 0x7C00);
    EXPECT_FALSE(pic.Mask());
}

}  // namespace
