#pragma once
// The folder of the running program, where the libraries it ships with lie.
#include <string>

namespace platform {

// The folder holding the program's executable (no trailing "/"); "" when it cannot be told.
std::string ProgramFolder();

// `name` in the program's folder; just `name` when the folder cannot be told.
std::string ProgramFolderFile(const std::string& name);

}  // namespace platform
