// The four player panels on the table, filled from the real resource libraries and the
// pack: written as a picture for a person to look at ($ZORVIK_TEST_OUT/table_panels.bmp),
// and checked where it can be checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "gfx/bmp_writer.h"
#include "panels/other_info.h"
#include "panels/self_info.h"
#include "platform/shared_random.h"
#include "shell/portal_resources.h"
#include "ui/my_screen.h"

namespace {

namespace fs = std::filesystem;

// An unset or empty ZORVIK_TEST_OUT falls back to the test framework's temporary folder. A
// relative value is resolved against the working folder at the time of the call, which inside this
// fixture is the game folder.
std::string OutDir() {
    const char* env = std::getenv("ZORVIK_TEST_OUT");
    fs::path dir = env && *env ? env : ::testing::TempDir();
    fs::create_directories(dir);
    return dir.string();
}

// The panels read their scripts and pictures from the game folder, as the client does.
class TablePanels : public ::testing::Test {
  protected:
    // The old folder is saved first, because the framework calls TearDown even when an assertion
    // here fails. The change of folder comes before the loads, since the "resource//" paths are
    // relative.
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(std::string(ZORVIK_RUNTIME_DIR) + "/game");
        ASSERT_TRUE(res.LoadKvxRes() && res.LoadDarOvi());
        ASSERT_TRUE(screen.Create(800, 600));
        ASSERT_TRUE(screen.SetBackground("resource//bg_free.bmp"));
        ASSERT_TRUE(panel_pic.LoadWithAlpha("resource//oi_main.bmp", "resource//oi_maina.bmp"));
        ASSERT_TRUE(turn_pic.Load("resource//oi_myturn.bmp"));
        ASSERT_TRUE(
            rank_pic.LoadWithAlpha("resource//prize_first.bmp", "resource//prize_firsta.bmp"));
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(seat_pic[i].Load("resource//icon_seat" + std::to_string(i) + ".bmp"));
    }
    // Back where the test started: a folder that may not exist yet is no place to return to.
    void TearDown() override { fs::current_path(previous_); }

    fs::path previous_;

    shell::PortalResources res{nullptr, std::string(ZORVIK_RUNTIME_DIR) + "/game"};
    MyScreen screen;
    // The panels get plain pointers to the screen and to these pictures. They are locals of the
    // test bodies, so the fixture outlives them.
    MyPic panel_pic, turn_pic, rank_pic, seat_pic[4];
};

TEST_F(TablePanels, FourFilledPanelsAreDrawn) {
    // A fixed seed makes whatever is drawn from the shared generator repeat from run to run.
    platform::SeedSharedRandom(1);
    SelfInfo self(&screen, res.KvxRes(), res.DarOvi());
    ASSERT_TRUE(self.Create("resource//si_script.scp")) << "self";
    // Index 0 is the right panel, 1 the top and 2 the left, an order the table of players below
    // follows too.
    std::unique_ptr<OtherInfo> others[3];
    const char* scripts[3] = {"resource//oi_right.scp", "resource//oi_top.scp",
                              "resource//oi_left.scp"};
    for (int i = 0; i < 3; ++i) {
        others[i] = std::make_unique<OtherInfo>(&screen, res.KvxRes(), res.DarOvi());
        ASSERT_TRUE(others[i]->Create(&panel_pic, &turn_pic, scripts[i])) << scripts[i];
    }
    // The panels start out of sight: status 1 is what the own panel also has after a fade-out, and
    // the others begin rolled up to a height of 1.
    EXPECT_EQ(self.m_Status, 1);
    EXPECT_EQ(others[0]->m_Status, OtherInfo::STATUS_ALREADYIN);
    EXPECT_EQ(others[0]->RollerHeight(), 1);
    EXPECT_EQ(self.RightArrow().Layout().left, self.LeftArrow().Layout().left + 11);

    // The player: an avatar, six medals (two animated), a guild of the first rank.
    const int self_medals[] = {103, 101, 102, 107, 104, 105};
    self.m_UID = "me";
    self.SetName("小明");
    self.SetRecord("新手", 0, 7, 2, 1);
    self.SetMoney(-3500, 0);  // the Cash option: the change of the hand
    self.SetFace(2, 1);
    std::string list;
    // The callback's text is copied into list, and SetAvatar reads it right after, so the callback
    // has to have run before GetPosAvatarList returns.
    res.GetPosAvatarList(1, 1001, [&](int, const char* l) { list = l; });
    self.SetAvatar(list.c_str());
    self.SetMedals(self_medals);
    self.SetShield(1);
    self.SetSeatIcon(0, &rank_pic);
    self.SetExtraPic(&seat_pic[0]);
    self.ShowMark(true);
    EXPECT_EQ(self.Avatar().LayerSize(), 4);  // the backdrop (group 62) is never shown
    EXPECT_TRUE(self.AnyAnimated());
    // Six medals do not fit into the four slots, so both arrows show. The list stands at its
    // start, which leaves only the right arrow enabled.
    EXPECT_TRUE(self.LeftArrow().IsVisible());
    EXPECT_FALSE(self.LeftArrow().IsEnabled());
    EXPECT_TRUE(self.RightArrow().IsEnabled());

    struct Other {
        const char* name;
        const char* title;
        int face, wins, losses, draws;
        long long money;
        std::vector<int> medals;
        int guild;
    };
    const Other filled[3] = {
        {"電腦一號", "高手", -1, 40, 12, 3, 88000, {9999, 110}, 2},
        {"阿花", "雀神", 7, 15, 9, 0, 5200, {111, 112, 108, 109, 106}, 3},
        {"老王", "牌友", 11, 3, 5, 2, -1500, {}, 0},
    };
    for (int i = 0; i < 3; ++i) {
        OtherInfo& o = *others[i];
        const Other& f = filled[i];
        o.m_UID = f.name;
        o.SetName(f.name);
        o.SetRecord(f.title, 0, f.wins, f.losses, f.draws);
        o.SetMoney(f.money, 0);
        o.SetFace(f.face, i);
        o.SetMedals(f.medals);
        o.SetShield(f.guild);
        o.SetExtraPic(&seat_pic[i + 1]);
    }
    others[1]->SetFace(res.RequestUserFace(1003, nullptr));  // an own face from the portal
    EXPECT_EQ(others[1]->m_FaceImgStatus, FACESTATUS_CUSTOM);
    EXPECT_FALSE(others[2]->LeftArrow().IsVisible());  // no medals: no arrows

    // Unroll the others, fade the own panel in, on a virtual clock.
    unsigned now = 1000;
    self.StartFadeIn(now);
    for (auto& o : others) o->InitAnimaSlideOut(now);
    bool done = false;
    // The cap of 200 steps is 8000 ticks of virtual time at 40 a step. A panel that does not
    // finish by then fails the assertion below instead of hanging the test.
    for (int step = 0; step < 200 && !done; ++step) {
        now += 40;
        // done is set afresh in each step, so the loop ends in the first step in which all four
        // panels report the end. Panels that finish earlier go on being stepped and have to keep
        // returning true.
        done = self.AnimaFadeIn(now);
        // The call has to stand left of the &&: with done first, one unfinished panel would
        // short-circuit the rest, and they would not move in that step.
        for (auto& o : others) done = o->AnimaSlideOut(now) && done;
        self.AnimateMedals(now);
        self.UpdateAvatar(now);
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(self.m_Status, 2);
    EXPECT_EQ(others[0]->m_Status, OtherInfo::STATUS_ALREADYOUT);
    EXPECT_EQ(others[0]->RollerHeight(), 120);
    EXPECT_EQ(others[0]->Alpha(), 255);
    self.ShowTurnMark(true);
    others[0]->ShowTurnMark(true);

    screen.Render();
    const std::vector<std::uint8_t> bmp =
        GfxEncodeBmp24FromRGB555(screen.Pixels(), screen.Pitch(), 800, 600);
    ASSERT_TRUE(GfxWriteFile(OutDir() + "/table_panels.bmp", bmp));

    // The robot's blue eye lies in the right panel's face.
    const MyRect face = others[0]->FaceImage().Layout();
    // The face's layout counts from the panel's group, so the group's offset is added to get a
    // screen position.
    const int fx = others[0]->Group()->Offset().x + face.left + 26;
    const int fy = others[0]->Group()->Offset().y + face.top + 29;
    const std::uint16_t eye = screen.Pixels()[fy * 800 + fx];
    // The low five bits of an RGB555 pixel are blue, 0 to 31, so this asks for more than about two
    // thirds of full strength.
    EXPECT_GT(eye & 0x1F, 20) << std::hex << eye;  // blue
}

TEST_F(TablePanels, ResetAndRetractEmptyAPanel) {
    OtherInfo o(&screen, res.KvxRes(), res.DarOvi());
    ASSERT_TRUE(o.Create(&panel_pic, &turn_pic, "resource//oi_right.scp"));
    const int medals[] = {101, 102, 103, 104, 105};
    o.m_UID = "x";
    o.SetFace(3, 0);
    o.SetMedals(medals);
    unsigned now = 0;
    o.InitAnimaSlideOut(now);
    while (!o.AnimaSlideOut(now += 40)) {
    }
    // Paging moves on by a full set of four slots: the offset goes from 0 to 4, so slot 0 shows
    // the fifth medal, 105, and slot 1 is empty with id -1.
    EXPECT_TRUE(o.PageMedals(true, medals));
    EXPECT_EQ(o.MedalOffset(), 4);
    EXPECT_EQ(o.Slot(0).m_nID, 105);
    EXPECT_EQ(o.Slot(1).m_nID, -1);
    EXPECT_FALSE(o.RightArrow().IsEnabled());
    EXPECT_TRUE(o.LeftArrow().IsEnabled());

    o.Reset();
    EXPECT_TRUE(o.IsEmptyString());
    EXPECT_TRUE(o.m_bFree);
    EXPECT_EQ(o.Avatar().LayerSize(), 0);
    o.SetMedals({});
    EXPECT_FALSE(o.LeftArrow().IsVisible());
    EXPECT_FALSE(o.RightArrow().IsVisible());
    o.InitAnimaSlideIn(now);
    int steps = 0;
    while (!o.AnimaSlideIn(now += 40) && steps < 100) ++steps;
    // The loop above also ends after 100 unfinished steps, so it is this check that tells whether
    // the panel really got in.
    EXPECT_EQ(o.m_Status, OtherInfo::STATUS_ALREADYIN);
    EXPECT_EQ(o.RollerHeight(), 1);
    EXPECT_EQ(o.NameLabel().GetAlpha(), 0);
    // Already retracted: done within three steps.
    o.InitAnimaSlideIn(now);
    steps = 0;
    while (!o.AnimaSlideIn(now += 90)) ++steps;
    EXPECT_LE(steps, 3);
}

TEST_F(TablePanels, SelfFadesOutInStepsOfThirty) {
    SelfInfo self(&screen, res.KvxRes(), res.DarOvi());
    ASSERT_TRUE(self.Create("resource//si_script.scp"));
    unsigned now = 0;
    self.StartFadeIn(now);
    while (!self.AnimaFadeIn(now += 90)) {
    }
    for (int round = 0; round < 2; ++round) {
        std::vector<int> alphas;
        while (!self.AnimaFadeOut(now += 90)) alphas.push_back(self.NameLabel().GetAlpha());
        std::vector<int> expected;
        // Only steps that return false are recorded. The alphas run 255, then 225, 195 and so on
        // to 15, then 0 because 15 - 30 would fall below zero, then 0 once more before the call
        // that returns true: eleven values in all.
        expected.push_back(255);  // the first step only starts the fade
        for (int a = 225; a > 0; a -= 30) expected.push_back(a);
        expected.push_back(0);
        expected.push_back(0);
        EXPECT_EQ(alphas, expected) << "round " << round;
        EXPECT_EQ(self.m_Status, 1);
        self.StartFadeIn(now);
        while (!self.AnimaFadeIn(now += 90)) {
        }
    }
}

// The panel shows either the face or the avatar picture: an avatar with visible layers wins over
// the face, except for a computer player.
TEST_F(TablePanels, ShowRulesOfFaceAvatarAndMedals) {
    OtherInfo o(&screen, res.KvxRes(), res.DarOvi());
    ASSERT_TRUE(o.Create(&panel_pic, &turn_pic, "resource//oi_top.scp"));
    o.SetFace(4, 0);
    EXPECT_EQ(o.m_FaceImgStatus, FACESTATUS_LOADING);
    // Only hidden groups: the face stays.
    o.SetAvatar("620010 630010 750010 760010");
    EXPECT_EQ(o.Avatar().LayerSize(), 0);
    EXPECT_TRUE(o.FaceImage().IsVisible());
    EXPECT_FALSE(o.AvatarPicture().IsVisible());
    o.SetAvatar("100010 300011");
    EXPECT_FALSE(o.FaceImage().IsVisible());
    EXPECT_TRUE(o.AvatarPicture().IsVisible());
    EXPECT_TRUE(o.IsAvatarAnimating());
    o.SetFace(-1, 0);  // a computer player: its face even with an avatar
    EXPECT_EQ(o.m_FaceImgStatus, FACESTATUS_COMPUTER);
    EXPECT_TRUE(o.FaceImage().IsVisible());
    EXPECT_FALSE(o.AvatarPicture().IsVisible());

    const int four[] = {101, 102, 103, 104};
    o.SetMedals(four);
    EXPECT_FALSE(o.LeftArrow().IsVisible());
    EXPECT_FALSE(o.RightArrow().IsVisible());
    const int five[] = {101, 102, 103, 104, 4242};
    o.SetMedals(five);
    EXPECT_TRUE(o.LeftArrow().IsVisible());
    EXPECT_FALSE(o.LeftArrow().IsEnabled());
    EXPECT_TRUE(o.RightArrow().IsEnabled());
    EXPECT_STREQ(o.Slot(2).m_szName, "閃耀之星");
    EXPECT_TRUE(o.Slot(2).m_bAnimated);
    EXPECT_EQ(o.MedalImage(2).SrcRect(), MyRect::At(0, 0, 24, 24));
    // The page brings the fifth medal, 4242, into slot 0. Id 0 there stands for the placeholder,
    // unlike -1, which marks an empty slot.
    o.PageMedals(true, five);
    EXPECT_EQ(o.Slot(0).m_nID, 0);  // a medal without a picture shows the placeholder

    o.Reset();
    EXPECT_EQ(o.m_FaceImgStatus, FACESTATUS_NONE);
    EXPECT_FALSE(o.FaceImage().IsVisible());
    for (MyLabel* l : {&o.NameLabel(), &o.RecordLabel(), &o.MoneyLabel()})
        EXPECT_EQ(l->GetText(), " ");
    EXPECT_EQ(o.Slot(0).m_nID, -1);
    EXPECT_EQ(o.GuildID(), 0);
}

TEST_F(TablePanels, MedalsStepThroughTheirScript) {
    SelfInfo self(&screen, res.KvxRes(), res.DarOvi());
    ASSERT_TRUE(self.Create("resource//si_script.scp"));
    const int medals[] = {103};  // 24,24: 0 1500 1 90 2 90 3 90 0 random
    self.SetMedals(medals);
    ASSERT_TRUE(self.Slot(0).m_bAnimated);
    unsigned now = 10000;
    std::vector<int> frames;
    // Nine calls go through the script once: each of the four frames takes two calls, one that
    // shows it and one that goes into its wait, and the ninth is back at frame 0.
    for (int i = 0; i < 9; ++i) {
        self.AnimateMedals(now);
        frames.push_back(self.MedalImage(0).SrcRect().left / 24);
        now += 2000;  // every delay is over
    }
    // Frames 0, (wait), 1, (wait), 2, (wait), 3, (wait), 0.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 0}));
    self.SetMoney(1234567, -98765);
    EXPECT_EQ(self.MoneyLabel().GetText(), "$ 1,234,567 (-98,765)");
    // Thirty characters at two bytes each come to 60 bytes, so the title alone nearly fills the 63
    // allowed to the text.
    self.SetRecord("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", 0, 1, 2, 3);
    const std::string record = self.RecordLabel().GetText();
    EXPECT_LE(record.size(), 63u);
    EXPECT_EQ(record.size() % 2, 0u);  // never half a character
}

}  // namespace
