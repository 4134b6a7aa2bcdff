#pragma once
// The command line of the local game server the lobby starts: its port file and log, the
// config file the lobby's settings name, then the options the lobby was given for it.
#include <string>
#include <vector>

namespace lobby {

struct LocalServerArgs {
    std::string program;               // the server program's path
    std::string port_file;             // where it writes its port
    std::string log;                   // its line log
    std::string config;                // its config file; empty: none
    std::vector<std::string> options;  // more flags, after the config (they win)
};

std::vector<std::string> ServerArguments(const LocalServerArgs& args);

// A config file named in the settings, relative to the settings' folder unless absolute;
// empty stays empty.
std::string ResolveBeside(const std::string& settings_path, const std::string& name);

}  // namespace lobby
