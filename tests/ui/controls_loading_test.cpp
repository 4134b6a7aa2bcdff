// Controls that load their own pictures: from loose files and from resource archives, with
// the key point, and with the loose file read when the archive lacks the entry.
#include <gtest/gtest.h>

#include "control_test_support.h"
#include "ui/my_anima_sprite.h"
#include "ui/my_button.h"
#include "ui/my_frame_image.h"
#include "ui/my_image.h"
#include "ui/my_radio_group.h"
#include "ui/my_select_group.h"
#include "ui/my_toggle_button.h"
#include "ui/wad_archive.h"
#include "ui_test_dir.h"
#include "wad_writer.h"

using namespace ctltest;

namespace {

// A 20 x 40 strip of four frames: frame i in kFrameColor[i], with the key colour at (3, 3)
// and at column 0 of every row (a key read at (0, 0) or (3, 3) is the same colour).
std::vector<std::uint8_t> StripBmp() {
    std::vector<std::uint8_t> idx(20 * 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 20; ++x) {
            idx[y * 20 + x] = (x == 0 || (x == 3 && y == 3)) ? 0 : 1 + y / 10;
        }
    }
    const std::vector<BmpRgb> palette = {kKey, kFrameColor[0], kFrameColor[1], kFrameColor[2],
                                         kFrameColor[3]};
    return GfxEncodeBmp8(20, 40, idx, palette);
}

struct Files {
    std::string dir = uitest::FreshDir("controls_loading");
    std::string loose = dir + "/strip.bmp";
    std::string wad = dir + "/pack.wad";
    WadArchive archive;
    Files() {
        EXPECT_TRUE(GfxWriteFile(loose, StripBmp()));
        EXPECT_TRUE(wadtest::WadWriter().Add("packed.bmp", StripBmp()).WriteTo(wad));
        EXPECT_TRUE(archive.Open(wad));
    }
};

}  // namespace

TEST(ControlsLoadingTest, ButtonsFromFilesAndArchives) {
    Files files;
    const MyPoint key{3, 3};
    MyButton packed;
    ASSERT_TRUE(packed.CreateFromArchive(1, nullptr, nullptr, &files.archive, "res//PACKED.BMP", 10,
                                         &key, true));
    EXPECT_TRUE(packed.OwnsPic());
    EXPECT_EQ(packed.FrameCount(), 4);
    EXPECT_EQ(packed.HitTest(3, 3), nullptr);  // the key colour is transparent
    EXPECT_EQ(packed.HitTest(4, 3), &packed);

    MyButton fallback;  // the archive has no such entry: the loose file is read
    ASSERT_TRUE(fallback.CreateFromArchive(1, nullptr, nullptr, &files.archive, files.loose, 10,
                                           nullptr, true));
    MyToggleButton toggle;
    ASSERT_TRUE(toggle.Create(2, nullptr, nullptr, files.loose, 10, nullptr, true));
    EXPECT_EQ(toggle.FrameCount(), 4);
    MyButton missing;
    EXPECT_FALSE(missing.CreateFromArchive(1, nullptr, nullptr, &files.archive, "nothing.bmp", 10,
                                           nullptr, true));
    EXPECT_FALSE(missing.Create(1, nullptr, nullptr, files.loose, 0, nullptr, true));
}

TEST(ControlsLoadingTest, GroupsAndPicturesFromFilesAndArchives) {
    Files files;
    const MyPoint positions[2] = {{0, 0}, {30, 0}};
    MyRadioGroup radio;
    ASSERT_TRUE(radio.CreateFromArchive(5, nullptr, &files.archive, "packed.bmp", nullptr, nullptr,
                                        positions, 2, true));
    EXPECT_TRUE(radio.OwnsPic());
    EXPECT_EQ(radio.FrameHeight(), 10);
    MySelectGroup select;
    ASSERT_TRUE(select.Create(6, nullptr, files.loose, nullptr, nullptr, positions, 2, true));
    EXPECT_EQ(select.Layout(), MyRect::At(0, 0, 20, 40));

    MyImage image;
    const MyRect second = MyRect::At(0, 10, 20, 10);
    ASSERT_TRUE(image.CreateFromArchive(7, nullptr, nullptr, &files.archive, "packed.bmp", &second,
                                        nullptr, true));
    Canvas canvas(20, 40);
    image.Draw(canvas.Target());
    EXPECT_EQ(canvas.At(5, 5), FrameColor(1));
    image.SetPicture(image.GetPic(), nullptr);  // its own picture again: still its own
    EXPECT_TRUE(image.OwnsPic());
    EXPECT_EQ(image.SrcRect(), MyRect::At(0, 0, 20, 40));

    MyFrameImage frames;
    ASSERT_TRUE(frames.Create(8, nullptr, nullptr, files.loose, 10, nullptr, true));
    EXPECT_EQ(frames.FrameCount(), 4);
    EXPECT_TRUE(frames.OwnsPic());

    MyAnimaSprite sprite;
    const MyRect base = MyRect::At(0, 0, 1, 1);
    const MyRect source = MyRect::At(0, 30, 20, 10);
    ASSERT_TRUE(sprite.Create(9, &base, files.loose, nullptr, &source, positions, 2, true));
    EXPECT_TRUE(sprite.OwnsPic());
    sprite.SetPosition(1);
    Canvas sprite_canvas(60, 20);
    sprite.Draw(sprite_canvas.Target());
    EXPECT_EQ(sprite_canvas.At(35, 5), FrameColor(3));
    sprite.ReleasePicture();  // the owned picture goes (the leak checker watches)
    EXPECT_EQ(sprite.GetPic(), nullptr);
}
