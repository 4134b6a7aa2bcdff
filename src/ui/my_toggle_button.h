#pragma once
// A two-state picture button: six frames stacked vertically, three for each of released
// and pressed (plain, pointer over it or focused, disabled). A click toggles it only when
// the release comes with argument 0; the router passes -1, and the dialog or the frame
// sets the state itself when it handles the click. Pressing does nothing of its own.
#include "ui/my_button.h"

enum ToggleState : int {
    TOGGLE_RELEASED = 0,
    TOGGLE_RELEASED_OVER = 1,
    TOGGLE_RELEASED_DISABLED = 2,
    TOGGLE_PRESSED = 3,
    TOGGLE_PRESSED_OVER = 4,
    TOGGLE_PRESSED_DISABLED = 5,
};

class MyToggleButton : public MyButton {
  public:
    // States 0..5; pressed for 3 and above. Other values are ignored.
    void SetState(int state);
    bool IsPressed() const { return m_bPressed; }

    void Enable() override;
    void Disable() override;

    void OnMouseOver() override;
    void OnLButtonDown(int arg) override;
    void OnLButtonUp(int arg) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseLeave() override;

  protected:
    int StateFrame(int state) const override;
    void ResetExtraState() override { m_bPressed = false; }

  private:
    bool m_bPressed = false;
};
