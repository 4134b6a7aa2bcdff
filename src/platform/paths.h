#pragma once
// File paths as the game names them ("resource\\x.bmp", "..\\env.ini", "sound//y.wav")
// turned into paths this system can open.
#include <string>
#include <string_view>

namespace platform {

// The folder relative paths are read from (the game folder); the working directory until set.
void SetGameFolder(std::string folder);
const std::string& GameFolder();

// "\" and runs of "/" become one "/". Big5 aware: the trail byte of a two-byte character
// (which can be 0x5C) is never rewritten.
std::string NormalizePath(std::string_view path);

// NormalizePath, joined to the game folder when relative. When the exact name does not
// exist, each component is matched case-insensitively (ASCII letters only), as the
// original's file names were case-blind. Returns the path to open: the existing one when
// found, otherwise the normalised joined path.
std::string ResolvePath(std::string_view path);

}  // namespace platform
