#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/gfx_color.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_runs.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint8_t K = 0;  // key index of the cases below

// Builds pixel sequences: Seq().Key(10).Col(2, 7) is ten key pixels then two pixels of 7.
struct Seq {
    Bytes px;
    Seq& Key(int n) {
        px.insert(px.end(), n, K);
        return *this;
    }
    Seq& Col(int n, std::uint8_t v = 9) {
        px.insert(px.end(), n, v);
        return *this;
    }
    Seq& Alt(int n) {  // colour, key, colour, ... n pixels
        for (int i = 0; i < n; ++i) px.push_back(i % 2 == 0 ? 9 : K);
        return *this;
    }
};

// Expected streams: R(header).Data(n, value) or R(header).Of(pixels, from, n).
struct Out {
    Bytes b;
    Out& H(std::uint8_t type, int count) {
        b.push_back(static_cast<std::uint8_t>(type | (count - 1)));
        return *this;
    }
    Out& Of(const Bytes& px, int from, int n) {
        b.insert(b.end(), px.begin() + from, px.begin() + from + n);
        return *this;
    }
};

Bytes EncodeKey(const Bytes& px, int width, int height) {
    const std::size_t measured = GfxEncodeKeyRuns(nullptr, px.data(), width, height, K);
    Bytes out(3 * px.size() + 1, 0xEE);
    const std::size_t n = GfxEncodeKeyRuns(out.data(), px.data(), width, height, K);
    EXPECT_EQ(n, measured) << "measuring must give the written length";
    EXPECT_EQ(out[n], 0xEE) << "nothing written past the stream";
    out.resize(n);
    return out;
}

TEST(GfxEncodeKeyRuns, GoldenStreams) {
    struct Case {
        const char* what;
        Bytes px;
        Bytes expected;
    };
    std::vector<Case> cases;
    {
        Bytes px = Seq().Key(64).Col(64).px;
        cases.push_back({"64 key then 64 colour", px,
                         Out().H(RUN_CLEAR, 64).H(RUN_OPAQUE, 64).Of(px, 64, 64).b});
    }
    {
        Bytes px = Seq().Col(65).px;
        cases.push_back({"65 colour", px,
                         Out().H(RUN_OPAQUE, 64).Of(px, 0, 64).H(RUN_OPAQUE, 1).Of(px, 64, 1).b});
    }
    {
        Bytes px = Seq().Alt(5).px;
        cases.push_back({"c k c k c", px, Out().H(RUN_KEYED, 5).Of(px, 0, 5).b});
    }
    EXPECT_EQ(Out().H(RUN_KEYED, 5).b[0], 0xC4);
    {
        Bytes px = Seq().Key(10).Col(2).px;
        cases.push_back(
            {"10 key then 2 colour", px, Out().H(RUN_CLEAR, 10).H(RUN_OPAQUE, 2).Of(px, 10, 2).b});
    }
    {
        // 63 alternating pixels (key first and last) make a keyed run of 63; three colour
        // pixels follow: one fills the keyed run to 64, the other two become an opaque run.
        Bytes px = Seq().Key(1).Alt(62).px;
        px.push_back(5);
        px.push_back(6);
        px.push_back(7);
        cases.push_back({"keyed 63 + 3 colour", px,
                         Out().H(RUN_KEYED, 64).Of(px, 0, 64).H(RUN_OPAQUE, 2).Of(px, 64, 2).b});
    }
    {
        // Threshold: a short pending colour run (3) absorbs a short key run (3), a long
        // one (4) does not.
        Bytes px = Seq().Col(3).Key(3).Col(3).Key(4).px;
        cases.push_back(
            {"3/3/3 then 4 key", px, Out().H(RUN_KEYED, 9).Of(px, 0, 9).H(RUN_CLEAR, 4).b});
    }
    {
        // A pending colour run of 4 is not folded even with a 1-pixel key run after it.
        Bytes px = Seq().Col(4).Key(1).Col(1).px;
        cases.push_back({"4 colour, 1 key, 1 colour", px,
                         Out().H(RUN_OPAQUE, 4).Of(px, 0, 4).H(RUN_KEYED, 2).Of(px, 4, 2).b});
    }
    {
        // A keyed run ends at a raw run of 4 or more.
        Bytes px = Seq().Col(1).Key(1).Col(4).px;
        cases.push_back({"keyed then 4 colour", px,
                         Out().H(RUN_KEYED, 2).Of(px, 0, 2).H(RUN_OPAQUE, 4).Of(px, 2, 4).b});
    }
    {
        // 130 key pixels: raw runs of 64, 64 and 2 make three clear runs with no data.
        Bytes px = Seq().Key(130).px;
        cases.push_back({"130 key", px, Out().H(RUN_CLEAR, 64).H(RUN_CLEAR, 64).H(RUN_CLEAR, 2).b});
    }
    {
        // A full pending run is written before a short run of the other class.
        Bytes px = Seq().Col(64).Key(1).Col(1).px;
        cases.push_back({"64 colour, k, c", px,
                         Out().H(RUN_OPAQUE, 64).Of(px, 0, 64).H(RUN_KEYED, 2).Of(px, 64, 2).b});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeKey(c.px, static_cast<int>(c.px.size()), 1), c.expected) << c.what;
    }
}

TEST(GfxEncodeKeyRuns, RunsCrossRowEnds) {
    // 3 x 2: row 0 = 9 9 0, row 1 = 0 9 9: the stream does not stop at row ends.
    const Bytes px = {9, 9, 0, 0, 9, 9};
    EXPECT_EQ(EncodeKey(px, 3, 2), Out().H(RUN_KEYED, 6).Of(px, 0, 6).b);
    const Bytes wide = Seq().Col(5).Key(5).px;
    EXPECT_EQ(EncodeKey(wide, 2, 5), Out().H(RUN_OPAQUE, 5).Of(wide, 0, 5).H(RUN_CLEAR, 5).b);
}

TEST(GfxEncodeKeyRuns, MissingArgumentsGiveZero) {
    const Bytes px(4, 9);
    Bytes out(16);
    EXPECT_EQ(GfxEncodeKeyRuns(out.data(), nullptr, 2, 2, K), 0u);
    EXPECT_EQ(GfxEncodeKeyRuns(out.data(), px.data(), 0, 2, K), 0u);
    EXPECT_EQ(GfxEncodeKeyRuns(out.data(), px.data(), 2, 0, K), 0u);
    EXPECT_EQ(GfxEncodeAlphaRuns(out.data(), px.data(), 2, 2, nullptr), 0u);
    EXPECT_EQ(GfxEncodeDirectRuns(out.data(), nullptr, 2, 2), 0u);
}

TEST(GfxEncodeAlphaRuns, ThresholdsAndLevels) {
    // Alpha 7, 8, 247, 248 classify as clear, blended 1, blended 30, opaque.
    const Bytes idx = {1, 2, 3, 4};
    const Bytes alpha = {7, 8, 247, 248};
    Bytes out(16, 0xEE);
    const std::size_t n = GfxEncodeAlphaRuns(out.data(), idx.data(), 4, 1, alpha.data());
    out.resize(n);
    EXPECT_EQ(out, (Bytes{RUN_CLEAR | 0, RUN_BLEND | 1, 2, 1, 3, 30, RUN_OPAQUE | 0, 4}));
    EXPECT_EQ(GfxEncodeAlphaRuns(nullptr, idx.data(), 4, 1, alpha.data()), n);
}

TEST(GfxEncodeAlphaRuns, SixtyFivePixelsOfOneClassSplit) {
    Bytes idx(130), alpha(130);
    for (int i = 0; i < 130; ++i) {
        idx[i] = static_cast<std::uint8_t>(i);
        alpha[i] = i < 65 ? 128 : 0;  // 65 blended at level 16, then 65 clear
    }
    Bytes out(400);
    out.resize(GfxEncodeAlphaRuns(out.data(), idx.data(), 13, 10, alpha.data()));
    Bytes expected = {RUN_BLEND | 63};
    for (int i = 0; i < 64; ++i) {
        expected.push_back(static_cast<std::uint8_t>(i));
        expected.push_back(16);
    }
    expected.insert(expected.end(), {RUN_BLEND | 0, 64, 16, RUN_CLEAR | 63, RUN_CLEAR | 0});
    EXPECT_EQ(out, expected);
}

TEST(GfxEncodeDirectRuns, WideColoursAndLevels) {
    // Pixels: blue, green, red, alpha.
    const Bytes bgra = {
        0xFF, 0x00, 0x00, 255,  // opaque pure blue
        0x00, 0xFF, 0x00, 100,  // blended green, level 12
        0x10, 0x20, 0x30, 3,    // clear: no data
        0x00, 0x00, 0xFF, 250,  // opaque red
    };
    Bytes out(32, 0xEE);
    const std::size_t n = GfxEncodeDirectRuns(out.data(), bgra.data(), 2, 2);
    out.resize(n);
    const std::uint16_t blue = GfxBgrToWide(0xFF, 0, 0), green = GfxBgrToWide(0, 0xFF, 0),
                        red = GfxBgrToWide(0, 0, 0xFF);
    EXPECT_EQ(blue, 0x001F);
    EXPECT_EQ(green, 0x07C0);
    EXPECT_EQ(red, 0xF800);
    const Bytes expected = {RUN_OPAQUE | 0, 0x1F,           0x00, RUN_BLEND | 0, 0xC0, 0x07, 12,
                            RUN_CLEAR | 0,  RUN_OPAQUE | 0, 0x00, 0xF8};
    EXPECT_EQ(out, expected);
    EXPECT_EQ(GfxEncodeDirectRuns(nullptr, bgra.data(), 2, 2), n);
}

TEST(GfxEncoders, WorstCasesFitTheStatedBounds) {
    // Alternating classes are the most expensive inputs of each encoder.
    const int w = 37, h = 11, n = w * h;
    Bytes idx(n), alpha(n), bgra(4 * n);
    for (int i = 0; i < n; ++i) {
        idx[i] = (i / 4) % 2 ? K : 9;
        alpha[i] = i % 2 ? 0 : 100;
        bgra[4 * i + 3] = i % 2 ? 0 : 100;
    }
    EXPECT_LE(GfxEncodeKeyRuns(nullptr, idx.data(), w, h, K), 2u * n);
    EXPECT_LE(GfxEncodeAlphaRuns(nullptr, idx.data(), w, h, alpha.data()), 3u * n);
    EXPECT_LE(GfxEncodeDirectRuns(nullptr, bgra.data(), w, h), 4u * n);
}

TEST(GfxEncoders, BlockSizesRefuseWhatDoesNotFit31Bits) {
    // Encoded streams go into blocks of head + stream length; no size may wrap around.
    struct Case {
        int kind, w, h;
        std::size_t stream;
        std::size_t size;
    };
    const std::size_t max = 0x7FFFFFFF;
    for (const Case& c : {
             Case{IMG_RUN_PALETTE, 3, 2, 10, 530},
             Case{IMG_RUN_DIRECT, 3, 2, 10, 18},
             Case{IMG_RUN_PALETTE, 0, 0, 0, 520},  // a sprite cropped to nothing
             Case{IMG_RUN_PALETTE, 1, 1, max - 520, max},
             Case{IMG_RUN_PALETTE, 1, 1, max - 519, 0},
             Case{IMG_RUN_DIRECT, 1, 1, SIZE_MAX - 4, 0},
             Case{IMG_RUN_PALETTE, 1, 1, SIZE_MAX, 0},
             Case{IMG_PALETTE, 46340, 46340, 0, 518 + 46340u * 46340u},
             Case{IMG_PALETTE, 65535, 32769, 0, 0},
             Case{IMG_DIRECT, 65535, 65535, 0, 0},
             Case{IMG_DIRECT, 65536, 1, 0, 0},
             Case{IMG_DIRECT_KEY, -1, 1, 0, 0},
         })
        EXPECT_EQ(GfxBlockSize(c.kind, c.w, c.h, c.stream), c.size)
            << c.kind << " " << c.w << "x" << c.h << " stream " << c.stream;
}

TEST(GfxTrim, KeyBoxAcrossRows) {
    // 5 x 4, key 0; visible pixels at (3,1), (1,2) and (2,2): box x 1..3, y 1..2.
    Bytes px = {0, 0, 0, 0, 0,  //
                0, 0, 0, 7, 0,  //
                0, 8, 6, 0, 0,  //
                0, 0, 0, 0, 0};
    int w = -1, h = -1;
    GfxTrimKey(px.data(), 5, 4, 0, px.data(), &w, &h);  // in place
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(Bytes(px.begin(), px.begin() + 6), (Bytes{0, 0, 7, 8, 6, 0}));
}

TEST(GfxTrim, AllKeyGivesZeroByZero) {
    Bytes px(12, 3);
    int w = -1, h = -1;
    GfxTrimKey(px.data(), 4, 3, 3, px.data(), &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(GfxTrim, AlphaCropsBothAndReportsTheCorner) {
    // 4 x 3 alpha: visible (>= 8) at (1,1), (2,1) and (2,2); 7 does not count.
    Bytes alpha = {0, 7, 0,   0,  //
                   0, 8, 255, 0,  //
                   7, 0, 9,   0};
    Bytes idx = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int w, h, left = -1, top = -1;
    GfxTrimAlpha(alpha.data(), 4, 3, idx.data(), alpha.data(), &w, &h, idx.data(), &left, &top);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(Bytes(alpha.begin(), alpha.begin() + 4), (Bytes{8, 255, 0, 9}));
    EXPECT_EQ(Bytes(idx.begin(), idx.begin() + 4), (Bytes{6, 7, 10, 11}));
    // The corner is optional.
    GfxTrimAlpha(alpha.data(), 2, 2, idx.data(), alpha.data(), &w, &h, idx.data(), nullptr,
                 nullptr);
    EXPECT_EQ(w, 2);
}

}  // namespace
