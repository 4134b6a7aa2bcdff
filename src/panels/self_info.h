/*
 * StartFadeIn arms the fade-in, and AnimaFadeIn is then called until it returns true. AnimaFadeOut
 * arms itself on its first call.
 */
#pragma once
// The player's own panel at the bottom, shown and hidden by fading.
#include <string_view>

#include "panels/info_dialog.h"

class SelfInfo : public InfoDialog {
  public:
    static constexpr int kDialogId = 7;
    static constexpr int kTurnMarkId = 701;
    static constexpr int kMoneyLabelId = 702;

    using InfoDialog::InfoDialog;

    bool Create(std::string_view script);
    void InfoShow();
    void InfoHide();
    void StartFadeIn(unsigned now);
    bool AnimaFadeIn(unsigned now);
    bool AnimaFadeOut(unsigned now);
    void SetAlpha(int alpha);
    int Alpha() const { return m_nAlpha; }

  private:
    std::uint16_t m_nFadeIn = 0;
    std::uint16_t m_nFadeOut = 0;
    // Stays within 0 to 255, because SetAlpha clamps before storing.
    std::uint16_t m_nAlpha = 0;
};
