#pragma once
// The play, pass and clear-selection buttons beside the own hand: the part of the table's
// button bar that a hand needs. The bar only shows the buttons and switches them on and
// off; every press reaches the frame's command switch with the button's id, and the frame
// decides from the table state which buttons are usable.
//
// Script (positional, the loose file): group x y w h; pass button file x y w h; play
// button file x y w h; clear button file x y w h (each picture a strip of four frames of
// height h: normal, over, pressed, disabled).
#include <string_view>

#include "ui/base_dialog.h"
#include "ui/my_button.h"

class MyScreen;

class TurnButtonBar : public BaseDialog {
  public:
    static constexpr int kDialogId = 8;
    static constexpr int kPassId = 409;     // PASS_BTN
    static constexpr int kDropId = 410;     // DROP_BTN
    static constexpr int kRefreshId = 413;  // REFRESH_BTN

    explicit TurnButtonBar(MyScreen* screen);
    // False when the script fails (Failure tells why). Every button starts disabled and the
    // bar is shown.
    bool Create(std::string_view script);
    bool IsCreated() const { return m_bCreated; }
    const LayoutError& Failure() const { return LayoutFailure(); }

    // Play first when usable, else pass.
    MyObject* FirstFocus() override;

    // Each button enabled in its normal state, or disabled.
    void SetDrop(bool enabled);
    void SetPass(bool enabled);
    void SetRefresh(bool enabled);
    void DisableAll();

    // Usable: visible, enabled and not showing its disabled frame.
    static bool Usable(const MyButton& button);
    MyButton& Pass() { return m_Pass; }
    MyButton& Drop() { return m_Drop; }
    MyButton& Refresh() { return m_Refresh; }

  private:
    static void Set(MyButton& button, bool enabled);

    bool m_bCreated = false;
    MyButton m_Pass;
    MyButton m_Drop;
    MyButton m_Refresh;
};
