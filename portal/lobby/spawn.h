#pragma once
// Starting a program from the lobby, which runs threads of its own (the lobby socket's):
// everything the child needs is made before the fork, so the child calls nothing but
// chdir and execve (a lock another thread held at the fork would stay locked there).
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace lobby {

using EnvironmentAdditions = std::vector<std::pair<std::string, std::string>>;

// The process's environment with each addition set (replacing a variable of that name).
std::vector<std::string> EnvironmentWith(const EnvironmentAdditions& additions);

// Starts `argv[0]` (a path) with `argv` and the environment with the additions, in
// `folder` when it is not empty. The child's id, or -1 when it could not be started; a
// child that cannot enter the folder or run the program ends with 127.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& folder,
            const EnvironmentAdditions& env);

}  // namespace lobby
