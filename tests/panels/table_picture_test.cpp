// The table in the middle of a hand, drawn from the default pack and written to the test
// output folder (table_midhand.bmp) for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "table_scene.h"

namespace {

// Pixels inside the rectangle that differ from the background alone.
int Changed(const MyScreen& drawn, const std::vector<std::uint16_t>& plain, const MyRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += drawn.Pixels()[y * 800 + x] != plain[static_cast<std::size_t>(y) * 800 + x];
    return n;
}

TEST(TablePicture, MidHandFromTheDefaultPack) {
    tablescene::TableScene scene;
    ASSERT_TRUE(scene.Build(std::string(ZORVIK_RUNTIME_DIR) + "/game")) << scene.failure;
    MyScreen& screen = scene.Screen();

    // The background alone, then the table.
    std::vector<MyObject*> layers;
    for (int i = 0; i < screen.LayerCount(); ++i) layers.push_back(screen.LayerAt(i));
    for (MyObject* layer : layers) screen.RemoveLayer(layer);
    screen.Render();
    const std::vector<std::uint16_t> plain(screen.Pixels(), screen.Pixels() + 800 * 600);
    for (MyObject* layer : layers) screen.AddLayer(layer, LAYER_GROUP);
    screen.Render();

    // Each panel drew where its script puts it: the hand's raised pair above the row, the
    // large last play, the small earlier plays and the three hands of backs.
    const int raised_x = 198 + 6 + 3 * 30;  // cards 3 and 4 end at raised_x + 94
    EXPECT_GT(Changed(screen, plain, MyRect::At(raised_x, 474 + 8, 60, 20)), 900);
    EXPECT_EQ(Changed(screen, plain, MyRect::At(raised_x + 96, 474 + 8, 18, 20)), 0)
        << "only the pair is raised";
    EXPECT_GT(Changed(screen, plain, MyRect::At(412, 272, 140, 100)), 10000);  // right, large
    EXPECT_GT(Changed(screen, plain, MyRect::At(358, 403, 92, 50)), 3000);     // down, small
    EXPECT_GT(Changed(screen, plain, MyRect::At(504, 40, 180, 50)), 7000);     // top hand
    EXPECT_GT(Changed(screen, plain, MyRect::At(560, 213, 36, 140)), 4000);    // right hand
    EXPECT_GT(Changed(screen, plain, MyRect::At(204, 213, 36, 200)), 6000);    // left hand

    const char* out = std::getenv("ZORVIK_TEST_OUT");
    ASSERT_TRUE(out);
    std::filesystem::create_directories(out);
    const std::vector<std::uint8_t> bmp =
        GfxEncodeBmp24FromRGB555(screen.Pixels(), screen.Pitch(), 800, 600);
    EXPECT_TRUE(GfxWriteFile(std::string(out) + "/table_midhand.bmp", bmp));
}

}  // namespace
