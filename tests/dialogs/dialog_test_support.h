#pragma once
// Test helper: the dialogs loaded from the default pack (the game folder of the runtime
// layout) on an 800 x 600 screen, a virtual clock, and copies of the pack with one script
// changed for the failure paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/headless_backend.h"
#include "platform/paths.h"
#include "ui/my_object.h"
#include "ui/my_screen.h"

namespace dlgtest {

namespace fs = std::filesystem;

inline const fs::path kGame = fs::path(ZORVIK_RUNTIME_DIR) / "game";

class PackDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = platform::GameFolder();
        platform::SetGameFolder(kGame.string());
        ASSERT_TRUE(screen_.Create(800, 600));
    }
    void TearDown() override { platform::SetGameFolder(saved_); }

    // A game folder of its own holding the pack's resource folder with `script` replaced by
    // `text` (or removed when `text` is null).
    void UseChangedPack(const std::string& script, const char* text) {
        const fs::path root = fs::path(ZORVIK_TEST_TMP) /
                              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(kGame / "resource", root / "resource", fs::copy_options::recursive);
        fs::remove(root / "resource" / script);
        if (text) std::ofstream(root / "resource" / script, std::ios::binary) << text;
        platform::SetGameFolder(root.string());
    }
    // The pack's script with everything from the first `from` on cut away.
    static std::string PackScriptCut(const std::string& script, std::string_view from) {
        std::ifstream in(kGame / "resource" / script, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find(from);
        return at == std::string::npos ? text : text.substr(0, at);
    }

    std::string saved_;
    MyScreen screen_;
    platform::HeadlessBackend clock_{1000};
};

// Where a control is drawn relative to where it was before.
inline MyPoint Shift(const MyObject& control, const MyRect& before) {
    return {control.Layout().left - before.left, control.Layout().top - before.top};
}

}  // namespace dlgtest
