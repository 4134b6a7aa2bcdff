#pragma once
// Test helper: small 8-bit pictures as BMP bytes or loaded MyPic objects, and screen
// objects that show where they draw.
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/bmp_writer.h"
#include "gfx/gfx_blit.h"
#include "ui/my_object.h"
#include "ui/my_pic.h"

namespace uitest {

// Palette of the test pictures: 0 black (the key at (0, 0) when used), 1 white, 2 red,
// 3 green, 4 blue.
inline std::vector<BmpRgb> TestPalette() {
    return {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 255, 0}, {255, 0, 0}};
}

// Screen-format colours of the palette entries.
inline constexpr std::uint16_t kWhite = 0x7FFF;
inline constexpr std::uint16_t kRed = 0x7C00;
inline constexpr std::uint16_t kGreen = 0x03E0;
inline constexpr std::uint16_t kBlue = 0x001F;

// A width x height 8-bit BMP of palette index `fill`.
inline std::vector<std::uint8_t> SolidBmp(int width, int height, std::uint8_t fill) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * height, fill);
    return GfxEncodeBmp8(width, height, indices, TestPalette());
}

// An 8-bit BMP keyed on index 0 at (0, 0): index `fill` only at the given pixels.
inline std::vector<std::uint8_t> SpotsBmp(int width, int height,
                                          const std::vector<std::pair<int, int>>& spots,
                                          std::uint8_t fill) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * height, 0);
    for (auto [x, y] : spots) indices[static_cast<std::size_t>(y) * width + x] = fill;
    return GfxEncodeBmp8(width, height, indices, TestPalette());
}

inline std::unique_ptr<MyPic> PicFrom(const std::vector<std::uint8_t>& bmp, int key_x = 0,
                                      int key_y = 0) {
    auto pic = std::make_unique<MyPic>();
    if (!pic->LoadFromMem(bmp.data(), bmp.size(), key_x, key_y)) return nullptr;
    return pic;
}

// A sprite whose w x h top-left part is all index `fill`; one extra column of index 0 on
// the right is its key (sprites take their key from a pixel of the picture).
inline std::unique_ptr<MyPic> SolidPic(int width, int height, std::uint8_t fill) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width + 1) * height, fill);
    for (int y = 0; y < height; ++y) indices[static_cast<std::size_t>(y) * (width + 1) + width] = 0;
    return PicFrom(GfxEncodeBmp8(width + 1, height, indices, TestPalette()), width, 0);
}

// A screen object that shows its source rectangle of a borrowed or owned picture at its
// draw position, and counts its draws.
class PicObject : public MyObject {
  public:
    PicObject(MyPic* pic, bool owns, const MyRect& layout, bool mask_hit = true) {
        Init(&layout, nullptr);
        ResetPic(pic, owns);
        m_rcSrc = MyRect::At(0, 0, layout.Width(), layout.Height());
        m_bMaskHit = mask_hit;
        Recalc();
    }
    bool Draw(const GfxTarget& target) override {
        ++draws;
        BlitPic(target, m_nDrawX, m_nDrawY, m_nSrcX, m_nSrcY, m_nSrcW, m_nSrcH, m_nAlpha);
        return true;
    }
    void SetEnabled(bool on) { m_bEnabled = on; }
    void SetMaskHit(bool on) { m_bMaskHit = on; }
    void SetSource(const MyRect& src) {
        m_rcSrc = src;
        Recalc();
    }
    int draws = 0;
};

// A rectangle-hit object without a picture (hit tests decide by PtIn alone).
class RectObject : public MyObject {
  public:
    explicit RectObject(const MyRect& layout) {
        Init(&layout, nullptr);
        m_bMaskHit = false;
        Recalc();
    }
    void SetEnabled(bool on) { m_bEnabled = on; }
};

// A drawing target inside a larger buffer whose guard words around it must stay
// untouched.
class GuardedTarget {
  public:
    static constexpr std::uint16_t kGuard = 0xA5A5;
    static constexpr int kGuardWords = 4096;

    GuardedTarget(int width, int height, std::uint16_t fill = 0)
        : m_nWidth(width),
          m_nHeight(height),
          m_Words(static_cast<std::size_t>(width) * height + 2 * kGuardWords, kGuard) {
        std::fill(Begin(), Begin() + static_cast<std::size_t>(width) * height, fill);
    }
    GfxTarget Target() {
        GfxTarget t;
        t.pixels = Begin();
        t.pitch = m_nWidth * 2;
        t.width = m_nWidth;
        t.height = m_nHeight;
        return t;
    }
    std::uint16_t At(int x, int y) const { return m_Words[kGuardWords + y * m_nWidth + x]; }
    bool GuardsIntact() const {
        for (int i = 0; i < kGuardWords; ++i) {
            if (m_Words[i] != kGuard || m_Words[m_Words.size() - 1 - i] != kGuard) return false;
        }
        return true;
    }

  private:
    std::uint16_t* Begin() { return m_Words.data() + kGuardWords; }
    int m_nWidth;
    int m_nHeight;
    std::vector<std::uint16_t> m_Words;
};

}  // namespace uitest
