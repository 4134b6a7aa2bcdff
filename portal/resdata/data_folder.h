#pragma once
// The folder of a library's data: a folder named after it beside the library file.
#include <string>

namespace resdata {

// "<folder of the library holding `symbol`>/<name>/"; "<name>/" when it cannot be told.
std::string DataFolderOf(const void* symbol, const char* name);

}  // namespace resdata
