#pragma once
// The common part of the four player panels: face or avatar, nickname, record and money
// lines, four medals with arrows, guild shield, rank icon, the chief's mark, the seat
// picture and the turn mark. The panels call the character library and nothing of the
// frame; the frame fills them with plain values.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "panels/action_script.h"
#include "panels/avatar_ctrl.h"
#include "panels/medal_paging.h"
#include "platform/resource_library_api.h"
#include "ui/base_dialog.h"
#include "ui/my_button.h"
#include "ui/my_image.h"
#include "ui/my_label.h"
#include "ui/my_multi_layer.h"
#include "ui/my_pic.h"

enum FaceStatus {
    FACESTATUS_NONE = -1,
    FACESTATUS_LOADING = 0,   // a character face from the library
    FACESTATUS_COMPUTER = 1,  // the computer face
    FACESTATUS_CUSTOM = 2,    // a picture handed in by the frame
};

// The game code every medal and guild call names.
inline constexpr char kResourceGameCode[] = "XWQ";

struct MedalSlot {
    static constexpr int kNameSize = 50;
    int m_nID = -1;
    CActionScript m_Script;
    int m_nStep = 0;
    int m_nDelay = 0;
    unsigned m_nLastTime = 0;
    char m_szName[kNameSize] = {};
    bool m_bAnimated = false;
};

class InfoDialog : public BaseDialog {
  public:
    static constexpr int kLeftArrowId = 707;
    static constexpr int kRightArrowId = 708;
    static constexpr int kTextBytes = 63;  // record and money lines
    static constexpr int kGuildNameSize = 50;

    InfoDialog(MyScreen* screen, const KvxResExports* kvxres, const DarOviExports* darovi);

    void Reset();
    void ShowTurnMark(bool on);
    void SetFace(int face, int clothe);
    void SetFace(MyPic* picture);
    void SetName(std::string_view name);
    void SetRecord(std::string_view title, int ignored, int wins, int losses, int draws);
    void SetMoney(std::int64_t amount, std::int64_t change);
    void SetMedals(std::span<const int> medals);
    void ScrollMedals(std::span<const int> medals);
    // The arrows' click: the next page of `medals`; true when the page changed.
    bool PageMedals(bool forward, std::span<const int> medals);
    void AnimateMedals(unsigned now);
    void SetShield(int guild);
    void SetSeatIcon(int index, MyPic* picture);
    void SetExtraPic(MyPic* picture);
    void ShowMark(bool on);
    bool IsEmptyString() const { return m_UID.empty(); }
    void HideAll();
    void SetAvatar(const char* avatar);

    // What the frame reads and sets.
    std::string m_UID;
    bool m_bFree = false;
    std::uint16_t m_Status = 0;
    bool m_bAllHidden = false;  // set by HideAll, cleared by the frame
    int m_FaceImgStatus = FACESTATUS_NONE;

    int MedalCount() const { return m_nMedalCount; }
    int MedalOffset() const { return m_nMedalOffset; }
    bool AnyAnimated() const { return m_bAnyAnimated; }
    const MedalSlot& Slot(int i) const { return m_Slots[i]; }
    int GuildID() const { return m_nGuildID; }
    const char* GuildName() const { return m_szGuildName; }
    int SeatIconIndex() const { return m_nRankIcon; }
    AvatarCtrl& Avatar() { return m_AvatarCtrl; }
    bool IsAvatarAnimating() const { return m_AvatarCtrl.IsAnimating(); }
    void UpdateAvatar(unsigned now) { m_AvatarCtrl.Update(now); }

    // Controls, for the frame's ids and tool tips and for tests.
    MyImage& FaceImage() { return m_FaceImage; }
    MyMultiLayer& AvatarPicture() { return m_MultiLayer; }
    MyImage& MedalImage(int i) { return m_Medal[i]; }
    MyImage& TurnMark() { return m_TurnMark; }
    MyLabel& NameLabel() { return m_NameLabel; }
    MyLabel& RecordLabel() { return m_RecordLabel; }
    MyLabel& MoneyLabel() { return m_MoneyLabel; }
    MyButton& LeftArrow() { return m_LeftArrow; }
    MyButton& RightArrow() { return m_RightArrow; }
    MyImage& ShieldImage() { return m_ShieldImage; }
    MyImage& RankIcon() { return m_RankIcon; }
    MyImage& MarkImage() { return m_MarkImage; }
    MyImage& ExtraImage() { return m_ExtraImage; }

  protected:
    // Show and hide of the members the two panels share (not the face, avatar or arrows).
    void ShowMembers(bool on);
    // The face or the avatar by the show rule.
    void ShowFaceOrAvatar();
    void SetMembersAlpha(int alpha, bool with_arrows);
    // The avatar picture over the face rectangle, its view at the head of the items.
    bool CreateAvatarPicture();
    // Button 708 from `file` at the left arrow's rectangle moved to the right.
    bool CreateRightArrow(LayoutLoader& loader, const std::string& file);
    void InitMedals();

    const KvxResExports* m_pKvxRes;

    MyPic m_BackPic;
    MyImage m_BackImage;
    MyImage m_TurnMark;
    MyImage m_FaceImage;
    MyImage m_ShieldImage;
    MyImage m_RankIcon;
    MyImage m_MarkImage;
    MyImage m_ExtraImage;
    MyImage m_Medal[4];
    MyLabel m_NameLabel;
    MyLabel m_RecordLabel;
    MyLabel m_MoneyLabel;
    MyPic m_MarkPic;
    MyPic m_ComputerFacePic;
    MyButton m_LeftArrow;
    MyButton m_RightArrow;
    MyMultiLayer m_MultiLayer;
    AvatarCtrl m_AvatarCtrl;

    int m_nMedalCount = 0;
    int m_nMedalOffset = 0;
    bool m_bAnyAnimated = false;
    int m_nGuildID = 0;
    char m_szGuildName[kGuildNameSize] = {};
    int m_nRankIcon = -1;
    unsigned m_nLastTime = 0;
    MedalSlot m_Slots[4];

  private:
    void ResetSlots();
    void FillSlot(int i, int medal);
};

// The avatar's view: where the head lies in the avatar items' coordinates.
inline constexpr MyRect kAvatarView = MyRect::At(86, 56, 68, 76);
// Layer groups the panels never show (backdrops and the like).
inline constexpr int kHiddenAvatarGroups[] = {62, 63, 75, 76};
// The right arrow's distance from the left one.
inline constexpr int kArrowSpacing = 11;
