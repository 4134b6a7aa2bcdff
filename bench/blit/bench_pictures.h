#pragma once
// The pictures the blit benchmark draws, made the way the game makes them (8-bit BMP
// data through the sprite loaders), plus their RGB555 / ARGB forms for SDL2.
#include <cstdint>
#include <vector>

#include "gfx/gfx_image.h"

struct BenchPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;   // top row first
    std::vector<std::uint8_t> alpha;     // per pixel 0..255 (empty: keyed or opaque)
    std::vector<std::uint16_t> palette;  // 256 screen-format colours
    std::uint8_t key = 0;                // key index (keyed pictures)

    // The colour of each pixel in the screen format.
    std::vector<std::uint16_t> Rgb555() const;
};

// A 71 x 96 card: white face, rounded transparent corners (key index 0), a border, rank
// and suit marks and a picture in the middle.
BenchPicture MakeCard();
// A 160 x 120 badge: an opaque disc with a soft 6-pixel rim in an alpha picture.
BenchPicture MakeSoftBadge();
// A 200 x 150 opaque dialog panel with a gradient and a frame.
BenchPicture MakePanel();
// The 800 x 600 table background: gradient felt with a pattern, 256 colours.
BenchPicture MakeBackground();

// Kind 7 through the BMP writer and GfxSpriteFromBmpMem (or its alpha form), converted
// to the screen format, as MyPic loads it.
GfxImagePtr SpriteOf(const BenchPicture& pic);
// Kind 5 (palette image) as MyPic::LoadBmp loads it, converted.
GfxImagePtr PaletteImageOf(const BenchPicture& pic);
// Kind 1 (direct pixels) of the picture, converted.
GfxImagePtr DirectImageOf(const BenchPicture& pic);
