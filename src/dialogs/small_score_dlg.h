#pragma once
// The compact score dialog of the end of a hand: per seat the name, the money won or lost
// with a crown for a gain and the own-row marker, the close button (801) and the countdown.
// Laid out by the positional script "resource//sscore.scp".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dialogs/dialog_count_down.h"
#include "ui/base_dialog.h"
#include "ui/my_button.h"
#include "ui/my_image.h"
#include "ui/my_label.h"
#include "ui/my_pic.h"

class SmallScoreDlg : public BaseDialog {
  public:
    static constexpr int DialogId = 37;
    static constexpr int kCloseId = 801;
    static constexpr const char* kScript = "resource//sscore.scp";

    SmallScoreDlg(MyScreen* screen, int id = DialogId);
    ~SmallScoreDlg() override;

    using BaseDialog::Create;
    // False when the script runs short or a picture or control cannot be made; left hidden.
    bool Create(std::string_view script);
    const LayoutError& LoadFailure() const { return LayoutFailure(); }

    // As the big score dialog's operations of the same names.
    void SetNames(std::span<const std::string> names);
    bool ShowSeatMark(int seat);
    void SetSeatMark(int seat);
    void SetScores(const int (&money)[4]);

    void StartCountDown(int seconds, std::uint32_t now) { m_CountDown.Start(seconds, now); }
    bool UpdateCountDown(std::uint32_t now) { return m_CountDown.Update(now); }
    int GetCountDown() const { return m_CountDown.Get(); }

    const MyImage& SeatMark(int seat) const { return m_SelfImg[seat]; }
    const MyLabel& NameLabel(int seat) const { return m_UidLabel[seat]; }
    const MyLabel& SumLabel(int seat) const { return m_SumLabel[seat]; }
    const MyImage& Crown(int seat) const { return m_CrownImg[seat]; }
    const MyLabel& CountDownLabel() const { return m_CountDownLabel; }
    const MyButton& CloseButton() const { return m_CloseBtn; }

  private:
    MyPic m_CrownPic;
    MyImage m_BackImg;
    MyButton m_CloseBtn;
    MyImage m_SelfImg[4];
    int m_RowOffset[2] = {};
    MyLabel m_UidLabel[4];
    MyLabel m_SumLabel[4];
    MyLabel m_CountDownLabel;
    MyImage m_CrownImg[4];
    DialogCountDown m_CountDown{&m_CountDownLabel};
};
