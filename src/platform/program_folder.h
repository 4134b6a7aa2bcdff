#pragma once
// The folder of the running program, where the libraries it ships with lie.
#include <string>

namespace platform {

// The folder holding the program's executable (no trailing "/"); "" when it cannot be told.
std::string ProgramFolder();

// `name` in the program's folder; "./name" when the folder cannot be told, so that a library
// loader never takes it for a bare name to search the system's paths with.
std::string ProgramFolderFile(const std::string& name);

}  // namespace platform
