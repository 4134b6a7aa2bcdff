#include "platform/shell_open.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sockets.h"
#include "platform/tick_clock.h"
#include "temp_folder.h"

namespace {

// An opener stand-in that writes its arguments, one per line, to a file.
std::string MakeOpener(const TempFolder& dir) {
    const std::string path = dir / "opener";
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                        << dir.path() << "/args.new\"\nmv \"" << dir.path() << "/args.new\" \""
                        << dir.path() << "/args\"\n";
    chmod(path.c_str(), 0755);
    return path;
}

std::string WaitForArgs(const TempFolder& dir) {
    const std::string path = dir / "args";
    // A guard against a hang only: the opener normally answers at once.
    const std::uint32_t start = platform::SystemTickCount();
    while (!std::filesystem::exists(path) && platform::SystemTickCount() - start < 30000)
        usleep(1000);
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ShellOpen, TheTargetIsOneArgumentThatNoShellReads) {
    TempFolder dir;
    const std::string opener = MakeOpener(dir);
    const std::string target = "http://x/?a=1&b=2; touch " + dir.path() + "/owned $(id)";
    ASSERT_TRUE(platform::ShellOpen(target, opener.c_str()));
    EXPECT_EQ(target + "\n", WaitForArgs(dir));
    EXPECT_FALSE(std::filesystem::exists(dir / "owned"));
}

TEST(ShellOpen, NothingStartsForAnEmptyTargetOrAMissingProgram) {
    EXPECT_FALSE(platform::ShellOpen("", "/bin/true"));
    EXPECT_FALSE(platform::ShellOpen("x", "/no/such/opener"));
}

TEST(ShellOpen, TheOpenerStartsWithTheDefaultSigpipe) {
    // The client ignores SIGPIPE for its sockets; the opener and the browser it starts
    // must not inherit that (a pipeline in them would then never end on a closed pipe).
    ASSERT_TRUE(platform::StartSockets());
    TempFolder dir;
    const std::string opener = dir / "opener";
    std::ofstream(opener) << "#!/bin/sh\ngrep '^SigIgn:' /proc/self/status > \"$1.new\"\n"
                          << "mv \"$1.new\" \"$1\"\n";
    chmod(opener.c_str(), 0755);
    ASSERT_TRUE(platform::ShellOpen(dir / "args", opener.c_str()));
    const std::string line = WaitForArgs(dir);
    ASSERT_EQ(0u, line.rfind("SigIgn:", 0)) << line;
    const unsigned long long ignored = std::stoull(line.substr(7), nullptr, 16);
    EXPECT_EQ(0ull, ignored & (1ull << (SIGPIPE - 1))) << line;
}

}  // namespace
