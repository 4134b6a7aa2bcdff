#pragma once
// The client's local configuration files.
#include "shell/ini_section.h"

namespace shell {

inline constexpr char kEnvIniPath[] = "resource\\env.ini";
inline constexpr char kParentEnvIniPath[] = "..\\env.ini";

// "Sound" exactly "off" in "resource\env.ini" switches sound off; anything else, or no
// value, leaves it on.
inline bool IsSoundSwitchedOff(const IniSection& env) {
    std::string value;
    return env.Get("Sound", value) == 0 && value == "off";
}

}  // namespace shell
