// The respack command by hand: pack, list and extract archives; an archive cannot write
// outside the folder it is extracted into.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "respack/pack_builder.h"
#include "respack/wad_file.h"

namespace respack {
namespace {

namespace fs = std::filesystem;

class RespackCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test: CTest runs the cases side by side.
        dir_ = fs::path(ZORVIK_TEST_TMP) /
               ("respack_command_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    int Run(const std::string& args) {
        // The program's path and the output file are quoted here, but args goes in as it is, so
        // callers quote their own paths. Both output streams go to out.txt, which each run
        // overwrites, so Output() shows the latest run.
        const std::string line = std::string("\"") + RESPACK_EXE + "\" " + args + " > \"" +
                                 (dir_ / "out.txt").string() + "\" 2>&1";
        // The status is returned unprocessed. How system() encodes a failing exit code depends on
        // the platform, so the tests compare it with 0 and nothing else.
        return std::system(line.c_str());
    }
    std::string Output() {
        std::ifstream in(dir_ / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

TEST_F(RespackCommandTest, PackListExtract) {
    std::ofstream(dir_ / "a.scp") << "KEY = 1\n";
    std::ofstream(dir_ / "b.bmp") << "BM12345";
    const std::string wad = (dir_ / "t.wad").string();
    ASSERT_EQ(Run("wad pack \"" + wad + "\" \"" + (dir_ / "a.scp").string() + "\" \"" +
                  (dir_ / "b.bmp").string() + "\""),
              0)
        << Output();
    ASSERT_EQ(Run("wad list \"" + wad + "\""), 0) << Output();
    const std::string listing = Output();
    // The listing gives the size in bytes before the name: "KEY = 1" with its line end is 8, and
    // "BM12345" is 7.
    EXPECT_NE(listing.find("8  a.scp"), std::string::npos) << listing;
    EXPECT_NE(listing.find("7  b.bmp"), std::string::npos) << listing;
    // A name after the folder limits the extraction to that entry, which is why a.scp must be
    // absent afterwards.
    ASSERT_EQ(Run("wad extract \"" + wad + "\" \"" + (dir_ / "x").string() + "\" b.bmp"), 0)
        << Output();
    std::vector<std::uint8_t> b;
    ASSERT_TRUE(ReadFileBytes(dir_ / "x/b.bmp", b));
    EXPECT_EQ(std::string(b.begin(), b.end()), "BM12345");
    EXPECT_FALSE(fs::exists(dir_ / "x/a.scp"));
    // Three ways to fail: an entry the archive does not hold, a file that is not an archive, and a
    // command that does not exist.
    EXPECT_NE(Run("wad extract \"" + wad + "\" \"" + (dir_ / "x").string() + "\" c.bmp"), 0);
    EXPECT_NE(Run("wad list \"" + (dir_ / "a.scp").string() + "\""), 0);
    EXPECT_NE(Run("frobnicate"), 0);
}

TEST_F(RespackCommandTest, ExtractRefusesNamesThatLeaveTheFolder) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The archive is encoded with an ordinary name, which is then overwritten, so the test does
    // not depend on the encoder accepting a bad one.
    ASSERT_TRUE(EncodeWad({{"xxxxxxxxx", {'h', 'i'}}}, bytes, error));
    const char evil[] = "../evil";
    // The first entry's name starts at byte 12. sizeof counts the terminating zero, so eight bytes
    // are copied and the name ends before the ninth x.
    std::copy(evil, evil + sizeof evil, bytes.begin() + 12);  // rename the entry in place
    ASSERT_TRUE(WriteFileBytes(dir_ / "evil.wad", bytes));
    EXPECT_NE(Run("wad extract \"" + (dir_ / "evil.wad").string() + "\" \"" +
                  (dir_ / "x").string() + "\""),
              0);
    // From the folder x, "../evil" leads to dir_ itself, so that is where a file that got out
    // would be.
    EXPECT_FALSE(fs::exists(dir_ / "evil"));
}

// A bad name anywhere in the archive stops the extraction before anything is written.
TEST_F(RespackCommandTest, ExtractWritesNothingFromAnArchiveWithABadName) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(EncodeWad({{"good.scp", {'o', 'k'}}, {"xx", {'h', 'i'}}}, bytes, error));
    // Entries are 528 bytes apart, so the second name starts at 12 + 528 = 540. "xx" is as long as
    // "..", so the zero after it can stay.
    bytes[12 + 528] = '.';  // the second entry becomes ".."
    bytes[12 + 528 + 1] = '.';
    ASSERT_TRUE(WriteFileBytes(dir_ / "bad.wad", bytes));
    EXPECT_NE(Run("wad extract \"" + (dir_ / "bad.wad").string() + "\" \"" + (dir_ / "x").string() +
                  "\""),
              0);
    // The good entry comes first, so it would already be on disk if names were checked one by one
    // while writing.
    EXPECT_FALSE(fs::exists(dir_ / "x" / "good.scp"));
}

// Of two entries with one name the game reads the first; so does extract.
TEST_F(RespackCommandTest, ExtractTakesTheFirstOfTwoEntriesWithOneName) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(EncodeWad({{"a.scp", {'1'}}, {"b.scp", {'2'}}}, bytes, error));
    // Changing one byte makes a pair that the encoder was not given. The names now differ in case
    // alone, and the two entries still have to count as one name.
    bytes[12 + 528] = 'A';  // "b.scp" becomes "A.scp"
    ASSERT_TRUE(WriteFileBytes(dir_ / "twice.wad", bytes));
    const fs::path x = dir_ / "x";
    ASSERT_EQ(Run("wad extract \"" + (dir_ / "twice.wad").string() + "\" \"" + x.string() + "\""),
              0)
        << Output();
    std::vector<std::uint8_t> a;
    ASSERT_TRUE(ReadFileBytes(x / "a.scp", a));
    // The content tells the entries apart: '1' shows that the first was written and that the
    // second did not replace it.
    EXPECT_EQ(a, std::vector<std::uint8_t>{'1'});
    EXPECT_FALSE(fs::exists(x / "A.scp"));
}

}  // namespace
}  // namespace respack
