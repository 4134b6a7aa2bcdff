/*
 * Runs the layering check on the real source tree with the manifest from the build, and then on
 * small trees planted in a temporary folder. A planted case writes its files, passes a declaration
 * map made by hand and expects exactly one fault, so its harmless includes are tested along with
 * the bad one. The full message is compared, which ties these tests to the wording in
 * CheckLayering.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "layering_check.h"
#include "temp_folder.h"

using layering::CheckLayering;
using layering::ReadManifest;

namespace {

// One fault per line, for the message of a failed assertion.
std::string Joined(const std::vector<std::string>& faults) {
    std::string out;
    for (const auto& f : faults) out += f + "\n";
    return out;
}

// A small source tree of its own in which each case plants its includes.
class PlantedTree : public ::testing::Test {
  protected:
    void Write(const std::string& relative, const std::string& text) {
        // The parent folders must exist first because a file stream does not create them. The
        // temporary stream closes at the end of its statement, so the text is in the file before
        // Check reads it.
        std::filesystem::path p = std::filesystem::path(dir_.path()) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::vector<std::string> Check(
        const std::map<std::string, std::vector<std::string>>& declared) {
        return CheckLayering(dir_.path(), declared);
    }
    TempFolder dir_;
};

}  // namespace

// The real tree: every folder keeps to the stack and to what its CMake declares.
TEST(Layering, SourceTreeKeepsToTheStack) {
    auto declared = ReadManifest(ZORVIK_LAYER_MANIFEST);
    ASSERT_FALSE(declared.empty()) << "cannot read " << ZORVIK_LAYER_MANIFEST;
    // Guards against a manifest that can be read but lacks a known folder.
    ASSERT_TRUE(declared.count("src/session"));
    auto faults = CheckLayering(ZORVIK_SOURCE_DIR, declared);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(PlantedTree, UpwardIncludeFailsNamingFileAndLine) {
    Write("src/shell/frame.h", "#pragma once\n");
    Write("src/session/table.h", "#pragma once\n#include <vector>\n#include \"shell/frame.h\"\n");
    // Session has rank 3 and shell rank 6. The declaration from shell down to session is allowed
    // and adds no fault, and the <vector> line is counted but not checked.
    auto faults = Check({{"src/session", {}}, {"src/shell", {"src/session"}}});
    ASSERT_EQ(1u, faults.size()) << Joined(faults);
    EXPECT_EQ("src/session/table.h:3: includes \"shell/frame.h\": src/shell is above src/session",
              faults[0]);
}

TEST_F(PlantedTree, UndeclaredIncludeFails) {
    Write("src/gfx/image.h", "#pragma once\n");
    Write("src/platform/big5.h", "#pragma once\n");
    Write("src/ui/pic.cpp", "#include \"gfx/image.h\"\n#include \"platform/big5.h\"\n");
    // "respack/wad.h" is not found beside the file but is found under tools/, which leads back to
    // the including folder, so it needs no declaration.
    Write("tools/respack/wad.cpp", "#include \"respack/wad.h\"\n#include \"gfx/image.h\"\n");
    Write("tools/respack/wad.h", "#pragma once\n");
    // Platform is below ui, so the rank is fine and just the missing declaration is at fault.
    auto faults = Check({{"src/ui", {"src/gfx"}}, {"tools/respack", {"src/gfx"}}});
    ASSERT_EQ(1u, faults.size()) << Joined(faults);
    EXPECT_EQ(
        "src/ui/pic.cpp:2: includes \"platform/big5.h\": src/ui does not declare src/platform",
        faults[0]);
}

TEST_F(PlantedTree, ToolsAndPortalMayNotReachIntoEachOtherUndeclared) {
    Write("portal/server/table.h", "#pragma once\n");
    Write("tools/respack/main.cpp", "#include \"server/table.h\"\n");
    // "table/kinds.h" matches nothing beside the file or under the three top folders and is passed
    // over. "shell/table/kinds.h" resolves inside src/shell, since deeper folders belong to their
    // library.
    Write("src/shell/table/handlers.cpp",
          "#include \"table/kinds.h\"\n#include \"shell/table/kinds.h\"\n");
    Write("src/shell/table/kinds.h", "#pragma once\n");
    // Both folders share rank 7, so the expected fault is the missing declaration and not an
    // upward include.
    auto faults = Check({{"tools/respack", {}}, {"portal/server", {}}, {"src/shell", {}}});
    ASSERT_EQ(1u, faults.size()) << Joined(faults);
    EXPECT_EQ(
        "tools/respack/main.cpp:1: includes \"server/table.h\": tools/respack does not declare "
        "portal/server",
        faults[0]);
}

TEST_F(PlantedTree, UpwardDeclarationFails) {
    // No file is planted: the fault comes from the declarations alone.
    auto faults = Check({{"src/session", {"src/shell"}}, {"src/shell", {}}});
    ASSERT_EQ(1u, faults.size()) << Joined(faults);
    EXPECT_EQ("src/session/CMakeLists.txt: declares src/shell, which is above src/session",
              faults[0]);
}
