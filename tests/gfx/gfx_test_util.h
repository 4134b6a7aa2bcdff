#pragma once
// Small helpers shared by the image-core tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "temp_folder.h"

namespace gfxtest {

// The build's folder of this test program, for pictures kept after the run (created on
// first use).
inline std::string TempDir() {
#ifdef ZORVIK_TEST_TMP
    std::string dir = ZORVIK_TEST_TMP;
#else
    std::string dir = ::testing::TempDir();
#endif
    dir += "/gfx";
    std::filesystem::create_directories(dir);
    return dir;
}

// A fixture file path unique to the running test, in a fresh folder of this process that
// is removed at exit.
inline std::string TempPath(const std::string& name) {
    static const TempFolder folder;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : test)
        if (c == '/') c = '_';
    return folder / (test + "_" + name);
}

inline std::string WriteFixture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = TempPath(name);
    EXPECT_TRUE(GfxWriteFile(path, bytes)) << path;
    return path;
}

// A grey-ramp palette of n entries: entry i is (i, 255 - i, i / 2) as blue, green, red.
inline std::vector<BmpRgb> RampPalette(int n = 256) {
    std::vector<BmpRgb> p(n);
    for (int i = 0; i < n; ++i)
        p[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                static_cast<std::uint8_t>(i / 2)};
    return p;
}

inline std::uint16_t Rd16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
inline std::uint32_t Rd32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
inline void Wr32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void Wr16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace gfxtest
