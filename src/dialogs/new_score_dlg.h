#pragma once
// The big score dialog of the end of a hand: per seat a row with the player's name, up to
// three score items with their numbers and signs, the money won or lost with a crown for a
// gain, a pay-all mark and the own-row marker; a row of up to three animated extra items, a
// bonus box, the winner's avatar under a light, the close button (800) and the countdown.
// Laid out by the keyed script "resource//new_score.scp". The frame handles the button.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dialogs/dialog_count_down.h"
#include "panels/avatar_ctrl.h"
#include "ui/base_dialog.h"
#include "ui/my_button.h"
#include "ui/my_image.h"
#include "ui/my_label.h"
#include "ui/my_multi_layer.h"
#include "ui/my_number.h"
#include "ui/my_pic.h"

// What one score message puts into the score dialogs, as plain values (seats 0..3).
struct HandScoreView {
    std::array<std::string, 4> names;
    int mark_seat = -1;                         // -1 for a viewer
    std::array<std::array<int, 4>, 4> items{};  // per seat: item values a, b, c, d
    int bonus_first = 0;                        // the two bonus counts
    int bonus_second = 0;
    double factor = 1.0;                    // the hand's multiplier
    std::array<int, 4> money{};             // money changes
    std::array<std::uint8_t, 4> pay_all{};  // 1: the seat paid for all
    bool show_bonus_type = false;           // the bonus is the player's own
    int bonus_type = 0;
    int bonus_value = 0;
};

class NewScoreDlg : public BaseDialog {
  public:
    static constexpr int DialogId = 44;
    static constexpr int kCloseId = 800;
    static constexpr const char* kScript = "resource//new_score.scp";

    // `avatars` builds the winner's avatar; null leaves the light alone. It must outlive
    // the dialog.
    NewScoreDlg(MyScreen* screen, int id = DialogId, const DarOviExports* avatars = nullptr);
    ~NewScoreDlg() override;

    using BaseDialog::Create;
    // Loads the layout; false when the script cannot be read or a picture or control cannot
    // be made (LoadFailure names which). The dialog is left hidden either way.
    bool Create(std::string_view script);
    const LayoutError& LoadFailure() const { return LayoutFailure(); }

    // All four texts, or nothing changes.
    void SetNames(std::span<const std::string> names);
    // 0..3 shows that row's marker (others unchanged), true; -1 nothing, true; else false.
    bool ShowSeatMark(int seat);
    // -1..3: every marker hidden, then that row's (none for -1); other seats change nothing.
    void SetSeatMark(int seat);
    // One row from its item values; `flag` is not used.
    void SetScoreItems(int seat, int a, int b, int c, int d, bool flag = false);
    void SetBonus(int first, int second, double factor);
    void SetScores(const int (&money)[4]);
    void ShowSeatFlags(const std::uint8_t (&flags)[4]);
    // Type 1 or 2 shows the bonus box with the value; any other type hides it.
    void SetBonusType(int type, int value);
    // The winner's avatar from its item codes (blank-separated) under the winner light;
    // null shows the light alone.
    void ShowWinnerAvatar(const char* avatar_codes);
    // One step of the avatar's own animation (the frame's step calls it every 40 ms).
    void UpdateAvatar(std::uint32_t now) { m_AvatarCtrl.Update(now); }
    // One step of the extra items' animation (a frame every 120 ms); returns 0.
    int AnimateOtherItems(std::uint32_t now);

    // Everything of one score message except the avatar, in the frame's order.
    void Fill(const HandScoreView& view);

    void StartCountDown(int seconds, std::uint32_t now) { m_CountDown.Start(seconds, now); }
    bool UpdateCountDown(std::uint32_t now) { return m_CountDown.Update(now); }
    int GetCountDown() const { return m_CountDown.Get(); }

    // For tests and the frame's checks.
    const MyImage& SeatMark(int seat) const { return m_SelfImg[seat]; }
    const MyLabel& NameLabel(int seat) const { return m_UidLabel[seat]; }
    const MyImage& ItemImage(int seat, int slot) const { return m_ItemImg[seat * 3 + slot]; }
    const MyNumber& ScoreNumber(int seat, int slot) const { return m_ScoreNum[seat * 4 + slot]; }
    const MyImage& Sign(int seat, int sign) const { return m_MultiImg[seat * 2 + sign]; }
    const MyNumber& OtherNumber() const { return m_OtherNum; }
    const MyImage& OtherSign() const { return m_OtherMultiImg; }
    const MyImage& OtherItem(int slot) const { return m_OtherItemImg[slot]; }
    const MyImage& OtherAnima(int slot) const { return m_OtherAnimaImg[slot]; }
    int OtherKind(int slot) const { return m_OtherKind[slot]; }
    const MyLabel& SumLabel(int seat) const { return m_SumLabel[seat]; }
    const MyImage& Crown(int seat) const { return m_CrownImg[seat]; }
    const MyImage& PayAll(int seat) const { return m_PayAllImg[seat]; }
    const MyImage& BonusBack() const { return m_BonusBackImg; }
    const MyNumber& BonusNumber() const { return m_BonusNum; }
    const MyImage& BonusType() const { return m_BonusTypeImg; }
    const MyImage& WinnerLight() const { return m_WinnerLightImg; }
    const MyMultiLayer& Avatar() const { return m_AvatarPic; }
    const AvatarCtrl& AvatarBuilder() const { return m_AvatarCtrl; }
    const MyLabel& CountDownLabel() const { return m_CountDownLabel; }
    const MyButton& CloseButton() const { return m_CloseBtn; }
    MyPic* ItemPicture(int k) { return &m_ScoreItemPic[k]; }
    MyPic* OtherItemPicture(int k) { return &m_OtherItemPic[k]; }
    MyPic* AnimaPicture(int k) { return &m_AnimaPic[k]; }
    MyPic* BonusTypePicture(int type) { return &m_BonusTypePic[type - 1]; }

  private:
    bool CreateAvatarPicture();
    // A control moved from where the script placed it (repeat calls do not add up).
    void MoveFromHome(MyObject& control, const MyRect& home, int dx, int dy);
    void ShowPicture(MyImage& image, MyPic& pic);
    void ShowNumber(MyNumber& number, int value);

    // Pictures first: the controls borrow them and die before them.
    MyPic m_BackPic, m_ClosePic, m_SelfPic;
    MyPic m_ScoreItemPic[3], m_ScoreNumPic, m_MultiPic;
    MyPic m_OtherBackPic, m_OtherItemPic[3], m_AnimaPic[9];
    MyPic m_CrownPic, m_PayAllPic, m_BonusBackPic, m_BonusNumPic, m_BonusTypePic[2];
    MyPic m_WinnerLightPic;

    MyImage m_BackImg;
    MyButton m_CloseBtn;
    MyImage m_SelfImg[4];
    MyLabel m_UidLabel[4];
    MyImage m_ItemImg[12];
    MyNumber m_ScoreNum[16];
    MyNumber m_OtherNum;
    MyImage m_MultiImg[8];
    MyImage m_OtherMultiImg;
    MyImage m_OtherBackImg[3];
    MyImage m_OtherItemImg[3];
    MyImage m_OtherAnimaImg[3];
    MyLabel m_SumLabel[4];
    MyLabel m_CountDownLabel;
    MyImage m_CrownImg[4];
    MyImage m_PayAllImg[4];
    MyImage m_BonusBackImg;
    MyNumber m_BonusNum;
    MyImage m_BonusTypeImg;
    MyImage m_WinnerLightImg;
    // Drawn over the light, at its rectangle.
    MyMultiLayer m_AvatarPic;

    // Row steps and offsets the script gives.
    int m_LabelOffset[2] = {};
    int m_ScoreItemOffset[2] = {};
    int m_ScoreNumOffset[4] = {};
    int m_ScoreMultiOffset[2] = {};
    // Where the script put the controls the score rows move.
    MyRect m_ScoreNumHome[16];
    MyRect m_MultiHome[8];
    MyRect m_OtherItemHome[3];

    int m_OtherKind[3] = {-1, -1, -1};
    int m_nAnimaFrame = 0;
    std::uint32_t m_nAnimaTime = 0;
    DialogCountDown m_CountDown{&m_CountDownLabel};
    // Declared last: it goes first, before the picture whose layers it made.
    AvatarCtrl m_AvatarCtrl;
};
