// A dialog holding one control of every kind, rendered into the back buffer, checked at
// chosen pixels and written out as a picture for a person to look at.
#include <gtest/gtest.h>

#include "control_test_support.h"
#include "gfx/gfx_blend.h"
#include "gfx/gfx_bmp_loader.h"
#include "ui/my_anima_sprite.h"
#include "ui/my_button.h"
#include "ui/my_check_box.h"
#include "ui/my_frame_image.h"
#include "ui/my_image.h"
#include "ui/my_multi_layer.h"
#include "ui/my_number.h"
#include "ui/my_radio_group.h"
#include "ui/my_select_group.h"
#include "ui/my_toggle_button.h"
#include "ui_test_dir.h"

using namespace ctltest;

namespace {

constexpr int kScreenW = 320, kScreenH = 200;
// The dialog's group sits at (20, 20); every control position below is relative to it.
constexpr int kGroupX = 20, kGroupY = 20;
constexpr std::uint16_t kDark = GfxBgrToRGB555(40, 40, 40), kLight = GfxBgrToRGB555(64, 64, 64);

// An 8-bit checkered background of the screen's size, written where the test keeps files.
std::string WriteBackground() {
    const std::string path = uitest::FreshDir("controls_background") + "/controls_background.bmp";
    std::vector<std::uint8_t> idx(kScreenW * kScreenH);
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) idx[y * kScreenW + x] = ((x / 8 + y / 8) % 2) ? 1 : 0;
    }
    const std::vector<BmpRgb> palette = {{40, 40, 40}, {64, 64, 64}};
    if (!GfxWriteFile(path, GfxEncodeBmp8(kScreenW, kScreenH, idx, palette))) return {};
    return path;
}

std::uint16_t BackgroundAt(int x, int y) {
    return ((x / 8 + y / 8) % 2) ? kLight : kDark;
}

// Digit glyphs a person can read: "0" to "9" and "-" in a 3 x 5 font drawn twice as large
// into 8 x 12 cells, glyph g in a light colour of its own; the rest is the key colour.
constexpr const char* kFont[11][5] = {
    {"111", "101", "101", "101", "111"}, {"010", "110", "010", "010", "111"},
    {"111", "001", "111", "100", "111"}, {"111", "001", "111", "001", "111"},
    {"101", "101", "111", "001", "001"}, {"111", "100", "111", "001", "111"},
    {"111", "100", "111", "101", "111"}, {"111", "001", "001", "001", "001"},
    {"111", "101", "111", "101", "111"}, {"111", "101", "111", "001", "111"},
    {"000", "000", "111", "000", "000"}};
constexpr int kGlyphW = 8, kGlyphH = 12;
BmpRgb FontColor(int g) {
    return {static_cast<std::uint8_t>(8 * g), 248, 248};
}
bool FontPixel(int g, int x, int y) {  // cell coordinates
    const int fx = (x - 1) / 2, fy = (y - 1) / 2;
    return x >= 1 && y >= 1 && fx < 3 && fy < 5 && kFont[g][fy][fx] == '1';
}
std::unique_ptr<MyPic> MakeFontGlyphs() {
    std::vector<BmpRgb> palette = {kKey};
    for (int g = 0; g < 11; ++g) palette.push_back(FontColor(g));
    const int w = kGlyphW * 11;
    std::vector<std::uint8_t> idx(w * kGlyphH, 0);
    for (int y = 0; y < kGlyphH; ++y) {
        for (int x = 0; x < w; ++x) {
            const int g = x / kGlyphW;
            if (FontPixel(g, x % kGlyphW, y)) idx[y * w + x] = static_cast<std::uint8_t>(1 + g);
        }
    }
    return MakePic(w, kGlyphH, idx, palette);
}

// One of each control, in the dialog's group.
class ControlsDialog : public RecordingDialog {
  public:
    explicit ControlsDialog(MyScreen* screen)
        : RecordingDialog(screen, MyRect::At(0, 0, kScreenW, kScreenH)) {
        Group()->SetOffset(kGroupX, kGroupY);
        Group()->MoveTo(0, 0, 280, 160);
    }

    bool Build() {
        strip4 = MakeStrip(40, 16, 4);
        strip6 = MakeStrip(40, 16, 6);
        box_pic = MakeStrip(16, 16, 4);
        option_pic = MakeStrip(20, 12, 4);
        frames = MakeStrip(30, 20, 4);
        glyphs = MakeFontGlyphs();
        if (!strip4 || !strip6 || !box_pic || !option_pic || !frames || !glyphs) return false;

        const MyRect button_at = MyRect::At(10, 10, 40, 16);
        const MyRect toggle_at = MyRect::At(60, 10, 40, 16);
        const MyRect box_at = MyRect::At(110, 10, 16, 16);
        const MyPoint radio_pos[3] = {{10, 40}, {40, 40}, {70, 40}};
        const MyPoint select_pos[3] = {{110, 40}, {140, 40}, {170, 40}};
        const MyRect image_at = MyRect::At(10, 70, 30, 20);
        const MyRect image_src = MyRect::At(0, 0, 30, 20);
        const MyRect frame_at = MyRect::At(50, 70, 30, 20);
        const MyRect sprite_base = MyRect::At(kGroupX + 90, kGroupY + 70, 1, 1);
        const MyRect sprite_src = MyRect::At(0, 40, 30, 20);
        const MyPoint sprite_pos[2] = {{0, 0}, {10, 5}};
        const MyRect layers_at = MyRect::At(140, 70, 40, 30);
        const MyRect layers_view = MyRect::At(0, 0, 40, 30);
        const MyRect number_at = MyRect::At(190, 70, 80, 12);

        bool ok =
            button.CreateFromPic(201, &button_at, nullptr, strip4.get(), 16, true) &&
            toggle.CreateFromPic(202, &toggle_at, nullptr, strip6.get(), 16, true) &&
            box.CreateFromPic(203, &box_at, nullptr, box_pic.get(), 16, true) &&
            radio.CreateFromPic(204, nullptr, option_pic.get(), nullptr, radio_pos, 3, true) &&
            select.CreateFromPic(205, nullptr, option_pic.get(), nullptr, select_pos, 3, true) &&
            image.CreateFromPic(206, &image_at, nullptr, frames.get(), &image_src, true) &&
            frame.CreateFromPic(207, &frame_at, nullptr, frames.get(), 20, true) &&
            sprite.CreateFromPicList(208, &sprite_base, frames.get(), &sprite_src, sprite_pos, 2,
                                     true) &&
            number.CreateFromPic(210, &number_at, nullptr, glyphs.get(), 0, 1, NUMBER_RIGHT, true);
        layers.Init(209, &layers_at, nullptr, &layers_view);
        const MyPoint low{10, 10};
        ok = ok &&
             layers.AddLayer(1, SolidBitmap(40, 30, 0x808000), SolidBitmap(40, 30, 0xFFFFFF),
                             nullptr) &&
             layers.AddLayerEx(2, BandBitmap(20, 20, {0x0000FF, 0x00FFFF}),
                               SolidBitmap(40, 20, 0xFFFFFF), &low, 2);
        if (!ok) return false;
        layers.Active();
        for (MyObject* c :
             std::initializer_list<MyObject*>{&button, &toggle, &box, &radio, &select, &image,
                                              &frame, &sprite, &layers, &number}) {
            Group()->AddChild(c, c->GetID());
        }
        return true;
    }

    std::unique_ptr<MyPic> strip4, strip6, box_pic, option_pic, frames, glyphs;
    MyButton button;
    MyToggleButton toggle;
    MyCheckBox box;
    MyRadioGroup radio;
    MySelectGroup select;
    MyImage image;
    MyFrameImage frame;
    MyAnimaSprite sprite;
    MyMultiLayer layers;
    MyNumber number;
};

}  // namespace

TEST(ControlsRenderTest, OneOfEachInTheBackBuffer) {
    MyScreen screen;
    ASSERT_TRUE(screen.Create(kScreenW, kScreenH));
    const std::string background = WriteBackground();
    ASSERT_FALSE(background.empty());
    ASSERT_TRUE(screen.SetBackground(background));
    ControlsDialog dialog(&screen);
    ASSERT_TRUE(dialog.Build());
    TestRouter router(&dialog);

    // Put every control into a state that shows.
    router.Move(kGroupX + 20, kGroupY + 18);  // pointer over the button
    dialog.toggle.SetState(TOGGLE_PRESSED);
    dialog.box.SetState(CHECK_ON);
    dialog.radio.SetSelection(1);
    dialog.select.SetLimit(3);
    dialog.select.SetSelection(2);
    dialog.select.PtIn(kGroupX + 115, kGroupY + 45);
    dialog.select.OnMouseOver();
    dialog.frame.SetFrame(2);
    dialog.sprite.SetPosition(1);
    dialog.layers.SetLayerFrame(2, 1);
    dialog.number.SetNumber(-1234);
    EXPECT_EQ(dialog.Take(), (std::vector<DlgEvent>{{201, DLGEVENT_MOUSEOVER}}));

    screen.Render();
    const std::uint16_t* px = screen.Pixels();
    auto at = [&](int x, int y) { return px[(kGroupY + y) * kScreenW + kGroupX + x]; };
    auto frame_at = [&](int x, int y) {
        return FrameShownAt(px, kScreenW, kGroupX + x, kGroupY + y);
    };
    auto is_background = [&](int x, int y) {
        return at(x, y) == BackgroundAt(kGroupX + x, kGroupY + y);
    };

    EXPECT_EQ(frame_at(25, 18), 1);      // button: pointer over it
    EXPECT_TRUE(is_background(10, 18));  // its transparent column
    EXPECT_EQ(frame_at(75, 18), 3);      // toggle: pressed
    EXPECT_EQ(frame_at(118, 18), 1);     // check box: checked
    EXPECT_TRUE(is_background(25, 45));  // radio: unselected options show the background
    EXPECT_EQ(frame_at(50, 45), 1);
    EXPECT_TRUE(is_background(85, 45));
    EXPECT_EQ(frame_at(180, 45), 2);  // select: the selection
    EXPECT_TRUE(is_background(150, 45));
    // The hover item: frame 3 at half alpha (level 16) over the background.
    EXPECT_EQ(at(115, 45), GfxBlendPixel(GfxBlendTables(), 16, FrameColor(3),
                                         BackgroundAt(kGroupX + 115, kGroupY + 45)));
    EXPECT_EQ(frame_at(20, 80), 0);   // image: the first frame of its picture
    EXPECT_EQ(frame_at(60, 80), 2);   // frame image: frame 2
    EXPECT_EQ(frame_at(105, 80), 2);  // sprite: its source (frame 2) at position 1
    EXPECT_TRUE(is_background(92, 80));
    EXPECT_EQ(at(145, 75), GfxColorToRGB555(0x808000));  // layers: the bottom layer
    EXPECT_EQ(at(155, 85), GfxColorToRGB555(0x00FFFF));  // the top layer's frame 1
    EXPECT_TRUE(is_background(185, 75));                 // right of the view
    // The number, right-aligned with 1 pixel between glyphs: "-1234" ends at the layout's
    // right edge less one spacing. Each glyph is checked at every pixel of its cell.
    const int first = 190 + 80 - 5 * (kGlyphW + 1);
    const int glyph_of[5] = {10, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        for (int y = 0; y < kGlyphH; ++y) {
            for (int x = 0; x < kGlyphW; ++x) {
                const int sx = first + i * (kGlyphW + 1) + x, sy = 70 + y;
                if (FontPixel(glyph_of[i], x, y)) {
                    ASSERT_EQ(at(sx, sy), Rgb555(FontColor(glyph_of[i])))
                        << i << " " << x << "," << y;
                } else {
                    ASSERT_TRUE(is_background(sx, sy)) << i << " " << x << "," << y;
                }
            }
        }
    }
    EXPECT_TRUE(is_background(first - 1, 75));

    // A picture for a person, and a check that it reads back as written.
    const std::string out = PictureOutFolder() + "/controls_dialog.bmp";
    ASSERT_TRUE(
        GfxWriteFile(out, GfxEncodeBmp24FromRGB555(px, screen.Pitch(), kScreenW, kScreenH)));
    std::size_t size = 0;
    GfxImagePtr back = GfxLoadBmp(out, &size, false);
    ASSERT_TRUE(back);
    GfxToScreenFormat(back.get());
    EXPECT_EQ(GfxWidth(back.get()), kScreenW);
    EXPECT_EQ(GfxHeight(back.get()), kScreenH);
    const std::uint16_t* read = GfxPixels(back.get());
    EXPECT_EQ(read[(kGroupY + 18) * kScreenW + kGroupX + 75], FrameColor(3));
    EXPECT_EQ(read[(kGroupY + 75) * kScreenW + kGroupX + 145], GfxColorToRGB555(0x808000));
}

TEST(ControlsRenderTest, HiddenDialogShowsOnlyTheBackground) {
    MyScreen screen;
    ASSERT_TRUE(screen.Create(kScreenW, kScreenH));
    ControlsDialog dialog(&screen);
    ASSERT_TRUE(dialog.Build());
    dialog.Hide();
    screen.Render();
    for (int i = 0; i < kScreenW * kScreenH; ++i) ASSERT_EQ(screen.Pixels()[i], 0) << i;
}
