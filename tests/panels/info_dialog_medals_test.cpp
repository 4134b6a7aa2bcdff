// A panel's medals against a character library whose medal data is broken.
#include <gtest/gtest.h>

#include <cstdio>

#include "panels/info_dialog.h"
#include "ui/my_screen.h"

namespace {

// Medal 5's picture is two 32-wide frames; its frame script names frames that lie outside
// the picture, one of them so far that its column does not fit an int.
int Name(int, char* buffer, int size, const char*) {
    return std::snprintf(buffer, size, "%s", "medal");
}
int Desc(int, char* buffer, int size, const char*) {
    return std::snprintf(buffer, size, "%s", "2000000000,32 {1,1 1 2 0}");
}
platform::Bitmap* Bmp(int, const char*) {
    return new platform::Bitmap(64, 32);
}

const KvxResExports kBrokenMedals = {nullptr, &Name, &Desc, &Bmp, nullptr, nullptr, nullptr};

TEST(InfoDialogMedals, FramesOutsideThePictureAreNotShown) {
    MyScreen screen;
    ASSERT_TRUE(screen.Create(800, 600));
    InfoDialog panel(&screen, &kBrokenMedals, nullptr);
    const int medals[] = {5};
    panel.SetMedals(medals);
    ASSERT_TRUE(panel.Slot(0).m_bAnimated);
    MyImage& image = panel.MedalImage(0);
    ASSERT_NE(image.GetPic(), nullptr);
    for (unsigned now = 1; now < 10; ++now) {
        panel.AnimateMedals(now);
        EXPECT_GE(image.SrcX(), 0);
        EXPECT_LE(static_cast<long long>(image.SrcX()) + 32, image.GetPic()->Width());
    }
}

}  // namespace
