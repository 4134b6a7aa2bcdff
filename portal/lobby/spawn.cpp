/*
 * Starts a program by fork and execve, with an environment copied from the lobby's own and then
 * changed.
 */
#include "spawn.h"

#include <unistd.h>

#include <cstring>

extern char** environ;

namespace lobby {

std::vector<std::string> EnvironmentWith(const EnvironmentAdditions& additions) {
    std::vector<std::string> out;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        // The "=" check keeps longer names apart: adding KVX_USER drops "KVX_USER=x" but keeps
        // "KVX_USERS=x".
        for (const auto& [name, value] : additions)
            if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
                entry[name.size()] == '=')
                replaced = true;
        if (!replaced) out.push_back(entry);
    }
    for (const auto& [name, value] : additions) out.push_back(name + "=" + value);
    return out;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::string& folder,
            const EnvironmentAdditions& env) {
    if (argv.empty()) return -1;
    std::vector<std::string> environment = EnvironmentWith(env);
    std::vector<char*> args;
    // execve takes non-const pointers but does not write to the strings; argv and environment must
    // stay unchanged until the fork.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* dir = folder.empty() ? nullptr : folder.c_str();

    const pid_t pid = fork();
    if (pid != 0) return pid;
    // _exit rather than exit, so the child does not run the parent's exit handlers or flush its
    // copied buffers.
    if (dir && chdir(dir) != 0) _exit(127);
    execve(args[0], args.data(), envp.data());
    _exit(127);
}

}  // namespace lobby
