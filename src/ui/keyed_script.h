#pragma once
// Loading a dialog's keyed script: archive first, loose file second.
//
// The script "resource//exitdlg.scp" is looked for as the entry "exitdlg.scp" of the
// archive "resource/exitdlg.wad". When that archive opens, the script must come from it (a
// missing entry or a script without keys fails; the loose file is not tried) and the
// archive stays open so that the dialog loads the pictures its script names from it; the
// caller closes it when done. When the archive does not open, the loose script is read. A
// path that names the archive itself ("resource//exitdlg.wad") has the loose script
// "resource/exitdlg.scp".
#include <string>
#include <string_view>

#include "ui/script_reader.h"
#include "ui/wad_archive.h"

// The archive beside a script: same folder and name, extension ".wad".
std::string KeyedScriptArchivePath(std::string_view script_path);
// The entry name of the script in that archive: name + ".scp".
std::string KeyedScriptEntryName(std::string_view script_path);
// The loose script: the path itself, or the same folder and name with ".scp" when the path
// ends in ".wad".
std::string KeyedScriptLoosePath(std::string_view script_path);

// Fills `reader` from the archive beside `script_path` or from the loose file, as above.
// `archive` is left open when the script came from it, closed otherwise (on failure too).
bool LoadKeyedScript(std::string_view script_path, WadArchive& archive, ScriptReader& reader);
