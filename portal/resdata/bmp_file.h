#pragma once
// Uncompressed 8- and 24-bit BMP files read into the libraries' bitmaps.
#include <string>

#include "platform/bitmap.h"

namespace resdata {

// Null when the file is missing or not such a BMP.
platform::BitmapPtr ReadBmp(const std::string& path);

// Every pixel of colour `from` becomes `to` (Windows colour values).
void ReplaceColor(platform::Bitmap& bitmap, std::uint32_t from, std::uint32_t to);

}  // namespace resdata
