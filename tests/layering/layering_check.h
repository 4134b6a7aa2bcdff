#pragma once
// The layering rule of the source tree: the library folders stack in a fixed order
// (platform at the bottom, shell at the top, tools/<x> and portal/<x> above them all), and a
// folder's files include only its own folder and folders below it that its CMake declares.
#include <map>
#include <string>
#include <vector>

namespace layering {

// Folder (as "src/ui", "tools/respack") -> the folders its targets link, from the manifest
// that CMake writes ("<folder>:<dep> <dep>..." per line). Empty when the file is unreadable.
std::map<std::string, std::vector<std::string>> ReadManifest(const std::string& path);

// Place in the stack: 0 for src/platform upward; tools/ and portal/ folders share the top;
// -1 for a folder outside the stack.
int LayerRank(const std::string& folder);

// Every fault as "<file>:<line>: <what>", file relative to root: a quoted include that
// resolves to another folder which is above the including one or not declared by it, and a
// declared folder that is above the declaring one. Reads every .h and .cpp under root's
// src/, tools/ and portal/ folders.
std::vector<std::string> CheckLayering(
    const std::string& root, const std::map<std::string, std::vector<std::string>>& declared);

}  // namespace layering
