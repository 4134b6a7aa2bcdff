#pragma once
// The panels of the other three players (right, top, left): unrolled and rolled up on a
// shared background picture, with fades.
#include <string_view>

#include "panels/info_dialog.h"

class OtherInfo : public InfoDialog {
  public:
    enum { STATUS_ALREADYOUT = 1, STATUS_ALREADYIN = 2 };
    static constexpr int kTurnMarkId = 650;
    static constexpr int kPlateId = 651;
    static constexpr int kRollerBottom = 121;  // the roller shows picture rows up to 120
    static constexpr int kRollerHeight = 120;

    using InfoDialog::InfoDialog;

    // The panel picture and the turn-mark picture are the frame's and outlive the panel.
    bool Create(MyPic* panel, MyPic* turn_mark, std::string_view script);
    void InfoShow();
    void InfoHide();
    void InitAnimaSlideIn(unsigned now);
    bool AnimaSlideIn(unsigned now);
    void InitAnimaSlideOut(unsigned now);
    bool AnimaSlideOut(unsigned now);
    bool AnimaFadeOut(unsigned now);
    bool AnimaFadeIn(unsigned now);
    void SetAlpha(int alpha);
    int Alpha() const { return m_nAlpha; }
    int RollerHeight() const { return m_BackImage.SrcRect().Height(); }

  private:
    void SetRoller(int height);

    MyImage m_PlateImage;
    std::uint16_t m_nSlideIn = 0;
    std::uint16_t m_nSlideOut = 0;
    std::uint16_t m_nAlpha = 255;
};
