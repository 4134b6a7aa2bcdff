#pragma once
// The pack's labels name their fonts, and a font that is not installed must stop the
// build: fontconfig would quietly draw another face, and the pack would then depend on
// the fonts of the machine that built it.
#include <string>

namespace respack {

// True when fontconfig has a face of exactly this family (UTF-8 name, case-blind).
bool FontInstalled(const std::string& family);

}  // namespace respack
