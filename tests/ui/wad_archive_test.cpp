/*
 * Tests WadArchive against archives that WadWriter builds on the spot. The fixture writes one pack
 * per test and leaves opening it to the test, so its cases start with a closed archive; they check
 * name lookup, the text and binary buffers, and what Close or a second Open leaves behind. The
 * corruption cases damage a fresh copy of good bytes each time and expect Open to refuse it. The
 * remaining cases cover an archive without entries, data that ends with the file, and a long path.
 */
#include "ui/wad_archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ui_test_dir.h"
#include "wad_writer.h"

namespace {

using wadtest::WadWriter;

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

class WadArchiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = uitest::FreshDir("wad_archive");
        path = dir + "/pack.wad";
        // Both spellings of dup.bin are stored as entries of their own, so the directory holds
        // seven. The length 5 keeps the zero byte inside the BM data, where a plain C string would
        // stop after two bytes.
        WadWriter()
            .Add("exitdlg.scp", "GROUP = 1 2 3 4\n")
            .Add("ok_btn.bmp", Bytes(std::string("BM\0\1\2", 5)))
            .Add("empty.txt", "")
            .Add("dup.bin", "first")
            .Add("DUP.BIN", "second")
            .Add("\xB3\x5C.bmp", "big5 trail 5C")  // a Big5 name whose trail byte is "\"
            .Add("\xA4\x41.bmp", "big5 trail A")
            .WriteTo(path);
    }

    std::string dir;
    std::string path;
    WadArchive wad;
};

TEST_F(WadArchiveTest, OpensAndReadsEntries) {
    ASSERT_TRUE(wad.Open(path));
    EXPECT_TRUE(wad.IsOpen());
    EXPECT_EQ(wad.EntryCount(), 7u);
    EXPECT_EQ(wad.EntrySize("exitdlg.scp"), 16);
    EXPECT_EQ(wad.EntrySize("missing.scp"), -1);

    const std::uint8_t* bin = wad.ReadBinary("ok_btn.bmp");
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin, wad.GetBinary());
    ASSERT_EQ(wad.BinarySize(), 5u);
    EXPECT_EQ(std::memcmp(bin, "BM\0\1\2", 5), 0);

    const char* text = wad.ReadText("exitdlg.scp");
    ASSERT_NE(text, nullptr);
    // The writer stores no terminator and the next entry's bytes follow directly, so this
    // comparison holds only if ReadText ends the text itself.
    EXPECT_STREQ(text, "GROUP = 1 2 3 4\n");
}

TEST_F(WadArchiveTest, NamesAreFileNamesComparedWithoutAsciiCase) {
    ASSERT_TRUE(wad.Open(path));
    struct Case {
        const char* requested;
        int size;  // -1: not found
    } cases[] = {
        {"resource\\OK_BTN.BMP", 5},
        {"Resource//Ok_Btn.Bmp", 5},
        {"..\\a\\b/ok_btn.bmp", 5},
        {"resource\\\xB3\x5C.bmp", 13},  // the trail byte 0x5C is not a folder separator
        {"\xB3\x5C.BMP", 13},
        {"\xA4\x61.bmp", -1},  // another Big5 character, not a case
                               // variant
        {"\xA4\x41.bmp", 12},
        {"resource\\", -1},
        {"", -1},
    };
    // Only the part after the last separator counts, so a request that ends in one asks for an
    // empty name and finds nothing. The sizes tell the two Big5 entries apart: 13 for trail byte
    // 5C, 12 for 41.
    for (const Case& c : cases) {
        EXPECT_EQ(wad.EntrySize(c.requested), c.size) << c.requested;
    }
}

TEST_F(WadArchiveTest, FirstOfTwoEqualNamesWins) {
    ASSERT_TRUE(wad.Open(path));
    // The request matches both stored spellings; the entry added first supplies the data.
    EXPECT_STREQ(wad.ReadText("Dup.Bin"), "first");
}

TEST_F(WadArchiveTest, EmptyEntryReadsAsEmptyText) {
    ASSERT_TRUE(wad.Open(path));
    EXPECT_EQ(wad.EntrySize("empty.txt"), 0);
    const char* text = wad.ReadText("empty.txt");
    // An entry of no bytes still gives a non-null pointer, because null means that the read
    // failed.
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    EXPECT_NE(wad.ReadBinary("empty.txt"), nullptr);
    EXPECT_EQ(wad.BinarySize(), 0u);
}

TEST_F(WadArchiveTest, TextStaysValidWhilePicturesAreRead) {
    ASSERT_TRUE(wad.Open(path));
    const char* text = wad.ReadText("exitdlg.scp");
    // Two binary reads come between taking the text pointer and using it, so the text has to live
    // in a buffer that binary reads do not touch.
    ASSERT_NE(wad.ReadBinary("ok_btn.bmp"), nullptr);
    ASSERT_NE(wad.ReadBinary("dup.bin"), nullptr);
    EXPECT_STREQ(text, "GROUP = 1 2 3 4\n");
}

TEST_F(WadArchiveTest, FailedReadLeavesNoBuffer) {
    ASSERT_TRUE(wad.Open(path));
    ASSERT_NE(wad.ReadBinary("ok_btn.bmp"), nullptr);
    // A failed read also drops the buffer of the successful read before it, so GetBinary cannot
    // hand out the previous picture for the missing one.
    EXPECT_EQ(wad.ReadBinary("missing.bmp"), nullptr);
    EXPECT_EQ(wad.GetBinary(), nullptr);
    EXPECT_EQ(wad.BinarySize(), 0u);
    EXPECT_EQ(wad.ReadText("missing.scp"), nullptr);
    wad.Close();
    wad.Close();  // a second close frees nothing twice
    EXPECT_FALSE(wad.IsOpen());
}

TEST_F(WadArchiveTest, CloseForgetsEverything) {
    ASSERT_TRUE(wad.Open(path));
    ASSERT_NE(wad.ReadBinary("ok_btn.bmp"), nullptr);
    wad.Close();
    EXPECT_EQ(wad.GetBinary(), nullptr);
    // A closed archive answers like one that lacks the name: -1 or null.
    EXPECT_EQ(wad.EntrySize("ok_btn.bmp"), -1);
    EXPECT_EQ(wad.ReadText("exitdlg.scp"), nullptr);
    EXPECT_TRUE(wad.Path().empty());
}

TEST_F(WadArchiveTest, CloseDeletesNoFile) {
    // Closing once removed a "CDX.TMP" of the current folder; such a file may be a user's.
    const std::string tmp = "CDX.TMP";
    // WriteText creates the parent folder of its path, and a bare file name has an empty parent;
    // the absolute path names the current folder explicitly.
    uitest::WriteText(std::filesystem::absolute(tmp).string(), "keep me");
    ASSERT_TRUE(wad.Open(path));
    wad.Close();
    EXPECT_TRUE(std::filesystem::exists(tmp));
    std::filesystem::remove(tmp);
}

TEST_F(WadArchiveTest, OpenClosesTheArchiveOpenBefore) {
    ASSERT_TRUE(wad.Open(path));
    const std::string other = dir + "/other.wad";
    WadWriter().Add("x.scp", "X=1\n").WriteTo(other);
    ASSERT_TRUE(wad.Open(other));
    // There was no Close in between: the first archive's names must be gone, not merged with the
    // new ones.
    EXPECT_EQ(wad.EntrySize("exitdlg.scp"), -1);
    EXPECT_EQ(wad.EntrySize("x.scp"), 4);
    // A failed open leaves no archive open either.
    EXPECT_FALSE(wad.Open(dir + "/missing.wad"));
    EXPECT_FALSE(wad.IsOpen());
    EXPECT_EQ(wad.EntrySize("x.scp"), -1);
}

// Corrupt archives: each must fail to open.
struct Corruption {
    const char* what;
    // Changes the bytes in place. The lambdas below capture nothing, which lets them convert to
    // this plain function pointer.
    void (*apply)(std::vector<std::uint8_t>& bytes);
};

// The numbers refer to the two-entry archive built in the test below: the directory ends at 12 + 2
// * 528 = 1068, a.scp takes 4 bytes there, b.bmp (entry 1) takes 10 at 1072, and the file is 1082
// bytes long.
const Corruption kCorruptions[] = {
    {"magic is not RXDC", [](std::vector<std::uint8_t>& b) { b[3] = 'D'; }},
    {"type 2", [](std::vector<std::uint8_t>& b) { wadtest::PutU32(b, 4, 2); }},
    {"header cut short", [](std::vector<std::uint8_t>& b) { b.resize(8); }},
    {"empty file", [](std::vector<std::uint8_t>& b) { b.clear(); }},
    {"directory cut short", [](std::vector<std::uint8_t>& b) { b.resize(12 + 528 + 100); }},
    {"entry count beyond the file",
     [](std::vector<std::uint8_t>& b) { wadtest::PutU32(b, 8, 0x00FFFFFF); }},
    {"entry count overflowing 32 bits when multiplied",
     [](std::vector<std::uint8_t>& b) { wadtest::PutU32(b, 8, 0xFFFFFFFF); }},
    {"offset past the end",
     [](std::vector<std::uint8_t>& b) {
         // The offset becomes 1082, just after the last byte, while the size stays 10.
         wadtest::PutU32(b, wadtest::EntryAt(1) + wadtest::kOffsetField,
                         static_cast<std::uint32_t>(b.size()));
     }},
    {"offset + size past the end",
     [](std::vector<std::uint8_t>& b) {
         // The offset 1072 is still valid alone, but 1072 + 1000 = 2072 lies beyond 1082.
         wadtest::PutU32(b, wadtest::EntryAt(1) + wadtest::kSizeField, 1000);
     }},
    {"offset + size wrapping 32 bits",
     [](std::vector<std::uint8_t>& b) {
         // In 32-bit arithmetic 0xFFFFFFF0 + 0x20 gives 0x10, which would seem to lie inside the
         // file.
         wadtest::PutU32(b, wadtest::EntryAt(1) + wadtest::kOffsetField, 0xFFFFFFF0u);
         wadtest::PutU32(b, wadtest::EntryAt(1) + wadtest::kSizeField, 0x20);
     }},
    {"size of 2^31",
     [](std::vector<std::uint8_t>& b) {
         // As a signed 32-bit number this size is negative, so a signed comparison would find the
         // end inside the file.
         wadtest::PutU32(b, wadtest::EntryAt(1) + wadtest::kOffsetField, 0);
         wadtest::PutU32(b, wadtest::EntryAt(1) + wadtest::kSizeField, 0x80000000u);
     }},
};

TEST(WadArchiveCorrupt, BadArchivesFailToOpen) {
    const std::string dir = uitest::FreshDir("wad_corrupt");
    const std::vector<std::uint8_t> good =
        WadWriter().Add("a.scp", "A=1\n").Add("b.bmp", "0123456789").Bytes();
    {
        const std::string p = dir + "/good.wad";
        ASSERT_TRUE(WadWriter::WriteBytes(p, good));
        WadArchive wad;
        // Without this check, a writer that built unusable archives would let the corruption cases
        // below pass for the wrong reason.
        ASSERT_TRUE(wad.Open(p)) << "the unchanged archive must open";
    }
    for (const Corruption& c : kCorruptions) {
        std::vector<std::uint8_t> bytes = good;
        c.apply(bytes);
        const std::string p = dir + "/bad.wad";
        ASSERT_TRUE(WadWriter::WriteBytes(p, bytes));
        // A new object each round keeps one case's state out of the next and is gone before
        // bad.wad is rewritten.
        WadArchive wad;
        EXPECT_FALSE(wad.Open(p)) << c.what;
        EXPECT_FALSE(wad.IsOpen()) << c.what;
        EXPECT_EQ(wad.ReadBinary("b.bmp"), nullptr) << c.what;
    }
}

TEST(WadArchiveCorrupt, EmptyArchiveOpensWithoutEntries) {
    const std::string dir = uitest::FreshDir("wad_empty");
    ASSERT_TRUE(WadWriter().WriteTo(dir + "/none.wad"));
    WadArchive wad;
    ASSERT_TRUE(wad.Open(dir + "/none.wad"));
    // The file is the 12-byte header alone, and a count of zero is valid.
    EXPECT_EQ(wad.EntryCount(), 0u);
    EXPECT_EQ(wad.ReadText("a.scp"), nullptr);
}

TEST(WadArchiveCorrupt, EntryAtTheVeryEndOfTheFileIsRead) {
    const std::string dir = uitest::FreshDir("wad_edge");
    // The data starts at 12 + 528 = 540 and ends at 543, exactly the file size, so the range check
    // must accept equality.
    std::vector<std::uint8_t> bytes = WadWriter().Add("tail.bin", "xyz").Bytes();
    ASSERT_TRUE(WadWriter::WriteBytes(dir + "/t.wad", bytes));
    WadArchive wad;
    ASSERT_TRUE(wad.Open(dir + "/t.wad"));
    EXPECT_STREQ(wad.ReadText("tail.bin"), "xyz");
}

}  // namespace

namespace {

// Archive paths have no length limit of their own (only the file system's).
TEST(WadArchivePaths, PathsLongerThan259BytesOpen) {
    std::string path = uitest::FreshDir("wad_long_path");
    while (path.size() < 400) path += "/" + std::string(60, 'd');
    // The loop stops at 400 bytes or more, so with these 9 the path has at least 409.
    path += "/pack.wad";
    ASSERT_TRUE(wadtest::WadWriter().Add("x.scp", "X=1\n").WriteTo(path));
    WadArchive wad;
    ASSERT_TRUE(wad.Open(path));
    EXPECT_EQ(wad.Path(), path);
    EXPECT_STREQ(wad.ReadText("x.scp"), "X=1\n");
}

}  // namespace
