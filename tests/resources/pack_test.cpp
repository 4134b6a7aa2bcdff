// The default resource pack as the build lays it out: every file the frame loads is there,
// loads through the client's own loaders, has the size its users cut it by, and a second
// build gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "gfx/bmp_writer.h"
#include "gfx/gfx_blit.h"
#include "gfx/gfx_bmp_loader.h"
#include "platform/paths.h"
#include "respack/pack_builder.h"
#include "respack/wad_file.h"
#include "ui/my_pic.h"
#include "ui/positional_script.h"
#include "ui/script_reader.h"
#include "ui/wad_archive.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRuntime = ZORVIK_RUNTIME_DIR;
const fs::path kGame = kRuntime / "game";

// Reads the pack with game paths ("resource//x.bmp"), as the client does, from the game
// folder of the runtime layout.
class PackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = platform::GameFolder();
        platform::SetGameFolder(kGame.string());
    }
    void TearDown() override { platform::SetGameFolder(previous_); }

  private:
    std::string previous_;
};

// Every file under `root`, as "folder/name" relative to it, sorted.
std::vector<std::string> FilesUnder(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// Every file of the game folder with the extension.
std::vector<std::string> FilesWith(const std::string& ext) {
    std::vector<std::string> out;
    for (const std::string& name : FilesUnder(kGame))
        if (fs::path(name).extension() == ext) out.push_back(name);
    return out;
}

// The game's own naming of alpha pictures.
std::string AlphaOf(const std::string& name) {
    return GfxAlphaPictureName(name);
}

// True when `name` is the alpha picture of another picture of `all`.
bool IsAlphaPicture(const std::string& name, const std::set<std::string>& all) {
    for (const std::string& other : all)
        if (other != name && AlphaOf(other) == name) return true;
    return false;
}

const char* const kBackgrounds[] = {"bg_gamble",  "bg_guild",     "bg_train", "bg_expert",
                                    "bg_free",    "bg_celebrity", "bg_event", "bg_weal",
                                    "bg_compete", "bg_strange"};

// Pictures the frame loads itself, with the size they are cut by.
struct Expected {
    const char* name;
    int width, height;
    bool alpha;
};
const Expected kPictures[] = {
    {"resource//cardback1_s.bmp", 36, 50, false},
    {"resource//cardback1_00.bmp", 64, 88, false},
    {"resource//cardback1_01.bmp", 88, 64, false},
    {"resource//cardback1_02.bmp", 64, 88, false},
    {"resource//cardback1_03.bmp", 88, 64, false},
    {"resource//pool_down.bmp", 13 * 64, 4 * 88, false},
    {"resource//pool_right.bmp", 13 * 88, 4 * 64, false},
    {"resource//pool_top.bmp", 13 * 64, 4 * 88, false},
    {"resource//pool_left.bmp", 13 * 88, 4 * 64, false},
    {"resource//pool_downe.bmp", 13 * 64, 4 * 88, false},
    {"resource//smallpool_down.bmp", 13 * 36, 4 * 50, false},
    {"resource//biggestpool.bmp", 13 * 72, 4 * 100, false},
    {"resource//oi_main.bmp", 200, 160, true},
    {"resource//oi_myturn.bmp", 72, 24, false},
    {"resource//icon_seat0.bmp", 28, 28, false},
    {"resource//icon_seat1.bmp", 28, 28, false},
    {"resource//icon_seat2.bmp", 28, 28, false},
    {"resource//icon_seat3.bmp", 28, 28, false},
    {"resource//trelpic.bmp", 36, 50, false},
    {"resource//prize_first.bmp", 32, 32, true},
    {"resource//prize_second.bmp", 32, 32, true},
    {"resource//prize_third.bmp", 32, 32, true},
    {"resource//prize_last.bmp", 32, 32, true},
};

TEST_F(PackTest, EveryPictureTheFrameLoadsIsThereAtItsSize) {
    for (const Expected& e : kPictures) {
        MyPic pic;
        const std::string name = e.name;
        const bool ok = e.alpha ? pic.LoadWithAlpha(name, AlphaOf(name)) : pic.Load(name);
        ASSERT_TRUE(ok) << name;
        EXPECT_EQ(pic.Width(), e.width) << name;
        EXPECT_EQ(pic.Height(), e.height) << name;
        EXPECT_EQ(pic.Image()->kind, IMG_RUN_PALETTE) << name;
    }
    std::set<std::vector<std::uint8_t>> looks;  // each room kind has its own background
    for (const char* bg : kBackgrounds) {
        MyPic pic;
        ASSERT_TRUE(pic.LoadBmp("resource//" + std::string(bg) + ".bmp")) << bg;
        EXPECT_EQ(pic.Width(), 800) << bg;
        EXPECT_EQ(pic.Height(), 600) << bg;
        EXPECT_EQ(pic.Image()->kind, IMG_PALETTE) << bg;
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(respack::ReadFileBytes(kGame / "resource" / (std::string(bg) + ".bmp"), bytes));
        EXPECT_TRUE(looks.insert(bytes).second) << bg << " is the same as another background";
    }
    for (const char* wav :
         {"sound//qz_bgmnormal.wav", "sound//qz_bgmlast5.wav", "sound\\qz_button.wav"})
        EXPECT_TRUE(fs::is_regular_file(platform::ResolvePath(wav))) << wav;
    EXPECT_TRUE(fs::is_regular_file(platform::ResolvePath("resource\\env.ini")));
    EXPECT_TRUE(fs::is_regular_file(platform::ResolvePath("..\\env.ini")));
}

// Keyed cards: the corner of every cell is the key, so cards show round corners; a card's
// middle is opaque (a click on it hits).
TEST_F(PackTest, CardCellsHaveClearCornersAndSolidFaces) {
    const struct {
        const char* name;
        int cell_w, cell_h;
    } sheets[] = {{"resource//pool_down.bmp", 64, 88},   {"resource//pool_right.bmp", 88, 64},
                  {"resource//pool_top.bmp", 64, 88},    {"resource//pool_left.bmp", 88, 64},
                  {"resource//pool_downe.bmp", 64, 88},  {"resource//smallpool_down.bmp", 36, 50},
                  {"resource//biggestpool.bmp", 72, 100}};
    for (const auto& s : sheets) {
        MyPic pic;
        ASSERT_TRUE(pic.Load(s.name)) << s.name;
        for (int cell = 0; cell < 52; ++cell) {
            const int x = cell % 13 * s.cell_w, y = cell / 13 * s.cell_h;
            EXPECT_FALSE(pic.HitTest(x, y)) << s.name << " cell " << cell;
            EXPECT_FALSE(pic.HitTest(x + s.cell_w - 1, y + s.cell_h - 1)) << s.name << " " << cell;
            EXPECT_TRUE(pic.HitTest(x + s.cell_w / 2, y + s.cell_h / 2)) << s.name << " " << cell;
        }
    }
}

// Whatever the pack holds, every picture, script and archive of it loads.
TEST_F(PackTest, EveryFileOfThePackLoads) {
    const std::vector<std::string> bmps = FilesWith(".bmp");
    const std::set<std::string> all(bmps.begin(), bmps.end());
    ASSERT_FALSE(bmps.empty());
    for (const std::string& name : bmps) {
        if (IsAlphaPicture(name, all)) continue;
        MyPic pic;
        bool ok = false;
        if (all.count(AlphaOf(name)))
            ok = pic.LoadWithAlpha(name, AlphaOf(name));
        else if (name.rfind("resource/bg_", 0) == 0)
            ok = pic.LoadBmp(name);
        else
            ok = pic.Load(name);
        EXPECT_TRUE(ok) << name;
    }
    for (const std::string& name : FilesWith(".scp")) {
        // A positional script is values in order from its first line (the group's x);
        // every other script is keyed.
        PositionalScript positional;
        int first = 0;
        if (positional.LoadFile(name) && positional >> first) continue;
        ScriptReader script;
        EXPECT_TRUE(script.LoadFile(name)) << name;
    }
    for (const std::string& name : FilesWith(".wad")) {
        WadArchive wad;
        ASSERT_TRUE(wad.Open(name)) << name;
        std::vector<std::uint8_t> bytes;
        std::vector<respack::WadEntry> entries;
        std::string error;
        ASSERT_TRUE(respack::ReadFileBytes(kGame / name, bytes));
        ASSERT_TRUE(respack::DecodeWad(bytes, entries, error)) << name << ": " << error;
        std::set<std::string> names;
        for (const auto& e : entries) names.insert(e.name);
        for (const auto& e : entries) {
            const std::string& n = e.name;
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".scp") == 0) {
                ScriptReader script;
                EXPECT_TRUE(script.LoadText(wad.ReadText(n))) << name << ": " << n;
            } else if (n.size() > 4 && n.compare(n.size() - 4, 4, ".bmp") == 0 &&
                       !IsAlphaPicture(n, names)) {
                MyPic pic;
                const bool ok = names.count(AlphaOf(n))
                                    ? pic.LoadWithAlphaFromArchive(&wad, n, AlphaOf(n))
                                    : pic.LoadFromArchive(&wad, n);
                EXPECT_TRUE(ok) << name << ": " << n;
            }
        }
    }
    for (const std::string& name : FilesWith(".wav")) {
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(respack::ReadFileBytes(kGame / name, bytes));
        ASSERT_GT(bytes.size(), 44u) << name;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << name;
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE") << name;
    }
}

// The 16-bit samples of a WAV file of the pack, with its rate and channel count.
struct Wav {
    int rate = 0, channels = 0;
    std::vector<std::int16_t> samples;
};

bool ReadWav(const fs::path& path, Wav& out) {
    std::vector<std::uint8_t> b;
    if (!respack::ReadFileBytes(path, b) || b.size() < 44) return false;
    auto u16 = [&](size_t at) { return b[at] | (b[at + 1] << 8); };
    auto u32 = [&](size_t at) { return u16(at) | (static_cast<std::uint32_t>(u16(at + 2)) << 16); };
    if (u16(20) != 1 || u16(34) != 16) return false;  // 16-bit PCM
    out.channels = u16(22);
    out.rate = static_cast<int>(u32(24));
    for (size_t at = 12; at + 8 <= b.size(); at += 8 + u32(at + 4)) {
        if (std::string(b.begin() + at, b.begin() + at + 4) != "data") continue;
        const size_t n = std::min<size_t>(u32(at + 4), b.size() - at - 8) / 2;
        for (size_t i = 0; i < n; ++i)
            out.samples.push_back(static_cast<std::int16_t>(u16(at + 8 + 2 * i)));
        return true;
    }
    return false;
}

// The table music: each tune lasts as long as its bars, is not silent, and its last sample
// meets its first without a jump, so the client's loop plays on without a click.
TEST(PackMusic, TunesLastTheirLengthAreHeardAndLoopWithoutAJump) {
    const struct {
        const char* file;
        double seconds;  // its bars at its tempo
    } tunes[] = {{"sound/qz_bgmnormal.wav", 16 * 4 * 60.0 / 96},
                 {"sound/qz_bgmlast5.wav", 16 * 4 * 60.0 / 144}};
    for (const auto& t : tunes) {
        Wav wav;
        ASSERT_TRUE(ReadWav(kGame / t.file, wav)) << t.file;
        ASSERT_EQ(wav.channels, 1) << t.file;
        const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
        EXPECT_NEAR(seconds, t.seconds, 0.001) << t.file;  // MIDI keeps whole microseconds
        double energy = 0;
        int peak = 0;
        for (std::int16_t v : wav.samples) {
            energy += static_cast<double>(v) * v;
            peak = std::max(peak, std::abs(int{v}));
        }
        const double rms = std::sqrt(energy / static_cast<double>(wav.samples.size()));
        EXPECT_GT(rms, 1000) << t.file << " is nearly silent";
        EXPECT_GT(peak, 8000) << t.file;
        // No silence a second long anywhere: the loop is music all the way round.
        size_t quiet = 0, longest_quiet = 0;
        for (std::int16_t v : wav.samples) {
            quiet = std::abs(int{v}) < 64 ? quiet + 1 : 0;
            longest_quiet = std::max(longest_quiet, quiet);
        }
        EXPECT_LT(longest_quiet, static_cast<size_t>(wav.rate)) << t.file;
        // The step from the last sample to the first is like the steps around it.
        const auto& s = wav.samples;
        int typical = 0;
        for (size_t i = s.size() - 64; i + 1 < s.size(); ++i)
            typical = std::max(typical, std::abs(s[i + 1] - s[i]));
        for (size_t i = 0; i + 1 < 64; ++i) typical = std::max(typical, std::abs(s[i + 1] - s[i]));
        EXPECT_LE(std::abs(s.front() - s.back()), typical + 32) << t.file;
    }
}

// A second build from the same sources, by the builder in another process and into
// another folder, gives the same files byte for byte.
TEST(PackReproducible, SecondBuildIsByteForByteTheSame) {
    const fs::path again = fs::path(ZORVIK_TEST_TMP) / "respack_second_build";
    fs::remove_all(again);
    const std::string command = std::string("\"") + RESPACK_EXE + "\" build -I \"" +
                                ZORVIK_PACK_INCLUDE + "\" \"" + ZORVIK_PACK_SOURCE + "\" \"" +
                                again.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<std::string> written = FilesUnder(again);
    ASSERT_FALSE(written.empty());
    for (const std::string& name : written) {
        std::vector<std::uint8_t> a, b;
        ASSERT_TRUE(respack::ReadFileBytes(kRuntime / name, a)) << name;
        ASSERT_TRUE(respack::ReadFileBytes(again / name, b)) << name;
        EXPECT_TRUE(a == b) << name << " differs between two builds";
    }
    fs::remove_all(again);
}

// Pictures for a person to look at: the card-face sheets over the table's felt and two
// table backgrounds, drawn by the client's own loader and blitter.
TEST_F(PackTest, RenderedCheckForAPerson) {
    const char* env = std::getenv("ZORVIK_TEST_OUT");
    const fs::path out = fs::path(env && *env ? env : ZORVIK_TEST_TMP) / "resource_pack";
    fs::create_directories(out);
    const char* const sheets[] = {"pool_down",      "pool_right",  "pool_top",  "pool_left",
                                  "smallpool_down", "biggestpool", "pool_downe"};
    for (const char* sheet : sheets) {
        MyPic pic;
        ASSERT_TRUE(pic.Load("resource//" + std::string(sheet) + ".bmp")) << sheet;
        const int w = pic.Width() + 16, h = pic.Height() + 16;
        std::vector<std::uint16_t> buffer(static_cast<size_t>(w) * h, (4 << 10) | (14 << 5) | 7);
        GfxBlit(pic.Image(), buffer.data(), w * 2, w, h, 8, 8, 0, 0, pic.Width(), pic.Height(), 255,
                0);
        const auto bmp = GfxEncodeBmp24FromRGB555(buffer.data(), w * 2, w, h);
        ASSERT_TRUE(GfxWriteFile((out / (std::string(sheet) + ".bmp")).string(), bmp)) << sheet;
    }
    for (const char* bg : {"bg_free", "bg_gamble"}) {
        MyPic pic;
        ASSERT_TRUE(pic.LoadBmp("resource//" + std::string(bg) + ".bmp"));
        std::vector<std::uint16_t> buffer(800 * 600, 0);
        GfxBlit(pic.Image(), buffer.data(), 1600, 800, 600, 0, 0, 0, 0, 800, 600, 255, 0);
        const auto bmp = GfxEncodeBmp24FromRGB555(buffer.data(), 1600, 800, 600);
        ASSERT_TRUE(GfxWriteFile((out / (std::string(bg) + ".bmp")).string(), bmp)) << bg;
    }
}

}  // namespace
