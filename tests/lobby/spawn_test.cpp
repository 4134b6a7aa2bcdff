// The lobby starting the client and the game server: argument, folder and environment.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "spawn.h"
#include "temp_folder.h"

namespace {

// Waits for the child and gives its exit code. The result is -1 when there is no child, when the
// wait fails or when a signal ended it, so it cannot be confused with a code from 0 to 255.
int ExitStatus(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(LobbySpawn, RunsInTheFolderWithTheAdditionsReplacingTheVariables) {
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    setenv("ZORVIK_SPAWN_TEST", "old", 1);
    // After the script, "sh" becomes $0 and the next argument $1. The grep counts the lines for
    // the variable: 1 proves that the new value replaced the old one instead of standing beside
    // it.
    const pid_t pid =
        lobby::Spawn({"/bin/sh", "-c",
                      "printf '%s|%s|%s' \"$1\" \"$ZORVIK_SPAWN_TEST\" \"$(pwd)\" > out; "
                      "env | grep -c '^ZORVIK_SPAWN_TEST=' >> out",
                      "sh", "an argument"},
                     folder.path(), {{"ZORVIK_SPAWN_TEST", "new value"}});
    unsetenv("ZORVIK_SPAWN_TEST");
    ASSERT_EQ(ExitStatus(pid), 0);
    char real[PATH_MAX];
    // The temporary path may contain symbolic links that pwd shows resolved, so the expected path
    // is resolved too.
    ASSERT_NE(realpath(folder.path().c_str(), real), nullptr);
    EXPECT_EQ(Contents(folder / "out"), "an argument|new value|" + std::string(real) + "1\n");
}

// In the first two cases Spawn still returns a child, which then ends with 127. With no program at
// all there is no child and the result is -1.
TEST(LobbySpawn, AProgramOrFolderThatCannotBeUsedEndsWith127) {
    TempFolder folder;
    EXPECT_EQ(ExitStatus(lobby::Spawn({folder / "no-such-program"}, "", {})), 127);
    EXPECT_EQ(ExitStatus(lobby::Spawn({"/bin/true"}, folder / "no-such-folder", {})), 127);
    EXPECT_EQ(lobby::Spawn({}, "", {}), -1);
}

TEST(LobbySpawn, TheEnvironmentKeepsOtherVariablesAndAddsNewOnes) {
    setenv("ZORVIK_SPAWN_KEEP", "kept", 1);
    const std::vector<std::string> env =
        lobby::EnvironmentWith({{"ZORVIK_SPAWN_KEE", "x"}, {"ZORVIK_SPAWN_NEW", "n"}});
    unsetenv("ZORVIK_SPAWN_KEEP");
    // Counting instead of searching makes a doubled entry fail as well.
    auto has = [&](const std::string& e) { return std::count(env.begin(), env.end(), e); };
    EXPECT_EQ(has("ZORVIK_SPAWN_KEEP=kept"), 1);  // a longer name is another variable
    EXPECT_EQ(has("ZORVIK_SPAWN_KEE=x"), 1);
    EXPECT_EQ(has("ZORVIK_SPAWN_NEW=n"), 1);
}

}  // namespace
