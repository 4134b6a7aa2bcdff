/*
 * Lets the seat-draw and deal controls be tested without the real game data. AnimFixture::SetUp
 * points the game folder at a temporary directory and writes there the pictures that AssignScript
 * and DealScriptRows name, so names and counts in the scripts and in SetUp must change together. A
 * derived SetUp runs this one first and then creates its control from the borrowed pointers of
 * Backs and Faces. CellOrigin gives the sheet cell a test expects for a card.
 */
#pragma once
// Test helper: a game folder of small pictures and the two animation scripts, and the
// frame's pictures as small sheets, for the seat-draw and deal controls.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/bmp_writer.h"
#include "platform/paths.h"
#include "session/card_code.h"
#include "temp_folder.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"
#include "ui/ui_test_pictures.h"

namespace animtest {

inline void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline void WriteBmp(const std::string& path, int w, int h, std::uint8_t fill) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    GfxWriteFile(path, uitest::SolidBmp(w, h, fill));
}

// The seat-draw script of the tests: cards of 8 x 10 (10 x 8 at the sides).
inline std::string AssignScript(const std::string& film_format = "resource//f%d_%%d.bmp") {
    std::string text = "GROUP = 0 0 800 600\n";
    for (int f = 1; f <= 4; ++f) {
        char pic[128], alpha[128];
        // Two rounds of formatting: this one fills in the film number and turns %% into %, so film
        // 2 gets "resource//f2_%d.bmp" and the control puts in the picture number later. A test's
        // own film_format changes the picture name only; the alpha name stays valid.
        std::snprintf(pic, sizeof pic, film_format.c_str(), f);
        std::snprintf(alpha, sizeof alpha, "resource//f%d_%%da.bmp", f);
        text += "SHUFFLE" + std::to_string(f) + " = 300 200 40 30 " + pic + " " + alpha + "\n";
    }
    text +=
        "DOWN_CUTCARD = 100 400 8 10\n"
        "RIGHT_CUTCARD = 300 200 10 8\n"
        "TOP_CUTCARD = 100 20 8 10\n"
        "LEFT_CUTCARD = 20 200 10 8\n"
        "52CARDS = 200 300 8 10\n"
        "ONE_CUTCARD = 150 150 8 10\n";
    return text;
}

// Pictures per film, numbered from 0. The script carries no lengths, and the frame numbers in the
// shuffle tests (16, 33, 9, 17) repeat these values.
inline constexpr std::array<int, 4> kFilmLengths = {16, 33, 9, 17};

// The deal script of the tests, value rows in order.
inline std::vector<std::string> DealScriptRows() {
    std::vector<std::string> rows = {"0 0 800 600", "8 10",         "10 0 100 450",
                                     "6 8",         "0 6 700 100",  "300 20",
                                     "50 100",      "200 300 8 10", "390 250 16 20"};
    for (int i = 0; i < 7; ++i) rows.push_back("resource//d" + std::to_string(i) + ".bmp");
    // Two places per position, in position order: the third pair, 420 300, is the first place of
    // position 1.
    for (int i = 0; i < 8; ++i) rows.push_back(std::to_string(400 + i * 10) + " 300 6 8");
    for (int i = 0; i < 4; ++i)
        rows.push_back("resource//n" + std::to_string(i) + ".bmp 380 280 12 12");
    return rows;
}

// A count beyond the end takes all rows, which is why callers pass 99 for the whole script.
inline std::string Join(const std::vector<std::string>& rows, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < rows.size(); ++i) text += rows[i] + "\n";
    return text;
}

// A cell's top-left on a sheet of cells of width x height.
inline MyPoint CellOrigin(int card, int width, int height) {
    // Thirteen cells to a row: cell 15 on a sheet of 8 x 10 cells is column 2, row 1, so its
    // origin is 16, 10.
    const int cell = session::CardPictureCell(card);
    return {cell % 13 * width, cell / 13 * height};
}

class AnimFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetGameFolder(dir.path());
        ASSERT_TRUE(screen.Create(800, 600));
        for (int f = 0; f < 4; ++f)
            for (int i = 0; i < kFilmLengths[f]; ++i) {
                const std::string base =
                    dir / ("resource/f" + std::to_string(f + 1) + "_" + std::to_string(i));
                WriteBmp(base + ".bmp", 4, 4, 2);
                WriteBmp(base + "a.bmp", 4, 4, 1);
            }
        for (int i = 0; i < 7; ++i)
            WriteBmp(dir / ("resource/d" + std::to_string(i) + ".bmp"), 20, 16, 3);
        for (int i = 0; i < 4; ++i)
            WriteBmp(dir / ("resource/n" + std::to_string(i) + ".bmp"), 12, 12, 4);
        WriteFile(dir / "resource/assign_script.scp", AssignScript());
        WriteFile(dir / "resource/dealcard.scp", Join(DealScriptRows(), 99));
        for (int p = 0; p < 4; ++p) {
            // Positions 1 and 3 lie at the sides, so their cards are 10 x 8 and their sheets 130 x
            // 32 instead of 104 x 40.
            const bool side = p % 2 == 1;
            backs[p] = uitest::SolidPic(side ? 10 : 8, side ? 8 : 10, 4);
            faces[p] = uitest::SolidPic(13 * (side ? 10 : 8), 4 * (side ? 8 : 10), 1);
        }
        small_back = uitest::SolidPic(6, 8, 4);
    }
    // The folder is set outside the fixture object, so it must be replaced here or the next test
    // would inherit this one's.
    void TearDown() override { platform::SetGameFolder(""); }

    std::array<MyPic*, 4> Backs() {
        return {backs[0].get(), backs[1].get(), backs[2].get(), backs[3].get()};
    }
    std::array<MyPic*, 4> Faces() {
        return {faces[0].get(), faces[1].get(), faces[2].get(), faces[3].get()};
    }

    TempFolder dir;
    MyScreen screen;
    std::array<std::unique_ptr<MyPic>, 4> backs;
    std::array<std::unique_ptr<MyPic>, 4> faces;
    std::unique_ptr<MyPic> small_back;
};

}  // namespace animtest
