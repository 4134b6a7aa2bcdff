// Renders the text controls with the system font into one picture a person can look at
// ($ZORVIK_TEST_OUT/text_controls.bmp), and checks what can be checked of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gfx/bmp_writer.h"
#include "gfx/gfx_color.h"
#include "ui/my_edit.h"
#include "ui/my_label.h"
#include "ui/my_link_label.h"
#include "ui/my_text_list.h"
#include "ui/my_wrap_label.h"

namespace {

constexpr int kW = 400;
constexpr int kH = 260;
constexpr std::uint16_t kPaper = 0x0C63;  // dark grey-blue, not a colour of any text

std::string OutDir() {
    const char* env = std::getenv("ZORVIK_TEST_OUT");
    std::filesystem::path dir = env && *env ? env : ::testing::TempDir();
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(TextControlsSample, SystemFontPictureIsWritten) {
    std::vector<std::uint16_t> px(kW * kH, kPaper);
    const GfxTarget target{px.data(), kW * 2, kW, kH};

    MyLabel title;
    const MyPoint at{10, 8};
    ASSERT_TRUE(title.Create(0, nullptr, &at, nullptr, "系統公告: 歡迎來到牌桌", 0x00FFFF, 0, 16, 0,
                             true, true));
    MyLabel money;
    const MyRect money_rect = MyRect::At(10, 30, 120, 14);
    ASSERT_TRUE(money.Create(702, &money_rect, nullptr, nullptr, "$ 1,234,567", 0xFFFFFF, 0, 14, 0,
                             false, true));
    MyWrapLabel bubble;
    const MyRect bubble_rect = MyRect::At(270, 8, 110, 40);
    ASSERT_TRUE(bubble.Create(0, &bubble_rect, nullptr, nullptr, "快一點啦, 我等到花兒都謝了",
                              0xFFFFFF, 0x00FF00, 12, 0, true, true));
    MyLinkLabel link, hover;
    const MyRect link_rect = MyRect::At(10, 52, 240, 16);
    const MyRect hover_rect = MyRect::At(10, 72, 240, 16);
    ASSERT_TRUE(link.Create(1102, &link_rect, nullptr, nullptr, "請按此進行遊戲點數儲值", 0xFFFFFF,
                            0xFF0000, 0, 14, 0, true, true));
    ASSERT_TRUE(hover.Create(1103, &hover_rect, nullptr, nullptr, "想要紀錄下你輝煌的戰績嗎?",
                             0xFFFFFF, 0xFF0000, 0, 14, 0, true, true));
    hover.OnMouseOver();

    MyChatList chat;
    const MyRect chat_rect = MyRect::At(10, 96, 380, 120);
    ASSERT_TRUE(chat.Create(0, &chat_rect, nullptr));
    chat.AddText("[系統公告]: 牌局開始, 請各位玩家就座", 0x00FFFF);
    chat.AddText("小明: 大家好! 今天手氣不錯", 0xFFFFFF);
    chat.AddText("阿華: 這把同花順我收下了, 順便說一句很長很長的話看看聊天視窗會不會自動換行",
                 0x0000FF);
    chat.AddText("許功蓋: 反斜線字也要正常顯示", 0xFFFFFF);
    chat.ScrollToEnd();

    MyEdit edit;
    const MyRect edit_rect = MyRect::At(10, 230, 380, 18);
    ASSERT_TRUE(edit.Create(600, &edit_rect, nullptr, nullptr, nullptr, 0xFFFFFF, 0, true, true));
    std::uint32_t now = 0;
    edit.SetClock([&now] { return now; });
    for (unsigned char c : std::string("繁體中文輸入 OK")) edit.OnChar(c, 0);
    edit.OnSetFocus();

    for (MyObject* o :
         std::initializer_list<MyObject*>{&title, &money, &bubble, &link, &hover, &chat, &edit})
        o->Draw(target);

    // Only the colours the controls were given: text colours, and the black background of
    // the one unkeyed label; every keyed background (the bubble's green) is left out.
    const std::set<std::uint16_t> allowed{
        kPaper,
        GfxColorToRGB555(0x00FFFF),
        GfxColorToRGB555(0xFFFFFF),
        GfxColorToRGB555(0xFF0000),
        GfxColorToRGB555(0x0000FF),
        0,
    };
    for (std::uint16_t p : px) ASSERT_TRUE(allowed.count(p)) << std::hex << p;
    // The hover link is drawn in its hover colour, the normal one in white.
    auto count = [&](int y0, int y1, std::uint16_t colour) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x) n += px[y * kW + x] == colour;
        return n;
    };
    EXPECT_GT(count(52, 68, GfxColorToRGB555(0xFFFFFF)), 100);
    EXPECT_GT(count(72, 88, GfxColorToRGB555(0xFF0000)), 100);
    EXPECT_EQ(0, count(72, 88, GfxColorToRGB555(0xFFFFFF)));
    // The long chat line was cut into more than one row.
    EXPECT_GE(chat.LineCount(), 5);

    const std::string path = OutDir() + "/text_controls.bmp";
    const std::vector<std::uint8_t> bmp = GfxEncodeBmp24FromRGB555(px.data(), kW * 2, kW, kH);
    ASSERT_FALSE(bmp.empty());
    ASSERT_TRUE(GfxWriteFile(path, bmp));
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
