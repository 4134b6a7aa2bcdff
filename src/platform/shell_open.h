#pragma once
// The shell's "open" verb: hands a web address or a folder to the desktop's opener
// (xdg-open) as one argument. No shell ever reads the target, so no text in it can run
// a command.
#include <string_view>

namespace platform {

// Starts `program` (found on PATH) with `target` as its only argument and returns without
// waiting for it; the child is reaped in the background. False when it cannot be started
// or the target is empty.
bool ShellOpen(std::string_view target, const char* program = "xdg-open");

}  // namespace platform
