#pragma once
// Shared pieces of the panel tests: a game folder of the test's own, card sheets made in
// memory (every cell its own colour), and small picture files for the scripts to name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/bmp_writer.h"
#include "platform/paths.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"

namespace panelstest {

// A 13 x 4 sheet of cw x ch cells; cell i is palette index 1 + i. Index 0 (the key at (0, 0))
// is only the top-left pixel, so every cell draws.
inline std::vector<std::uint8_t> SheetBmp(int cw, int ch) {
    const int w = 13 * cw, h = 4 * ch;
    std::vector<std::uint8_t> idx(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            idx[static_cast<std::size_t>(y) * w + x] =
                static_cast<std::uint8_t>(1 + (y / ch) * 13 + x / cw);
    idx[0] = 0;
    std::vector<BmpRgb> palette = {{248, 0, 248}};
    for (int i = 0; i < 52; ++i)
        palette.push_back({static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i * 4),
                           static_cast<std::uint8_t>(i * 2)});
    return GfxEncodeBmp8(w, h, idx, palette);
}

// A w x h picture of one colour (index 1), keyed on its top-left pixel.
inline std::vector<std::uint8_t> PlainBmp(int w, int h) {
    std::vector<std::uint8_t> idx(static_cast<std::size_t>(w) * h, 1);
    idx[0] = 0;
    const std::vector<BmpRgb> palette = {{248, 0, 248}, {40, 200, 240}};
    return GfxEncodeBmp8(w, h, idx, palette);
}

inline std::unique_ptr<MyPic> PicOf(const std::vector<std::uint8_t>& bmp) {
    auto pic = std::make_unique<MyPic>();
    if (!pic->LoadFromMem(bmp.data(), bmp.size())) return nullptr;
    return pic;
}

// A fresh game folder for the test, made the game folder while the fixture lives, and an
// 800 x 600 screen.
class PanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = platform::GameFolder();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::string(ZORVIK_TEST_TMP) + "/panels/" + info->test_suite_name() + "." +
               info->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ + "/resource");
        platform::SetGameFolder(dir_);
        ASSERT_TRUE(screen_.Create(800, 600));
    }
    void TearDown() override { platform::SetGameFolder(saved_); }

    // A file of the game folder's resource/ folder.
    void Write(const std::string& name, std::string_view bytes) {
        std::ofstream out(dir_ + "/resource/" + name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    MyScreen screen_;
    std::string dir_;

  private:
    std::string saved_;
};

}  // namespace panelstest
