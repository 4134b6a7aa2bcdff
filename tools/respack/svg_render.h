#pragma once
// Renders SVG text at an exact size with librsvg (Cairo and Pango underneath, so text uses
// the fonts fontconfig finds, such as AR PL UMing TW for Chinese). The document is fitted
// into the whole canvas; the result is straight (not premultiplied) RGBA.
#include <string>

#include "respack/canvas.h"

namespace respack {

// False with `error` when librsvg cannot read the text or draw it.
bool RenderSvg(const std::string& svg, int width, int height, Canvas& out, std::string& error);

// Every font family the SVG names (font-family attributes and style properties; the first
// family of each list) must be installed: fontconfig would quietly draw another face, and
// the pack would then depend on the fonts of the machine that built it.
bool CheckSvgFonts(const std::string& svg, std::string& error);

}  // namespace respack
