#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace {

using platform::InstanceLock;

TEST(InstanceLock, OnlyTheFirstTakesTheLock) {
    TempFolder dir;
    InstanceLock first;
    ASSERT_TRUE(first.TryAcquire(dir.path(), "Zorvik"));
    InstanceLock second;  // flock locks belong to the open file: this is another holder
    EXPECT_FALSE(second.TryAcquire(dir.path(), "Zorvik"));
    EXPECT_TRUE(second.HeldElsewhere());
}

TEST(InstanceLock, TheLockGoesWithItsHolder) {
    TempFolder dir;
    {
        InstanceLock first;
        ASSERT_TRUE(first.TryAcquire(dir.path(), "Zorvik"));
    }
    InstanceLock next;
    EXPECT_TRUE(next.TryAcquire(dir.path(), "Zorvik"));
}

TEST(InstanceLock, ALockLeftByAKilledProcessDoesNotBlock) {
    if (!std::filesystem::exists("/usr/bin/flock")) GTEST_SKIP() << "flock(1) is not installed";
    TempFolder dir;
    const std::string lock = dir / "Zorvik.lock";
    // A process that takes the lock and dies by SIGKILL while holding it (only once the
    // lock is taken), leaving no chance to clean up.
    const char* argv[] = {"sh", "-c",         "exec 9>\"$1\" && flock 9 && kill -9 $$",
                          "sh", lock.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(0, posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ));
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the holder did not lock";
    InstanceLock next;
    EXPECT_TRUE(next.TryAcquire(dir.path(), "Zorvik"));
}

TEST(InstanceLock, ALaterStartReachesTheHoldersListener) {
    TempFolder dir;
    InstanceLock first;
    ASSERT_TRUE(first.TryAcquire(dir.path(), "Zorvik"));
    InstanceLock second;
    ASSERT_FALSE(second.TryAcquire(dir.path(), "Zorvik"));
    EXPECT_FALSE(second.SignalHolder());  // nobody listens yet

    std::atomic<int> signals{0};
    ASSERT_TRUE(first.Listen([&] { ++signals; }));
    // Each request has been taken when SignalHolder returns.
    EXPECT_TRUE(second.SignalHolder());
    EXPECT_EQ(1, signals.load());
    EXPECT_TRUE(second.SignalHolder());
    EXPECT_EQ(2, signals.load());
    first.StopListening();
    EXPECT_FALSE(second.SignalHolder());
    EXPECT_EQ(2, signals.load());
}

TEST(InstanceLock, LocksInOtherFoldersAreIndependent) {
    TempFolder a, b;
    InstanceLock in_a, in_b;
    EXPECT_TRUE(in_a.TryAcquire(a.path(), "Zorvik"));
    EXPECT_TRUE(in_b.TryAcquire(b.path(), "Zorvik"));
    ASSERT_TRUE(in_a.Listen([] {}));
    ASSERT_TRUE(in_b.Listen([] {}));  // the listeners' names differ too
}

TEST(InstanceLock, ALinkOrAnotherUsersFileIsNoLock) {
    TempFolder dir;
    // A link in place of the lock file is not followed: nothing is created or locked
    // where it points.
    std::filesystem::create_symlink(dir / "elsewhere", dir / "Zorvik.lock");
    InstanceLock linked;
    EXPECT_FALSE(linked.TryAcquire(dir.path(), "Zorvik"));
    EXPECT_FALSE(linked.HeldElsewhere());
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
    // A lock file that belongs to somebody else is not this user's lock either.
    if (geteuid() == 0) {
        const std::string other = dir / "Other.lock";
        std::ofstream(other) << "";
        ASSERT_EQ(0, chown(other.c_str(), 65534, 65534));
        InstanceLock foreign;
        EXPECT_FALSE(foreign.TryAcquire(dir.path(), "Other"));
        EXPECT_FALSE(foreign.HeldElsewhere());
    }
    InstanceLock nowhere;
    EXPECT_FALSE(nowhere.TryAcquire("", "Zorvik"));
}

// Restores one environment variable when the test ends.
class ScopedEnv {
  public:
    explicit ScopedEnv(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v, had_ = true;
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(InstanceLock, WithoutARuntimeFolderTheLockLivesInAFolderOfTheUsersOwn) {
    ScopedEnv runtime("XDG_RUNTIME_DIR"), tmp("TMPDIR");
    TempFolder dir;
    setenv("XDG_RUNTIME_DIR", "/run/user/somebody", 1);
    EXPECT_EQ("/run/user/somebody", InstanceLock::DefaultFolder());
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", dir.path().c_str(), 1);
    const std::string own = dir / ("zorvik-" + std::to_string(geteuid()));
    ASSERT_EQ(own, InstanceLock::DefaultFolder());
    struct stat st;
    ASSERT_EQ(0, lstat(own.c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    EXPECT_EQ(own, InstanceLock::DefaultFolder());  // found again
    // A folder of that name that others may write to, or a link, is not used.
    ASSERT_EQ(0, chmod(own.c_str(), 0777));
    EXPECT_EQ("", InstanceLock::DefaultFolder());
    std::filesystem::remove(own);
    std::filesystem::create_directory(dir / "real");
    std::filesystem::create_directory_symlink(dir / "real", own);
    EXPECT_EQ("", InstanceLock::DefaultFolder());
}

// The process of another user that the next test starts: one who knows the socket's
// name (the real user stays the holder's, so the name is the holder's; the effective
// user, which the socket reports, is another). It is registered only in that process,
// so it is no test case of its own.
class AsksTheHolderAsAnotherUser : public ::testing::Test {
  public:
    explicit AsksTheHolderAsAnotherUser(std::string folder) : folder_(std::move(folder)) {}
    void TestBody() override {
        InstanceLock other;
        EXPECT_FALSE(other.TryAcquire(folder_, "Zorvik"));
        ASSERT_EQ(0, setresuid(0, 65534, 0));
        // Returns once the holder is done with the request.
        EXPECT_FALSE(other.SignalHolder());
        // Back to the holder's user, to leave the mark that this case ran.
        ASSERT_EQ(0, setresuid(0, 0, 0));
        std::ofstream(folder_ + "/asked") << "asked\n";
    }

  private:
    std::string folder_;
};

const bool kOtherUserRegistered = [] {
    const char* folder = std::getenv("ZORVIK_OTHER_USER_FOLDER");
    if (!folder) return false;
    const std::string f = folder;
    ::testing::RegisterTest(
        "InstanceLockHelper", "AsksTheHolderAsAnotherUser", nullptr, nullptr, __FILE__, __LINE__,
        [f]() -> ::testing::Test* { return new AsksTheHolderAsAnotherUser(f); });
    return true;
}();

TEST(InstanceLock, AnotherUsersRequestIsIgnored) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to start a process as another user";
    TempFolder dir;
    InstanceLock first;
    ASSERT_TRUE(first.TryAcquire(dir.path(), "Zorvik"));
    std::atomic<int> signals{0};
    ASSERT_TRUE(first.Listen([&] { ++signals; }));

    const std::string env = "ZORVIK_OTHER_USER_FOLDER=" + dir.path();
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) envp.push_back(*e);
    envp.push_back(const_cast<char*>(env.c_str()));
    // The leak checker cannot inspect a process that changed its user.
    envp.push_back(const_cast<char*>("ASAN_OPTIONS=detect_leaks=0"));
    envp.push_back(nullptr);
    const char* argv[] = {"platform_tests",
                          "--gtest_filter=InstanceLockHelper.AsksTheHolderAsAnotherUser", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(0, posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(argv),
                             envp.data()));
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "asked"));
    EXPECT_EQ(0, signals.load());

    // This user's own request brings the window forward.
    InstanceLock mine;
    ASSERT_FALSE(mine.TryAcquire(dir.path(), "Zorvik"));
    EXPECT_TRUE(mine.SignalHolder());
    EXPECT_EQ(1, signals.load());
    first.StopListening();
}

}  // namespace
