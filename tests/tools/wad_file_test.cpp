// Archives written by the builder are read by the game's own reader.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "respack/pack_builder.h"
#include "respack/wad_file.h"
#include "ui/wad_archive.h"

namespace respack {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(WadFile, TheGamesReaderFindsEveryEntry) {
    const std::vector<WadEntry> entries{{"exitdlg.scp", Bytes("GROUP = 1 2 3 4\n")},
                                        {"Ok_Btn.bmp", Bytes("BMxyz")},
                                        {"empty.txt", {}}};
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(EncodeWad(entries, bytes, error)) << error;
    ASSERT_EQ(bytes.size(), 12u + 3 * 528 + 16 + 5);
    const fs::path path = fs::path(ZORVIK_TEST_TMP) / "respack_test.wad";
    ASSERT_TRUE(WriteFileBytes(path, bytes));

    WadArchive wad;
    ASSERT_TRUE(wad.Open(path.string()));
    EXPECT_EQ(wad.EntryCount(), 3u);
    EXPECT_STREQ(wad.ReadText("resource\\EXITDLG.scp"), "GROUP = 1 2 3 4\n");
    EXPECT_EQ(wad.EntrySize("ok_btn.BMP"), 5);
    const std::uint8_t* data = wad.ReadBinary("ok_btn.bmp");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, "BMxyz", 5), 0);
    EXPECT_STREQ(wad.ReadText("empty.txt"), "");
    wad.Close();

    // Nothing but the names, offsets and sizes is written into the directory: the rest
    // of each entry (name tail, reserved fields) is zero.
    for (size_t i = 0; i < 3; ++i) {
        const size_t at = 12 + i * 528;
        for (size_t b = entries[i].name.size(); b < 512; ++b) ASSERT_EQ(bytes[at + b], 0) << b;
        for (size_t b = 516; b < 524; ++b) ASSERT_EQ(bytes[at + b], 0) << b;
    }

    std::vector<WadEntry> back;
    ASSERT_TRUE(DecodeWad(bytes, back, error)) << error;
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].name, entries[i].name);
        EXPECT_EQ(back[i].data, entries[i].data);
    }
}

// Big5 names whose trail byte looks like an ASCII letter ("\xA4\x41" and "\xA4\x61" are two
// characters): the builder and the game's reader agree they are different names, while
// names differing only in the case of ASCII letters stay the same name.
TEST(WadFile, Big5TrailBytesAreNotFoldedByBuilderOrReader) {
    const std::string upper = "\xA4\x41.bmp", lower = "\xA4\x61.bmp";
    // A trail byte 0x5C is part of its character, not a folder.
    const std::string backslash = "\xB3\x5C.bmp";
    const std::vector<WadEntry> entries{
        {upper, Bytes("one")}, {lower, Bytes("two!")}, {backslash, Bytes("x")}};
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(EncodeWad(entries, bytes, error)) << error;
    const fs::path path = fs::path(ZORVIK_TEST_TMP) / "respack_big5.wad";
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    WadArchive wad;
    ASSERT_TRUE(wad.Open(path.string()));
    EXPECT_EQ(wad.EntrySize(upper), 3);
    EXPECT_EQ(wad.EntrySize(lower), 4);
    EXPECT_EQ(wad.EntrySize("\xA4\x41.BMP"), 3);  // the extension still folds
    EXPECT_EQ(wad.EntrySize("resource\\" + backslash), 1);
    EXPECT_NE(EntryKey(upper), EntryKey(lower));
    EXPECT_EQ(EntryKey("\xA4\x41.BMP"), EntryKey(upper));

    EXPECT_FALSE(EncodeWad({{upper, {}}, {"\xA4\x41.BMP", {}}}, bytes, error));
    EXPECT_NE(error.find("twice"), std::string::npos);
}

TEST(WadFile, BadNamesAreRefused) {
    for (const char* n : {"", "sub/x.bmp", "sub\\x.bmp", ".", ".."}) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(EncodeWad({{n, {}}}, bytes, error)) << n;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(EncodeWad({{std::string(256, 'a'), {}}}, bytes, error));
    EXPECT_TRUE(EncodeWad({{std::string(255, 'a'), {}}}, bytes, error)) << error;
    // The game finds the first of two names that differ only in case: refuse the second.
    EXPECT_FALSE(EncodeWad({{"a.bmp", {}}, {"A.BMP", {}}}, bytes, error));
    EXPECT_NE(error.find("twice"), std::string::npos);
}

TEST(WadFile, DamagedArchivesDoNotDecode) {
    std::vector<std::uint8_t> good;
    std::string error;
    ASSERT_TRUE(EncodeWad({{"a.scp", Bytes("KEY=1\n")}}, good, error));
    std::vector<WadEntry> entries;
    auto damaged = [&](auto change) {
        std::vector<std::uint8_t> b = good;
        change(b);
        return !DecodeWad(b, entries, error);
    };
    EXPECT_TRUE(damaged([](auto& b) { b[0] = 'X'; }));              // magic
    EXPECT_TRUE(damaged([](auto& b) { b[4] = 2; }));                // type 2
    EXPECT_TRUE(damaged([](auto& b) { b[8] = 9; }));                // directory too long
    EXPECT_TRUE(damaged([](auto& b) { b.resize(b.size() - 1); }));  // data cut short
    EXPECT_TRUE(damaged([](auto& b) { b[12 + 524] = 200; }));       // size past the end
    EXPECT_FALSE(damaged([](auto&) {}));
}

}  // namespace
}  // namespace respack
