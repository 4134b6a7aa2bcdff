/*
 * Builds the argument list for the local game server and resolves the path of its config file.
 */
#include "server_args.h"

#include <filesystem>

namespace lobby {

std::vector<std::string> ServerArguments(const LocalServerArgs& args) {
    // Port 0 asks for any free port, which the server then reports through the port file.
    std::vector<std::string> argv = {args.program,   "--port", "0",     "--port-file",
                                     args.port_file, "--log",  args.log};
    if (!args.config.empty()) {
        argv.push_back("--config");
        argv.push_back(args.config);
    }
    argv.insert(argv.end(), args.options.begin(), args.options.end());
    return argv;
}

std::string ResolveBeside(const std::string& settings_path, const std::string& name) {
    if (name.empty()) return name;
    const std::filesystem::path path(name);
    if (path.is_absolute()) return name;
    // "/a/lobby.ini" with "s.cfg" gives "/a/s.cfg"; a bare "lobby.ini" has no parent, so "s.cfg"
    // stays relative to the current folder.
    return (std::filesystem::path(settings_path).parent_path() / path).string();
}

}  // namespace lobby
