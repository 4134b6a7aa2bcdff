// Picture controls: images, frame strips, animated sprites, layered pictures and numbers.
#include <gtest/gtest.h>

#include <climits>

#include "control_test_support.h"
#include "ui/my_anima_sprite.h"
#include "ui/my_frame_image.h"
#include "ui/my_image.h"
#include "ui/my_multi_layer.h"
#include "ui/my_number.h"
#include "ui_test_dir.h"

using namespace ctltest;

namespace {

// Controls sit at (30, 20); (35, 25) is over an opaque pixel, (30, 25) over the
// transparent left column, (150, 100) empty dialog space.
enum Point { kOver, kEdge, kAway };

// The points stand in the order of enum Point, so the step tables can name them. The single probe
// is the pixel at kOver, which is why each step lists one expected value for what is shown.
void AimRig(Rig& rig) {
    rig.points = {{35, 25}, {30, 25}, {150, 100}};
    rig.probes = {{35, 25}};
}

// The 24-bit colours keep red in the low byte, while the 15-bit pixels read back from a canvas
// keep it in the top five bits, so each colour needs both forms.
constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
constexpr std::uint16_t kRed555 = 0x7C00, kGreen555 = 0x03E0, kBlue555 = 0x001F;

}  // namespace

// ---- MyImage ----

TEST(MyImageTest, EventSequence) {
    constexpr int kId = 140;
    Rig rig;
    AimRig(rig);
    auto pic = MakeStrip(20, 10, 1);
    MyImage image;
    const MyRect layout = MyRect::At(30, 20, 20, 10);
    ASSERT_TRUE(image.CreateFromPic(kId, &layout, nullptr, pic.get(), nullptr, true));
    rig.Group()->AddChild(&image, kId);
    rig.disable = [&] { image.Disable(); };
    rig.enable = [&] { image.Enable(); };

    // Each step gives the act, its point, what the probe shows afterwards (a frame index here) and
    // the events sent. In these tables a move over the control sends 4, the move that leaves it 5,
    // a press 0 and a release 1. The steps run in order and build on the state left by the ones
    // before.
    rig.Run({
        // Not enabled at creation: pointer events pass through it.
        {Act::Move, kOver, {0}, {}},
        {Act::Press, kOver, {0}, {}},
        {Act::Release, kOver, {0}, {}},
        {Act::Enable, 0, {0}, {}},
        {Act::Move, kOver, {0}, {{kId, 4}}},
        {Act::Move, kEdge, {0}, {{kId, 4}}},  // hit by its rectangle: transparent pixels too
        {Act::Press, kEdge, {0}, {{kId, 0}}},
        {Act::Release, kEdge, {0}, {{kId, 1}}},
        {Act::Move, kAway, {0}, {{kId, 5}}},
        // Disable is not one of the image's own operations: it stays as it is.
        {Act::Disable, 0, {0}, {}},
        {Act::Move, kOver, {0}, {{kId, 4}}},
    });
}

TEST(MyImageTest, SourceDefaultsAndClamping) {
    auto pic = MakeStrip(20, 10, 4);  // 20 x 40
    MyImage image;
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_FALSE(image.IsMaskHit());

    const MyRect small = MyRect::At(5, 5, 8, 6);
    ASSERT_TRUE(image.CreateFromPic(1, &small, nullptr, pic.get(), nullptr, true));
    EXPECT_EQ(image.SrcRect(), MyRect::At(0, 0, 8, 6));  // the layout's size

    const MyRect big = MyRect::At(0, 0, 50, 50);
    ASSERT_TRUE(image.CreateFromPic(1, &big, nullptr, pic.get(), nullptr, true));
    EXPECT_EQ(image.SrcRect(), MyRect::At(0, 0, 20, 40));  // cut to the picture

    // The picture is 20 x 40, so from (15, 30) only 5 columns and 10 rows are left of the 20 x 20
    // asked for.
    const MyRect past = MyRect::At(15, 30, 20, 20);
    ASSERT_TRUE(image.CreateFromPic(1, &big, nullptr, pic.get(), &past, true));
    EXPECT_EQ(image.SrcRect(), MyRect::At(15, 30, 5, 10));
    // Both ends are cut: columns -5 to 5 become 0 to 5, and a top of 60 is pulled up to 40, where
    // no rows remain. The result is an empty source rather than an error.
    const MyRect outside = MyRect::At(-5, 60, 10, 10);
    image.SetPicture(pic.get(), &outside);
    EXPECT_EQ(image.SrcRect(), MyRect::At(0, 40, 5, 0));
    Canvas canvas(60, 60);
    image.Draw(canvas.Target());  // nothing to draw, nothing read past the picture
    EXPECT_EQ(canvas.At(0, 0), 0);

    // Without a layout the control takes the picture's full size.
    ASSERT_TRUE(image.CreateFromPic(1, nullptr, nullptr, pic.get(), nullptr, false));
    EXPECT_EQ(image.Layout(), MyRect::At(0, 0, 20, 40));
    EXPECT_EQ(image.SrcRect(), MyRect::At(0, 0, 20, 40));
    EXPECT_FALSE(image.IsVisible());

    // A picture object that holds no image is refused just like a null pointer.
    MyPic empty;
    EXPECT_FALSE(image.CreateFromPic(1, nullptr, nullptr, &empty, nullptr, true));
    EXPECT_FALSE(image.CreateFromPic(1, nullptr, nullptr, nullptr, nullptr, true));
    EXPECT_FALSE(image.Create(1, nullptr, nullptr, "resource//none.bmp", nullptr, nullptr, true));
}

TEST(MyImageTest, DrawsItsSourceAtItsPlace) {
    auto pic = MakeStrip(20, 10, 4);
    MyImage image;
    const MyRect layout = MyRect::At(10, 5, 20, 10);
    const MyRect third_frame = MyRect::At(0, 20, 20, 10);
    ASSERT_TRUE(image.CreateFromPic(1, &layout, nullptr, pic.get(), &third_frame, true));
    Canvas canvas(40, 20);
    image.Draw(canvas.Target());
    // Canvas (15, 10) is column 5, row 5 of the source, which starts at row 20 and so lies in
    // frame 2.
    EXPECT_EQ(canvas.At(15, 10), FrameColor(2));
    EXPECT_EQ(canvas.At(10, 10), 0);  // the key column
    EXPECT_EQ(canvas.At(15, 15), 0);  // below the layout
}

TEST(MyImageTest, EmptyImageIsHiddenUntilGivenAPicture) {
    auto pic = MakeStrip(20, 10, 1);
    MyImage image;
    const MyRect layout = MyRect::At(0, 0, 20, 10);
    ASSERT_TRUE(image.CreateEmpty(9, &layout, nullptr));
    EXPECT_FALSE(image.IsVisible());
    EXPECT_EQ(image.GetPic(), nullptr);
    EXPECT_EQ(image.SrcRect(), MyRect{});
    Canvas canvas(30, 20);
    // There is no picture yet, so this draw must simply do nothing.
    image.Draw(canvas.Target());
    image.SetPicture(pic.get(), nullptr);
    // SetPicture also makes the image visible. It only borrows the picture, which stays with the
    // test's own pointer.
    EXPECT_TRUE(image.IsVisible());
    EXPECT_FALSE(image.OwnsPic());
    EXPECT_EQ(image.SrcRect(), MyRect::At(0, 0, 20, 10));
    image.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(5, 5), FrameColor(0));
}

TEST(MyImageTest, BitmapsAreTakenAndFreedOnce) {
    MyImage image;
    ASSERT_TRUE(image.CreateEmpty(9, nullptr, nullptr));
    // Green is the key of face pictures: only the red square inside shows.
    auto face = SolidBitmap(8, 8, kGreen);
    // The red square fills columns and rows 2 to 5, so (0, 0) is key colour and (3, 3) is not.
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) face->SetColor(x, y, kRed);
    }
    platform::BitmapPtr handed = std::move(face);
    ASSERT_TRUE(image.SetBitmap(std::move(handed), nullptr, kGreen));
    EXPECT_EQ(handed, nullptr);
    EXPECT_TRUE(image.IsVisible());
    EXPECT_TRUE(image.OwnsPic());
    // A background other than 0 tells a skipped key pixel from one painted black.
    Canvas canvas(10, 10, 0x1234);
    image.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(0, 0), 0x1234);
    EXPECT_EQ(canvas.At(3, 3), kRed555);

    // Replacing the owned picture frees it (the leak checker watches); keyed at a point.
    ASSERT_TRUE(image.SetBitmapKeyAt(SolidBitmap(4, 4, kBlue), nullptr, 0, 0));
    EXPECT_EQ(image.SrcRect(), MyRect::At(0, 0, 4, 4));

    // A bitmap that cannot be made into a picture is still freed; the image then holds none.
    auto broken = std::make_unique<platform::Bitmap>();
    EXPECT_FALSE(image.SetBitmap(std::move(broken), nullptr, kGreen));
    EXPECT_EQ(image.GetPic(), nullptr);
    // Pixel (9, 9) lies outside the 4 x 4 bitmap, so there is no key colour to read and the call
    // fails.
    EXPECT_FALSE(image.SetBitmapKeyAt(SolidBitmap(4, 4, kBlue), nullptr, 9, 9));
    EXPECT_EQ(image.GetPic(), nullptr);
    image.Draw(canvas.Target());
    EXPECT_FALSE(image.SetBitmap(nullptr, nullptr, kGreen));
}

TEST(MyImageTest, CreateLoadsAndOwnsAndArchiveFallsBackToTheFile) {
    const std::string path = uitest::FreshDir("image_pic") + "/image_pic.bmp";
    std::vector<std::uint8_t> idx(12 * 6, 1);
    // Only the first pixel gets the key colour, so one look at (0, 0) and one inside show that
    // keying and loading both worked.
    idx[0] = 0;
    ASSERT_TRUE(
        GfxWriteFile(path, GfxEncodeBmp8(12, 6, idx, std::vector<BmpRgb>{kKey, kFrameColor[1]})));
    MyImage image;
    ASSERT_TRUE(image.Create(1, nullptr, nullptr, path, nullptr, nullptr, true));
    EXPECT_TRUE(image.OwnsPic());
    EXPECT_EQ(image.Layout(), MyRect::At(0, 0, 12, 6));
    // The archive argument is null here, so the picture can only come from the file at path.
    MyImage from_archive;
    ASSERT_TRUE(
        from_archive.CreateFromArchive(1, nullptr, nullptr, nullptr, path, nullptr, nullptr, true));
    Canvas canvas(12, 6);
    from_archive.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(0, 0), 0);
    EXPECT_EQ(canvas.At(5, 3), FrameColor(1));
}

// ---- MyFrameImage ----

TEST(MyFrameImageTest, EventSequence) {
    constexpr int kId = 150;
    Rig rig;
    AimRig(rig);
    auto pic = MakeStrip(20, 10, 4);
    MyFrameImage strip;
    const MyRect layout = MyRect::At(30, 20, 20, 10);
    ASSERT_TRUE(strip.CreateFromPic(kId, &layout, nullptr, pic.get(), 10, true));
    rig.Group()->AddChild(&strip, kId);
    rig.advance = [&] { strip.NextFrame(); };
    rig.disable = [&] { strip.Disable(); };
    // The table has no Enable step, so this handler has nothing to do.
    rig.enable = [] {};

    rig.Run({
        {Act::Move, kOver, {0}, {{kId, 4}}},
        {Act::Advance, 0, {1}, {}},
        {Act::Press, kOver, {1}, {{kId, 0}}},
        {Act::Release, kOver, {1}, {{kId, 1}}},
        {Act::Move, kEdge, {1}, {{kId, 5}}},  // transparent: no hit
        {Act::Advance, 0, {2}, {}},
        {Act::Advance, 0, {3}, {}},
        {Act::Advance, 0, {0}, {}},
        {Act::Disable, 0, {0}, {}},  // not its own operation
        {Act::Move, kOver, {0}, {{kId, 4}}},
        {Act::Move, kAway, {0}, {{kId, 5}}},
    });
}

TEST(MyFrameImageTest, FramesWrapBothWays) {
    auto pic = MakeStrip(20, 10, 4);
    MyFrameImage strip;
    ASSERT_TRUE(strip.CreateFromPic(1, nullptr, nullptr, pic.get(), 10, true));
    EXPECT_EQ(strip.FrameCount(), 4);
    EXPECT_EQ(strip.Layout(), MyRect::At(0, 0, 20, 10));
    // NextFrame and PrevFrame return the new frame counted from 1, while GetFrame counts from 0.
    // Going back from frame 0 wraps to frame 3, hence 4 here and 3 below.
    EXPECT_EQ(strip.PrevFrame(), 4);
    EXPECT_EQ(strip.GetFrame(), 3);
    // The source row is frame times frame height: 3 * 10.
    EXPECT_EQ(strip.SrcY(), 30);
    EXPECT_EQ(strip.NextFrame(), 1);
    EXPECT_EQ(strip.GetFrame(), 0);
    EXPECT_EQ(strip.NextFrame(), 2);
    EXPECT_EQ(strip.SrcY(), 10);
    // Frames run from 0 to 3, so 4 is ignored and frame 1 stays.
    strip.SetFrame(4);
    EXPECT_EQ(strip.GetFrame(), 1);
    strip.SetFrame(3);
    EXPECT_EQ(strip.NextFrame(), 1);
}

TEST(MyFrameImageTest, HitsTestTheFirstFrameWithEdgesIncluded) {
    // Frame 0 has a hole at (5, 5); frame 1 is solid there.
    std::vector<BmpRgb> palette = {kKey, kFrameColor[0], kFrameColor[1]};
    std::vector<std::uint8_t> idx(20 * 20);
    // Entry 0 is the transparent key, used for column 0 and the hole. The other pixels get 1 + y /
    // 10, that is 1 in the rows of frame 0 and 2 in those of frame 1.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            idx[y * 20 + x] = (x == 0 || (x == 5 && y == 5)) ? 0 : 1 + y / 10;
    }
    auto pic = MakePic(20, 20, idx, palette);
    ASSERT_TRUE(pic);
    MyFrameImage strip;
    MyPoint offset{100, 50};
    ASSERT_TRUE(strip.CreateFromPic(3, nullptr, &offset, pic.get(), 10, true));
    // Frame 1 is shown from here on, and it is solid at (5, 5). The miss at (105, 55) therefore
    // proves that hits are tested against frame 0.
    strip.NextFrame();
    EXPECT_TRUE(strip.PtIn(105, 55));
    EXPECT_EQ(strip.HitTest(105, 55), nullptr);
    EXPECT_EQ(strip.HitTest(106, 55), &strip);
    // The right and bottom edges count as inside: 100 + 20 and 50 + 10 are accepted, 121 is not.
    EXPECT_TRUE(strip.PtIn(120, 60));
    EXPECT_FALSE(strip.PtIn(121, 60));
    EXPECT_EQ(strip.HitTest(120, 60), nullptr);  // past the picture: no hit, no read past it

    // An id of 0 makes the control passive: it is created disabled and does not take the pointer
    // even over an opaque pixel.
    MyFrameImage passive;
    ASSERT_TRUE(passive.CreateFromPic(0, nullptr, &offset, pic.get(), 10, true));
    EXPECT_FALSE(passive.IsEnabled());
    EXPECT_FALSE(passive.PtIn(106, 55));
    EXPECT_EQ(passive.HitTest(106, 55), nullptr);
}

TEST(MyFrameImageTest, CreationChecks) {
    auto pic = MakeStrip(20, 10, 4);
    MyFrameImage strip;
    // The frame height must lie between 1 and the picture's 40 rows, so 0 and 41 both fail.
    EXPECT_FALSE(strip.CreateFromPic(1, nullptr, nullptr, pic.get(), 0, true));
    EXPECT_FALSE(strip.CreateFromPic(1, nullptr, nullptr, pic.get(), 41, true));
    EXPECT_FALSE(strip.CreateFromPic(1, nullptr, nullptr, nullptr, 10, true));
    EXPECT_FALSE(strip.Create(1, nullptr, nullptr, "resource//none.bmp", 10, nullptr, true));
    // After the failed creations there are no frames. Because valid frames are returned from 1 up,
    // 0 is free to mean none.
    EXPECT_EQ(strip.NextFrame(), 0);
    EXPECT_EQ(strip.PrevFrame(), 0);
}

// ---- MyAnimaSprite ----

TEST(MyAnimaSpriteTest, EventSequence) {
    constexpr int kId = 160;
    Rig rig;
    AimRig(rig);
    // The group's children are placed at (60, 40), which the sprite ignores; the group's
    // rectangle still covers the dialog's.
    rig.Group()->SetOffset(60, 40);
    // The offset just set is added to this position, so the rectangle starts at (0, 0) again.
    rig.Group()->MoveTo(-60, -40, 200, 120);
    auto pic = MakeStrip(20, 10, 4);
    MyAnimaSprite sprite;
    // The size of 1 x 1 does not limit what is drawn: only the corner places the sprite, and its
    // size comes from the source.
    const MyRect base = MyRect::At(30, 20, 1, 1);
    ASSERT_TRUE(sprite.CreateFromPic(kId, &base, pic.get(), nullptr, 10, true));
    rig.Group()->AddChild(&sprite, kId);
    // SetPosition ignores an index at or past the count, so the wrap from 3 to 0 has to be done
    // here.
    rig.advance = [&] { sprite.SetPosition((sprite.GetPosition() + 1) % sprite.Count()); };
    rig.disable = [&] { sprite.Disable(); };
    rig.enable = [] {};

    rig.Run({
        {Act::Move, kOver, {0}, {{kId, 4}}},
        {Act::Advance, 0, {1}, {}},
        {Act::Press, kOver, {1}, {{kId, 0}}},
        {Act::Release, kOver, {1}, {{kId, 1}}},
        {Act::Move, kEdge, {1}, {{kId, 5}}},
        {Act::Advance, 0, {2}, {}},
        {Act::Advance, 0, {3}, {}},
        {Act::Advance, 0, {0}, {}},
        {Act::Disable, 0, {0}, {}},
        {Act::Move, kOver, {0}, {{kId, 4}}},
        {Act::Move, kAway, {0}, {{kId, 5}}},
    });
}

TEST(MyAnimaSpriteTest, PositionFormMovesOverAbsolutePositions) {
    auto pic = MakeStrip(20, 10, 4);
    MyAnimaSprite sprite;
    const MyRect base = MyRect::At(100, 50, 10, 10);
    const MyRect source = MyRect::At(0, 10, 20, 10);  // frame 1 of the strip
    // Positions are distances from the corner of base: {10, 5} draws at (110, 55) and {-20, 30} at
    // (80, 80).
    const MyPoint positions[3] = {{0, 0}, {10, 5}, {-20, 30}};
    ASSERT_TRUE(sprite.CreateFromPicList(1, &base, pic.get(), &source, positions, 3, true));
    // In the position form there is no strip to step through, and -1 says so.
    EXPECT_EQ(sprite.FrameHeight(), -1);
    EXPECT_EQ(sprite.DrawX(), 100);
    sprite.SetPosition(1);
    EXPECT_EQ(sprite.DrawX(), 110);
    EXPECT_EQ(sprite.DrawY(), 55);
    sprite.SetOffset(40, 40);  // stored, not followed
    EXPECT_EQ(sprite.DrawX(), 110);
    sprite.SetPosition(3);  // the count: ignored
    sprite.SetPosition(-1);
    EXPECT_EQ(sprite.GetPosition(), 1);

    MyGroup group;
    group.Init(nullptr, nullptr, nullptr);
    group.SetOffset(300, 200);
    group.AddChild(&sprite, 1);
    EXPECT_EQ(sprite.DrawX(), 110);
    // Neither joining the group nor its change of offset moves the sprite. The next position is
    // still counted from base: 100 - 20 and 50 + 30.
    group.SetOffset(310, 200);
    sprite.SetPosition(2);
    EXPECT_EQ(sprite.DrawX(), 80);
    EXPECT_EQ(sprite.DrawY(), 80);

    Canvas canvas(200, 120);
    sprite.Draw(canvas.Target());
    // With the sprite at (80, 80) this is pixel (5, 5) of the source, which is frame 1 of the
    // strip. Column 0, at x = 80, is transparent and so cannot be hit.
    EXPECT_EQ(canvas.At(85, 85), FrameColor(1));
    EXPECT_EQ(sprite.HitTest(85, 85), &sprite);
    EXPECT_EQ(sprite.HitTest(80, 85), nullptr);
    group.RemoveChild(&sprite);
}

TEST(MyAnimaSpriteTest, StripFormOverAPartOfThePicture) {
    auto pic = MakeStrip(20, 10, 4);
    MyAnimaSprite sprite;
    const MyRect base = MyRect::At(0, 0, 1, 1);
    const MyRect lower = MyRect::At(0, 10, 20, 30);  // frames 1..3
    ASSERT_TRUE(sprite.CreateFromPic(1, &base, pic.get(), &lower, 10, true));
    // The part is 30 rows high, which gives three frames of 10.
    EXPECT_EQ(sprite.Count(), 3);
    EXPECT_EQ(sprite.SrcH(), 10);  // one frame at a time
    sprite.SetPosition(2);
    Canvas canvas(30, 30);
    sprite.Draw(canvas.Target());
    // Position 2 counts from the top of the part: 10 + 2 * 10 is row 30, the strip's last frame.
    EXPECT_EQ(canvas.At(5, 5), FrameColor(3));
    EXPECT_EQ(canvas.At(5, 15), 0);
}

TEST(MyAnimaSpriteTest, SourceIsCutToThePicture) {
    auto pic = MakeStrip(20, 10, 4);  // 20 x 40
    MyAnimaSprite sprite;
    const MyRect base = MyRect::At(0, 0, 1, 1);
    // A script's source running far below the picture: only the frames it holds count (a
    // huge height would otherwise make a position per frame row of it).
    const MyRect tall = MyRect::At(0, 10, 30, 1000);
    ASSERT_TRUE(sprite.CreateFromPic(1, &base, pic.get(), &tall, 10, true));
    EXPECT_EQ(sprite.Count(), 3);
    // Cut to the picture, the source is 20 wide and keeps rows 10 to 39. SrcRect then reports the
    // current frame of 10 rows, not the whole part.
    EXPECT_EQ(sprite.SrcRect(), MyRect::At(0, 10, 20, 10));
    // It starts just below the last row, so not one frame is left and creation fails.
    const MyRect below = MyRect::At(0, 40, 20, 100);
    EXPECT_FALSE(sprite.CreateFromPic(1, &base, pic.get(), &below, 10, true));

    const MyPoint positions[1] = {{0, 0}};
    const MyRect wide = MyRect::At(-5, 30, 50, 50);
    ASSERT_TRUE(sprite.CreateFromPicList(1, &base, pic.get(), &wide, positions, 1, true));
    // Columns -5 to 45 shrink to 0 to 20 and rows 30 to 80 to 30 to 40. The hit rectangle follows
    // the cut size, with its right edge at 20 still inside.
    EXPECT_EQ(sprite.SrcRect(), MyRect::At(0, 30, 20, 10));
    EXPECT_TRUE(sprite.PtIn(20, 10));
    EXPECT_FALSE(sprite.PtIn(21, 10));
}

TEST(MyAnimaSpriteTest, PictureOperationsAndCreationChecks) {
    auto pic = MakeStrip(20, 10, 4);
    auto other = MakeStrip(20, 10, 4);
    const MyRect base = MyRect::At(0, 0, 1, 1);
    const MyRect empty_rect{};
    const MyRect source = MyRect::At(0, 0, 20, 10);
    const MyPoint positions[1] = {{0, 0}};
    MyAnimaSprite sprite;
    // Both forms need a base that is present and not empty. The strip form also needs a frame
    // height from 1 to the picture's 40, and the position form a source that is not empty and at
    // least one position.
    EXPECT_FALSE(sprite.CreateFromPic(1, &empty_rect, pic.get(), nullptr, 10, true));
    EXPECT_FALSE(sprite.CreateFromPic(1, nullptr, pic.get(), nullptr, 10, true));
    EXPECT_FALSE(sprite.CreateFromPic(1, &base, pic.get(), nullptr, 0, true));
    EXPECT_FALSE(sprite.CreateFromPic(1, &base, pic.get(), nullptr, 41, true));
    EXPECT_FALSE(sprite.CreateFromPicList(1, &base, pic.get(), &empty_rect, positions, 1, true));
    EXPECT_FALSE(sprite.CreateFromPicList(1, &base, pic.get(), &source, positions, 0, true));
    EXPECT_FALSE(sprite.CreateFromPicList(1, &empty_rect, pic.get(), &source, positions, 1, true));
    EXPECT_FALSE(
        sprite.Create(1, &base, "resource//none.bmp", nullptr, &source, positions, 1, true));
    ASSERT_TRUE(sprite.CreateFromPicList(0, &base, pic.get(), &source, positions, 1, true));
    EXPECT_FALSE(sprite.IsEnabled());
    sprite.SetPicture(other.get());
    EXPECT_EQ(sprite.GetPic(), other.get());
    // Releasing the picture hides the sprite too. The draw and the hit test that follow must get
    // by without a picture.
    sprite.ReleasePicture();
    EXPECT_EQ(sprite.GetPic(), nullptr);
    EXPECT_FALSE(sprite.IsVisible());
    Canvas canvas(30, 30);
    sprite.Draw(canvas.Target());
    EXPECT_EQ(sprite.HitTest(5, 5), nullptr);
}

TEST(MyAnimaSpriteTest, MoveToKeepsItsPlace) {
    auto pic = MakeStrip(20, 10, 4);
    MyAnimaSprite sprite;
    const MyRect base = MyRect::At(100, 50, 1, 1);
    const MyRect source = MyRect::At(0, 10, 20, 10);
    const MyPoint positions[2] = {{0, 0}, {10, 5}};
    ASSERT_TRUE(sprite.CreateFromPicList(1, &base, pic.get(), &source, positions, 2, true));
    sprite.SetPosition(1);
    MyPoint offset{40, 40};
    sprite.SetOffset(offset.x, offset.y);
    // Its place is the base point plus the position, whatever layout it is given.
    sprite.MoveTo(5, 5, 60, 60);
    EXPECT_EQ(sprite.Layout(), MyRect::At(5, 5, 60, 60));
    // Still 100 + 10 and 50 + 5, whatever the offset of 40 and the new layout say. The size
    // likewise stays that of the source, not 60 x 60.
    EXPECT_EQ(sprite.DrawX(), 110);
    EXPECT_EQ(sprite.DrawY(), 55);
    EXPECT_EQ(sprite.DrawW(), 20);
    EXPECT_EQ(sprite.DrawH(), 10);
    Canvas canvas(140, 80);
    sprite.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(115, 60), FrameColor(1));
    EXPECT_EQ(canvas.At(50, 50), 0);
    EXPECT_TRUE(sprite.PtIn(129, 64));
    // The point lies inside the layout just given but left of the sprite, which starts at x = 110.
    EXPECT_FALSE(sprite.PtIn(60, 60));
}

// ---- MyMultiLayer ----

namespace {

// A 40 x 40 view at layout (10, 10) of a group at offset (0, 0).
struct LayerRig {
    MyMultiLayer layers;
    LayerRig() {
        const MyRect layout = MyRect::At(10, 10, 40, 40);
        const MyRect view = MyRect::At(0, 0, 40, 40);
        layers.Init(7, &layout, nullptr, &view);
        // Init leaves the control hidden, so it has to be shown before drawing tests can see it.
        layers.Active();
    }
    // The second bitmap is a mask of the same size; all white, it lets the whole layer show. Both
    // bitmaps are handed over for the control to keep.
    bool Add(int id, int w, int h, std::uint32_t color, MyPoint at) {
        return layers.AddLayer(id, SolidBitmap(w, h, color), SolidBitmap(w, h, kWhite), &at);
    }
};

}  // namespace

TEST(MyMultiLayerTest, InitAndDrawingOrder) {
    MyMultiLayer plain;
    EXPECT_FALSE(plain.IsMaskHit());
    EXPECT_FALSE(plain.OwnsPic());
    const MyRect layout = MyRect::At(10, 10, 40, 40);
    const MyRect view = MyRect::At(5, 5, 30, 20);
    EXPECT_TRUE(plain.Init(3, &layout, nullptr, &view));
    EXPECT_FALSE(plain.IsVisible());
    EXPECT_EQ(plain.GetID(), 3);
    EXPECT_EQ(plain.View(), view);
    // The source rectangle takes only the view's size and starts at (0, 0), while View keeps the
    // corner (5, 5).
    EXPECT_EQ(plain.SrcRect(), MyRect::At(0, 0, 30, 20));

    LayerRig rig;
    ASSERT_TRUE(rig.Add(1, 40, 40, kRed, {0, 0}));
    // Drawn at layout 10 + 5, the blue square covers 15 to 24 in both directions, so (25, 25) is
    // red again. The red layer fills the view and ends at 49.
    ASSERT_TRUE(rig.Add(2, 10, 10, kBlue, {5, 5}));  // on top
    Canvas canvas(60, 60);
    rig.layers.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(10, 10), kRed555);
    EXPECT_EQ(canvas.At(49, 49), kRed555);
    EXPECT_EQ(canvas.At(50, 50), 0);
    EXPECT_EQ(canvas.At(15, 15), kBlue555);
    EXPECT_EQ(canvas.At(24, 24), kBlue555);
    EXPECT_EQ(canvas.At(25, 25), kRed555);

    rig.layers.SetAlpha(128);
    Canvas faint(60, 60);
    rig.layers.Draw(faint.Target());
    // Half of red's full value of 31 over black is about 15.5, which comes out as 16 in the red
    // bits.
    EXPECT_EQ(faint.At(30, 30), 16 << 10);
}

TEST(MyMultiLayerTest, LayersAreClippedToTheViewFromTheirFullSizeEveryTime) {
    LayerRig rig;
    ASSERT_TRUE(rig.Add(1, 30, 30, kRed, {-10, -5}));   // left of and above the view
    ASSERT_TRUE(rig.Add(2, 30, 30, kGreen, {20, 25}));  // running past right and bottom
    struct Want {
        int draw_x, draw_y, src_x, src_y, w, h;
    };
    // Both layers are checked against fixed sizes, and only the drawing place follows the base.
    // The first loses the 10 columns and 5 rows that lie before the view, leaving 20 x 25. The
    // second starts at (20, 25) in a 40 x 40 view, leaving 20 x 15.
    auto check = [&](int base_x, int base_y) {
        for (const auto& [index, want] : {std::pair{0, Want{10, 10, 10, 5, 20, 25}},
                                          std::pair{1, Want{30, 35, 0, 0, 20, 15}}}) {
            const MyMultiLayer::LayerInfo l = rig.layers.Layer(index);
            EXPECT_EQ(l.draw_x, base_x + want.draw_x) << index;
            EXPECT_EQ(l.draw_y, base_y + want.draw_y) << index;
            EXPECT_EQ(l.src_x, want.src_x) << index;
            EXPECT_EQ(l.src_y, want.src_y) << index;
            EXPECT_EQ(l.width, want.w) << index;
            EXPECT_EQ(l.height, want.h) << index;
        }
    };
    check(0, 0);
    MyGroup group;
    group.Init(nullptr, nullptr, nullptr);
    group.AddChild(&rig.layers, 7);
    // Repeated moves show whether clipping starts from the full layer each time. Starting from the
    // last clipped piece, the first layer would lose its 10 columns again at every move.
    for (int i = 1; i <= 3; ++i) {
        group.SetOffset(i * 100, i * 10);
        check(i * 100, i * 10);
    }
    group.RemoveChild(&rig.layers);

    // A layer wholly outside the view draws nothing.
    ASSERT_TRUE(rig.Add(3, 10, 10, kBlue, {-20, 0}));
    // It covers columns -20 to -11. The width becomes 0, and the source start is 0 too instead of
    // pointing past the bitmap.
    EXPECT_EQ(rig.layers.Layer(2).width, 0);
    EXPECT_EQ(rig.layers.Layer(2).src_x, 0);
    ASSERT_TRUE(rig.Add(4, 10, 10, kBlue, {45, 0}));
    EXPECT_EQ(rig.layers.Layer(3).width, 0);
}

TEST(MyMultiLayerTest, AnimatedLayerKeepsItsFrameAfterAMove) {
    LayerRig rig;
    // Four 10-pixel frames side by side, placed 4 pixels left of the view.
    const MyPoint at{-4, 0};
    ASSERT_TRUE(rig.layers.AddLayerEx(5, BandBitmap(10, 10, {kRed, kGreen, kBlue, kWhite}),
                                      SolidBitmap(40, 10, kWhite), &at, 4));
    MyMultiLayer::LayerInfo l = rig.layers.Layer(0);
    // The 40-pixel bitmap is divided by the four frames. Four pixels of the shown frame lie left
    // of the view, so 6 are drawn, starting at source column 4.
    EXPECT_EQ(l.frame_width, 10);
    EXPECT_EQ(l.frame_count, 4);
    EXPECT_EQ(l.width, 6);
    EXPECT_EQ(l.src_x, 4);

    rig.layers.SetLayerFrame(5, 2);
    // Two whole frames of 10 plus the 4 clipped columns.
    EXPECT_EQ(rig.layers.Layer(0).src_x, 24);
    rig.layers.SetLayerFrame(5, 4);  // no such frame
    rig.layers.SetLayerFrame(5, -1);
    rig.layers.SetLayerFrame(9, 1);  // no such layer
    EXPECT_EQ(rig.layers.Layer(0).frame, 2);

    // The move works out the clipping anew and must add the frame again: without it, src_x would
    // fall back to 4.
    rig.layers.SetOffset(20, 0);
    l = rig.layers.Layer(0);
    EXPECT_EQ(l.frame, 2);
    EXPECT_EQ(l.src_x, 24);
    Canvas canvas(80, 60);
    rig.layers.Draw(canvas.Target());
    // The layer now starts at 10 + 20 and shows columns 4 to 9 of the blue frame, at x = 30 to 35.
    EXPECT_EQ(canvas.At(30, 15), kBlue555);
    EXPECT_EQ(canvas.At(35, 15), kBlue555);
    EXPECT_EQ(canvas.At(36, 15), 0);  // six pixels of the frame show

    rig.layers.SetRectAll(-4, 0, 10, 10);  // the whole frame now lies in the view
    l = rig.layers.Layer(0);
    // The view begins at -4, exactly where the layer does, so nothing is clipped and the source
    // starts at 2 * 10.
    EXPECT_EQ(l.src_x, 20);
    EXPECT_EQ(l.width, 10);
    EXPECT_EQ(rig.layers.SrcRect(), MyRect::At(0, 0, 10, 10));
    rig.layers.SetRectAll(0, 0, 0, 10);  // empty: ignored
    EXPECT_EQ(rig.layers.View(), MyRect::At(-4, 0, 10, 10));
}

TEST(MyMultiLayerTest, LayerListOperations) {
    LayerRig rig;
    // Refused in turn: no colour bitmap, a mask of another size, a frame count of 0, and 5 frames
    // in a bitmap only 4 pixels wide. None of them may leave an entry behind.
    EXPECT_FALSE(rig.layers.AddLayer(1, nullptr, SolidBitmap(4, 4, kWhite), nullptr));
    EXPECT_FALSE(
        rig.layers.AddLayer(1, SolidBitmap(4, 4, kRed), SolidBitmap(5, 4, kWhite), nullptr));
    EXPECT_FALSE(
        rig.layers.AddLayerEx(1, SolidBitmap(4, 4, kRed), SolidBitmap(4, 4, kWhite), nullptr, 0));
    EXPECT_FALSE(
        rig.layers.AddLayerEx(1, SolidBitmap(4, 4, kRed), SolidBitmap(4, 4, kWhite), nullptr, 5));
    EXPECT_EQ(rig.layers.LayerCount(), 0);

    ASSERT_TRUE(
        rig.layers.AddLayer(1, SolidBitmap(4, 4, kRed), SolidBitmap(4, 4, kWhite), nullptr));
    ASSERT_TRUE(rig.Add(2, 4, 4, kGreen, {}));
    ASSERT_TRUE(rig.Add(3, 4, 4, kBlue, {}));
    EXPECT_TRUE(rig.layers.RemoveLayer(2));
    // Removing an id that is not in the list also returns true, so the result does not tell
    // whether a layer was there.
    EXPECT_TRUE(rig.layers.RemoveLayer(42));
    ASSERT_EQ(rig.layers.LayerCount(), 2);
    EXPECT_EQ(rig.layers.Layer(0).id, 1);
    EXPECT_EQ(rig.layers.Layer(1).id, 3);
    rig.layers.MoveTo(20, 20, 0, 0);  // empty: ignored
    EXPECT_EQ(rig.layers.Layout(), MyRect::At(10, 10, 40, 40));
    rig.layers.MoveTo(0, 0, 40, 40);
    // The layer sits at (0, 0) in the view, so its drawing place is the new layout corner itself.
    EXPECT_EQ(rig.layers.Layer(0).draw_x, 0);
    rig.layers.ClearLayers();
    EXPECT_EQ(rig.layers.LayerCount(), 0);
}

TEST(MyMultiLayerTest, EventSequence) {
    constexpr int kId = 170;
    Rig rig;
    AimRig(rig);
    MyMultiLayer layers;
    const MyRect layout = MyRect::At(30, 20, 20, 10);
    const MyRect view = MyRect::At(0, 0, 20, 10);
    layers.Init(kId, &layout, nullptr, &view);
    // The probe at (35, 25) falls in the red band, the first ten pixels, which the table calls 0;
    // a hidden control shows as -1.
    ASSERT_TRUE(layers.AddLayer(1, BandBitmap(10, 10, {kRed, kGreen}), SolidBitmap(20, 10, kWhite),
                                nullptr));
    rig.Group()->AddChild(&layers, kId);
    // This control is switched by hiding and showing, unlike the others here, so the Disable step
    // also empties the probe and stops the events.
    rig.disable = [&] { layers.DeActive(); };
    rig.enable = [&] { layers.Active(); };

    rig.Run({
        {Act::Move, kOver, {-1}, {}},  // hidden after Init
        {Act::Enable, 0, {0}, {}},
        {Act::Move, kOver, {0}, {{kId, 4}}},
        {Act::Move, kEdge, {0}, {{kId, 4}}},  // hit by its rectangle
        {Act::Press, kOver, {0}, {{kId, 0}}},
        {Act::Release, kOver, {0}, {{kId, 1}}},
        {Act::Move, kAway, {0}, {{kId, 5}}},
        {Act::Disable, 0, {-1}, {}},
        {Act::Move, kOver, {-1}, {}},
    });
}

// ---- MyNumber ----

namespace {

// Digit glyphs 5 x 8; the number's layout at (10, 4), 40 x 8.
struct NumberRig {
    std::unique_ptr<MyPic> glyphs = MakeGlyphs(5, 8);
    MyNumber number;
    // The number only borrows the glyph picture, which the rig keeps alive beside it.
    bool Create(int value, int spacing, int align, MyRect layout = MyRect::At(10, 4, 40, 8)) {
        return number.CreateFromPic(1, &layout, nullptr, glyphs.get(), value, spacing, align, true);
    }
    std::vector<int> Digits() const {
        std::vector<int> d;
        for (int i = 0; i < number.DigitCount(); ++i) d.push_back(number.Digit(i));
        return d;
    }
    // The glyph shown in the 5-pixel cell at x (its columns 1..4), -1 for none.
    static int GlyphAt(const Canvas& c, int x, int y) {
        // Glyph n is drawn with the raw value n + 1, so 1 to 11 turn back into glyphs 0 to 10, of
        // which 10 is the minus sign. Other values are background.
        const std::uint16_t v = c.At(x, y);
        return (v >= 1 && v <= 11) ? v - 1 : -1;
    }
};

}  // namespace

TEST(MyNumberTest, DigitsOfTheValue) {
    NumberRig rig;
    ASSERT_TRUE(rig.Create(-7, 0, 0));
    EXPECT_EQ(rig.number.GetNumber(), 0);  // a negative initial value is taken as 0
    EXPECT_EQ(rig.Digits(), std::vector<int>{0});
    struct Case {
        int value;
        std::vector<int> digits;
    };
    // Only the initial value is raised to 0; SetNumber keeps the sign, so -25 becomes glyphs 10,
    // 2, 5. INT_MIN is listed because its positive counterpart does not fit in an int.
    for (const Case& c : {Case{-25, {10, 2, 5}}, Case{0, {0}}, Case{1234, {1, 2, 3, 4}},
                          Case{INT_MAX, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}},
                          Case{INT_MIN, {10, 2, 1, 4, 7, 4, 8, 3, 6, 4, 8}}}) {
        rig.number.SetNumber(c.value);
        EXPECT_EQ(rig.Digits(), c.digits) << c.value;
        // The free width may go below zero: INT_MAX has ten digits, giving 40 - 50 = -10.
        EXPECT_EQ(rig.number.FreeWidth(), 40 - 5 * static_cast<int>(c.digits.size())) << c.value;
    }
    EXPECT_EQ(rig.number.Digit(-1), -1);
    // INT_MIN, the last value set, fills indexes 0 to 10 with its sign and ten digits, so 11 is
    // the first one past the end.
    EXPECT_EQ(rig.number.Digit(11), -1);
}

TEST(MyNumberTest, AlignmentAndSpacing) {
    NumberRig rig;
    ASSERT_TRUE(rig.Create(42, 2, 7));
    EXPECT_EQ(rig.number.GetAlign(), NUMBER_LEFT);  // 7 taken as 0
    EXPECT_EQ(rig.number.DigitWidth(), 5);
    EXPECT_EQ(rig.number.DigitHeight(), 8);
    Canvas left(60, 20);
    rig.number.Draw(left.Target());
    // A digit takes 5 + 2 pixels, so the "4" starts at x = 10 and the "2" at x = 17.
    EXPECT_EQ(NumberRig::GlyphAt(left, 12, 6), 4);
    EXPECT_EQ(NumberRig::GlyphAt(left, 10 + 7 + 2, 6), 2);   // next cell after 2 of spacing
    EXPECT_EQ(NumberRig::GlyphAt(left, 10 + 5 + 1, 6), -1);  // the spacing itself

    rig.number.SetAlign(NUMBER_RIGHT);
    rig.number.SetAlign(2);  // ignored
    EXPECT_EQ(rig.number.GetAlign(), NUMBER_RIGHT);
    // Each digit brings its spacing, the last one too: 40 - 2 * 7 is 26. Right-aligned drawing
    // therefore starts at 10 + 26.
    EXPECT_EQ(rig.number.FreeWidth(), 40 - 14);
    Canvas right(60, 20);
    rig.number.Draw(right.Target());
    EXPECT_EQ(NumberRig::GlyphAt(right, 10 + 26 + 1, 6), 4);
    EXPECT_EQ(NumberRig::GlyphAt(right, 10 + 26 + 7 + 1, 6), 2);
    EXPECT_EQ(NumberRig::GlyphAt(right, 12, 6), -1);

    rig.number.SetSpacing(INT_MAX);  // a script's wild value: no overflow, nothing past the layout
    // The true result lies far below the range of int and is held at INT_MIN rather than wrapping
    // to a large positive width.
    EXPECT_EQ(rig.number.FreeWidth(), INT_MIN);
    Canvas wild(60, 20);
    rig.number.Draw(wild.Target());
    rig.number.SetSpacing(0);
    EXPECT_EQ(rig.number.FreeWidth(), 30);
    // Resized, it aligns to its new right edge.
    rig.number.MoveTo(10, 4, 20, 8);
    Canvas moved(60, 20);
    rig.number.Draw(moved.Target());
    // The layout is now 20 wide and the digits take 10, so they start at x = 20.
    EXPECT_EQ(rig.number.FreeWidth(), 10);
    EXPECT_EQ(NumberRig::GlyphAt(moved, 10 + 10 + 1, 6), 4);
}

TEST(MyNumberTest, ClipsToItsLayout) {
    NumberRig rig;
    // Room for two and a half digits, and for 6 of the 8 rows.
    ASSERT_TRUE(rig.Create(0, 0, NUMBER_LEFT, MyRect::At(10, 4, 12, 6)));
    // The value is set after creation, since a negative initial value would be taken as 0.
    rig.number.SetNumber(-987);
    // White is not one of the glyph values 1 to 11, so an untouched pixel cannot be mistaken for a
    // digit.
    Canvas canvas(60, 20, 0x7FFF);
    rig.number.Draw(canvas.Target());
    EXPECT_EQ(NumberRig::GlyphAt(canvas, 11, 4), 10);  // the minus glyph
    EXPECT_EQ(NumberRig::GlyphAt(canvas, 16, 9), 9);
    EXPECT_EQ(NumberRig::GlyphAt(canvas, 21, 4), 8);  // the cut third glyph, first column
    EXPECT_EQ(canvas.At(22, 4), 0x7FFF);              // past the layout
    EXPECT_EQ(canvas.At(16, 10), 0x7FFF);             // below the layout

    // Right-aligned digits that do not fit are cut at the left edge.
    rig.number.SetAlign(NUMBER_RIGHT);
    // With -8 to spare the text starts at 10 - 8 = 2. The minus (2 to 6) is lost entirely, the "9"
    // (7 to 11) keeps two columns, and "8" and "7" fit up to x = 21.
    EXPECT_EQ(rig.number.FreeWidth(), 12 - 20);
    Canvas right(60, 20, 0x7FFF);
    rig.number.Draw(right.Target());
    EXPECT_EQ(right.At(9, 4), 0x7FFF);
    EXPECT_EQ(NumberRig::GlyphAt(right, 10, 4), 9);  // the last two columns of the "9"
    EXPECT_EQ(NumberRig::GlyphAt(right, 13, 4), 8);
    EXPECT_EQ(NumberRig::GlyphAt(right, 18, 4), 7);
    EXPECT_EQ(right.At(22, 4), 0x7FFF);
}

TEST(MyNumberTest, EventSequence) {
    constexpr int kId = 180;
    Rig rig;
    AimRig(rig);
    // The digits are only 5 x 8, so the points are set anew: the first must fall inside the first
    // digit.
    rig.points = {{32, 24}, {30, 24}, {150, 100}};
    rig.probes = {{32, 24}};
    // Turns a probed pixel into the digit it belongs to, so the table below can list digits
    // instead of frames.
    rig.shown_as = [](std::uint16_t c) { return (c >= 1 && c <= 11) ? c - 1 : -1; };
    auto glyphs = MakeGlyphs(5, 8);
    MyNumber number;
    const MyRect layout = MyRect::At(30, 20, 55, 8);
    ASSERT_TRUE(number.CreateFromPic(kId, &layout, nullptr, glyphs.get(), 7, 0, 0, true));
    rig.Group()->AddChild(&number, kId);
    // The table counts from 7 to 9 only, so the number keeps one digit and the single probe sees
    // all of it.
    rig.advance = [&] { number.SetNumber(number.GetNumber() + 1); };
    rig.disable = [&] { number.Disable(); };
    rig.enable = [] {};

    // A number is hit as a picture object; pointer events never change its digits.
    rig.Run({
        {Act::Move, kOver, {7}, {{kId, 4}}},
        {Act::Advance, 0, {8}, {}},
        {Act::Press, kOver, {8}, {{kId, 0}}},
        {Act::Release, kOver, {8}, {{kId, 1}}},
        {Act::Move, kAway, {8}, {{kId, 5}}},
        {Act::Disable, 0, {8}, {}},  // not one of its own operations
        {Act::Advance, 0, {9}, {}},
    });
}

TEST(MyNumberTest, CreationChecks) {
    auto narrow = MakeGlyphs(1, 8);  // 11 pixels: 1 per glyph is still enough
    // Ten pixels cannot be shared among eleven glyphs: the width per glyph would be 0, and
    // creation is refused.
    auto too_narrow = MakeStrip(10, 8, 1);
    MyNumber number;
    EXPECT_TRUE(number.CreateFromPic(1, nullptr, nullptr, narrow.get(), 5, 0, 1, true));
    // Without a layout the control takes the size of the whole glyph picture.
    EXPECT_EQ(number.Layout(), MyRect::At(0, 0, 11, 8));
    EXPECT_EQ(number.GetAlign(), NUMBER_RIGHT);
    EXPECT_FALSE(number.CreateFromPic(1, nullptr, nullptr, too_narrow.get(), 5, 0, 0, true));
    EXPECT_FALSE(number.CreateFromPic(1, nullptr, nullptr, nullptr, 5, 0, 0, true));
    MyNumber none;
    Canvas canvas(10, 10);
    // A value can be set before there is a picture, and drawing must still do nothing.
    none.SetNumber(5);
    none.Draw(canvas.Target());  // no picture: nothing
    EXPECT_EQ(canvas.At(0, 0), 0);
}

// ---- Coordinates near the limits of int ----

// Layouts, base points, positions and views come from scripts: sums near the limits of int
// saturate instead of overflowing, for placement, hits and drawing.
TEST(PictureControlsLimitsTest, CoordinatesNearTheIntLimitsSaturate) {
    auto pic = MakeStrip(20, 10, 4);
    Canvas canvas(40, 40);
    const MyPoint offset{100, 0};

    MyFrameImage strip;
    const MyRect far_right = MyRect::At(INT_MAX - 5, 0, 20, 10);
    ASSERT_TRUE(strip.CreateFromPic(1, &far_right, &offset, pic.get(), 10, true));
    EXPECT_EQ(strip.DrawX(), INT_MAX);
    EXPECT_TRUE(strip.PtIn(INT_MAX, 5));
    // A wrapped sum of INT_MAX - 5 and the offset of 100 would land near INT_MIN, so a hit there
    // would reveal an overflow.
    EXPECT_FALSE(strip.PtIn(INT_MIN, 5));
    EXPECT_EQ(strip.HitTest(INT_MIN, 5), nullptr);
    EXPECT_EQ(strip.HitTest(INT_MAX, 5), nullptr);  // its transparent first column
    strip.Draw(canvas.Target());

    MyAnimaSprite sprite;
    const MyRect base = MyRect::At(INT_MAX - 5, INT_MIN + 5, 1, 1);
    const MyPoint positions[2] = {{100, -100}, {-100, 100}};
    // This source lies wholly to the right of the 20-pixel picture. Creation succeeds all the
    // same, unlike with an empty rectangle.
    const MyRect far_source = MyRect::At(INT_MAX - 5, 0, 20, 10);
    ASSERT_TRUE(sprite.CreateFromPicList(1, &base, pic.get(), &far_source, positions, 2, true));
    // The sums INT_MAX - 5 + 100 and INT_MIN + 5 - 100 both leave the range of int and stop at its
    // ends.
    EXPECT_EQ(sprite.DrawX(), INT_MAX);
    EXPECT_EQ(sprite.DrawY(), INT_MIN);
    EXPECT_TRUE(sprite.PtIn(INT_MAX, INT_MIN));
    EXPECT_EQ(sprite.HitTest(INT_MIN, INT_MAX), nullptr);
    sprite.Draw(canvas.Target());
    sprite.SetPosition(1);
    // Worked out from base again: -5 - 100 is -105. Starting from the saturated place would give
    // INT_MAX - 100.
    EXPECT_EQ(sprite.DrawX(), INT_MAX - 105);

    MyMultiLayer layers;
    const MyRect layout = MyRect::At(INT_MAX - 5, 0, 40, 40);
    // The distance from this view to the layer below is nearly twice INT_MAX, so a plain int
    // subtraction would overflow while clipping.
    const MyRect view = MyRect::At(INT_MIN + 5, INT_MIN + 5, 40, 40);
    layers.Init(1, &layout, &offset, &view);
    layers.Active();
    const MyPoint at{INT_MAX - 5, INT_MAX - 5};  // far past the view's right and bottom
    ASSERT_TRUE(layers.AddLayer(1, SolidBitmap(8, 8, kRed), SolidBitmap(8, 8, kWhite), &at));
    MyMultiLayer::LayerInfo l = layers.Layer(0);
    EXPECT_EQ(l.draw_x, INT_MAX);
    EXPECT_EQ(l.width, 0);
    EXPECT_EQ(l.height, 0);
    // The view now ends at INT_MAX: the layer shows up to there.
    layers.SetRectAll(INT_MAX - 20, INT_MAX - 20, 40, 40);
    l = layers.Layer(0);
    EXPECT_EQ(l.draw_x, INT_MAX);
    EXPECT_EQ(l.src_x, 0);
    // From INT_MAX - 5 to the end of the range there is room for 5 of the layer's 8 columns.
    EXPECT_EQ(l.width, 5);
    layers.Draw(canvas.Target());

    auto glyphs = MakeGlyphs(5, 8);
    MyNumber number;
    // The shift of 10 puts the layout at INT_MAX - 10, so its right edge would lie past the range.
    // The digits are aligned to that edge.
    const MyRect number_at = MyRect::At(INT_MAX - 20, 0, 40, 8);
    const MyPoint shift{10, 0};
    ASSERT_TRUE(
        number.CreateFromPic(1, &number_at, &shift, glyphs.get(), 123, 0, NUMBER_RIGHT, true));
    number.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(0, 0), 0);
    // With the most negative spacing the width of the digits leaves the range of int as well;
    // pixel (0, 0) must stay untouched.
    number.SetSpacing(INT_MIN);
    number.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(0, 0), 0);
}
