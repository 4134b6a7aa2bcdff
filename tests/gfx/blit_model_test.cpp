// GfxBlit against a plain per-pixel model: every kind, random rectangles (also partly or
// wholly outside the image and the buffer), alphas and flags, drawn into a buffer framed by
// guard bands that must stay untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

#include "gfx/gfx_blend_row.h"
#include "gfx/gfx_blit.h"
#include "gfx/gfx_color.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_lookup.h"
#include "gfx/gfx_run_cache.h"
#include "gfx/gfx_runs.h"
#include "gfx/gfx_span_copy.h"
#include "gfx/gfx_test_seam.h"

namespace {

// What one source pixel does: nothing, a colour at the draw level, or a colour at its own
// blend level.
struct ModelPixel {
    enum Kind { kSkip, kOpaque, kBlend } kind = kSkip;
    std::uint16_t color = 0;
    // Weight of the source out of 31, the destination getting the rest. It counts only for kBlend.
    int level = 0;
};

struct Model {
    int width = 0, height = 0;
    std::vector<ModelPixel> px;
    // Pixels are stored row by row. At does no range check, so ModelBlit drops coordinates outside
    // the image before it calls this.
    const ModelPixel& At(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
};

int RoundLevel(int i, int j) {
    // Integer rounding to nearest without floating point: adding half the divisor, 31 of 62,
    // before dividing. For 15 and 16, (480 + 31) / 62 = 8, where 240 / 31 is 7.74.
    return (2 * i * j + 31) / 62;
}  // i*j/31, halves up

std::uint16_t ModelBlend(int level, std::uint16_t src, std::uint16_t dst) {
    int out = 0;
    for (int shift : {10, 5, 0}) {
        const int s = (src >> shift) & 31, d = (dst >> shift) & 31;
        // Source and destination shares are rounded apart and then added, and GfxBlit must agree
        // with that to the bit. The sum cannot pass 31, because both shares are largest at
        // component 31, where they are level and 31 - level; so no component carries into its
        // neighbour. Bit 15 of the result stays 0.
        out |= (RoundLevel(level, s) + RoundLevel(31 - level, d)) << shift;
    }
    return static_cast<std::uint16_t>(out);
}

// Decodes a run stream pixel by pixel into the model, independently of the drawing code.
Model ModelOfRuns(const GfxImage* image) {
    Model m{image->width, image->height, {}};
    const bool palette = image->kind == IMG_RUN_PALETTE;
    const std::uint16_t* pal = GfxPalette(image);
    const std::uint8_t* p = GfxRunStream(image);
    const std::size_t total = static_cast<std::size_t>(m.width) * m.height;
    // Runs carry no row marks here: decoding goes on until width * height pixels are out, so it
    // relies on a stream that covers the image fully.
    while (m.px.size() < total) {
        // The top two bits are the run type and the low six the length minus one, so a run holds 1
        // to 64 pixels; RUN_CLEAR | 1 stands for two.
        const int type = *p & 0xC0, count = (*p & 0x3F) + 1;
        ++p;
        for (int i = 0; i < count; ++i) {
            ModelPixel mp;
            if (type != RUN_CLEAR) {
                std::uint16_t raw;
                if (palette) {
                    raw = *p++;
                    mp.color = pal[raw];
                } else {
                    // A direct colour takes two bytes, low byte first, whereas a palette pixel is
                    // one index byte.
                    raw = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
                    p += 2;
                    mp.color = raw;
                }
                mp.kind = ModelPixel::kOpaque;
                if (type == RUN_BLEND) {
                    mp.kind = ModelPixel::kBlend;
                    // In a blend run a level byte follows the colour of each pixel, so a pixel
                    // takes two bytes with a palette and three without.
                    mp.level = *p++;
                }
                // The key is compared with the raw value, which for a palette image is the index.
                // Comparing colours would also drop pixels whose different index happens to have
                // the same colour.
                if (type == RUN_KEYED && raw == (palette ? GfxKeyIndex(image) : GfxKeyColor(image)))
                    mp.kind = ModelPixel::kSkip;
            }
            m.px.push_back(mp);
        }
    }
    return m;
}

Model ModelOf(const GfxImage* image) {
    if (image->kind == IMG_RUN_PALETTE || image->kind == IMG_RUN_DIRECT) return ModelOfRuns(image);
    Model m{image->width, image->height, {}};
    const std::size_t total = static_cast<std::size_t>(m.width) * m.height;
    for (std::size_t i = 0; i < total; ++i) {
        ModelPixel mp{ModelPixel::kOpaque, 0, 0};
        if (image->kind == IMG_PALETTE) {
            // This kind has no transparent pixels in the model: each index gives an opaque colour.
            mp.color = GfxPalette(image)[GfxIndices(image)[i]];
        } else {
            mp.color = GfxPixels(image)[i];
            if (image->kind == IMG_DIRECT_KEY && mp.color == GfxKeyColor(image))
                mp.kind = ModelPixel::kSkip;
        }
        m.px.push_back(mp);
    }
    return m;
}

// The model draw: destination (dx + i, dy + j) takes the drawn-image pixel (sx + i, sy + j),
// where the drawn image is the image mirrored and/or flipped; pixels outside the image or
// the buffer are left out.
void ModelBlit(const Model& m, std::vector<std::uint16_t>& buf, int stride, int bw, int bh,
               int origin, int dx, int dy, int sx, int sy, int w, int h, int alpha, int flags) {
    // Only the low 8 bits of alpha count, cut to a level of 0 to 31: 256 + 128 draws like 128, at
    // level 16, and 0 to 7 draw nothing.
    const int a = (alpha & 255) >> 3;
    if (a == 0) return;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int x = dx + i, y = dy + j, u = sx + i, v = sy + j;
            if (x < 0 || y < 0 || x >= bw || y >= bh) continue;
            if (u < 0 || v < 0 || u >= m.width || v >= m.height) continue;
            // Clipping has already been done in drawn-image coordinates, so mirroring comes last.
            // In an image 10 wide, u = 2 reads column 7.
            const int col = flags & 1 ? m.width - 1 - u : u;
            const int row = flags & 2 ? m.height - 1 - v : v;
            const ModelPixel& p = m.At(col, row);
            std::uint16_t& d = buf[origin + static_cast<std::size_t>(y) * stride + x];
            switch (p.kind) {
                case ModelPixel::kSkip:
                    break;
                case ModelPixel::kOpaque:
                    // At full level the colour is copied whole, bit 15 included. Below it both
                    // sides lose bit 15, so the two paths differ for unconverted colours.
                    d = a == 31 ? p.color : ModelBlend(a, p.color & 0x7FFF, d & 0x7FFF);
                    break;
                case ModelPixel::kBlend: {
                    // A pixel's own level is scaled by the draw level: draw level 16 and pixel
                    // level 15 give 8. At full level it is used as it stands.
                    const int level = a == 31 ? p.level : RoundLevel(a, p.level);
                    d = ModelBlend(level, p.color & 0x7FFF, d & 0x7FFF);
                    break;
                }
            }
        }
}

// Random images of every kind. Colours are mostly screen format; some have bit 15 set,
// as an unconverted image would.
class ImageMaker {
  public:
    // The same seed repeats the same sequence of images, buffers and rectangles. An added, removed
    // or moved call to Int shifts all values drawn after it.
    explicit ImageMaker(unsigned seed) : rng_(seed) {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::uint16_t Color() {
        return static_cast<std::uint16_t>(Int(0, 9) == 0 ? Int(0, 0xFFFF) : Int(0, 0x7FFF));
    }

    GfxImagePtr Make(int kind) {
        // Widths up to 80 leave room for stretches longer than the 64 pixels that one run can
        // hold.
        const int w = Int(1, 80), h = Int(1, 30);
        const std::size_t n = static_cast<std::size_t>(w) * h;
        switch (kind) {
            case IMG_DIRECT:
            case IMG_DIRECT_KEY: {
                GfxImagePtr img = GfxCreateImage(kind, w, h);
                // About a third of the pixels take this colour. For the unkeyed kind it is not set
                // as a key, so the same pattern must be drawn in full.
                const std::uint16_t key = Color();
                if (kind == IMG_DIRECT_KEY) GfxSetKeyColor(img.get(), key);
                for (std::size_t i = 0; i < n; ++i)
                    GfxPixels(img.get())[i] = Int(0, 2) == 0 ? key : Color();
                return img;
            }
            case IMG_PALETTE: {
                GfxImagePtr img = GfxCreateImage(kind, w, h);
                FillPalette(GfxPalette(img.get()));
                for (std::size_t i = 0; i < n; ++i)
                    GfxIndices(img.get())[i] = static_cast<std::uint8_t>(Int(0, 255));
                return img;
            }
            case IMG_RUN_PALETTE: {
                std::vector<std::uint8_t> idx(n), alpha(n);
                const std::uint8_t key = static_cast<std::uint8_t>(Int(0, 255));
                Strips(
                    idx, [&] { return key; },
                    [&] { return static_cast<std::uint8_t>(Int(0, 255)); });
                Strips(
                    alpha, [&] { return std::uint8_t{0}; },
                    [&] { return static_cast<std::uint8_t>(Int(0, 255)); });
                // Half of the images mark transparency by key index and half by a separate alpha
                // plane, which covers both encoders of this kind.
                const bool keyed = Int(0, 1) == 0;
                // Room for the worst case of one run per pixel: a head, an index and a level make
                // 3 bytes. The image itself is then created with the length really used.
                std::vector<std::uint8_t> stream(3 * n + 8);
                const std::size_t len =
                    keyed ? GfxEncodeKeyRuns(stream.data(), idx.data(), w, h, key)
                          : GfxEncodeAlphaRuns(stream.data(), idx.data(), w, h, alpha.data());
                GfxImagePtr img = GfxCreateImage(kind, w, h, len);
                GfxSetKeyIndex(img.get(), keyed ? key : 0);
                FillPalette(GfxPalette(img.get()));
                std::memcpy(GfxRunStream(img.get()), stream.data(), len);
                return img;
            }
            case IMG_RUN_DIRECT: {
                std::vector<std::uint8_t> alpha(n), bgra(4 * n);
                Strips(
                    alpha, [&] { return std::uint8_t{0}; },
                    [&] { return static_cast<std::uint8_t>(Int(0, 255)); });
                for (std::size_t i = 0; i < n; ++i) {
                    for (int c = 0; c < 3; ++c)
                        bgra[4 * i + c] = static_cast<std::uint8_t>(Int(0, 255));
                    bgra[4 * i + 3] = alpha[i];
                }
                // The first call, with no output buffer, only measures; the second writes the
                // stream into an image created with exactly that length. Both must get the same
                // pixels and size.
                const std::size_t len = GfxEncodeDirectRuns(nullptr, bgra.data(), w, h);
                GfxImagePtr img = GfxCreateImage(kind, w, h, len);
                GfxEncodeDirectRuns(GfxRunStream(img.get()), bgra.data(), w, h);
                return img;
            }
        }
        // A kind without a case gives a null image, which the model test stops on.
        return nullptr;
    }

  private:
    void FillPalette(std::uint16_t* pal) {
        for (int i = 0; i < 256; ++i) pal[i] = Color();
    }
    // Stretches of "empty" and of random values, short and long, so every run type and
    // the 64-pixel limit occur.
    template <typename Empty, typename Value>
    void Strips(std::vector<std::uint8_t>& v, Empty empty, Value value) {
        std::size_t i = 0;
        while (i < v.size()) {
            // A quarter of the stretches may reach 90 values, past the 64-pixel limit; the others
            // have 1 to 5, so runs change often.
            const int len = Int(0, 3) == 0 ? Int(1, 90) : Int(1, 5);
            const bool e = Int(0, 1) == 0;
            for (int k = 0; k < len && i < v.size(); ++k, ++i) v[i] = e ? empty() : value();
        }
    }
    std::mt19937 rng_;
};

constexpr int kGuard = 8;
constexpr std::uint16_t kGuardValue = 0xA5A5;

struct Buffer {
    int width, height, stride;
    std::vector<std::uint16_t> px;
    // Index of the first drawable pixel, behind 8 guard rows and 8 guard columns. For a width of
    // 10 the stride is 26 and the origin 8 * 26 + 8 = 216.
    int Origin() const { return kGuard * stride + kGuard; }
    std::uint16_t* Pixels() { return px.data() + Origin(); }
};

Buffer MakeBuffer(ImageMaker& mk) {
    Buffer b;
    b.width = mk.Int(1, 90);
    b.height = mk.Int(1, 40);
    // Counted in pixels, with a guard band on both sides of each row, so writes past either end of
    // a row land in a guard and not in the next row.
    b.stride = b.width + 2 * kGuard;
    b.px.assign(static_cast<std::size_t>(b.stride) * (b.height + 2 * kGuard), kGuardValue);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) b.px[b.Origin() + y * b.stride + x] = mk.Color() & 0x7FFF;
    return b;
}

// Parameters: the kind, whether the wide forms (palette lookup, 32-byte stretch copies) may be
// used, and whether the fast paths are on (the sprite cache and the computed blend) or off (stream
// walking and the blend tables).
class GfxBlitModel : public ::testing::TestWithParam<std::tuple<int, bool, bool>> {
  protected:
    // These switches are global to the drawing code and return their former value, which is kept
    // so that TearDown can put it back for the tests that follow.
    void SetUp() override {
        previous_wide_ = GfxSetWideLookup(std::get<1>(GetParam()));
        const bool fast = std::get<2>(GetParam());
        previous_cache_ = GfxSetRunCache(fast);
        previous_form_ = GfxSetBlendForm(fast ? kGfxBlendBest : kGfxBlendTable);
        previous_span_copy_ = GfxSetWideSpanCopy(std::get<1>(GetParam()));
    }
    void TearDown() override {
        GfxSetWideLookup(previous_wide_);
        GfxSetRunCache(previous_cache_);
        GfxSetBlendForm(previous_form_);
        GfxSetWideSpanCopy(previous_span_copy_);
    }
    bool previous_wide_ = false, previous_cache_ = true, previous_span_copy_ = true;
    GfxBlendForm previous_form_ = kGfxBlendBest;
};

TEST_P(GfxBlitModel, MatchesThePerPixelModel) {
    const int kind = std::get<0>(GetParam());
    // The seed depends on the kind alone, so the four combinations of wide and fast forms draw the
    // same images at the same places.
    ImageMaker mk(1234 + kind);
    // The values sit around the borders of the alpha levels: 7 and 8 part nothing from level 1,
    // and 247 and 248 part level 30 from a full draw.
    const int alphas[] = {0, 7, 8, 15, 16, 127, 128, 200, 247, 248, 255, 256 + 128};
    for (int round = 0; round < 400; ++round) {
        GfxImagePtr img = mk.Make(kind);
        ASSERT_TRUE(img);
        const Model model = ModelOf(img.get());
        // Two draws of each image: the first makes the sprite cache, the second reuses it.
        for (int draw = 0; draw < 2; ++draw) {
            Buffer buf = MakeBuffer(mk);
            const int W = img->width, H = img->height;
            // Mostly valid rectangles, often ones that stick out of the image or the buffer.
            int sx, sy, w, h, dx, dy;
            if (mk.Int(0, 2) == 0) {
                w = mk.Int(1, W);
                h = mk.Int(1, H);
                sx = mk.Int(0, W - w);
                sy = mk.Int(0, H - h);
                dx = mk.Int(0, std::max(0, buf.width - w));
                dy = mk.Int(0, std::max(0, buf.height - h));
            } else {
                // Sizes from -2 bring in empty and negative rectangles, and the ranges of the
                // starts let the rectangle miss the image or the buffer on any side.
                w = mk.Int(-2, W + 10);
                h = mk.Int(-2, H + 10);
                sx = mk.Int(-10, W + 2);
                sy = mk.Int(-10, H + 2);
                dx = mk.Int(-W - 5, buf.width + 5);
                dy = mk.Int(-H - 5, buf.height + 5);
            }
            const int alpha = mk.Int(0, 3) == 0 ? mk.Int(0, 255) : alphas[mk.Int(0, 11)];
            const int flags = mk.Int(0, 3);

            // Taken before the draw, guards included, so the comparison below also catches a write
            // outside the drawable area.
            std::vector<std::uint16_t> expected = buf.px;
            ModelBlit(model, expected, buf.stride, buf.width, buf.height, buf.Origin(), dx, dy, sx,
                      sy, w, h, alpha, flags);
            // GfxBlit takes the pitch in bytes, hence the factor 2, while ModelBlit counts its
            // stride in pixels. Here the pointer already includes the origin.
            GfxBlit(img.get(), buf.Pixels(), buf.stride * 2, buf.width, buf.height, dx, dy, sx, sy,
                    w, h, alpha, flags);
            ASSERT_EQ(buf.px, expected)
                << "kind " << kind << " round " << round << " draw " << draw << " image " << W
                << "x" << H << " buffer " << buf.width << "x" << buf.height << " rect (" << sx
                << "," << sy << " " << w << "x" << h << ") at (" << dx << "," << dy << ") alpha "
                << alpha << " flags " << flags;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GfxBlitModel,
                         ::testing::Combine(::testing::Values(IMG_DIRECT, IMG_DIRECT_KEY,
                                                              IMG_RUN_DIRECT, IMG_PALETTE,
                                                              IMG_RUN_PALETTE),
                                            ::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return "Kind" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Wide" : "Plain") +
                                    (std::get<2>(info.param) ? "Fast" : "Tables");
                         });

TEST(GfxLookupRow, WideAndPlainFormsAgree) {
    std::vector<std::uint16_t> palette(256);
    // The multiplier is odd, so the 256 products stay distinct in 16 bits and a wrong index cannot
    // hide behind an equal colour.
    for (int i = 0; i < 256; ++i) palette[i] = static_cast<std::uint16_t>(i * 40503u);
    std::vector<std::uint8_t> indices(300);
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint8_t>(i * 97 + i / 256);
    const bool previous = GfxSetWideLookup(true);
    for (int n = 0; n <= 130; ++n) {
        std::vector<std::uint16_t> out(n + 2, 0xEEEE);
        // Source and destination start off their arrays' beginnings, at index 3 and pixel 1, and n
        // = 0 checks that nothing is written at all.
        GfxLookupRow(out.data() + 1, indices.data() + 3, n, palette.data());
        for (int i = 0; i < n; ++i) ASSERT_EQ(out[i + 1], palette[indices[i + 3]]) << n << " " << i;
        ASSERT_EQ(out[0], 0xEEEE);
        ASSERT_EQ(out[n + 1], 0xEEEE) << "nothing written past the row, n " << n;
    }
    GfxSetWideLookup(previous);
}

// A 1-row kind-1 image of the given pixels.
GfxImagePtr Row(std::initializer_list<std::uint16_t> px) {
    GfxImagePtr img = GfxCreateImage(IMG_DIRECT, static_cast<int>(px.size()), 1);
    std::copy(px.begin(), px.end(), GfxPixels(img.get()));
    return img;
}

TEST(GfxBlit, AlphaLevels) {
    struct Case {
        int alpha;
        std::uint16_t expected;  // white over black
    };
    // White over black shows the level in each component: 128 >> 3 = 16 gives 16 three times,
    // 0x4210, and 248 is the first alpha with a full draw.
    const Case cases[] = {
        {0, 0},
        {7, 0},
        {8, 0x0421},
        {128, 0x4210},
        {247, (30 << 10) | (30 << 5) | 30},
        {248, 0x7FFF},
        {255, 0x7FFF},
    };
    GfxImagePtr white = Row({0x7FFF});
    for (const Case& c : cases) {
        std::uint16_t px = 0;
        GfxBlit(white.get(), &px, 2, 1, 1, 0, 0, 0, 0, 1, 1, c.alpha, 0);
        EXPECT_EQ(px, c.expected) << "alpha " << c.alpha;
    }
}

TEST(GfxBlit, MirrorReadsFromTheMirroredImage) {
    // 10 wide, source x 2, width 3: columns 5, 6, 7 go to destination x + 2, x + 1, x.
    GfxImagePtr img = Row({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::vector<std::uint16_t> dst(6, 0xEEEE);
    GfxBlit(img.get(), dst.data(), 12, 6, 1, 1, 0, 2, 0, 3, 1, 255, GFX_MIRROR);
    EXPECT_EQ(dst, (std::vector<std::uint16_t>{0xEEEE, 7, 6, 5, 0xEEEE, 0xEEEE}));
}

TEST(GfxBlit, ClipsToTheBufferAndMovesTheSource) {
    // Drawn at x = -2 into a 3-wide buffer: source columns 2, 3, 4 land at 0, 1, 2.
    GfxImagePtr img = Row({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::vector<std::uint16_t> dst(4, 0xEEEE);  // pitch 4 pixels, width 3: pixel 3 is padding
    GfxBlit(img.get(), dst.data(), 8, 3, 1, -2, 0, 0, 0, 10, 1, 255, 0);
    EXPECT_EQ(dst, (std::vector<std::uint16_t>{2, 3, 4, 0xEEEE}));
    // Mirrored the same cut applies in the mirrored image: columns 7, 6, 5.
    std::fill(dst.begin(), dst.end(), 0xEEEE);
    // The cut leaves drawn columns 2, 3, 4, and 9 - 2, 9 - 3, 9 - 4 are the columns read.
    GfxBlit(img.get(), dst.data(), 8, 3, 1, -2, 0, 0, 0, 10, 1, 255, GFX_MIRROR);
    EXPECT_EQ(dst, (std::vector<std::uint16_t>{7, 6, 5, 0xEEEE}));
}

TEST(GfxBlit, DrawsNothingForEmptyOrUnknownInput) {
    GfxImagePtr img = Row({1, 2});
    std::uint16_t px[2] = {0xEEEE, 0xEEEE};
    GfxBlit(img.get(), px, 4, 2, 1, 0, 0, 0, 0, 0, 1, 255, 0);
    GfxBlit(img.get(), px, 4, 2, 1, 0, 0, 0, 0, 2, 0, 255, 0);
    GfxBlit(img.get(), px, 4, 2, 1, 0, 0, 0, 0, -1, 1, 255, 0);
    GfxBlit(img.get(), px, 4, 2, 1, 2, 0, 0, 0, 2, 1, 255, 0);  // wholly right of the buffer
    GfxBlit(nullptr, px, 4, 2, 1, 0, 0, 0, 0, 2, 1, 255, 0);
    // Overwrites the kind of a valid image, so that the size queries and the draw meet a number
    // they do not know; the real kind is put back before the image is released.
    img->kind = 15;
    GfxBlit(img.get(), px, 4, 2, 1, 0, 0, 0, 0, 2, 1, 255, 0);
    EXPECT_EQ(GfxWidth(img.get()), 0);
    EXPECT_EQ(GfxHeight(img.get()), 0);
    img->kind = 4;  // a slot without operations
    GfxBlit(img.get(), px, 4, 2, 1, 0, 0, 0, 0, 2, 1, 255, 0);
    EXPECT_EQ(GfxWidth(img.get()), 0);
    EXPECT_EQ(px[0], 0xEEEE);
    EXPECT_EQ(px[1], 0xEEEE);
    img->kind = IMG_DIRECT;
}

TEST(GfxBlit, KeyedImageAllKeyLeavesTheDestination) {
    GfxImagePtr img = GfxCreateImage(IMG_DIRECT_KEY, 3, 2);
    GfxSetKeyColor(img.get(), 0x1234);
    for (int i = 0; i < 6; ++i) GfxPixels(img.get())[i] = 0x1234;
    // Levels 1, 12 and 31: the key must be skipped in blended draws as well as in the full one,
    // and with both mirror and flip set.
    for (int alpha : {8, 100, 255}) {
        std::vector<std::uint16_t> dst(6, 0x0F0F);
        GfxBlit(img.get(), dst.data(), 6, 3, 2, 0, 0, 0, 0, 3, 2, alpha, GFX_MIRROR | GFX_FLIP);
        EXPECT_EQ(dst, std::vector<std::uint16_t>(6, 0x0F0F));
    }
}

}  // namespace
