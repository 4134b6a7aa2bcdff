#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "panels/avatar_ctrl.h"
#include "platform/shared_random.h"
#include "ui/my_multi_layer.h"

namespace {

// A fake avatar library: every code it knows gives 8 x 8 bitmaps (frames side by side for
// animated ones), items ending in 1 have a two-frame script.
std::set<int> g_known;
std::vector<int> g_asked;

platform::Bitmap* Still(int item, int, int* offset, int) {
    g_asked.push_back(item);
    if (!g_known.count(item)) return nullptr;
    offset[0] = 1;
    offset[1] = 2;
    return new platform::Bitmap(8, 8);
}
platform::Bitmap* Set(int item, int, int* offset, int* frames, int) {
    g_asked.push_back(item);
    if (!g_known.count(item)) return nullptr;
    offset[0] = offset[1] = 0;
    *frames = 3;
    return new platform::Bitmap(24, 8);
}
int Script(int item, char* buffer, int size, int) {
    const char* text = item == 300011 ? "1,80,2,120," : "";
    snprintf(buffer, size, "%s", text);
    return 0;
}

const DarOviExports kFake = {nullptr, &Still, &Set, &Script};

class AvatarCtrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_known = {10010, 20011, 100010, 300011, 620010, 629990, 630000};
        g_asked.clear();
        const MyRect view = MyRect::At(0, 0, 68, 76);
        picture.Init(0, &view, nullptr, &view);
        ASSERT_TRUE(ctrl.SetPic(&picture));
    }
    std::vector<int> LayerIds() const {
        std::vector<int> ids;
        for (int i = 0; i < picture.LayerCount(); ++i) ids.push_back(picture.Layer(i).id);
        return ids;
    }
    MyMultiLayer picture;
    AvatarCtrl ctrl{&kFake};
};

TEST_F(AvatarCtrlTest, AddsSixDigitCodesInStringOrder) {
    struct Case {
        const char* text;
        std::vector<int> layers;
    };
    const Case cases[] = {
        {"010010 020011", {10010, 20011}},
        {"100010  300011", {100010, 300011}},      // an empty token is skipped
        {"10010 0100100 01001x 010010", {10010}},  // only six digits count
        {"999999 100010", {100010}},               // an item the library lacks: skipped
        {"", {}},
        {"100010 100010", {100010, 100010}},  // drawn twice, one record
    };
    for (const Case& c : cases) {
        ctrl.Clear();
        EXPECT_TRUE(ctrl.ParseAvatarString(c.text));
        EXPECT_EQ(LayerIds(), c.layers) << c.text;
    }
    EXPECT_EQ(ctrl.LayerSize(), 1);
    EXPECT_FALSE(ctrl.ParseAvatarString(nullptr));
}

TEST_F(AvatarCtrlTest, RemovesWholeLayerGroups) {
    ctrl.ParseAvatarString("620010 100010 629990 630000 300011");
    EXPECT_EQ(ctrl.LayerSize(), 5);
    ctrl.DelLayerFromNum(62);
    EXPECT_EQ(LayerIds(), (std::vector<int>{100010, 630000, 300011}));
    ctrl.DelLayerFromNum(44);  // nothing there
    EXPECT_EQ(ctrl.LayerSize(), 3);
}

TEST_F(AvatarCtrlTest, AnimatesByTheScriptThenRests) {
    platform::SeedSharedRandom(3);
    ctrl.ParseAvatarString("100010 300011");
    ASSERT_TRUE(ctrl.IsAnimating());
    auto frame = [&] { return picture.Layer(1).frame; };
    ctrl.Update(1);  // the first frame at once
    EXPECT_EQ(frame(), 1);
    ctrl.Update(80);  // 79 ms later: not yet (more than 80 needed)
    EXPECT_EQ(frame(), 1);
    ctrl.Update(82);
    EXPECT_EQ(frame(), 2);
    ctrl.Update(82 + 121);  // the rest: frame 0
    EXPECT_EQ(frame(), 0);
    ctrl.Update(82 + 121 + 10001);  // at most ten seconds later the script starts again
    EXPECT_EQ(frame(), 1);
    ctrl.Clear();
    EXPECT_FALSE(ctrl.IsAnimating());
    EXPECT_EQ(picture.LayerCount(), 0);
}


}  // namespace
