#pragma once
// The dialogs' tests read their scripts and pictures from the built pack's game folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "ui/my_screen.h"

namespace dlgtest {

inline const char* PackGameFolder() {
    return ZORVIK_RUNTIME_DIR "/game";
}

// An 800 x 600 back buffer, the game folder set to the pack's.
class PackScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = platform::GameFolder();
        platform::SetGameFolder(PackGameFolder());
        ASSERT_TRUE(screen.Create(800, 600));
    }
    void TearDown() override { platform::SetGameFolder(saved_); }

    MyScreen screen;

  private:
    std::string saved_;
};

// Where pictures for a person go: $ZORVIK_TEST_OUT (created), else the test's temporary
// folder.
inline std::string PictureOutFolder() {
    const char* out = std::getenv("ZORVIK_TEST_OUT");
    std::string folder = (out && *out) ? out : ::testing::TempDir();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace dlgtest
