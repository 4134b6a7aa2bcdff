#pragma once
// A check box: four frames stacked vertically (unchecked, checked, locked on, locked off
// or disabled), hit by its rectangle. A click flips unchecked and checked; a box locked on
// (lock byte 1) ignores clicks and Disable, and the locked-off and disabled states stay as
// they are.
#include <cstdint>

#include "ui/my_object.h"

class MyPic;

enum CheckState : int {
    CHECK_OFF = 0,
    CHECK_ON = 1,
    CHECK_LOCKED_ON = 2,
    CHECK_LOCKED_OFF = 3,  // also the disabled state
};

class MyCheckBox : public MyObject {
  public:
    MyCheckBox();

    // Borrows `pic`, which must hold an image. The layout defaults to one frame at (0, 0).
    // Fails on a frame height below 1 or taller than the picture.
    bool CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic,
                       int frame_height, bool visible);

    // States 0..3; other values are ignored.
    void SetState(int state);
    int GetState() const { return m_nState; }
    // Lock byte := value; state 2 (locked on) for 1, else 3 (locked off).
    void SetLocked(int value);
    int GetLocked() const { return m_byLock; }

    // Unless locked on: not enabled, state 3. The state before is kept for Enable.
    void Disable() override;
    // Enabled; a box still in the disabled state gets back the state it had before Disable.
    void Enable();

    void OnLButtonUp(int arg) override;
    // Source: the frame of the current state.
    void Recalc() override;
    bool Draw(const GfxTarget& target) override;

    int FrameHeight() const { return m_nFrameHeight; }
    int FrameWidth() const { return m_nFrameWidth; }
    // Start row of the frame of a state in the picture.
    int FrameRow(int state) const;

  private:
    void UpdateSource();

    std::uint8_t m_byLock = 0;
    int m_nFrameHeight = 0;
    int m_nFrameWidth = 0;
    int m_nState = CHECK_OFF;
    int m_FrameRows[4] = {0, 0, 0, 0};
    int m_nStateBeforeDisable = -1;  // -1: not disabled by Disable
};
