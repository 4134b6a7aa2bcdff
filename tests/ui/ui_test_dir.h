#pragma once
// Test helper: a fresh, empty folder for one test's fixtures under the test program's
// temporary folder. CTest runs the cases of one program as parallel processes, so each
// case gets folders of its own (under its suite and test name): two cases never write or
// remove each other's fixtures.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace uitest {

inline std::string FreshDir(std::string_view name) {
#ifdef ZORVIK_TEST_TMP
    std::filesystem::path root = ZORVIK_TEST_TMP;
#else
    std::filesystem::path root = ::testing::TempDir();
#endif
    std::filesystem::path dir = root / "ui";
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        dir /= std::string(test->test_suite_name()) + "." + test->name();
    }
    dir /= std::string(name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

inline void WriteText(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace uitest
