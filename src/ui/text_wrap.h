#pragma once
// The two ways the text controls cut text into lines by its measured width, and the Big5
// character walking they share with the rasteriser. Texts are strings of any length (chat
// lines from other players reach them whole). A lead byte with no byte after it counts as
// a one-byte character.
#include <string>
#include <string_view>
#include <vector>

#include "platform/big5_walk.h"
#include "platform/text_rasterizer.h"

using platform::Big5CharLength;
using platform::Big5LastCharStart;

// Blank insertion (word-wrapped labels): before each one-byte character, when the width of the
// current line plus 8 reaches `width`, a blank is inserted and a new line starts; two-byte
// characters are copied as they are. The word-breaking layout then breaks at the blanks.
std::string InsertWrapBlanks(platform::TextRasterizer& r, const platform::FontSpec& font,
                             std::string_view text, int width);

// Line cutting (pre-cut labels and the chat list): before a two-byte character, when
// `width` is below the current line's width plus 16, and before a one-byte character,
// when it is below the width plus 8, the line ends with a blank and a new line starts.
// Returns the lines, each finished one with its blank; the last line is always there (an
// empty text gives one empty line). A line never ends before its first character.
std::vector<std::string> CutLines(platform::TextRasterizer& r, const platform::FontSpec& font,
                                  std::string_view text, int width);
