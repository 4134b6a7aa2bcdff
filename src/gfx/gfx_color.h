#pragma once
// Pixel formats and colour conversions. Every component is cut to its top five bits,
// never rounded.
//
//   screen format (RGB555): bit 15 zero, red 10-14, green 5-9, blue 0-4
//   wide layout:            red 11-15, green 6-10, bit 5 zero, blue 0-4 (loader output
//                           before GfxToScreenFormat)
#include <cstdint>

// The fifteen colour bits of a screen-format pixel; masking with it keeps any pixel value
// inside the blend tables.
inline constexpr std::uint16_t kGfxColorBits = 0x7FFF;
// One five-bit colour component (0..31).
inline constexpr std::uint16_t kGfxComponentMask = 0x1F;

// Windows colour value 0x00BBGGRR to the screen format.
constexpr std::uint16_t GfxColorToRGB555(std::uint32_t color) {
    const std::uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    return static_cast<std::uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
}

// Screen format to a Windows colour value: each component shifted left by 3.
constexpr std::uint32_t GfxRGB555ToColor(std::uint16_t c) {
    const std::uint32_t r = (c >> 10) & 0x1F, g = (c >> 5) & 0x1F, b = c & 0x1F;
    return (r << 3) | ((g << 3) << 8) | ((b << 3) << 16);
}

// A BMP palette entry or 24-bit pixel (blue, green, red) to the wide layout.
constexpr std::uint16_t GfxBgrToWide(std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
    return static_cast<std::uint16_t>(((green >> 3) << 6) | (blue >> 3) | ((red >> 3) << 11));
}

// Wide layout to the screen format.
constexpr std::uint16_t GfxWideToRGB555(std::uint16_t c) {
    return static_cast<std::uint16_t>(((c >> 1) & 0x7FE0) | (c & 0x1F));
}

// Blue, green, red bytes to the screen format (what a 16-bit capture of a bitmap gives).
constexpr std::uint16_t GfxBgrToRGB555(std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
    return static_cast<std::uint16_t>(((red >> 3) << 10) | ((green >> 3) << 5) | (blue >> 3));
}
