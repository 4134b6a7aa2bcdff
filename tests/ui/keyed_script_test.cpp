/*
 * Checks how a dialog's script path turns into an archive path, an entry name and a loose file
 * path, and then which of those sources a load really reads. The load tests build a fresh game
 * folder on disk, write an archive, a loose script, both or neither into it, and call
 * LoadKeyedScript with an archive and a reader that the test owns. On success the reader is
 * positioned by key and read like a stream, while the archive stays open only if it supplied the
 * script. The last test follows the chain on to a picture loaded from that same open archive.
 */
#include "ui/keyed_script.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/paths.h"
#include "ui/my_pic.h"
#include "ui_test_dir.h"
#include "ui_test_pictures.h"
#include "wad_writer.h"

namespace {

// Three names come from one path. The archive path has single forward slashes and ends in .wad,
// and the entry is the bare file name ending in .scp. The loose path is the input untouched unless
// that names the archive: "resource\exitdlg.wad" gives "resource/exitdlg.scp". Only a dot in the
// file name starts an extension, so "res.d\noext" becomes "res.d/noext.wad".
TEST(KeyedScriptPaths, ArchiveEntryAndLooseNames) {
    struct Case {
        const char* path;
        const char* archive;
        const char* entry;
        const char* loose;
    } cases[] = {
        {"resource//exitdlg.scp", "resource/exitdlg.wad", "exitdlg.scp", "resource//exitdlg.scp"},
        {"resource\\exitdlg.scp", "resource/exitdlg.wad", "exitdlg.scp", "resource\\exitdlg.scp"},
        {"resource\\exitdlg.wad", "resource/exitdlg.wad", "exitdlg.scp", "resource/exitdlg.scp"},
        {"resource\\ExitDlg.WAD", "resource/ExitDlg.wad", "ExitDlg.scp", "resource/ExitDlg.scp"},
        {"resource\\sub\\a.b.scp", "resource/sub/a.b.wad", "a.b.scp", "resource\\sub\\a.b.scp"},
        {"exitdlg.scp", "exitdlg.wad", "exitdlg.scp", "exitdlg.scp"},
        {"res.d\\noext", "res.d/noext.wad", "noext.scp", "res.d\\noext"},
        // The trail byte 0x5C of a Big5 name is not a folder separator.
        {"resource\\\xB3\x5C.scp", "resource/\xB3\x5C.wad", "\xB3\x5C.scp",
         "resource\\\xB3\x5C.scp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyedScriptArchivePath(c.path), c.archive) << c.path;
        EXPECT_EQ(KeyedScriptEntryName(c.path), c.entry) << c.path;
        EXPECT_EQ(KeyedScriptLoosePath(c.path), c.loose) << c.path;
    }
}

// What lies at the archive's path before the load. A readable archive settles the result even when
// its script is absent or has no keys; only kNone and kCorrupt let the loose file be used.
enum class Archive { kNone, kWithEntry, kWithoutEntry, kNoKeys, kCorrupt };

struct LoadCase {
    const char* what;
    Archive archive;
    bool loose;        // resource/exitdlg.scp exists
    const char* path;  // as a dialog names its script
    const char* from;  // value of SRC after loading, nullptr when the load fails
};

// The game folder is shared by the whole process, so it is put back after each test, even one that
// an ASSERT ended early.
class KeyedScriptLoad : public ::testing::Test {
  protected:
    void SetUp() override { saved = platform::GameFolder(); }
    void TearDown() override { platform::SetGameFolder(saved); }
    std::string saved;
};

TEST_F(KeyedScriptLoad, ArchiveFirstLooseFileSecond) {
    const LoadCase cases[] = {
        {"archive wins", Archive::kWithEntry, true, "resource//exitdlg.scp", "archive"},
        {"backslash path", Archive::kWithEntry, true, "resource\\exitdlg.scp", "archive"},
        {"path of the archive", Archive::kWithEntry, true, "resource\\exitdlg.wad", "archive"},
        {"other letter case", Archive::kWithEntry, true, "RESOURCE\\ExitDlg.SCP", "archive"},
        {"archive without the entry: no loose try", Archive::kWithoutEntry, true,
         "resource//exitdlg.scp", nullptr},
        {"archive script without keys", Archive::kNoKeys, true, "resource//exitdlg.scp", nullptr},
        {"corrupt archive: loose file", Archive::kCorrupt, true, "resource//exitdlg.scp", "loose"},
        {"no archive: loose file", Archive::kNone, true, "resource//exitdlg.scp", "loose"},
        {"no archive, backslash path", Archive::kNone, true, "resource\\exitdlg.scp", "loose"},
        {"no archive, path of the archive", Archive::kNone, true, "resource\\exitdlg.wad", "loose"},
        {"no archive, other letter case", Archive::kNone, true, "Resource\\EXITDLG.scp", "loose"},
        {"nothing at all", Archive::kNone, false, "resource//exitdlg.scp", nullptr},
    };
    int n = 0;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A numbered folder for each case keeps an archive written by one case from being found by
        // a later "no archive" case.
        const std::string dir = uitest::FreshDir("keyed_script_" + std::to_string(n++));
        platform::SetGameFolder(dir);
        const std::string wad = dir + "/resource/exitdlg.wad";
        switch (c.archive) {
            case Archive::kNone:
                break;
            case Archive::kWithEntry:
                // The entry is stored in upper case while the paths ask for lower or mixed case,
                // so these cases also need a lookup that ignores case.
                wadtest::WadWriter()
                    .Add("ok_btn.bmp", "BM")
                    .Add("EXITDLG.SCP", "# from the archive\nSRC = archive\n")
                    .WriteTo(wad);
                break;
            case Archive::kWithoutEntry:
                wadtest::WadWriter().Add("ok_btn.bmp", "BM").WriteTo(wad);
                break;
            case Archive::kNoKeys:
                wadtest::WadWriter().Add("exitdlg.scp", "# nothing\n").WriteTo(wad);
                break;
            case Archive::kCorrupt:
                // The file exists but cannot be opened as an archive, which counts the same as
                // having none.
                uitest::WriteText(wad, "RXDC but not an archive");
                break;
        }
        // The value of SRC differs between the two sources, so reading it back shows which one was
        // used.
        if (c.loose) uitest::WriteText(dir + "/resource/exitdlg.scp", "SRC = loose\n");

        WadArchive archive;
        ScriptReader reader;
        const bool ok = LoadKeyedScript(c.path, archive, reader);
        EXPECT_EQ(ok, c.from != nullptr);
        if (c.from) {
            ASSERT_TRUE(reader.SelectSection("SRC"));
            std::string word;
            reader >> word;
            EXPECT_EQ(word, c.from);
            // The archive stays open for the pictures exactly when the script came from it.
            EXPECT_EQ(archive.IsOpen(), std::string(c.from) == "archive");
            if (archive.IsOpen()) {
                // The entry was added as plain "ok_btn.bmp", so the folder in the requested name
                // must not prevent the match.
                EXPECT_NE(archive.ReadBinary("resource\\ok_btn.bmp"), nullptr);
            }
        } else {
            // A failed load must not leave the archive open, even where it had opened and only the
            // script was missing or empty.
            EXPECT_FALSE(archive.IsOpen());
        }
    }
}

}  // namespace

namespace {

// The whole chain a dialog runs: the script from the archive, then the pictures it names
// from the same archive while the script text stays readable.
TEST_F(KeyedScriptLoad, PicturesNamedByTheScriptComeFromTheArchive) {
    const std::string dir = uitest::FreshDir("keyed_script_pictures");
    platform::SetGameFolder(dir);
    const std::vector<std::uint8_t> bmp = uitest::SpotsBmp(8, 4, {{3, 1}}, 1);
    wadtest::WadWriter()
        .Add("exitdlg.scp", "GROUP = 10 20 100 50\nOK_BTN = ok_btn.bmp 2\n")
        .Add("ok_btn.bmp", bmp)
        .WriteTo(dir + "/resource/exitdlg.wad");

    WadArchive archive;
    ScriptReader reader;
    ASSERT_TRUE(LoadKeyedScript("resource\\exitdlg.scp", archive, reader));
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(reader.SelectSection("GROUP"));
    reader >> x >> y >> w >> h;
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{10, 20, 100, 50}));

    std::string name;
    int frames = 0;
    ASSERT_TRUE(reader.SelectSection("OK_BTN"));
    reader >> name >> frames;
    MyPic pic;
    // The script gives a bare file name, so the folder is put in front here. This has to come
    // before Close, since the picture is read through the open archive.
    ASSERT_TRUE(pic.LoadFromArchive(&archive, "resource\\" + name));
    EXPECT_EQ(pic.Width(), 8);
    EXPECT_TRUE(pic.HitTest(3, 1));
    // The neighbour of the one spot at (3, 1) must miss, which shows that hits follow the
    // picture's pixels and not its 8 by 4 rectangle.
    EXPECT_FALSE(pic.HitTest(4, 1));
    EXPECT_EQ(frames, 2);
    archive.Close();
}

}  // namespace
