#pragma once
// Shared pieces of the control tests: pictures made in memory, a drawing surface, a dialog
// that records the events it is sent, and a small input router that delivers pointer
// events to one dialog's controls the way the frame's router does.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/bmp_writer.h"
#include "gfx/gfx_blit.h"
#include "gfx/gfx_color.h"
#include "platform/bitmap.h"
#include "ui/base_dialog.h"
#include "ui/my_object.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"

namespace ctltest {

// Transparent colour of every test picture (palette index 0, read at the key point (0, 0)).
inline constexpr BmpRgb kKey{248, 0, 248};

// Frame i of a strip is filled with kFrameColor[i]: each frame has its own colour.
inline constexpr BmpRgb kFrameColor[6] = {
    {0, 0, 248},     // red
    {0, 248, 0},     // green
    {248, 0, 0},     // blue
    {0, 248, 248},   // yellow
    {248, 248, 0},   // cyan
    {248, 248, 248}  // white
};

inline std::uint16_t Rgb555(BmpRgb c) {
    return GfxBgrToRGB555(c.blue, c.green, c.red);
}
inline std::uint16_t FrameColor(int frame) {
    return Rgb555(kFrameColor[frame]);
}

// A picture of `width` x `height` palette indices (top row first) with `palette`, loaded
// as the controls load theirs (key point (0, 0), threshold 31, screen format).
inline std::unique_ptr<MyPic> MakePic(int width, int height, const std::vector<std::uint8_t>& idx,
                                      const std::vector<BmpRgb>& palette) {
    const std::vector<std::uint8_t> bmp = GfxEncodeBmp8(width, height, idx, palette);
    auto pic = std::make_unique<MyPic>();
    if (bmp.empty() || !pic->LoadFromMem(bmp.data(), bmp.size(), 0, 0, 0, 31, 1)) return nullptr;
    return pic;
}

// `frames` frames of width x frame_height stacked vertically, frame i in kFrameColor[i];
// column 0 of every row is the key colour (transparent, and no hit there).
inline std::unique_ptr<MyPic> MakeStrip(int width, int frame_height, int frames) {
    std::vector<BmpRgb> palette = {kKey};
    for (int i = 0; i < frames; ++i) palette.push_back(kFrameColor[i]);
    std::vector<std::uint8_t> idx(static_cast<std::size_t>(width) * frame_height * frames);
    for (int y = 0; y < frame_height * frames; ++y) {
        for (int x = 0; x < width; ++x) {
            idx[static_cast<std::size_t>(y) * width + x] =
                x == 0 ? 0 : static_cast<std::uint8_t>(1 + y / frame_height);
        }
    }
    return MakePic(width, frame_height * frames, idx, palette);
}

// Glyph g (0..10) of a digit strip: glyph_w x h filled with blue level g + 1, so the
// screen colour of glyph g is g + 1; column 0 of every glyph is the key colour.
inline std::uint16_t GlyphColor(int glyph) {
    return static_cast<std::uint16_t>(glyph + 1);
}
inline std::unique_ptr<MyPic> MakeGlyphs(int glyph_w, int h) {
    std::vector<BmpRgb> palette = {kKey};
    for (int g = 0; g < 11; ++g) palette.push_back({static_cast<std::uint8_t>(8 * (g + 1)), 0, 0});
    const int w = glyph_w * 11;
    std::vector<std::uint8_t> idx(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            idx[static_cast<std::size_t>(y) * w + x] =
                x % glyph_w == 0 ? 0 : static_cast<std::uint8_t>(1 + x / glyph_w);
        }
    }
    return MakePic(w, h, idx, palette);
}

// A w x h platform bitmap of one Windows colour value (0x00BBGGRR).
inline platform::BitmapPtr SolidBitmap(int w, int h, std::uint32_t color) {
    auto bitmap = std::make_unique<platform::Bitmap>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) bitmap->SetColor(x, y, color);
    }
    return bitmap;
}

// A colour bitmap whose vertical bands of `band` pixels take the colours in turn.
inline platform::BitmapPtr BandBitmap(int band, int h, const std::vector<std::uint32_t>& colors) {
    auto bitmap = std::make_unique<platform::Bitmap>(band * static_cast<int>(colors.size()), h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < bitmap->width; ++x) bitmap->SetColor(x, y, colors[x / band]);
    }
    return bitmap;
}

// A plain drawing surface.
struct Canvas {
    int width;
    int height;
    std::vector<std::uint16_t> pixels;
    Canvas(int w, int h, std::uint16_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    GfxTarget Target() { return {pixels.data(), width * 2, width, height}; }
    std::uint16_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Frame colour i drawn at alpha 128 over black: each full component becomes 16.
inline std::uint16_t HalfFrameColor(int frame) {
    const std::uint16_t c = FrameColor(frame);
    std::uint16_t half = 0;
    for (int shift : {10, 5, 0}) {
        if (((c >> shift) & 0x1F) == 31) half |= static_cast<std::uint16_t>(16 << shift);
    }
    return half;
}

// The frame whose colour shows at (x, y): 0..5; 10 + i for frame i at alpha 128 over black;
// -1 for none of them.
inline int FrameShownAt(const std::uint16_t* pixels, int pitch_pixels, int x, int y) {
    const std::uint16_t c = pixels[static_cast<std::size_t>(y) * pitch_pixels + x];
    for (int i = 0; i < 6; ++i) {
        if (c == FrameColor(i)) return i;
    }
    for (int i = 0; i < 6; ++i) {
        if (c == HalfFrameColor(i)) return 10 + i;
    }
    return -1;
}

// One dialog event as OnCommand receives it.
struct DlgEvent {
    int id;
    int event;
    bool operator==(const DlgEvent&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const DlgEvent& e) {
    return os << "{" << e.id << ", " << e.event << "}";
}

// A dialog over `rect` that keeps every event it is sent.
class RecordingDialog : public BaseDialog {
  public:
    RecordingDialog(MyScreen* screen, const MyRect& rect) : BaseDialog(screen) {
        CreateGroup(&rect);
        CompleteCreate();
    }
    void OnCommand(int control_id, int event) override {
        events.push_back({control_id, event});
        if (on_command) on_command(control_id, event);
    }
    // The events since the last call.
    std::vector<DlgEvent> Take() { return std::exchange(events, {}); }

    std::vector<DlgEvent> events;
    // What the dialog does with an event, after recording it.
    std::function<void(int, int)> on_command;
};

// Delivers pointer events to the controls of one dialog: hover and focus tracking, leave
// events for an enabled control the pointer left, the release argument -1, and the
// dialog's event codes, as the frame's router does.
class TestRouter {
  public:
    explicit TestRouter(BaseDialog* dialog) : m_pDialog(dialog) {}

    void Move(int x, int y) {
        MyObject* c = Scan(x, y);
        if (!c) {
            ClearHover();
            return;
        }
        if (!c->IsEnabled()) {
            if (m_pHover != c) ClearHover();
            m_pHover = nullptr;
            return;
        }
        if (c != m_pHover) {
            ClearHover();
            m_pHover = c;
        }
        c->OnMouseOver();
        m_pDialog->OnCommand(c->GetID(), DLGEVENT_MOUSEOVER);
    }

    void Press(int x, int y) {
        MyObject* c = Scan(x, y);
        if (!c || !c->IsEnabled()) return;
        c->OnLButtonDown(-1);
        if (c == m_pFocus) {
            c->OnLButtonDown(-1);
        } else if (c == m_pHover) {
            c->OnLButtonDown(-1);
            if (m_pFocus && m_pFocus->IsEnabled()) m_pFocus->OnKillFocus();
            m_pFocus = c;
        } else {
            if (m_pHover) m_pHover->OnMouseLeave();
            m_pHover = c;
        }
        m_pDialog->OnCommand(c->GetID(), DLGEVENT_BUTTONDOWN);
    }

    void Release(int x, int y) {
        MyObject* c = Scan(x, y);
        if (!c || !c->IsEnabled()) return;
        if (c == m_pFocus) {
            c->OnLButtonUp(-1);
            if (c != m_pHover) {
                if (m_pHover) m_pHover->OnMouseLeave();
                m_pHover = c;
            }
        } else {
            if (m_pFocus && m_pFocus->IsEnabled()) m_pFocus->OnMouseLeave();
            m_pFocus = nullptr;
        }
        m_pDialog->OnCommand(c->GetID(), DLGEVENT_CLICK);
    }

    MyObject* Hover() const { return m_pHover; }
    MyObject* Focus() const { return m_pFocus; }

  private:
    MyObject* Scan(int x, int y) {
        if (m_pDialog->IsHidden() || !m_pDialog->HitTest(x, y)) return nullptr;
        return m_pDialog->ChildAt(x, y);
    }
    void ClearHover() {
        if (m_pHover && m_pHover->IsEnabled()) {
            m_pHover->OnMouseLeave();
            m_pDialog->OnCommand(m_pHover->GetID(), DLGEVENT_MOUSELEAVE);
        }
        m_pHover = nullptr;
    }

    BaseDialog* m_pDialog;
    MyObject* m_pHover = nullptr;
    MyObject* m_pFocus = nullptr;
};

// Steps of an event-sequence table: a pointer action at one of the rig's points, or a
// call of the control's disable or enable operation, or of its animation step.
enum class Act { Move, Press, Release, Disable, Enable, Advance };
struct Step {
    Act act;
    int at;                        // index into Rig::points (pointer actions)
    std::vector<int> shown;        // frame shown at each probe after the step (-1: none)
    std::vector<DlgEvent> events;  // events the dialog got during the step
};

// A 200 x 120 back buffer holding one recording dialog over all of it.
struct Rig {
    MyScreen screen;
    std::unique_ptr<RecordingDialog> dialog;
    std::unique_ptr<TestRouter> router;
    std::vector<MyPoint> points;  // where pointer actions happen
    std::vector<MyPoint> probes;  // where the frame shown is read
    std::function<void()> disable;
    std::function<void()> enable;
    std::function<void()> advance;
    // Reads what a probe shows when the frame colours do not tell (null: FrameShownAt).
    std::function<int(std::uint16_t)> shown_as;

    Rig() {
        screen.Create(200, 120);
        dialog = std::make_unique<RecordingDialog>(&screen, MyRect::At(0, 0, 200, 120));
        router = std::make_unique<TestRouter>(dialog.get());
    }
    MyGroup* Group() { return dialog->Group(); }

    std::vector<int> Shown() {
        screen.Render();
        std::vector<int> shown;
        for (const MyPoint& p : probes) {
            shown.push_back(shown_as ? shown_as(screen.Pixels()[p.y * screen.Width() + p.x])
                                     : FrameShownAt(screen.Pixels(), screen.Width(), p.x, p.y));
        }
        return shown;
    }

    void Run(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            const MyPoint p =
                (s.at >= 0 && s.at < static_cast<int>(points.size())) ? points[s.at] : MyPoint{};
            switch (s.act) {
                case Act::Move:
                    router->Move(p.x, p.y);
                    break;
                case Act::Press:
                    router->Press(p.x, p.y);
                    break;
                case Act::Release:
                    router->Release(p.x, p.y);
                    break;
                case Act::Disable:
                    disable();
                    break;
                case Act::Enable:
                    enable();
                    break;
                case Act::Advance:
                    advance();
                    break;
            }
            EXPECT_EQ(Shown(), s.shown) << "frames after step " << i + 1;
            EXPECT_EQ(dialog->Take(), s.events) << "events of step " << i + 1;
        }
    }
};

// The folder for pictures a person looks at: $ZORVIK_TEST_OUT (created), else the test
// temporary folder.
inline std::string PictureOutFolder() {
    const char* out = std::getenv("ZORVIK_TEST_OUT");
    std::string folder = (out && *out) ? out : ::testing::TempDir();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace ctltest
